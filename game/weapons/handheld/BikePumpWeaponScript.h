#pragma once
// The bike pump: held against the boss for a second it takes his head onto its nozzle, whatever
// part it touched, and holds it there with a joint that breaks under a strong pull. It does no
// damage of its own.
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace engine {
class FixedJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class BossScript;

class BikePumpWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(BikePumpWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    static constexpr float kBreakForce = 3500.0f;

    engine::Ref<engine::GameObject> nozzle;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::FixedJoint> joint;
    float attachDelay = 1.0f;
    /// Heads taken onto a nozzle since the program started (the run report's).
    inline static int headHoldCount = 0;

    static void Reflect(engine::TypeBuilder<BikePumpWeaponScript>& type);

    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionExit(const engine::Collision& contact) override;
    engine::Coroutine WaitAndAttachToBoss();
    /// Takes PART onto the nozzle, unless a joint already holds one.
    void AttachBoss(engine::GameObject& part);
    /// The joint is made once the physics has the part at the nozzle.
    engine::Coroutine HoldAtTheNozzle(engine::Ref<engine::Rigidbody> part);

private:
    bool isAttaching = false;
};

}  // namespace game
