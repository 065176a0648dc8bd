/*
 * Turns pointer events into button callbacks and sprite swaps. A press records the finger in
 * holder_, and a lift counts only if it comes from that finger. Disabling the control or the
 * component forgets the finger without calling onUp.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void UIButton::Reflect(TypeBuilder<UIButton>& type) {
    type.Field("controlIsEnabled", &UIButton::controlIsEnabled)
        .Field("downSpriteName", &UIButton::downSpriteName)
        .Field("upSpriteName", &UIButton::upSpriteName);
}

void UIButton::ShowSprite(const std::string& name) {
    if (name.empty()) {
        return;
    }
    if (auto* sprite = GetComponent<SpriteRenderer>()) {
        sprite->SetSprite(std::string_view(name));
    }
}

void UIButton::OnPointer(const PointerInfo& info) {
    if (!controlIsEnabled) {
        holder_ = -1;
        return;
    }
    // Handlers may destroy or disable this button; keep what is needed first.
    const Ref<UIButton> self(this);
    if (inputDelegate) {
        inputDelegate(info);
        if (!self) {
            return;
        }
    }
    switch (info.evt) {
        case PointerEvent::Press:
            // The latest press takes the button: if finger 0 presses and then finger 1, the lift
            // of finger 0 is ignored.
            holder_ = info.fingerId;
            ShowSprite(downSpriteName);
            if (onDown) {
                onDown(*this);
            }
            break;
        case PointerEvent::Tap:
        case PointerEvent::Release:
        case PointerEvent::ReleaseOff:
            if (info.fingerId != holder_) {
                break;
            }
            // Cleared before the callbacks, so isDown() is already false inside onUp and
            // onPressed.
            holder_ = -1;
            ShowSprite(upSpriteName);
            if (onUp) {
                onUp(*this);
            }
            // onUp runs first and may destroy the button, so self is tested again before onPressed
            // is read.
            if (self && info.evt == PointerEvent::Tap && onPressed) {
                onPressed(*this);
            }
            break;
        default:
            break;
    }
}

void UIButton::OnDisable() {
    holder_ = -1;
    TouchTarget::OnDisable();
}

}  // namespace engine
