#pragma once
// Dinner plates: a plain breakable; everything it does comes from its prefab's values.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class PlatesWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(PlatesWeaponScript, ShardMakerWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<PlatesWeaponScript>& type);
};

}  // namespace game
