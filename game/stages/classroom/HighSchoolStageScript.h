#pragma once
// The classroom's root script: places the classroom pieces for the screen layout and mumbles
// now and then through one of its two speakers.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageScript.h"

namespace game {

class HighSchoolSpeakerScript;

class HighSchoolStageScript : public StageScript {
    BRAKKEL_COMPONENT(HighSchoolStageScript, StageScript)
public:
    engine::ResourceRef<engine::AudioClip> mumbleSound;
    engine::Ref<HighSchoolSpeakerScript> firstSpeaker, secondSpeaker;
    engine::Ref<engine::GameObject> layoutObject1, layoutObject2, layoutObject3, layoutObject4, layoutObject5;
    float layoutShift = 0.0f;
    float mumbleDelayMax = 20.0f;
    float mumbleDelayMin = 8.0f;
    float mumbleDelay = 0.0f;
    float mumbleDelayRange = 0.0f;
    engine::Vector3 rootPosition43{0.0f, -0.333f, 0.0f};
    engine::Vector3 object1Position43{1.442f, -0.81f, 0.0f};
    engine::Vector3 object2Position43{1.26f, -0.708f, -0.001f};
    engine::Vector3 object5PositionNormal{-1.102208f, 0.5376038f, 0.0f};
    /// Mumbles so far (for the run report).
    int mumbles = 0;

    static void Reflect(engine::TypeBuilder<HighSchoolStageScript>& type);

    void Awake() override {}
    void Start() override;
    void Update() override {}
    engine::Coroutine DelayMumble();
    /// The speaker that shows the next mumble's waves for a draw r.
    HighSchoolSpeakerScript* SpeakerFor(float r) const;
};

}  // namespace game
