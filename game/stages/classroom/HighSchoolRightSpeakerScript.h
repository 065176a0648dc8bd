#pragma once
// The right classroom speaker: once broken its live wires weld the boss's torso to it and
// shock him five times over three seconds.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/stages/classroom/HighSchoolSpeakerScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class BossScript;

class HighSchoolRightSpeakerScript : public HighSchoolSpeakerScript {
    BRAKKEL_COMPONENT(HighSchoolRightSpeakerScript, HighSchoolSpeakerScript)
public:
    engine::ResourceRef<engine::AudioClip> zapSound;
    engine::Ref<engine::GameObject> sparkPrefab;
    engine::Ref<engine::FixedJoint> shockJoint;
    engine::Ref<BossScript> shockedBoss;
    float shockTime = 3.0f;
    bool isShocking = false;

    static void Reflect(engine::TypeBuilder<HighSchoolRightSpeakerScript>& type);
    void Start() override;
    void OnBrokenCollisionEnter(const engine::Collision& collision) override;
    engine::Coroutine DelayDamage(engine::Ref<engine::GameObject> torso);
    engine::Coroutine DelayDropBoss(float seconds);
    engine::Coroutine DelayTurnShockOn(float seconds);
};

}  // namespace game
