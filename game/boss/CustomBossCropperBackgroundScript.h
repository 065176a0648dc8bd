#pragma once
// The photo behind the face editor's crop frame: one finger pans it, two fingers pinch its zoom,
// the turn button turns it a quarter clockwise, and the crop cuts the framed square out of it.
// The geometry is FaceCropFrame's; this keeps the fingers and shows the frame's dark masks, which
// clear while a finger acts and darken again after.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/Image.h"
#include "game/boss/FaceCropFrame.h"
#include "game/play/CustomBossButtonScript.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class CustomBossCropperBackgroundScript : public CustomBossButtonScript {
    BRAKKEL_COMPONENT(CustomBossCropperBackgroundScript, CustomBossButtonScript)
public:
    /// Finger ids 0..6 (six fingers and the mouse).
    static constexpr int kFingerSlots = 7;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr int kTurnEasing = 41;
    static constexpr float kFadeStep = 0.02f;

    engine::Ref<engine::Transform> photoTransform;
    /// 0 the frame's outline, 1..4 the dark masks around it.
    std::array<engine::Ref<engine::SpriteRenderer>, 5> frameSprites{};
    FaceCropFrame frame;

    static void Reflect(engine::TypeBuilder<CustomBossCropperBackgroundScript>& type);

    /// Fits the frame to a width × height photo; a locked photo is fitted, centred and unmovable.
    void SetDimensions(int width, int height, float pixelsPerUnit, bool locked);
    void TouchAction(engine::GameObject* touched, int finger, const engine::Vector3& start,
                     const engine::Vector3& current, TouchType type) override;
    void Rotate();
    /// Cuts the framed square out of photo and turns it as shown (whole but turned when the
    /// square does not lie inside).
    void Crop(engine::Image& photo) const;
    int activeFingerCount() const { return activeFingerCount_; }
    engine::Coroutine FadeToDark();

private:
    void RestartFade();
    void ApplyToPhoto();
    void SetFrameAlpha(float alpha);
    /// The lowest active finger other than finger, or -1.
    int OtherActiveFinger(int finger) const;

    std::array<engine::Vector3, kFingerSlots> lastTouchPosition_{};
    std::array<bool, kFingerSlots> isFingerActive_{};
    int activeFingerCount_ = 0;
    engine::Vector3 baseScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace game
