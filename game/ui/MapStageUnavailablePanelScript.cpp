/*
 * Fills the panel for a stage whose coin price is shown but not payable here, and wires its
 * diamond button. InitializePanel runs the base class's setup first, then reads the stage record
 * and writes prices, tints and the required stage's picture. A tap on the button goes to
 * InstantBuyDelegate, which passes isInitialized on to the base class's purchase.
 */
#include "game/ui/MapStageUnavailablePanelScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStageScript.h"

namespace game {

namespace {
const engine::Color kUnavailableDimmed{1.0f, 1.0f, 1.0f, 0.5f};
}

void MapStageUnavailablePanelScript::Reflect(engine::TypeBuilder<MapStageUnavailablePanelScript>& type) {
    type.Field("isInitialized", &MapStageUnavailablePanelScript::isInitialized)
        .Field("diamondPriceLabel", &MapStageUnavailablePanelScript::diamondPriceLabel)
        .Field("coinPriceLabel", &MapStageUnavailablePanelScript::coinPriceLabel)
        .Field("coinIcon", &MapStageUnavailablePanelScript::coinIcon)
        .Field("requiredStageImage", &MapStageUnavailablePanelScript::requiredStageImage)
        .Field("buyNowButton", &MapStageUnavailablePanelScript::buyNowButton);
}

void MapStageUnavailablePanelScript::InitializePanel(StageID stage, MapStageScript* icon) {
    MapStagePanelScript::InitializePanel(stage, icon);
    const StageInfo* record = stageInfo();
    // Without a record nothing below runs: the button gets no handler from here and isInitialized
    // is not raised.
    if (record == nullptr) return;
    if (coinPriceLabel) {
        coinPriceLabel->Text(MapPanel::WholeNumber(record->costCoins));
        coinPriceLabel->color = kUnavailableDimmed;
    }
    if (diamondPriceLabel) diamondPriceLabel->Text(MapPanel::WholeNumber(record->costDiamonds));
    if (coinIcon) coinIcon->color = kUnavailableDimmed;
    // The cast to StageID and the sprite name are made from zero up; with a negative reqStage the
    // picture keeps its sprite.
    if (requiredStageImage && record->reqStage >= 0) {
        requiredStageImage->SetSprite(std::string(stageSpritePrefix) +
                                      std::string(engine::EnumName(static_cast<StageID>(record->reqStage))));
    }
    Wire(buyNowButton, &MapStageUnavailablePanelScript::InstantBuyDelegate);
    // Raised last, once labels and button are in place, because the purchase is handed this flag.
    isInitialized = true;
}

void MapStageUnavailablePanelScript::InstantBuyDelegate() { BuyWithDiamonds(isInitialized); }

}  // namespace game
