/*
 * Builds the progression screens, hands them to the HUD and the play scene, and connects the
 * objective button to the parked panel. The prefabs are only stored here, while the panel is
 * created live under the HUD.
 */
#include "game/progression/ProgressionBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayScene.h"
#include "game/progression/PanelMaker.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

void ProgressionBuilder::Build(engine::Scene& scene, engine::Camera& hudCamera, HUD& hud, PlayScene& play) {
    engine::Camera* camera = &hudCamera;
    hud.workshopPrefab = &BuildWorkshopPrefab(scene, camera);
    play.chestGamePrefab = &BuildChestGamePrefab(scene, camera);
    engine::GameObject& panel = BuildObjectivePanel(scene, camera, hud.gameObject());
    hud.objectivePanel = &panel;
    // A button the HUD already has keeps its look and enabled state; only its press handler is
    // replaced below.
    if (!hud.objectiveButton) {
        PanelMaker make(scene, false, camera);
        hud.objectiveButton = make.Button(&hud.gameObject(), "ObjectiveButton", "ObjectiveButton",
                                          hud.positions.objectiveButtonPosition, {0.26f, 0.26f});
        // Hidden until the objectives open (HUD::ShowObjectiveButton).
        hud.objectiveButton->SetEnabled(false);
        // The renderer exists because Button was given a sprite name; an empty one would make this
        // lookup return null.
        hud.objectiveButton->gameObject().GetComponent<engine::SpriteRenderer>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    // The objective button brings the parked panel on screen; the panel parks itself again.
    engine::Ref<HUD> owner = &hud;
    // The handler holds its own reference to the HUD and checks it and the panel on each press,
    // since either may be gone by then.
    hud.objectiveButton->onPressed = [owner](engine::UIButton&) {
        if (!owner || !owner->objectivePanel) return;
        OrloTool::PlaySound(Sound::ButtonClick);
        owner->objectivePanel->transform().SetLocalPosition(owner->positions.objectivePanelShownPosition);
    };
}

}  // namespace game
