#pragma once
// One claw of the badger: a trigger that scratches a boss part it touches, at most once per
// scratch cool-down.
#include "game/play/WeaponScript.h"

namespace game {

class BadgerLegWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(BadgerLegWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> bossHitEffect;
    float scratchCoolDown = 0.5f;

    static void Reflect(engine::TypeBuilder<BadgerLegWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override { Scratch(other); }
    void OnTriggerStay(engine::Collider& other) override { Scratch(other); }
    /// The claw is no weapon object of its own: bumping into things does nothing.
    void OnCollisionEnter(const engine::Collision&) override {}
    void ResetCollision() { hasCollided = false; }
    engine::Coroutine ScratchCooldownTimer();

private:
    void Scratch(engine::Collider& other);
};

}  // namespace game
