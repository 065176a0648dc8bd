/*
 * Fills in a prize and words it for display. The two setters record the reward type and work out a
 * value from the server's unit values or from the part's price; ToString later reads the same type
 * to choose between a counted currency word and a part name. Part data is looked up through
 * GameModel in both directions, so without a model a part has value 0 and no name.
 */
#include "game/progression/ChestContentInfo.h"

#include "game/progression/ProgressionTexts.h"
#include "game/state/GameModel.h"
#include "game/state/ServerVars.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/Localization.h"

namespace game {

namespace {
// Between a count and its currency word.
constexpr const char* kSeparator = " ";
}  // namespace

void ChestContentInfo::SetChestContent(RewardType type, int count) {
    rewardType_ = type;
    count_ = count;
    const ServerVars& vars = GameModel::CurrentServerVars();
    const auto amount = static_cast<float>(count);
    switch (type) {
        // With a unit value of 0.5, 250 coins are worth 125, which gives a draw weight of 1 / 125
        // = 0.008.
        case RewardType::Coins: chestValue_ = amount * vars.chestCoinValue; break;
        case RewardType::Diamonds: chestValue_ = amount * vars.chestDiamondValue; break;
        case RewardType::Hearts: chestValue_ = amount * vars.chestHeartValue; break;
        default: break;
    }
}

void ChestContentInfo::SetChestContent(RewardType type, WeaponPartID part) {
    rewardType_ = type;
    if (type != RewardType::WeaponPart) return;
    weaponPartID = part;
    const GameModel* model = GameModel::instance.Get();
    const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(part) : nullptr;
    // An unknown part gets 0, which PickRandomChestInfo counts as no weight, so it adds nothing to
    // the draw.
    chestValue_ = info != nullptr ? info->costDiamond : 0.0f;
}

std::string ChestContentInfo::ToString() const {
    const auto amount = static_cast<float>(count_);
    switch (rewardType_) {
        case RewardType::Coins: return std::to_string(count_) + kSeparator + Localization::GetCoinString(amount);
        case RewardType::Diamonds: return std::to_string(count_) + kSeparator + Localization::GetDiamondString(amount);
        case RewardType::Hearts: return std::to_string(count_) + kSeparator + Localization::GetHeartString(amount);
        case RewardType::WeaponPart: {
            const GameModel* model = GameModel::instance.Get();
            const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(weaponPartID) : nullptr;
            return info != nullptr ? ProgressionTexts::PartName(*info) : std::string();
        }
        default: return {};
    }
}

}  // namespace game
