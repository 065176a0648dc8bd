#pragma once
// A thumbtack: sticks as a throwing knife does, but every contact (walls and props too) takes the
// weapon's hit first, and a tack in the boss may bleed (rated edition, blood allowed).
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ThrowingKnifeWeaponScript.h"

namespace game {

class ThumbtackWeaponScript : public ThrowingKnifeWeaponScript {
    BRAKKEL_COMPONENT(ThumbtackWeaponScript, ThrowingKnifeWeaponScript)
public:
    engine::Ref<engine::GameObject> bloodPrefab;
    float bloodChance = 0.33f;

    static void Reflect(engine::TypeBuilder<ThumbtackWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
