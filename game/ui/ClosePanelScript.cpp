/*
 * Connects a panel's close button at Start, so that a press plays the optional sound and destroys
 * the panel's object.
 */
#include "game/ui/ClosePanelScript.h"

#include "engine/core/GameObject.h"
#include "game/play/PlayScene.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ClosePanelScript::Reflect(engine::TypeBuilder<ClosePanelScript>& type) {
    type.Field("panelCloseButton", &ClosePanelScript::panelCloseButton).Field("playCloseSound", &ClosePanelScript::playCloseSound);
}

void ClosePanelScript::Start() {
    if (!panelCloseButton) return;
    // Outside a play scene, or without a HUD camera, the button keeps the camera it already has.
    if (const PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->hudCamera) {
        panelCloseButton->viewCamera = play->hudCamera;
    }
    // The callback holds a Ref and checks it on each press, so it does nothing once the script is
    // gone.
    const engine::Ref<ClosePanelScript> self(this);
    panelCloseButton->onPressed = [self](engine::UIButton&) {
        if (ClosePanelScript* script = self.Get()) script->ClosePanelDelegate();
    };
}

void ClosePanelScript::ClosePanelDelegate() {
    if (playCloseSound) OrloTool::PlaySound(Sound::ButtonClick);
    engine::Object::Destroy(&gameObject());
}

}  // namespace game
