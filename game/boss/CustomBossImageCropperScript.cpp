/*
 * Runs the face editor from the loaded photo to the finished face. SetTexture works out the pixel
 * scale, shows the photo and fits the background's frame to it; Crop then cuts and scales that
 * photo in place and moves it to face_, after which isCropped blocks a second crop. Costume
 * switching runs beside this: SwitchCostume picks the number and a coroutine slides the drawings,
 * with canSwitchCostume holding off further switches until it ends. The back key is disabled from
 * Start to OnDestroy.
 */
#include "game/boss/CustomBossImageCropperScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/boss/CustomBossCropperBackgroundScript.h"
#include "game/boss/TextureScale.h"
#include "game/native/OrloPlugin.h"
#include "game/state/BossID.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void CustomBossImageCropperScript::Reflect(engine::TypeBuilder<CustomBossImageCropperScript>& type) {
    type.Field("faceSize", &CustomBossImageCropperScript::faceSize);
    type.Coroutine("SwitchCostumeAnimate", &CustomBossImageCropperScript::SwitchCostumeAnimate);
}

void CustomBossImageCropperScript::Start() {
    if (const engine::Camera* camera = viewCamera.Get()) {
        halfScreenHeight = camera->orthographicSize;
        halfScreenWidth = camera->aspect() * halfScreenHeight;
    }
    if (!OrloPlugin::checkIfDeviceHasCamera() && cameraButton) {
        Destroy(cameraButton.Get());
        // Clearing the reference makes PlaceButtons skip it; the other buttons keep their places.
        cameraButton = nullptr;
    }
    PlaceButtons();
    if (const GameModel* model = GameModel::instance.Get()) costume = model->playerInfo().customBossCostume;
    if (engine::SpriteRenderer* sprite = costumeSprite.Get()) {
        sprite->transform().SetLocalPosition({0.0f, kCostumeY, -1.0f});
        sprite->SetSprite(kCostumePrefix + std::to_string(costume));
    }
    // The back key must not ask to quit over the editor.
    GameModel::isBackKeyEnabled = false;
}

void CustomBossImageCropperScript::OnDestroy() {
    if (photoObject) Destroy(photoObject.Get());
    GameModel::isBackKeyEnabled = true;
}

void CustomBossImageCropperScript::PlaceButtons() {
    // Four places spread evenly between the insets: with a half height of 1 the step is 0.8 * 2 /
    // 3 = 0.533, giving heights 0.8, 0.267, -0.267 and -0.8.
    const float step = (halfScreenHeight - kButtonInset) * 2.0f / 3.0f;
    const float left = kButtonInset - halfScreenWidth, top = halfScreenHeight - kButtonInset;
    const auto place = [](const engine::Ref<engine::GameObject>& button, float x, float y) {
        if (button) button->transform().SetLocalPosition({x, y, -1.0f});
    };
    place(cornerButton, halfScreenWidth - kButtonInset, kButtonInset - halfScreenHeight);
    place(cameraButton, left, top);
    place(columnButton2, left, top - step);
    place(columnButton3, left, top - 2.0f * step);
    place(columnButton4, left, top - 3.0f * step);
}

void CustomBossImageCropperScript::SetTexture(engine::Image photo, bool locked) {
    if (const engine::Camera* camera = viewCamera.Get(); camera != nullptr && camera->orthographicSize > 0.0f) {
        // Screen pixels per world unit: 720 pixels over an orthographic size of 1 give 720 / 2 =
        // 360. Without a usable camera the earlier value stays.
        pixelsPerUnit = static_cast<float>(camera->pixelHeight()) / (2.0f * camera->orthographicSize);
    }
    photo_ = std::move(photo);
    locked_ = locked;
    // Comes before the background's SetDimensions: this puts the photo's scale back to one, and
    // the background takes the scale it finds as its base.
    ShowPhoto();
    if (background) background->SetDimensions(photo_->width(), photo_->height(), pixelsPerUnit, locked);
}

void CustomBossImageCropperScript::ShowPhoto() {
    engine::SpriteRenderer* renderer = photoObject ? photoObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer == nullptr || !photo_ || photo_->empty()) return;
    // One photo texel to a screen pixel at zoom 1.
    engine::Sprite sprite;
    sprite.name = "Photo";
    sprite.texture = engine::Texture::FromImage(*photo_);
    sprite.pixels = {0.0f, 0.0f, static_cast<float>(photo_->width()), static_cast<float>(photo_->height())};
    sprite.size = {static_cast<float>(photo_->width()) / pixelsPerUnit, static_cast<float>(photo_->height()) / pixelsPerUnit};
    photoCollection_ = std::make_shared<engine::SpriteCollection>("FacePhoto");
    renderer->SetSprite(photoCollection_, photoCollection_->Add(std::move(sprite)));
    photoObject->transform().SetLocalScale(Vector3::one);
    photoObject->transform().SetLocalEulerAngles(Vector3::zero);
}

