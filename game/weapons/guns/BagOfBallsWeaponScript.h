#pragma once
// A ball from the bag: thrown by physics toward the touch point, it cannot hit anything until it
// has left the bag, bounces around, hurts the boss once and finally drops through the floor.
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "game/weapons/guns/FPSWeaponScript.h"

namespace game {

class BagOfBallsWeaponScript : public FPSWeaponScript {
    BRAKKEL_COMPONENT(BagOfBallsWeaponScript, FPSWeaponScript)
public:
    /// The boss is now and then too surprised to react: damage without the reaction, a dumb face.
    static constexpr float kDumbChance = 0.1f;
    /// How long a ball without a collider takes to fall out of the stage.
    static constexpr float kFallTime = 2.0f;

    float spawnScaleFactor = 1.0f;
    float bounceForce = 100.0f;
    float spinBoost = 0.5f;
    float armDelay = 0.5f;
    float throwForceX = 180.0f;
    float throwForceY = 800.0f;
    float throwForceYBase = 700.0f;
    bool canHit = false;
    bool isDone = false;
    float dropOffDelay = 25.0f;
    engine::Vector3 targetPoint;
    engine::Vector3 initialScale;

    static void Reflect(engine::TypeBuilder<BagOfBallsWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    void DestroyWeapon() override;

    engine::Coroutine DelayAddTorqueAndForce(float delay);
    engine::Coroutine DelayDropOff(float delay);
    engine::Coroutine DelayDestroy(float delay);

    /// The push of the throw toward the target from POSITION.
    engine::Vector3 ThrowForce(const engine::Vector3& position) const;
    /// Gore-free wounds where the server asks for them: the gate of the weapon start, for
    /// weapon objects whose start skips it.
    static void CleanWound(WeaponScript& weapon);

protected:
    /// The arming push shared with the chalk brush: a spin boost and a bounce upward.
    static void ArmPush(engine::Rigidbody& body, float spinBoost, float bounceForce);
    void CleanWound() { CleanWound(*this); }
    void Hit(const engine::Collision& contact, bool mayBeDumb);
    engine::CoroutineHandle dropOff_;
    engine::CoroutineHandle destroying_;
};

}  // namespace game
