/*
 * Moves one weapon from locked through assembly to owned and upgraded. The level lives in this
 * record; the player's profile is updated only while a GameModel exists.
 */
#include "game/state/WeaponInfo.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/GameModel.h"

namespace game {

void WeaponInfo::SetWeaponParts(WeaponPartID a, WeaponPartID b, WeaponPartID c) {
    weaponParts = {a, b, c};
    // One filled slot is enough: parts 0, 0 and 3 give true, and three zeros clear the flag again.
    requiresParts = static_cast<int>(a) != 0 || static_cast<int>(b) != 0 || static_cast<int>(c) != 0;
}

void WeaponInfo::UnlockWeapon() {
    engine::Log::Info("weapon unlocked: " + std::string(engine::EnumName(weaponID)));
    if (weaponLevel != 1) {
        weaponLevel = 0;
        if (UpdatedWeaponLevelDelegate.HasListeners()) UpdatedWeaponLevelDelegate.Invoke(0);
    }
    if (GameModel* model = GameModel::instance.Get()) {
        model->playerInfo().IncrementWeaponUnlock(IsUnique());
        model->UpdateCoinsRate();
    }
}

void WeaponInfo::UpgradeWeapon() {
    // Tested before the level becomes 1 below, so upgrading twice counts the cost once.
    if (weaponLevel != 1) {
        if (GameModel* model = GameModel::instance.Get()) model->playerInfo().IncrementWeaponUpgrade(IsUnique(), costUpgrade);
    }
    engine::Log::Info("weapon upgraded: " + std::string(engine::EnumName(weaponID)));
    weaponLevel = 1;
    if (UpdatedWeaponLevelDelegate.HasListeners()) UpdatedWeaponLevelDelegate.Invoke(1);
}

void WeaponInfo::FinishAssembling() {
    // Levels 0 and 1 are left alone, so a late call cannot demote an owned weapon.
    if (weaponLevel == -3 || weaponLevel == -2) weaponLevel = -1;
}

}  // namespace game
