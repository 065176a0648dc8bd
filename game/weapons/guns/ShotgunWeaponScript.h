#pragma once
// A shotgun pellet: the common first-hit damage and effect, nothing of its own.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class ShotgunWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ShotgunWeaponScript, WeaponScript)
public:
    static void Reflect(engine::TypeBuilder<ShotgunWeaponScript>&) {}
};

}  // namespace game
