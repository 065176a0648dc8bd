/*
 * Lays out the editor under one root object that hangs on the camera, so the positions here are
 * relative to the view's centre. Build opens a scene load, lets Make create and wire the objects,
 * then closes the load. The cropper script on the root is the hub: Make stores the objects in its
 * fields, and the photo, button and name scripts point back to it. Touches enter through relays on
 * the touchable objects. Smaller z lies nearer the camera.
 */
#include "game/boss/FaceEditorBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/CustomBossCropperBackgroundScript.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/boss/CustomBossRenameScript.h"
#include "game/boss/FaceEditorTouchRelay.h"
#include "game/toolkit/Localization.h"
#include "game/ui/UIMaker.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kMaskSquare = 16.0f / 400.0f;  // the mask drawing's edge, world units
const engine::Color kBackdrop{0.16f, 0.17f, 0.22f, 1.0f};

// The relay looks up the button script on its own object at each event and drops the event if
// there is none. It must therefore sit on the same object as the script, though either may be
// added first.
void AddRelay(GameObject& on, engine::Camera& camera, const Vector2& size) {
    auto* relay = on.AddComponent<FaceEditorTouchRelay>();
    relay->hitSize = size;
    relay->viewCamera = &camera;
}

// A flat rectangle of colour from the mask square.
engine::SpriteRenderer* Rectangle(UIMaker& make, GameObject* parent, const std::string& name, const Vector3& at,
                                  const Vector2& size, const engine::Color& colour) {
    engine::SpriteRenderer* sprite = make.Sprite(parent, name, "MaskSquare", at, FaceEditorBuilder::kCollection);
    // The drawing is 0.04 units wide, so a width of 0.8 needs a scale of 0.8 / 0.04 = 20.
    sprite->transform().SetLocalScale({size.x / kMaskSquare, size.y / kMaskSquare, 1.0f});
    sprite->color = colour;
    return sprite;
}

}  // namespace

CustomBossImageCropperScript& FaceEditorBuilder::Build(engine::Scene& scene, engine::Camera& camera) {
    // The components wake once all of them exist with their fields set (the sprites' collections).
    scene.BeginLoad();
    CustomBossImageCropperScript& cropper = Make(scene, camera);
    // The load must be closed after Make has filled in the last field; an early return between the
    // two calls would leave it open.
    scene.EndLoad();
    return cropper;
}

