#pragma once
// Cupid's manager: the base manager's taps, cap and creation, with no launch push for a new Cupid.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class CupidWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(CupidWeaponManagerScript, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<CupidWeaponManagerScript>&) {}

    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
};

}  // namespace game
