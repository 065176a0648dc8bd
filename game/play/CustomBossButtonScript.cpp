/*
 * Turns the start of a touch into one command on the face editor, chosen by buttonType. Crop,
 * rotate and costume act on the open editor, while camera and album close it and ask the plugin
 * for a new picture.
 */
#include "game/play/CustomBossButtonScript.h"

#include "engine/core/GameObject.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/native/OrloPlugin.h"
#include "game/play/PlayScene.h"

namespace game {

void CustomBossButtonScript::Reflect(engine::TypeBuilder<CustomBossButtonScript>& type) {
    type.Field("cropper", &CustomBossButtonScript::cropper).Field("buttonType", &CustomBossButtonScript::buttonType);
}

void CustomBossButtonScript::TouchAction(engine::GameObject* /*touched*/, int /*finger*/, const engine::Vector3& /*start*/,
                                         const engine::Vector3& /*current*/, TouchType type) {
    CustomBossImageCropperScript* editor = cropper.Get();
    // Later phases of the same touch are ignored, so holding or sliding a finger does not repeat
    // the command.
    if (type != TouchType::Began || editor == nullptr) return;
    const auto newPhoto = [editor](bool camera) {
        if (PlayScene* play = PlayScene::instance.Get()) play->CreateLoadingScreen();
        // The editor goes at once; the flow that waited on it is dropped and the answer starts a
        // new one.
        Destroy(&editor->gameObject());
        if (camera) {
            OrloPlugin::getImageFromCamera();
        } else {
            OrloPlugin::getImageFromAlbum();
        }
    };
    switch (buttonType) {
        case kCrop: editor->Crop(); break;
        case kRotate: editor->Rotate(); break;
        case kCamera: newPhoto(true); break;
        case kCostume: editor->SwitchCostume(); break;
        case kAlbum: newPhoto(false); break;
        // Unlisted values do nothing, including the default -1 of a button that was never
        // configured.
        default: break;
    }
}

}  // namespace game
