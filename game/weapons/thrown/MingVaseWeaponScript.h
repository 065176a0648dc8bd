#pragma once
// The vase comes in pairs: two fresh vases of the same weapon that meet at their first contact
// both shatter, however slowly they met.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class MingVaseWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(MingVaseWeaponScript, ShardMakerWeaponScript)
public:
    static constexpr int kObjectivePairBreak = 62;

    /// The vase has not had a contact yet.
    bool isFresh = true;

    static void Reflect(engine::TypeBuilder<MingVaseWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
