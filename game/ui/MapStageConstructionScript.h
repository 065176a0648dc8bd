#pragma once
// The panel of a stage under construction: progress bar, time left and the diamond price of
// finishing now, counting down on the game clock; it closes itself when the construction ends.
#include "game/ui/MapStagePanelScript.h"

namespace game {

class MapStageConstructionScript : public MapStagePanelScript {
    BRAKKEL_COMPONENT(MapStageConstructionScript, MapStagePanelScript)
public:
    bool isInitialized = false;
    engine::Ref<engine::SpriteRenderer> progressBar;
    engine::Ref<engine::UIButton> speedUpButton;
    engine::Ref<engine::SpriteText> speedUpPriceLabel, timeLeftLabel, constructionCaption, speedUpCaption;
    float progress = 0.0f;
    bool isCounting = false;

    static void Reflect(engine::TypeBuilder<MapStageConstructionScript>& type);

    void InitializePanel(StageID stage, MapStageScript* icon) override;
    void SetFont() override;
    void Update() override;
    void SpeedBuildDelegate();

private:
    void ShowCountdown(const StageInfo& stage, float shownProgress);
};

}  // namespace game
