#pragma once
// The garage's root script: the room lowered on the 4:3 screen, the car standing on its lift, and
// the lift's run: the battered car rises out of view, a fresh one takes its place and drops back,
// landing with an effect and a sound; while it drops it flattens a boss lying under it.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageScript.h"

namespace game {

class GarageLiftSwitchStageObjectScript;

class GarageStageScript : public StageScript {
    BRAKKEL_COMPONENT(GarageStageScript, StageScript)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;

    static constexpr float kRise = 2.0f;
    static constexpr float kRiseTime = 2.0f;
    static constexpr float kFadeOutTime = 1.5f;
    static constexpr float kUpTime = 3.0f;
    static constexpr float kDropTime = 1.0f;
    static constexpr float kFadeInTime = 0.5f;
    static constexpr float kLandingReach = 0.1f;
    static constexpr int kDropEasing = 6;
    static inline const engine::Vector3 kLandingEffectOffset{0.0f, -0.3f, -1.0f};

    engine::Ref<engine::GameObject> carPrefab;
    engine::Ref<GarageLiftSwitchStageObjectScript> liftSwitch;
    Clip liftSound;
    engine::Ref<engine::GameObject> landingEffectPrefab;
    Clip landingSound;
    engine::Ref<engine::GameObject> liftOverlay;
    engine::Ref<engine::GameObject> car;
    engine::Vector3 rootPosition43{0.0f, -0.128f, 0.0f};
    engine::Vector3 carLocalPosition{0.178f, -0.28f, 0.0f};
    bool isDropping = false;
    engine::Vector3 landingTarget;

    static void Reflect(engine::TypeBuilder<GarageStageScript>& type);

    void Start() override;
    void Update() override;

    /// Runs the lift when a car stands on it; false (and nothing happens) without one.
    bool SwapNewCar();
    engine::Coroutine moveCar();

private:
    void SetCarFalling(bool falling);
};

}  // namespace game
