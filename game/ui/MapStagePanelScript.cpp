/*
 * Holds what the stage panels share: the link to a stage and its icon, the wiring of buttons, and
 * the diamond purchase. InitializePanel has to run before anything that needs the stage record,
 * since it stores the id that stageInfo() looks up. Button handlers go through ReadyModel first
 * and may then use the model and the record without further null checks.
 */
#include "game/ui/MapStagePanelScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/MapStageActions.h"
#include "game/state/StageInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapStageScript.h"

namespace game {

void MapStagePanelScript::Reflect(engine::TypeBuilder<MapStagePanelScript>& type) {
    type.Field("stageImage", &MapStagePanelScript::stageImage)
        .Field("stageNameLabel", &MapStagePanelScript::stageNameLabel)
        .Field("mapStage", &MapStagePanelScript::mapStage)
        .Field("closeButton", &MapStagePanelScript::closeButton)
        .Field("stageID", &MapStagePanelScript::stageID);
}

StageInfo* MapStagePanelScript::stageInfo() const {
    const GameModel* model = GameModel::instance.Get();
    // The record is looked up in the catalogues on each call and not kept. A stageID of -1, the
    // value before InitializePanel, gives null.
    return model != nullptr && stageID >= 0 ? model->catalogues.GetStageInfo(static_cast<StageID>(stageID)) : nullptr;
}

void MapStagePanelScript::InitializePanel(StageID stage, MapStageScript* icon) {
    // The qualified call runs only the base version, even on a derived panel. Derived panels call
    // their own SetFont after this function returns.
    MapStagePanelScript::SetFont();
    stageID = engine::ToInt(stage);
    mapStage = icon;
    if (stageImage) stageImage->SetSprite(std::string(stageSpritePrefix) + std::string(engine::EnumName(stage)));
    if (const StageInfo* record = stageInfo(); record != nullptr && stageNameLabel) stageNameLabel->Text(LocalTitle(record->title));
    Wire(closeButton, &MapStagePanelScript::ClosePanel);
}

void MapStagePanelScript::SetFont() {
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->fontModel && stageNameLabel) model->fontModel->SetMapStageNameFont(stageNameLabel.Get());
}

void MapStagePanelScript::ClosePanel() { Destroy(&gameObject()); }

void MapStagePanelScript::Wire(engine::Ref<engine::UIButton>& button, void (MapStagePanelScript::*handler)()) {
    if (!button) return;
    // The handler replaces any earlier one and keeps a plain pointer to this panel, so the button
    // must not be pressed after the panel is gone. A derived class's handler arrives cast to the
    // base type, which is valid only because this object is of that derived class.
    button->onPressed = [this, handler](engine::UIButton&) { (this->*handler)(); };
    if (PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->hudCamera) button->viewCamera = play->hudCamera.Get();
}

GameModel* MapStagePanelScript::ReadyModel(bool initialized) const {
    if (!initialized) {
        engine::Log::Warning("map panel " + gameObject().name() + " pressed before it was set up");
        return nullptr;
    }
    GameModel* model = GameModel::instance.Get();
    // A non-null result promises that stageInfo() is non-null too, and the purchase handlers
    // dereference it on the strength of that. Only the press before setup is logged; a null model
    // or record is refused silently.
    return model != nullptr && stageInfo() != nullptr ? model : nullptr;
}

void MapStagePanelScript::BuyWithDiamonds(bool initialized) {
    GameModel* model = ReadyModel(initialized);
    if (model == nullptr) return;
    StageInfo& stage = *stageInfo();
    // Taken before the purchase, so that a refusal can report what the player had.
    const float balance = model->playerInfo().diamonds;
    switch (MapStageActions::BuyWithDiamonds(*model, stage)) {
        case MapStageActions::Result::Done:
            OrloTool::PlaySound(Sound::CoinInsert);
            // The animation runs on the icon and not on this panel, so closing the panel right
            // afterwards does not cut it short.
            if (mapStage) mapStage->doInstantBuyAnimation();
            ClosePanel();
            break;
        case MapStageActions::Result::NotEnoughDiamonds:
            OrloTool::PlaySound(Sound::Refuse);
            // The panel stays open after this refusal. The first argument is true for diamonds and
            // false for coins.
            HUD::ShowShortfall(true, stage.costDiamonds, balance, LocalTitle(stage.title));
            break;
        default:  // another panel already moved the stage on
            ClosePanel();
            break;
    }
}

}  // namespace game
