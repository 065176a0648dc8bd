// GameModel: workshop assembly on the game clock, the parts held, and the weighted part drops.

#include <algorithm>
#include <cmath>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/ObjectiveID.h"

namespace game {
namespace {

// Runs weapon assembly on the game clock, along with the stock of parts it consumes.
// AssembleWeapon checks and takes the parts, StartAssemblingOneWeapon stamps the start time and
// lists the weapon in catalogues.assemblingWeapons, and CompleteAssembling or
// SpeedUpAssemblingWeapon finishes it before CollectWeapon hands it over. No countdown is stored:
// the time left is worked out from assembleStartTime at each request, so moving that stamp is what
// shortens a wait. weaponLevel decides which step is allowed. The part methods change the stock,
// and a rewarded part also lowers its own drop chance in partDrops_.
constexpr double kCollectGraceSeconds = 3.0;
constexpr float kQuarterHourMinutes = 15.0f;
constexpr int kBoostedPartCount = 15;
constexpr float kBoostPerMissingPart = 0.02f;

std::string WeaponName(WeaponID id) { return std::string(engine::EnumName(id)); }

}  // namespace

// --- assembly --------------------------------------------------------------------------------

double GameModel::GetAssembleSecondsLeft(const WeaponInfo& weapon) const {
    // assembleTime is in minutes. The result goes negative once the wait is over, so callers
    // compare it instead of testing for zero. A 10-minute weapon started 4 minutes ago gives 600 -
    // 240 = 360.
    return static_cast<double>(weapon.assembleTime) * 60.0 - (GetCurrentDateTime() - weapon.assembleStartTime).TotalSeconds();
}

// Only level -3 may start, which also stops a second start once the level has changed. NoPart
// marks an unused slot and is passed over, while a part without a catalogue entry blocks the
// assembly. A weapon whose slots are all unused passes.
bool GameModel::CanAssembleWeapon(WeaponID id) const {
    const WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    if (weapon == nullptr || !weapon->requiresParts || weapon->weaponLevel != -3) return false;
    return std::all_of(weapon->weaponParts.begin(), weapon->weaponParts.end(), [this](WeaponPartID part) {
        if (part == WeaponPartID::NoPart) return true;
        const WeaponPartInfo* info = GetWeaponPartInfo(part);
        return info != nullptr && info->count >= 1;
    });
}

void GameModel::AssembleWeapon(WeaponID id) {
    WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    if (weapon == nullptr) return;
    if (!CanAssembleWeapon(id)) {
        // Without its parts (or already built) the weapon would cost parts the player lacks.
        engine::Log::Warning("weapon " + WeaponName(id) + ": cannot be assembled now");
        return;
    }
    // False marks a fresh start, which stamps the clock and counts the assembly.
    StartAssemblingOneWeapon(*weapon, false);
    for (const WeaponPartID part : weapon->weaponParts) {
        if (part == WeaponPartID::NoPart) continue;
        if (WeaponPartInfo* info = GetWeaponPartInfo(part)) info->DecrementCount();
    }
    SpendCoins(weapon->costCoin);
}

// A resumed weapon keeps the start stamp it already has and is neither counted nor credited to the
// objective again; it only re-enters the assembling state and the list.
void GameModel::StartAssemblingOneWeapon(WeaponInfo& weapon, bool resumed) {
    if (!resumed) {
        const engine::DateTime now = GetCurrentDateTime();
        weapon.assembleStartTime = now;
        const int slot = playerInfo_->totalAssembleWeaponCount;
        // The slot is the number of assemblies started before this one, so just the first few get
        // a fast time and later ones wait in full. The index is checked against fastAssembleTimes
        // but also used on fastAssembleWeaponIDs, so the two must stay the same length.
        if (slot >= 0 && slot < static_cast<int>(fastAssembleTimes.size())) {
            const auto index = static_cast<std::size_t>(slot);
            fastAssembleWeaponIDs[index] = static_cast<int>(weapon.weaponID);
            const double fullSeconds = static_cast<double>(weapon.assembleTime) * 60.0;
            // Backdating the stamp leaves exactly the fast time to wait, with assembleTime
            // untouched. For 60 minutes and a fast time of 30 seconds the stamp is 3600 - 30 =
            // 3570 seconds ago, and GetAssembleSecondsLeft gives 30.
            weapon.assembleStartTime = now - engine::TimeSpan::FromSeconds(fullSeconds - fastAssembleTimes[index]);
        }
        objectives.CompleteObjectiveIfShowing(ObjectiveID::AssembleWeapon);
        // Counted after the slot was read; counting first would skip the first fast time.
        playerInfo_->totalAssembleWeaponCount += 1;
    }
    weapon.StartAssembling();
    std::vector<WeaponInfo*>& list = catalogues.assemblingWeapons;
    // The list holds plain pointers into the catalogue, at most one per weapon, so resuming a
    // listed weapon does not add it twice.
    if (std::find(list.begin(), list.end(), &weapon) == list.end()) list.push_back(&weapon);
}

// The narrator speaks only when the workshop is not open, and a missing workshopIsOpen callback
// counts as not open. The weapon leaves the list before the event is raised, so listeners find it
// finished and unlisted. The erase shifts the list, so a loop over assemblingWeapons must not keep
// its iterators across this call.
void GameModel::CompleteAssembling(WeaponInfo& weapon) {
    const bool workshopOpen = standIns.workshopIsOpen && standIns.workshopIsOpen();
    if (!workshopOpen && standIns.playNarratorMessage) {
        standIns.playNarratorMessage(static_cast<int>(NarratorMessageID::AssemblyDone));
    }
    std::erase(catalogues.assemblingWeapons, &weapon);
    weapon.FinishAssembling();
    if (DoneAssemblingDelegate.HasListeners()) DoneAssemblingDelegate.Invoke(&weapon);
}

bool GameModel::CollectWeapon(WeaponID id) {
    WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    if (weapon == nullptr) return false;
    if (weapon->weaponLevel != -2 && weapon->weaponLevel != -1) {
        // A locked weapon's start time is long past: it must not count as assembled.
        engine::Log::Warning("weapon " + WeaponName(id) + ": not assembled, nothing to collect");
        return false;
    }
    // The grace lets a weapon with, say, 2.5 seconds left be collected, which is why level -2 is
    // accepted above as well as -1.
    if (GetAssembleSecondsLeft(*weapon) > kCollectGraceSeconds) {
        engine::Log::Info("weapon " + WeaponName(id) + ": still assembling");
        return false;
    }
    // A weapon collected before the timer saw it finish must not be completed again later.
    std::erase(catalogues.assemblingWeapons, weapon);
    weapon->CollectWeapon();
    if (standIns.playWeaponCollectedMessage) standIns.playWeaponCollectedMessage(static_cast<int>(id));
    if (PlayScene* play = PlayScene::instance.Get()) play->SelectWeapon(id);
    return true;
}

// Finds the fast time handed to this weapon when it started; -1 means it never took one of the
// fast slots.
float GameModel::getFastAssembleTime(WeaponID id) const {
    for (std::size_t i = 0; i < fastAssembleWeaponIDs.size(); ++i) {
        if (fastAssembleWeaponIDs[i] == static_cast<int>(id)) return fastAssembleTimes[i];
    }
    return -1.0f;
}

// Rounds twice: first up to whole quarter hours, then up to whole diamonds. 16 minutes become 2
// quarters, or 30 minutes; at 20 minutes per diamond that is 1.5, so the price is 2.
float GameModel::GetDiamondCostToSpeedUpAssemble(float minutes) const {
    // A wait that is already over costs nothing (never a negative price that pays the player).
    const float quarters = std::ceil(std::max(minutes, 0.0f) / kQuarterHourMinutes);
    return std::ceil(quarters * kQuarterHourMinutes / serverVars_.speedUpMinutesPerDiamond);
}

float GameModel::GetDiamondCostToSpeedUpAssemble(WeaponID id) const {
    const WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    if (weapon == nullptr) return 0.0f;
    return GetDiamondCostToSpeedUpAssemble(static_cast<float>(GetAssembleSecondsLeft(*weapon) / 60.0));
}

void GameModel::SpeedUpAssemblingWeapon(WeaponID id) {
    WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    if (weapon == nullptr) return;
    if (weapon->weaponLevel != -2) {
        // Finishing a weapon that is not assembling would hand out a locked weapon.
        engine::Log::Warning("weapon " + WeaponName(id) + ": not assembling, nothing to speed up");
        return;
    }
    // Priced before the stamp is changed below, because afterwards the wait counts as over and the
    // price would be 0.
    const float cost = GetDiamondCostToSpeedUpAssemble(id);
    // The negated test also refuses a NaN cost, which a rate of 0 minutes per diamond gives when
    // no time is left.
    if (!(cost < playerInfo_->diamonds)) {
        engine::Log::Info("weapon " + WeaponName(id) + ": " + engine::FormatNumber(cost) + " diamonds needed to speed up");
        return;
    }
    SpendDiamonds(cost);
    // The earliest possible start makes the time left hugely negative, so CollectWeapon's time
    // check passes at once.
    weapon->assembleStartTime = engine::DateTime::MinValue;
    weapon->FinishAssembling();
    playerInfo_->weaponsSpedUp += 1;
    saveFile.diamondsSpentWeaponAssembleSpeedUp += cost;
}

// --- parts held ------------------------------------------------------------------------------

void GameModel::AddWeaponPart(WeaponPartID part) {
    // Changes the stock alone; unlike RewardPlayerWeaponPart it leaves the drop chances as they
    // are.
    WeaponPartInfo* info = part == WeaponPartID::NoPart ? nullptr : GetWeaponPartInfo(part);
    if (info == nullptr) {
        engine::Log::Warning("weapon parts: cannot add part " + std::to_string(static_cast<int>(part)));
        return;
    }
    info->IncrementCount();
}

void GameModel::RewardPlayerWeaponPart(WeaponPartID part) {
    WeaponPartInfo* info = part == WeaponPartID::NoPart ? nullptr : GetWeaponPartInfo(part);
    if (info == nullptr) {
        engine::Log::Warning("weapon parts: cannot reward part " + std::to_string(static_cast<int>(part)));
        return;
    }
    info->IncrementCount();
    DecrementWeaponPartDropChance(part);
}

void GameModel::BuyWeaponPart(WeaponPartID part) {
    const WeaponPartInfo* info = GetWeaponPartInfo(part);
    if (info == nullptr) return;
    const float price = info->costDiamond;
    (info->rareness == 0 ? saveFile.diamondsSpentWeaponPartsCommon : saveFile.diamondsSpentWeaponPartsUnique) += price;
    SpendDiamonds(price);
    // Goes through the reward path, so a bought part lowers its drop chance just as a won one
    // does.
    RewardPlayerWeaponPart(part);
    objectives.CompleteObjectiveIfShowing(ObjectiveID::BuyWeaponPart);
}

void GameModel::SellWeaponPart(WeaponPartID part) {
    WeaponPartInfo* info = GetWeaponPartInfo(part);
    if (info == nullptr) return;
    if (info->count < 1) {
        // Selling what is not held would mint coins and leave a negative stock.
        engine::Log::Warning("weapon parts: no " + std::string(engine::EnumName(part)) + " to sell");
        return;
    }
    info->DecrementCount();
    AddCoins(info->sellPrice, 0.0f, IncomeType::Gameplay);
}

// --- drops -----------------------------------------------------------------------------------

void GameModel::SetDropChanceArray() { partDrops_.Build(catalogues.weaponPartNeedCount, catalogues.weaponPartInfoDict); }

void GameModel::DecrementWeaponPartDropChance(WeaponPartID part) {
    partDrops_.Lower(part, catalogues.weaponPartNeedCount, catalogues.weaponPartInfoDict);
}

WeaponPartID GameModel::PickBossDroppedWeaponPart() { return partDrops_.PickBossDrop(); }

WeaponPartID GameModel::PickChestGameWeaponPart() { return partDrops_.PickChest(); }

WeaponPartID GameModel::PickChestGameWeaponPart(WeaponPartRareness rareness) { return partDrops_.PickChest(rareness); }

// Until 15 parts have been collected, each missing one adds 0.02 to the server's chance. With 0
// collected the bonus is 0.30, with 10 it is 0.10, and from 15 on only the server value counts.
float GameModel::BossDeathItemChance() const {
    const int collected = playerInfo_->totalWeaponPartCollected;
    float chance = serverVars_.partDropChance;
    if (collected < kBoostedPartCount) chance += kBoostPerMissingPart * static_cast<float>(kBoostedPartCount - collected);
    return chance;
}

// Returns true when the roll succeeds. The drop counters are reset at that point even if there is
// no play scene to show the item.
bool GameModel::DropBossDeathItem() {
    // The workshop tutorial hands out the first parts itself while its line can still come.
    const auto* tutorialLine = catalogues.narratorMessageInfoDict.Find(NarratorMessageID::WorkshopPartDropped);
    // A line limited to one showing holds back drops until it has been shown once; a table without
    // the line holds back nothing.
    if (tutorialLine != nullptr && (*tutorialLine)->canShow()) return false;
    if (!(engine::Random::value() < BossDeathItemChance())) return false;
    playerInfo_->ResetDropItemCounters();
    if (PlayScene* play = PlayScene::instance.Get()) play->DropRandomBossItem(1);
    return true;
}

}  // namespace game
