/*
 * Turns a touch or a mouse click on the object's collider into a button press. Update looks for
 * the start of a press and hands it to coHandleButtonPress, which follows that one finger until it
 * lifts, scaling and tinting the button and sending its events. buttonDown is true for that whole
 * time and keeps a second press out. HitTest decides, at the start and in each frame, whether the
 * finger is on the button.
 */
#include "game/weapons/guns/NaughtyNiceButton.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::Vector3;

namespace {
// Per frame of a press the tint loses this much green and blue (all of it at once) and red.
constexpr float kTintFade = 2.0f;
constexpr float kRedFade = 0.02f;
}  // namespace

void NaughtyNiceButton::Reflect(engine::TypeBuilder<NaughtyNiceButton>& type) {
    type.Field("viewCamera", &NaughtyNiceButton::viewCamera)
        .Field("downSpriteName", &NaughtyNiceButton::downSpriteName)
        .Field("upSpriteName", &NaughtyNiceButton::upSpriteName)
        .Field("pressedSpriteName", &NaughtyNiceButton::pressedSpriteName)
        .Field("downSound", &NaughtyNiceButton::downSound)
        .Field("upSound", &NaughtyNiceButton::upSound)
        .Field("pressedSound", &NaughtyNiceButton::pressedSound)
        .Field("targetObject", &NaughtyNiceButton::targetObject)
        .Field("messageName", &NaughtyNiceButton::messageName)
        .Field("targetScale", &NaughtyNiceButton::targetScale)
        .Field("scaleTime", &NaughtyNiceButton::scaleTime)
        .Field("pressedWaitTime", &NaughtyNiceButton::pressedWaitTime);
}

// A press cut short by disabling the object could leave the flag set, and Update would then ignore
// all further touches.
void NaughtyNiceButton::OnEnable() { buttonDown = false; }

void NaughtyNiceButton::Start() {
    colorSprite = GetComponent<engine::SpriteRenderer>();
    // Kept from before any press, because coScale darkens the sprite and only this value brings
    // its colour back.
    if (colorSprite) restColor = colorSprite->color;
    if (!viewCamera) {
        // The nearest camera on this object or its parents wins over the main one.
        for (engine::Transform* t = &transform(); t != nullptr && !viewCamera; t = t->parent()) {
            viewCamera = t->gameObject().GetComponent<engine::Camera>();
        }
        if (!viewCamera) viewCamera = engine::Camera::main();
    }
    // Must come before UpdateSpriteIds, which gives -1 for each name while there is no sprite.
    sprite = colorSprite;
    UpdateSpriteIds();
    // HitTest casts against the button's own collider, so without one the button could never be
    // pressed.
    if (GetComponent<engine::Collider>() == nullptr) {
        auto* box = gameObject().AddComponent<engine::BoxCollider>();
        box->size.z = kColliderDepth;
    }
    if ((downSound || upSound || pressedSound) && GetComponent<engine::AudioSource>() == nullptr) {
        gameObject().AddComponent<engine::AudioSource>()->playOnAwake = false;
    }
}

void NaughtyNiceButton::UpdateSpriteIds() {
    const auto id = [this](const std::string& name) {
        if (name.empty() || !sprite) return -1;
        const int found = sprite->GetSpriteIdByName(name);
        // An id of 0 counts as not found, and ShowSprite ignores the -1, so the current picture
        // stays.
        return found > 0 ? found : -1;
    };
    downSpriteId = id(downSpriteName);
    upSpriteId = id(upSpriteName);
    pressedSpriteId = id(pressedSpriteName);
}

void NaughtyNiceButton::PlaySound(const Clip& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (source != nullptr && clip) source->PlayOneShot(clip.shared());
}

void NaughtyNiceButton::ShowSprite(int id) {
    if (sprite && id >= 0) sprite->SetSprite(id);
}

bool NaughtyNiceButton::HitTest(const Vector3& screen) const {
    const engine::Collider* own = GetComponent<engine::Collider>();
    if (own == nullptr || !viewCamera) return false;
    const engine::Ray ray = viewCamera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    if (!own->Raycast(ray, hit, kRayReach)) return false;
    engine::RaycastHit front;
    // The second ray stops kFrontGap short of the button's own hit, so it doesn't find the button
    // itself; whatever it does find lies in front and covers the button.
    return !engine::Physics::Raycast(ray, front, hit.distance - kFrontGap);
}

// A negative finger stands for the mouse. A touch that has ended, was canceled or is no longer
// listed gives false, which ends the press.
bool NaughtyNiceButton::Cursor(int finger, Vector3& screen) {
    if (finger < 0) {
        if (!engine::Input::GetMouseButton(0)) return false;
        screen = engine::Input::mousePosition();
        return true;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.fingerId != finger) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) return false;
        screen = {touch.position.x, touch.position.y, 0.0f};
        return true;
    }
    return false;
}

