/*
 * Turns finger and button input into changes of the crop frame and copies the result onto the
 * photo's transform. SetDimensions has to run first, as it hands the frame its pixel scale and
 * records the photo's base scale. After that TouchAction and Rotate change the frame and call
 * ApplyToPhoto, while Crop reads the same frame, so the cut follows the pan, zoom and turn made on
 * screen. Touches and turns also restart the coroutine that darkens the masks.
 */
#include "game/boss/CustomBossCropperBackgroundScript.h"

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void CustomBossCropperBackgroundScript::Reflect(engine::TypeBuilder<CustomBossCropperBackgroundScript>& type) {
    type.Field("photoTransform", &CustomBossCropperBackgroundScript::photoTransform);
    type.Coroutine("FadeToDark", &CustomBossCropperBackgroundScript::FadeToDark);
}

void CustomBossCropperBackgroundScript::SetDimensions(int width, int height, float pixelsPerUnit, bool locked) {
    frame.pixelsPerUnit = pixelsPerUnit;
    // Takes the scale the photo has now as zoom 1. ApplyToPhoto writes base times zoom into the
    // same place, so a second call needs the photo's scale reset first, or the old zoom counts
    // twice.
    if (photoTransform) baseScale_ = photoTransform->localScale();
    frame.SetDimensions(width, height, locked);
    ApplyToPhoto();
    if (locked) {
        SetFrameAlpha(1.0f);
    } else {
        RestartFade();
    }
}

void CustomBossCropperBackgroundScript::ApplyToPhoto() {
    if (!photoTransform) return;
    const Vector3 at = photoTransform->localPosition();
    photoTransform->SetLocalPosition({frame.position.x, frame.position.y, at.z});
    photoTransform->SetLocalScale(baseScale_ * frame.zoom);
}

void CustomBossCropperBackgroundScript::SetFrameAlpha(float alpha) {
    for (std::size_t i = 0; i < frameSprites.size(); ++i) {
        engine::SpriteRenderer* sprite = frameSprites[i].Get();
        if (sprite == nullptr) continue;
        engine::Color colour = i == 0 ? engine::Color::white : engine::Color::black;
        colour.a = i == 0 ? alpha : alpha * 0.75f;
        sprite->SetColor(colour);
    }
}

void CustomBossCropperBackgroundScript::RestartFade() {
    StopCoroutine("FadeToDark");
    if (gameObject().activeInHierarchy()) StartCoroutine("FadeToDark");
}

engine::Coroutine CustomBossCropperBackgroundScript::FadeToDark() {
    if (!frameSprites[0]) {
        co_await engine::NextFrame();
        co_return;
    }
    float alpha = 0.0f;
    SetFrameAlpha(alpha);
    co_await engine::NextFrame();
    while (alpha < 1.0f) {
        // Steps of 0.02 with waits of 0.01 s take about 50 rounds, at least half a second; the cap
        // below catches a sum that passes 1.
        alpha += kFadeStep;
        SetFrameAlpha(alpha < 1.0f ? alpha : 1.0f);
        co_await engine::WaitForSeconds(0.01f);
    }
}

int CustomBossCropperBackgroundScript::OtherActiveFinger(int finger) const {
    for (int other = 0; other < kFingerSlots; ++other) {
        if (other != finger && isFingerActive_[static_cast<std::size_t>(other)]) return other;
    }
    return -1;
}

void CustomBossCropperBackgroundScript::TouchAction(engine::GameObject* /*touched*/, int finger,
                                                    const Vector3& /*start*/, const Vector3& current, TouchType type) {
    if (!frame.isInteractive || !photoTransform) return;
    // Runs before the slot check, so a finger without a slot clears the masks too. Repeated moves
    // keep putting the fade back to its start.
    RestartFade();
    if (finger < 0 || finger >= kFingerSlots) return;
    const auto slot = static_cast<std::size_t>(finger);
    switch (type) {
        // Began just notes the place. A finger is counted at its first move, so a resting one does
        // not turn a pan into a pinch.
        case TouchType::Began: lastTouchPosition_[slot] = current; break;
        case TouchType::Moved: {
            if (activeFingerCount_ < 2 && !isFingerActive_[slot]) {
                isFingerActive_[slot] = true;
                ++activeFingerCount_;
            }
            // A finger that came while two were at work takes no part.
            if (!isFingerActive_[slot]) {
                lastTouchPosition_[slot] = current;
                break;
            }
            if (activeFingerCount_ == 1) {
                const Vector3 delta = current - lastTouchPosition_[slot];
                frame.Pan({delta.x, delta.y});
                ApplyToPhoto();
            } else if (activeFingerCount_ == 2) {
                const int other = OtherActiveFinger(finger);
                if (other >= 0) {
                    const Vector3 anchor = lastTouchPosition_[static_cast<std::size_t>(other)];
                    // A spread growing from 2 to 3 units gives 9 / 4 = 2.25. Two fingers on one
                    // spot give 0 and skip the division.
                    const float before = (lastTouchPosition_[slot] - anchor).sqrMagnitude();
                    // The ratio of the squared finger distances: twice the spread, four times the zoom.
                    if (before > 0.0f) frame.Pinch((current - anchor).sqrMagnitude() / before);
                    ApplyToPhoto();
                }
                // With fewer than two touches reported the pair is dropped as a whole; the next
                // move registers its finger afresh and pans.
                if (engine::Input::touchCount() < 2) {
                    isFingerActive_.fill(false);
                    activeFingerCount_ = 0;
                }
            }
            lastTouchPosition_[slot] = current;
            break;
        }
        case TouchType::Ended:
            // Only a finger at work lowers the count: a quick tap of another finger must not
            // leave the panning one uncounted (and the pan stuck).
            if (isFingerActive_[slot] && activeFingerCount_ > 0) --activeFingerCount_;
            isFingerActive_[slot] = false;
            break;
    }
}

void CustomBossCropperBackgroundScript::Rotate() {
    RestartFade();
    if (!photoTransform) return;
    engine::GameObject& photo = photoTransform->gameObject();
    OrloTool::StopAnimation(photo);
    frame.Rotate();
    // Each step a further quarter turn clockwise on the screen; the fourth comes home to 0.
    const int step = frame.rotationStep;
    // -360 carries on from -270 in the same direction; the callback then sets the angles to zero,
    // so the following turn to -90 starts from 0.
    const float target = step == 0 ? -360.0f : -90.0f * static_cast<float>(step);
    // The callback holds its own reference and tests it, since the photo may be gone when the turn
    // ends.
    const engine::Ref<engine::Transform> turned = photoTransform;
    OrloTool::RotateTo(photo, {0.0f, 0.0f, target}, kTurnSeconds, 0.0f, kTurnEasing, {}, [turned, step] {
        if (turned && step == 0) turned->SetLocalEulerAngles(Vector3::zero);
    });
    // The turn swaps the pan limits, which may have pulled the position in.
    ApplyToPhoto();
}

void CustomBossCropperBackgroundScript::Crop(engine::Image& photo) const {
    if (!photoTransform) return;
    frame.Cut(photo);
}

}  // namespace game