void CustomBossImageCropperScript::Crop() {
    if (isCropped || !photo_) return;
    if (busyOverlay) busyOverlay->transform().SetPosition(busyOverlay->transform().position() + Vector3(0.0f, 0.0f, -5.0f));
    // Comes before Destroy, because the background skips the cut when its photo transform is gone.
    // Without a cut the whole photo is squeezed to the face size.
    if (background) background->Crop(*photo_);
    if (photoObject) {
        Destroy(photoObject.Get());
        // Cleared so that OnDestroy does not destroy it a second time.
        photoObject = nullptr;
    }
    TextureScale::Point(*photo_, faceSize, faceSize);
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().customBossCostume = costume;
    face_ = std::move(photo_);
    // Moving from an optional leaves it holding a moved-from image, so it is emptied by hand.
    photo_.reset();
    isCropped = true;
    engine::Log::Info("face editor: the face is cropped", "costume " + std::to_string(costume));
}

void CustomBossImageCropperScript::Rotate() {
    if (background) background->Rotate();
}

bool CustomBossImageCropperScript::OffersCostume(int candidate) const {
    const GameModel* model = GameModel::instance.Get();
    const BossInfo* info = model != nullptr ? model->catalogues.GetBossInfo(static_cast<BossID>(candidate)) : nullptr;
    // Purchase state 1 counts as owned, and sprite id 0 below as no drawing.
    if (info == nullptr || info->bossPurchaseState != 1) return false;
    return costumeSprite && costumeSprite->GetSpriteIdByName(kCostumePrefix + std::to_string(candidate)) != 0;
}

void CustomBossImageCropperScript::SwitchCostume() {
    if (!canSwitchCostume) return;
    // The last boss identifier is never offered.
    const int offered = OrloConst::bossIDCount - 1;
    int found = -1;
    int candidate = costume;
    for (int visited = 0; visited < offered; ++visited) {
        // Walks on from the present costume and comes to it last: with 5 offered and costume 3 the
        // order is 4, 0, 1, 2, 3. Adding offered before the second remainder keeps a negative
        // start in range.
        candidate = ((candidate + 1) % offered + offered) % offered;
        if (OffersCostume(candidate)) {
            found = candidate;
            break;
        }
    }
    // Finding the present costume again means no other is offered, so nothing slides.
    if (found < 0 || found == costume || !nextCostumeSprite) return;
    canSwitchCostume = false;
    nextCostumeSprite->SetSprite(kCostumePrefix + std::to_string(found));
    // Stored before the slide ends, so a crop during the slide saves the new costume.
    costume = found;
    StartCoroutine("SwitchCostumeAnimate");
}

engine::Coroutine CustomBossImageCropperScript::SwitchCostumeAnimate() {
    const Vector3 left{-halfScreenWidth - 0.5f, kCostumeY, -1.0f}, middle{0.0f, kCostumeY, -1.0f},
        right{halfScreenWidth + 0.5f, kCostumeY, -1.0f};
    // Copies of the references, tested again after the wait because the sprites may be destroyed
    // in between.
    const engine::Ref<engine::SpriteRenderer> current = costumeSprite, next = nextCostumeSprite;
    if (current && next) {
        current->transform().SetLocalPosition(middle);
        next->transform().SetLocalPosition(left);
        OrloTool::MoveTo(current->gameObject(), right, kSwitchSeconds, 0.0f,
                         kSwitchEasing);
        OrloTool::MoveTo(next->gameObject(), middle, kSwitchSeconds, 0.0f,
                         kSwitchEasing);
    }
    co_await engine::WaitForSeconds(kSwitchWait);
    if (current && next) {
        OrloTool::StopAnimation(current->gameObject());
        OrloTool::StopAnimation(next->gameObject());
        // The shown one goes back to the middle with the new drawing; the other waits off screen.
        current->SetSprite(next->spriteId());
        current->transform().SetLocalPosition(middle);
        next->transform().SetLocalPosition(right);
    }
    // Reached also when a sprite is missing; otherwise switching would stay blocked.
    canSwitchCostume = true;
}

}  // namespace game
