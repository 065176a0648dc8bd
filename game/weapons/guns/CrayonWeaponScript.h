#pragma once
// A crayon: a coloured sticking projectile whose hit effect takes its own colour.
#include "game/weapons/guns/ArrowMultiColouredWeaponScript.h"

namespace game {

class CrayonWeaponScript : public ArrowMultiColouredWeaponScript {
    BRAKKEL_COMPONENT(CrayonWeaponScript, ArrowMultiColouredWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<CrayonWeaponScript>&) {}

    using WeaponScript::DoExplosion;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
};

}  // namespace game
