/*
 * Derives a part's selling price and rareness from its table row, then keeps the held count and
 * announces its changes to listeners.
 */
#include "game/state/WeaponPartInfo.h"

#include "game/state/GameModel.h"

namespace game {

// Pirate-only outranks rare: with both flags set rareness is 2, while isRare stays true. A cost of
// 3 at ratio 50 sells for 150.
WeaponPartInfo::WeaponPartInfo(WeaponPartID id, float cost, bool rare, bool pirateOnly, int sellRatio)
    : weaponPartID(id),
      costDiamond(cost),
      sellPrice(cost * static_cast<float>(sellRatio)),
      rareness(pirateOnly ? 2 : (rare ? 1 : 0)),
      isRare(rare),
      isPirateOnly(pirateOnly),
      canDropByBoss(!pirateOnly) {}

void WeaponPartInfo::IncrementCount() {
    count += 1;
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr) model->playerInfo().totalWeaponPartCollected += 1;
    if (countChanged.HasListeners()) countChanged.Invoke(weaponPartID);
    // Comes last, so whatever listeners changed in response to the new count is already in place
    // when saving.
    if (model != nullptr) model->SaveGame();
}

void WeaponPartInfo::DecrementCount() {
    count -= 1;
    if (countChanged.HasListeners()) countChanged.Invoke(weaponPartID);
}

}  // namespace game
