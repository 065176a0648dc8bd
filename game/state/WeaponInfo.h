#pragma once
// One weapon of the catalogue: its table row merged with the player's progress.

#include <array>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Event.h"
#include "game/state/WeaponCategory.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WeaponInfo {
public:
    std::vector<std::string> weaponName;  // one per language
    std::array<WeaponPartID, 3> weaponParts{};
    /// Raised with the new level when the weapon becomes owned or upgraded.
    engine::Event<int> UpdatedWeaponLevelDelegate;
    WeaponID weaponID{};
    WeaponCategory weaponCategory{};
    float costCoin = 0.0f;
    bool isRatedR = false;
    float costUpgrade = 0.0f;
    int weaponLevel = -3;  // WeaponLevel: -3 locked ... 1 upgraded
    bool isWeaponNew = false;
    int weaponUniqueness = 0;
    bool requiresParts = false;
    float assembleTime = 0.0f;  // minutes
    engine::DateTime assembleStartTime{0};

    void SetWeaponParts(WeaponPartID a, WeaponPartID b, WeaponPartID c);
    bool IsUnique() const { return weaponUniqueness != 0; }
    /// Owned (an upgraded weapon stays upgraded); counted in the profile either way.
    void UnlockWeapon();
    void UpgradeWeapon();
    void StartAssembling() { weaponLevel = -2; }
    void FinishAssembling();
    void CollectWeapon() { UnlockWeapon(); }
};

}  // namespace game
