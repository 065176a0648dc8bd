/*
 * Gives the playground props their objective checks and a shared scale pulse that runs as a
 * coroutine.
 */
#include "game/stages/playground/PlaygroundKit.h"

#include "engine/core/GameObject.h"
#include "game/play/StageProps.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveState.h"
#include "game/toolkit/OrloTool.h"

namespace game::playground {

bool CompleteIfShowing(ObjectiveID id) { return StageProps::CompleteIfShowing(static_cast<int>(id)); }

bool IsShowing(ObjectiveID id) {
    const GameModel* model = GameModel::instance.Get();
    // Without a game model nothing counts as showing.
    return model != nullptr && model->objectives.GetObjectiveState(id) == ObjectiveState::Showing;
}

engine::Coroutine DoScaleBigAndSmall(engine::Ref<engine::GameObject> target, Pulse pulse, float times) {
    for (int i = 0; static_cast<float>(i) < times; ++i) {
        // Checked before each scaling, because the target may be destroyed while the coroutine
        // waits. A fractional count rounds up: 2.5 gives three rounds.
        if (!target) co_return;
        OrloTool::ScaleTo(*target, pulse.big, pulse.up);
        co_await engine::WaitForSeconds(pulse.up);
        if (!target) co_return;
        OrloTool::ScaleTo(*target, pulse.small, pulse.down);
        co_await engine::WaitForSeconds(pulse.down);
    }
}

}  // namespace game::playground
