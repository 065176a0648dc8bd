#pragma once
// The liquid-nitrogen can: it hangs at the finger while a touch lasts, kicks and swings back at
// each touch's start and sprays a mist from its nozzle; taps and held touches drop freezing drops
// from the nozzle by the framework's tap, swipe and hold rule.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LiquidNitrogenWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(LiquidNitrogenWeaponManager, WeaponManager)
public:
    static constexpr float kMistDelay = 0.1f;
    static constexpr float kSwingBackTime = 0.3f;

    engine::Ref<engine::GameObject> sprayPrefab;
    engine::Ref<engine::Transform> nozzle;
    engine::Ref<engine::GameObject> spray;
    engine::Ref<engine::ParticleSystem> sprayParticles;
    float tiltAngle = -30.0f;
    /// A touch is down: the mist may come on only then.
    bool isTouching = false;

    static void Reflect(engine::TypeBuilder<LiquidNitrogenWeaponManager>& type);

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;

    engine::Coroutine startAnimation();

    bool IsMisting() const;

private:
    void SetMist(bool on);
    void Fire(engine::GameObject* touched, const engine::Vector3& start, TouchType type);
    /// The framework's tap, swipe and hold rule, firing from the nozzle.
    void ApplyTouchRule(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& at,
                        TouchType type);
};

}  // namespace game
