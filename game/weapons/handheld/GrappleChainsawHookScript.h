#pragma once
// The grapple chainsaw's hook: shot at the boss's head, it hurts the first boss part it meets
// while armed and holds it with a joint for a while (or until the joint breaks).
#include "game/play/PassThroughWeaponScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class GrappleChainsawHookScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(GrappleChainsawHookScript, PassThroughWeaponScript)
public:
    static constexpr float kBreakForce = 3500.0f;

    engine::Ref<engine::FixedJoint> joint;
    bool isArmed = false;
    float releaseDelay = 2.0f;
    /// Parts the hook took hold of since the program started (the run report's).
    inline static int partHoldCount = 0;

    static void Reflect(engine::TypeBuilder<GrappleChainsawHookScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    /// Lets go of the part it holds, if any.
    void EndGrapple();
    engine::Coroutine BreakGrapple();
};

}  // namespace game
