#pragma once
// The face editor screen: the player's photo under a fixed square frame, moved and zoomed by
// touch, turned in quarter steps, the costume the custom boss wears shown below it and switched
// between the owned bosses, the boss's name, and buttons for a new photo. The done button cuts
// the framed square, scales it to the face size and marks the editor cropped; the play scene
// waiting on it then saves and shows the face and removes the editor.
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/Image.h"

namespace engine {
class Camera;
class GameObject;
class SpriteCollection;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomBossCropperBackgroundScript;

class CustomBossImageCropperScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(CustomBossImageCropperScript, engine::Behaviour)
public:
    static constexpr const char* kCostumePrefix = "Costume_";
    static constexpr float kCostumeY = -0.52f;
    static constexpr float kButtonInset = 0.2f;
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kSwitchWait = 0.7f;
    static constexpr int kSwitchEasing = 41;

    engine::Ref<engine::GameObject> photoObject, busyOverlay;
    engine::Ref<engine::GameObject> cornerButton, cameraButton, columnButton2, columnButton3, columnButton4;
    engine::Ref<CustomBossCropperBackgroundScript> background;
    engine::Ref<engine::SpriteRenderer> costumeSprite, nextCostumeSprite;
    /// The camera the editor is seen through (the interface camera).
    engine::Ref<engine::Camera> viewCamera;
    int faceSize = 256;
    bool isCropped = false;
    int costume = 0;
    bool canSwitchCostume = true;
    float pixelsPerUnit = 360.0f;
    float halfScreenHeight = 1.0f, halfScreenWidth = 1.0f;

    static void Reflect(engine::TypeBuilder<CustomBossImageCropperScript>& type);

    void Start() override;
    void OnDestroy() override;

    /// Shows photo for editing; locked (a face cropped before) shows it fitted and unmovable.
    void SetTexture(engine::Image photo, bool locked);
    /// Cuts the framed square, scales it to the face size, stores the costume and marks the
    /// editor cropped. Once only.
    void Crop();
    void Rotate();
    /// The next owned boss with a costume drawing, slid in from the left.
    void SwitchCostume();
    engine::Coroutine SwitchCostumeAnimate();

    /// The finished face, once cropped.
    const std::optional<engine::Image>& face() const { return face_; }
    bool IsLocked() const { return locked_; }

private:
    void PlaceButtons();
    /// A costume number is offered when its boss is owned and has a costume drawing.
    bool OffersCostume(int candidate) const;
    void ShowPhoto();

    std::optional<engine::Image> photo_;
    std::optional<engine::Image> face_;
    std::shared_ptr<engine::SpriteCollection> photoCollection_;
    bool locked_ = false;
};

}  // namespace game
