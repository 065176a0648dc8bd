#pragma once
// The flying saucer: the framework's creation at the touch; the saucer then flies in by itself.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class UFOWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(UFOWeaponManagerScript, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<UFOWeaponManagerScript>& type);

    /// No push: the saucer places itself above the view.
    void LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) override {}
};

}  // namespace game
