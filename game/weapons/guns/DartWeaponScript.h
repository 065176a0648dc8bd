#pragma once
// A dart: a coloured sticking projectile that now and then sheds blood where it sticks in the boss.
#include "engine/core/Ref.h"
#include "game/weapons/guns/ArrowMultiColouredWeaponScript.h"

namespace game {

class DartWeaponScript : public ArrowMultiColouredWeaponScript {
    BRAKKEL_COMPONENT(DartWeaponScript, ArrowMultiColouredWeaponScript)
public:
    engine::Ref<engine::GameObject> bloodPrefab;
    float bloodChance = 0.33f;

    static void Reflect(engine::TypeBuilder<DartWeaponScript>& type) {
        type.Field("bloodPrefab", &DartWeaponScript::bloodPrefab).Field("bloodChance", &DartWeaponScript::bloodChance);
    }

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
