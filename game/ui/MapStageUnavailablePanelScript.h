#pragma once
// The panel of a stage that is not available yet: its diamond price (the coin price dimmed, coins
// cannot buy it here) and the picture of the stage it waits for; diamonds buy it at once.
#include "game/ui/MapStagePanelScript.h"

namespace game {

class MapStageUnavailablePanelScript : public MapStagePanelScript {
    BRAKKEL_COMPONENT(MapStageUnavailablePanelScript, MapStagePanelScript)
public:
    bool isInitialized = false;
    engine::Ref<engine::SpriteText> diamondPriceLabel, coinPriceLabel;
    engine::Ref<engine::SpriteRenderer> coinIcon, requiredStageImage;
    engine::Ref<engine::UIButton> buyNowButton;

    static void Reflect(engine::TypeBuilder<MapStageUnavailablePanelScript>& type);

    void InitializePanel(StageID stage, MapStageScript* icon) override;
    void InstantBuyDelegate();
};

}  // namespace game
