/*
 * Turns a stage's stored state, the player's level and the clock into the colours and flags that a
 * map icon shows. PromoteAtOpen is the one function here that changes the stage, so it has to run
 * before LookFor if a newly available stage is to be drawn as such. The others only compute
 * values, and the icon and the construction panel share the same progress formula.
 */
#include "game/ui/MapStageIcon.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/Catalogues.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"

namespace game {

bool MapStageIcon::PromoteAtOpen(StageInfo& stage, const Catalogues& catalogues) {
    if (stage.stageState != static_cast<int>(StageState::Unavailable)) return false;
    // A negative reqStage means that no other stage is needed.
    bool ready = stage.reqStage < 0;
    if (!ready) {
        const StageInfo* required = catalogues.GetStageInfo(static_cast<StageID>(stage.reqStage));
        // Only an unlocked requirement counts. Promotion makes a stage available and not unlocked,
        // so one promotion cannot set off the next along a chain of stages.
        ready = required != nullptr && required->stageState == static_cast<int>(StageState::Unlocked);
    }
    if (!ready) return false;
    stage.stageState = static_cast<int>(StageState::Available);
    engine::Log::Info("stage available: " + std::string(engine::EnumName(stage.stageID)));
    return true;
}

float MapStageIcon::ConstructionProgress(const StageInfo& stage, engine::DateTime now) {
    const double seconds = stage.constructionDuration.TotalSeconds();
    // Guards the division below and makes a build without a duration count as finished at once.
    if (seconds <= 0.0) return 1.0f;
    return static_cast<float>((now - stage.constructionStartTime).TotalSeconds() / seconds);
}

engine::Color MapStageIcon::ConstructionTint(float progress) {
    const engine::Color& from = lockedColor;
    // Each channel moves from the dim value toward 1. At progress 0.5 red goes from 0.3 to 0.65
    // and alpha from 0.7 to 0.85. Progress is not clamped here, so a value above 1 goes past
    // white.
    return {from.r + (1.0f - from.r) * progress, from.g + (1.0f - from.g) * progress,
            from.b + (1.0f - from.b) * progress, from.a + (1.0f - from.a) * progress};
}

MapIconLook MapStageIcon::LookFor(const StageInfo& stage, int playerLevel, engine::DateTime now) {
    MapIconLook look;
    switch (static_cast<StageState>(stage.stageState)) {
        case StageState::Unavailable:
            look.tint = engine::Color::clear;
            break;
        case StageState::Available:
            look.tint = lockedColor;
            // The level alone decides this flag; required weapons are not looked at here.
            look.buildNowLit = playerLevel >= stage.reqLevel;
            break;
        case StageState::UnderConstruction:
            look.progress = ConstructionProgress(stage, now);
            look.tint = ConstructionTint(look.progress);
            look.constructionMarker = true;
            break;
        default:  // unlocked, or a value a newer save wrote: shown lit as drawn
            look.tint = engine::Color::white;
            look.objectsLit = true;
            break;
    }
    return look;
}

}  // namespace game
