/*
 * WeaponManagerAction filters touches by phase and cool-down and passes the accepted ones to
 * CreateWeapon, while LaunchWeapon replaces the throw with a tilt.
 */
#include "game/weapons/thrown/StickersWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"

namespace game {

void StickersWeaponManager::Reflect(engine::TypeBuilder<StickersWeaponManager>& type) {
    type.Field("maxTilt", &StickersWeaponManager::maxTilt);
}

void StickersWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                const engine::Vector3& current, TouchType type) {
    if (type != TouchType::Began || cooldownTimer > 0.0f) return;
    // The cool-down starts before the sticker is made, so a tap for which CreateWeapon yields
    // nothing still uses it up.
    cooldownTimer = tapCooldown[static_cast<std::size_t>(GetWeaponLevel())];
    CreateWeapon(touched, start, current, launchForce, type);
}

void StickersWeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3& /*drag*/, float /*force*/,
                                         bool /*fixedForce*/) {
    // A sticker is not thrown: it only gets its tilt.
    if (object != nullptr) {
        // This replaces the whole rotation, with a turn about z only; a maxTilt of 30 gives -30 to
        // 30 degrees.
        object->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-maxTilt, maxTilt)));
    }
}

}  // namespace game
