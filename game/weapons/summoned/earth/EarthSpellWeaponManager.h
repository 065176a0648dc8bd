#pragma once
// The earth spell: every tap makes a rock fist punch up out of the floor under the touch.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class EarthSpellWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(EarthSpellWeaponManager, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<EarthSpellWeaponManager>& type);

    /// The fist gets its punch instead of a push.
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
};

}  // namespace game
