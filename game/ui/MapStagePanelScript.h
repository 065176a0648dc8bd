#pragma once
// The base of the world map's stage panels (unavailable, locked, under construction): the
// stage's picture and title, the icon that opened it, and a close button that takes the panel
// away without buying anything.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/StageID.h"

namespace game {

class MapStageScript;
class StageInfo;
class GameModel;

class MapStagePanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapStagePanelScript, engine::Behaviour)
public:
    /// Stage pictures are this prefix and the StageID member name.
    static constexpr const char* stageSpritePrefix = "MapStage_";

    engine::Ref<engine::SpriteRenderer> stageImage;
    engine::Ref<engine::SpriteText> stageNameLabel;
    engine::Ref<MapStageScript> mapStage;
    engine::Ref<engine::UIButton> closeButton;
    int stageID = -1;

    static void Reflect(engine::TypeBuilder<MapStagePanelScript>& type);

    /// Takes the stage and the icon; each panel fills its own parts after this.
    virtual void InitializePanel(StageID stage, MapStageScript* icon);
    virtual void SetFont();
    /// The panel's stage record, or null.
    StageInfo* stageInfo() const;
    /// Closes the panel.
    void ClosePanel();

protected:
    /// Wires a button of the panel to HANDLER and to the interface camera.
    void Wire(engine::Ref<engine::UIButton>& button, void (MapStagePanelScript::*handler)());
    template <class Panel>
    void Wire(engine::Ref<engine::UIButton>& button, void (Panel::*handler)()) {
        Wire(button, static_cast<void (MapStagePanelScript::*)()>(handler));
    }
    /// The model, or null with a warning when the panel was pressed before it was set up.
    GameModel* ReadyModel(bool initialized) const;
    /// The instant purchase both the unavailable and the locked panel sell: the stage unlocks
    /// with its bosses, the icon brightens and the panel closes; too few diamonds bring the
    /// refusal and the shortfall notice.
    void BuyWithDiamonds(bool initialized);
};

}  // namespace game
