/*
 * Decides what a tap on a stage leads to and carries out the three ways to move a stage forward:
 * buying it with diamonds, building it with coins and paying to finish construction. Each action
 * first confirms the stage's state through StillIn, then checks the balance, and spends only after
 * that, so a refused action changes neither the balance nor the stage. The caller passes in the
 * current time, on which the remaining minutes and the speed-up price depend.
 */
#include "game/ui/MapStageActions.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/services/StatsHandler.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/state/WeaponInfo.h"

namespace game {

namespace {

constexpr int kUnavailable = static_cast<int>(StageState::Unavailable);
constexpr int kAvailable = static_cast<int>(StageState::Available);
constexpr int kBuilding = static_cast<int>(StageState::UnderConstruction);

std::string StageName(const StageInfo& stage) { return std::string(engine::EnumName(stage.stageID)); }

}  // namespace

MapTapRoute MapStageActions::RouteTap(const StageInfo* stage) {
    if (stage == nullptr) return MapTapRoute::Nothing;
    switch (static_cast<StageState>(stage->stageState)) {
        case StageState::Unavailable: return MapTapRoute::UnavailablePanel;
        case StageState::Available: return MapTapRoute::LockedPanel;
        case StageState::UnderConstruction: return MapTapRoute::ConstructionPanel;
        case StageState::Unlocked:
            return HasStageScene(stage->stageID) ? MapTapRoute::EnterStage : MapTapRoute::ComingSoon;
    }
    // stageState is a plain integer, so a value outside the enumeration can get past the switch;
    // such a tap is logged and does nothing.
    engine::Log::Warning("stage " + StageName(*stage) + ": unknown state " + std::to_string(stage->stageState));
    return MapTapRoute::Nothing;
}

bool MapStageActions::HasStageScene(StageID id) {
    return id != StageID::ReservedStage5 && id != StageID::ReservedStage9;
}

bool MapStageActions::RequirementsMet(const GameModel& model, const StageInfo& stage) {
    if (model.playerInfo().level < stage.reqLevel) return false;
    return std::all_of(stage.reqWeapons.begin(), stage.reqWeapons.end(), [&model](int id) {
        // A negative id is an empty slot and counts as met, and a stage with no weapons listed
        // passes as well.
        if (id < 0) return true;
        const WeaponInfo* weapon = model.catalogues.GetWeaponInfo(static_cast<WeaponID>(id));
        // Only weapon levels 0 and 1 satisfy the requirement; an id without a catalogue record
        // fails it.
        return weapon != nullptr && (weapon->weaponLevel == 0 || weapon->weaponLevel == 1);
    });
}

float MapStageActions::MinutesLeft(const StageInfo& stage, engine::DateTime now) {
    // A 60-minute build started 45 minutes ago has 15 left. After 70 minutes the difference is
    // -10, which the next line raises to 0.
    const double left = (stage.constructionDuration - (now - stage.constructionStartTime)).TotalMinutes();
    return static_cast<float>(std::max(left, 0.0));
}

float MapStageActions::SpeedUpPrice(const GameModel& model, const StageInfo& stage, engine::DateTime now) {
    return model.GetDiamondCostToSpeedUpAssemble(MinutesLeft(stage, now));
}

// The action text is used only in the log; the caller turns false into StateMoved.
bool MapStageActions::StillIn(const StageInfo& stage, int expected, const char* action) {
    if (stage.stageState == expected) return true;
    engine::Log::Warning("stage " + StageName(stage) + ": " + action + " refused, its state is now " +
                         std::to_string(stage.stageState));
    return false;
}

MapStageActions::Result MapStageActions::BuyWithDiamonds(GameModel& model, StageInfo& stage) {
    // The unavailable and the locked panel both sell the stage; anything further along is done.
    if (!StillIn(stage, stage.stageState == kUnavailable ? kUnavailable : kAvailable, "buy")) return Result::StateMoved;
    // A balance equal to the cost is enough: 50 diamonds buy a stage that costs 50.
    if (model.playerInfo().diamonds < stage.costDiamonds) return Result::NotEnoughDiamonds;
    StatsHandler::IncrementDiamondSpentStageBuy(stage.costDiamonds);
    model.SpendDiamonds(stage.costDiamonds);
    stage.UnlockStage();
    // The loop does not stop at the first match, so every boss that requires this stage is
    // unlocked with it.
    for (BossInfo* boss : model.catalogues.bossInfoList) {
        if (boss != nullptr && boss->reqStage == static_cast<int>(stage.stageID)) boss->UnlockBoss();
    }
    return Result::Done;
}

MapStageActions::Result MapStageActions::BuildWithCoins(GameModel& model, StageInfo& stage, engine::DateTime now) {
    if (!StillIn(stage, kAvailable, "build")) return Result::StateMoved;
    if (!RequirementsMet(model, stage)) return Result::RequirementsNotMet;
    if (model.playerInfo().coins < stage.costCoins) return Result::NotEnoughCoins;
    model.SpendCoins(stage.costCoins);
    stage.stageState = kBuilding;
    // MinutesLeft counts from this moment, so it is set together with the state.
    stage.constructionStartTime = now;
    auto& building = model.catalogues.constructingStages;
    // The list holds pointers to stage records; the search keeps a stage from being listed twice.
    if (std::find(building.begin(), building.end(), &stage) == building.end()) building.push_back(&stage);
    engine::Log::Info("stage " + StageName(stage) + ": construction started");
    // Saved last, so the save is made after the payment, the new state, the start time and the
    // list entry are in place.
    model.SaveGame();
    return Result::Done;
}

MapStageActions::Result MapStageActions::SpeedUp(GameModel& model, StageInfo& stage, engine::DateTime now) {
    if (!StillIn(stage, kBuilding, "speed-up")) return Result::StateMoved;
    // Worked out once from the time passed in, so the balance check, the statistics and the
    // payment all use the same amount.
    const float price = SpeedUpPrice(model, stage, now);
    if (model.playerInfo().diamonds < price) return Result::NotEnoughDiamonds;
    StatsHandler::IncrementDiamondSpentStageSpeedUp(price);
    model.SpendDiamonds(price);
    stage.UnlockStage();
    return Result::Done;
}

}  // namespace game
