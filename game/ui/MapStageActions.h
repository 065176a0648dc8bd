#pragma once
// What the world map's stage panels do to a stage: where a tap leads, buying with diamonds,
// building with coins and speeding a construction up. Each handler checks the stage's state
// again before it charges, so a second panel open for the same stage cannot spend for a move
// that already happened.

#include "engine/base/DateTime.h"
#include "game/state/StageID.h"
#include "game/ui/MapTapRoute.h"

namespace game {

class GameModel;
class StageInfo;

class MapStageActions {
public:
    enum class Result {
        Done,
        NotEnoughCoins,
        NotEnoughDiamonds,
        RequirementsNotMet,
        StateMoved,  // the stage is no longer in the state this panel was opened for; nothing spent
    };

    static MapTapRoute RouteTap(const StageInfo* stage);
    /// Whether the stage's scene exists: every stage's does, only the two reserved ids have none
    /// (an unlocked one is refused with the coming-soon look rather than leaving no stage).
    static bool HasStageScene(StageID id);
    /// Level reached and every required weapon owned (a -1 cell needs none).
    static bool RequirementsMet(const GameModel& model, const StageInfo& stage);
    /// Minutes of construction left at NOW, never negative.
    static float MinutesLeft(const StageInfo& stage, engine::DateTime now);
    /// Diamonds to finish the construction now, from the time left.
    static float SpeedUpPrice(const GameModel& model, const StageInfo& stage, engine::DateTime now);

    /// Unavailable or available -> unlocked, for the stage's diamond price; its bosses unlock.
    static Result BuyWithDiamonds(GameModel& model, StageInfo& stage);
    /// Available -> under construction from NOW, for its coin price, requirements met.
    static Result BuildWithCoins(GameModel& model, StageInfo& stage, engine::DateTime now);
    /// Under construction -> unlocked, for the speed-up price at NOW.
    static Result SpeedUp(GameModel& model, StageInfo& stage, engine::DateTime now);

private:
    static bool StillIn(const StageInfo& stage, int expected, const char* action);
};

}  // namespace game