CustomBossImageCropperScript& FaceEditorBuilder::Make(engine::Scene& scene, engine::Camera& camera) {
    UIMaker make(scene, false, &camera, kCollection);
    // Half extents of the view: an orthographic size of 1 with an aspect of 0.5 gives halfHeight 1
    // and halfWidth 0.5.
    const float halfHeight = camera.orthographicSize, halfWidth = camera.aspect() * halfHeight;
    GameObject& root = make.Object(nullptr, kObjectName, Vector3::zero);
    root.transform().SetParent(&camera.transform(), false);
    root.transform().SetLocalPosition({0.0f, 0.0f, kDepth});
    auto* cropper = root.AddComponent<CustomBossImageCropperScript>();
    cropper->viewCamera = &camera;

    // Reaches 0.05 units past each screen edge, so that no gap shows at the border.
    const Vector2 screen{2.0f * halfWidth + 0.1f, 2.0f * halfHeight + 0.1f};
    Rectangle(make, &root, "Backdrop", {0.0f, 0.0f, 0.4f}, screen, kBackdrop);
    GameObject& photo = make.Object(&root, "Photo", {0.0f, 0.0f, 0.3f});
    // The renderer starts without a picture; only the object and its place in the depth order are
    // set up here.
    photo.AddComponent<engine::SpriteRenderer>();
    cropper->photoObject = &photo;

    // The photo's touch area is the whole screen; the frame and its masks lie over the photo.
    GameObject& touchArea = make.Object(&root, "Background", {0.0f, 0.0f, 0.0f});
    AddRelay(touchArea, camera, screen);
    auto* background = touchArea.AddComponent<CustomBossCropperBackgroundScript>();
    // The cropper and the background script refer to each other, so both links have to be set
    // before the load ends.
    background->cropper = cropper;
    background->photoTransform = &photo.transform();
    cropper->background = background;
    // The masks below are worked out from the crop frame's own size, so the uncovered square
    // matches the one the frame uses.
    const float frame = background->frame.frameSize, half = frame / 2.0f;
    background->frameSprites[0] = make.Sprite(&root, "Frame", "FrameOutline", {0.0f, 0.0f, 0.1f});
    // The strips between the frame and the screen edge. With halfHeight 1 and half 0.4 the top
    // band is 0.6 high and centred at 0.7, covering 0.4 to 1.0. The view must be larger than the
    // frame, or these sizes turn negative.
    const float bandHeight = halfHeight - half, bandWidth = halfWidth - half;
    background->frameSprites[1] = Rectangle(make, &root, "MaskTop", {0.0f, half + bandHeight / 2.0f, 0.2f},
                                            {screen.x, bandHeight}, engine::Color::black);
    background->frameSprites[2] = Rectangle(make, &root, "MaskBottom", {0.0f, -half - bandHeight / 2.0f, 0.2f},
                                            {screen.x, bandHeight}, engine::Color::black);
    // The side masks need only the frame's height, because the top and bottom ones already span
    // the full width.
    background->frameSprites[3] = Rectangle(make, &root, "MaskLeft", {-half - bandWidth / 2.0f, 0.0f, 0.2f},
                                            {bandWidth + 0.05f, frame}, engine::Color::black);
    background->frameSprites[4] = Rectangle(make, &root, "MaskRight", {half + bandWidth / 2.0f, 0.0f, 0.2f},
                                            {bandWidth + 0.05f, frame}, engine::Color::black);

    // Labels beside the buttons, toward the middle of the screen (below them would leave it).
    const auto button = [&](const char* name, const char* sprite, int type, int label, bool right) -> GameObject& {
        // Each button is created at the view's centre; only its depth, in front of the frame and
        // masks, is final here.
        engine::SpriteRenderer* icon = make.Sprite(&root, name, sprite, {0.0f, 0.0f, -1.0f});
        GameObject& object = icon->gameObject();
        AddRelay(object, camera, {kButtonSize, kButtonSize});
        auto* script = object.AddComponent<CustomBossButtonScript>();
        script->cropper = cropper;
        script->buttonType = type;
        // Right-hand buttons get their label on the left and left-hand ones on the right. The
        // offset is 0.3 * 0.6 = 0.18, just past the button's half width of 0.15, and the anchor
        // makes the text grow away from the icon.
        const float side = right ? -1.0f : 1.0f;
        engine::SpriteText* text =
            make.Text(&object, "Label", {side * kButtonSize * 0.6f, 0.0f, -0.01f}, 0.055f,
                      right ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
        text->Text(Localization::GetLocalizedString(label));
        return object;
    };
    cropper->cornerButton = &button("DoneButton", "ButtonCrop", CustomBossButtonScript::kCrop, kDoneText, true);
    cropper->cameraButton = &button("CameraButton", "ButtonCamera", CustomBossButtonScript::kCamera, kCameraText, false);
    cropper->columnButton2 = &button("AlbumButton", "ButtonAlbum", CustomBossButtonScript::kAlbum, kAlbumText, false);
    cropper->columnButton3 = &button("TurnButton", "ButtonRotate", CustomBossButtonScript::kRotate, kTurnText, false);
    cropper->columnButton4 = &button("CostumeButton", "ButtonCostume", CustomBossButtonScript::kCostume, kCostumeText, false);

    cropper->costumeSprite = make.Sprite(&root, "Costume", "Costume_0", {0.0f, CustomBossImageCropperScript::kCostumeY, -1.0f});
    // The second costume sprite waits with its centre half a unit beyond the right screen edge.
    cropper->nextCostumeSprite =
        make.Sprite(&root, "NextCostume", "Costume_0", {halfWidth + 0.5f, CustomBossImageCropperScript::kCostumeY, -1.0f});

    engine::SpriteText* hint = make.Text(&root, "Hint", {0.0f, half + 0.08f, -1.0f}, 0.06f, engine::TextAnchor::MiddleCenter);
    hint->Text(Localization::GetLocalizedString(kHintText));

    // The name plate at the top: a touch opens the keyboard.
    engine::SpriteRenderer* plate = make.Sprite(&root, "NamePlate", "NamePlate", {0.0f, halfHeight - 0.16f, -1.0f});
    GameObject& plateObject = plate->gameObject();
    // The touch area is given in world units and does not follow the plate drawing's size; change
    // both together.
    AddRelay(plateObject, camera, {1.2f, 0.22f});
    auto* rename = plateObject.AddComponent<CustomBossRenameScript>();
    rename->cropper = cropper;
    rename->defaultName = Localization::GetLocalizedString(kDefaultNameText);
    // Name and hint are children of the plate and move with it; the small negative z keeps them in
    // front of it.
    rename->nameLabel = make.Text(&plateObject, "Name", {0.0f, 0.0f, -0.01f}, 0.08f, engine::TextAnchor::MiddleCenter,
                                  engine::Color{0.17f, 0.18f, 0.26f, 1.0f});
    engine::SpriteText* renameHint =
        make.Text(&plateObject, "RenameHint", {0.0f, -0.16f, -0.01f}, 0.045f, engine::TextAnchor::MiddleCenter);
    renameHint->Text(Localization::GetLocalizedString(kRenameText));
    return *cropper;
}

}  // namespace game
