#pragma once
// Caltrops: spikes that hurt the boss on a hard landing and, now and then, stay stuck in the part
// they hit while it still touches them (no longer counted by their manager, gone after their
// lifetime). Two caltrops knocking together clink.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class CaltropsWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CaltropsWeaponScript, WeaponScript)
public:
    static constexpr float kSoftContactSqr = 1.0f;
    static constexpr float kTouchProbe = 0.01f;

    Clips clinkSounds;
    engine::Ref<engine::GameObject> hitObject;
    /// A boss hit sticks when a random value exceeds this.
    float stickThreshold = 0.7f;
    bool destroyReported = false;
    bool stuck = false;

    static void Reflect(engine::TypeBuilder<CaltropsWeaponScript>& type);

    void OnDestroy() override;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    /// True unless the part it would stick into still touches it.
    bool LetGo() const;
    engine::Coroutine destroyRemains();

    using WeaponScript::DoExplosion;

private:
    void StickInto(engine::GameObject& part, const engine::Collision& contact);
};

}  // namespace game