void NaughtyNiceButton::Update() {
    if (buttonDown) return;
    if (engine::Input::multiTouchEnabled) {
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase == engine::TouchPhase::Began && HitTest({touch.position.x, touch.position.y, 0.0f})) {
                StartCoroutine(coHandleButtonPress(touch.fingerId));
                // Leaving here keeps one frame from starting two presses, from a second finger or
                // from the mouse check below.
                return;
            }
        }
    }
    if (engine::Input::GetMouseButtonDown(0) && HitTest(engine::Input::mousePosition())) {
        StartCoroutine(coHandleButtonPress(-1));
    }
}

void NaughtyNiceButton::Press(bool down) {
    PlaySound(down ? downSound : upSound);
    ShowSprite(down ? downSpriteId : upSpriteId);
    (down ? ButtonDownEvent : ButtonUpEvent).Invoke(*this);
}

engine::Coroutine NaughtyNiceButton::coHandleButtonPress(int finger) {
    buttonDown = true;
    // Taken at rest, so the scalings all start from the same size and repeated presses don't
    // drift.
    const Vector3 baseScale = transform().localScale();
    const bool grows = targetScale != 1.0f;
    // A targetScale of exactly 1 skips coScale, and with it the tint.
    if (grows) co_await coScale(baseScale, 1.0f, targetScale);
    Press(true);
    bool pressed = true;
    Vector3 screen;
    while (Cursor(finger, screen)) {
        const bool over = HitTest(screen);
        // Sliding off releases the button and sliding back on presses it again, each with its own
        // sound and event. The finger isn't read while a scaling runs, so a quick lift is noticed
        // after it.
        if (pressed && !over) {
            if (grows) co_await coScale(baseScale, targetScale, 1.0f);
            Press(false);
            pressed = false;
        } else if (!pressed && over) {
            if (grows) co_await coScale(baseScale, 1.0f, targetScale);
            Press(true);
            pressed = true;
        }
        if (pressed) ButtonAutoFireEvent.Invoke(*this);
        co_await engine::NextFrame{};
    }
    // Only a finger lifted over the button counts as a press; after sliding off, Press(false) has
    // already sent the up event.
    if (pressed) {
        if (grows) co_await coScale(baseScale, targetScale, 1.0f);
        PlaySound(pressedSound);
        ShowSprite(pressedSpriteId);
        if (targetObject && !messageName.empty()) {
            targetObject->SendMessage(messageName, engine::SendMessageOptions::DontRequireReceiver);
        }
        // Invoked directly rather than through Press, which would play upSound and show the up
        // sprite over the pressed ones.
        ButtonUpEvent.Invoke(*this);
        ButtonPressedEvent.Invoke(*this);
        // The message or an event may have deactivated the button; then there is no wait.
        if (gameObject().activeInHierarchy()) co_await LocalWaitForSeconds(pressedWaitTime);
        ShowSprite(upSpriteId);
    }
    // Cleared last, so pressedWaitTime also holds off the next press.
    buttonDown = false;
    if (colorSprite) colorSprite->color = restColor;
}

engine::Coroutine NaughtyNiceButton::coScale(Vector3 baseScale, float from, float to) {
    tintColor = colorSprite ? colorSprite->color : restColor;
    // Unscaled time keeps the button moving while the game's clock is stopped. From 1 to 1.2, half
    // of scaleTime gives 1.1; a scaleTime of 0 skips the loop and goes straight to the end size.
    for (float elapsed = 0.0f; elapsed < scaleTime; elapsed += engine::Time::unscaledDeltaTime()) {
        const float t = scaleTime > 0.0f ? std::clamp(elapsed / scaleTime, 0.0f, 1.0f) : 1.0f;
        transform().SetLocalScale(baseScale * (from + (to - from) * t));
        // A white sprite loses green and blue in the first frame, while red goes from 1 to 0.98
        // and on down; the shrink continues from the colour reached.
        tintColor.g = std::max(tintColor.g - kTintFade, 0.0f);
        tintColor.b = std::max(tintColor.b - kTintFade, 0.0f);
        tintColor.r = std::max(tintColor.r - kRedFade, 0.0f);
        if (colorSprite) colorSprite->color = tintColor;
        co_await engine::NextFrame{};
    }
    // The loop ends short of the full ratio, so the exact end size is set here.
    transform().SetLocalScale(baseScale * to);
}

engine::Coroutine NaughtyNiceButton::LocalWaitForSeconds(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
}

}  // namespace game
