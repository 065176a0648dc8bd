/*
 * Drives the panel of a stage being built by comparing the game clock with the stage's start time
 * and duration. InitializePanel fills the panel and sets isCounting, and from then on Update
 * redraws the bar, time and price until progress reaches 1 or the stage is found unlocked. Running
 * out of time only closes the panel here; the unlock itself is left to the map icon or the model.
 * A paid speed-up goes through MapStageActions, after which the icon is told to redraw before the
 * panel closes.
 */
#include "game/ui/MapStageConstructionScript.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStageIcon.h"
#include "game/ui/MapStageScript.h"

namespace game {

namespace {
// Both numbers are text ids for Localization, and the suffixes are added in code after the lookup,
// so the translated strings must not carry them.
constexpr int kSpeedUpText = 78;
constexpr int kConstructionText = 108;
constexpr const char* kSpeedUpSuffix = "!";
constexpr const char* kConstructionSuffix = "...";
}  // namespace

void MapStageConstructionScript::Reflect(engine::TypeBuilder<MapStageConstructionScript>& type) {
    type.Field("isInitialized", &MapStageConstructionScript::isInitialized)
        .Field("progressBar", &MapStageConstructionScript::progressBar)
        .Field("speedUpButton", &MapStageConstructionScript::speedUpButton)
        .Field("speedUpPriceLabel", &MapStageConstructionScript::speedUpPriceLabel)
        .Field("timeLeftLabel", &MapStageConstructionScript::timeLeftLabel)
        .Field("constructionCaption", &MapStageConstructionScript::constructionCaption)
        .Field("speedUpCaption", &MapStageConstructionScript::speedUpCaption)
        .Field("progress", &MapStageConstructionScript::progress)
        .Field("isCounting", &MapStageConstructionScript::isCounting);
}

void MapStageConstructionScript::SetFont() {
    MapStagePanelScript::SetFont();
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    if (fonts == nullptr) return;
    if (speedUpCaption) fonts->SetMapSpeedUpFont(speedUpCaption.Get());
    if (constructionCaption) fonts->SetMapBuildNowFont(constructionCaption.Get());
}

void MapStageConstructionScript::InitializePanel(StageID stage, MapStageScript* icon) {
    // The base call stores stageID, and stageInfo() returns null until that is done, so it has to
    // come first.
    MapStagePanelScript::InitializePanel(stage, icon);
    SetFont();
    const StageInfo* record = stageInfo();
    if (record == nullptr) return;
    // No null check is needed on the model, because stageInfo() has already returned a record and
    // it does so only when the model exists.
    const GameModel* model = GameModel::instance.Get();
    // The clamp keeps the bar from overshooting when the time has already run out: 12 minutes into
    // a 10 minute build gives 1.2, shown as 1.
    progress = std::min(MapStageIcon::ConstructionProgress(*record, model->GetCurrentDateTime()), 1.0f);
    ShowCountdown(*record, progress);
    Wire(speedUpButton, &MapStageConstructionScript::SpeedBuildDelegate);
    if (speedUpCaption) speedUpCaption->Text(Localization::GetLocalizedString(kSpeedUpText) + kSpeedUpSuffix);
    if (constructionCaption) constructionCaption->Text(Localization::GetLocalizedString(kConstructionText) + kConstructionSuffix);
    isCounting = true;
    isInitialized = true;
}

void MapStageConstructionScript::ShowCountdown(const StageInfo& stage, float shownProgress) {
    const GameModel* model = GameModel::instance.Get();
    const engine::DateTime now = model->GetCurrentDateTime();
    if (progressBar) progressBar->scale = {shownProgress, 1.0f, 1.0f};
    if (timeLeftLabel) {
        // Time left is the duration minus the time elapsed. It goes negative once the build is
        // overdue, so the ticks are floored at zero before they are formatted.
        const engine::TimeSpan left = stage.constructionDuration - (now - stage.constructionStartTime);
        timeLeftLabel->Text(OrloTool::GetTimeSpanInString(std::max<std::int64_t>(left.Ticks(), 0)));
    }
    // The price is rounded up for display, so 3.2 diamonds reads as 4 and a fraction never shows
    // as free.
    if (speedUpPriceLabel) speedUpPriceLabel->Text(MapPanel::WholeNumber(std::ceil(MapStageActions::SpeedUpPrice(*model, stage, now))));
}

void MapStageConstructionScript::Update() {
    if (!isCounting) return;
    StageInfo* stage = stageInfo();
    const GameModel* model = GameModel::instance.Get();
    if (stage == nullptr || model == nullptr) return;
    const float now = MapStageIcon::ConstructionProgress(*stage, model->GetCurrentDateTime());
    ShowCountdown(*stage, now);
    // Finished, by the clock or by the model's timer: the icon completes its own display.
    if (now >= 1.0f || stage->stageState == static_cast<int>(StageState::Unlocked)) {
        // Counting stops before the panel closes, so a further Update cannot close it again. The
        // bar is then set to exactly full, since ShowCountdown has just drawn the unclamped value.
        isCounting = false;
        if (progressBar) progressBar->scale = {1.0f, 1.0f, 1.0f};
        ClosePanel();
    }
}

void MapStageConstructionScript::SpeedBuildDelegate() {
    GameModel* model = ReadyModel(isInitialized);
    if (model == nullptr) return;
    StageInfo& stage = *stageInfo();
    // One time reading serves both the price and SpeedUp, so the amount named in the shortfall
    // notice belongs to the same moment as the refusal. The balance is also read before the call
    // that may charge it.
    const engine::DateTime now = model->GetCurrentDateTime();
    const float price = MapStageActions::SpeedUpPrice(*model, stage, now);
    const float balance = model->playerInfo().diamonds;
    switch (MapStageActions::SpeedUp(*model, stage, now)) {
        case MapStageActions::Result::Done:
            OrloTool::PlaySound(Sound::CoinInsert);
            isCounting = false;
            // The stage is already unlocked here, so this takes the icon's unlocked branch, which
            // drops the construction marker and lights the stage objects.
            if (mapStage) mapStage->updateStageState();
            ClosePanel();
            break;
        case MapStageActions::Result::NotEnoughDiamonds:
            OrloTool::PlaySound(Sound::Refuse);
            HUD::ShowShortfall(true, price, balance, LocalTitle(stage.title));
            break;
        // Any other result means that this panel no longer matches the stage, so it closes without
        // a sound or a notice.
        default:
            isCounting = false;
            ClosePanel();
            break;
    }
}

}  // namespace game
