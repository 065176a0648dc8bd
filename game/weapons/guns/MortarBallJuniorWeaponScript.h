#pragma once
// A junior ball of the mortar's burst: its collider stays off for a moment, so it leaves the
// burst point before it can hit anything.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class MortarBallJuniorWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(MortarBallJuniorWeaponScript, ArrowWeaponScript)
public:
    float colliderDelay = 0.5f;

    static void Reflect(engine::TypeBuilder<MortarBallJuniorWeaponScript>& type) {
        type.Field("colliderDelay", &MortarBallJuniorWeaponScript::colliderDelay);
    }

    void Start() override;
    engine::Coroutine waitAndEnableCollider();
};

}  // namespace game
