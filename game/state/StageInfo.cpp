/*
 * Finishes a stage's construction: UnlockAfterConstruction checks state and elapsed time, then
 * UnlockStage changes the state, logs it and, if a game model exists, counts and saves it.
 */
#include "game/state/StageInfo.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/services/StatsHandler.h"
#include "game/state/GameModel.h"

namespace game {

void StageInfo::UnlockStage() {
    stageState = 2;
    engine::Log::Info("stage unlocked: " + std::string(engine::EnumName(stageID)));
    StatsHandler::LogFlurryUnlockStage(stageID);
    if (GameModel* model = GameModel::instance.Get()) {
        model->playerInfo().stagesUnlocked += 1;
        model->SaveGame();
    }
}

bool StageInfo::UnlockAfterConstruction(engine::DateTime now) {
    const double seconds = constructionDuration.TotalSeconds();
    // A duration of zero or less counts as finished, which also avoids dividing by zero; 300 of
    // 600 seconds gives 0.5.
    const float progress = seconds > 0.0 ? static_cast<float>((now - constructionStartTime).TotalSeconds() / seconds) : 1.0f;
    if (stageState != 1 || progress < 1.0f) {
        engine::Log::Warning("stage " + std::string(engine::EnumName(stageID)) + " is not ready to unlock");
        return false;
    }
    UnlockStage();
    return true;
}

}  // namespace game
