#pragma once
// A throwing knife: the plain sticking projectile. A boss part takes the weapon's hit and holds
// it at once; anything else holds it (without any hit, sound or effect) once it may collide.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class ThrowingKnifeWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(ThrowingKnifeWeaponScript, ArrowWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<ThrowingKnifeWeaponScript>&) {}

    void OnCollisionEnter(const engine::Collision& contact) override;

protected:
    /// Marks the projectile stuck by the sticking rule; BASEHIT runs the sticking base's hit for a
    /// boss part. Returns whether it is stuck.
    bool MarkStuck(const engine::Collision& contact, bool baseHit);
    /// Stuck: without its body, parented to what it touched, at the stuck depth and its launch turn.
    void Settle(engine::GameObject& other);
};

}  // namespace game
