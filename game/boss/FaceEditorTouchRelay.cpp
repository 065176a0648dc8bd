#include "game/boss/FaceEditorTouchRelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/play/CustomBossButtonScript.h"

namespace game {

void FaceEditorTouchRelay::OnPointer(const engine::PointerInfo& info) {
    auto* button = GetComponent<CustomBossButtonScript>();
    if (button == nullptr || info.fingerId < 0 || info.fingerId >= kFingerSlots) return;
    auto& start = start_[static_cast<std::size_t>(info.fingerId)];
    const engine::Vector3 point = info.worldPosition;
    // A button may remove the editor (a new photo): nothing of it is touched afterwards.
    const engine::Ref<engine::GameObject> object = &gameObject();
    switch (info.evt) {
        case engine::PointerEvent::Press:
            start = point;
            button->TouchAction(object.Get(), info.fingerId, point, point, TouchType::Began);
            break;
        case engine::PointerEvent::Drag:
            button->TouchAction(object.Get(), info.fingerId, start, point, TouchType::Moved);
            break;
        case engine::PointerEvent::Tap:
        case engine::PointerEvent::Release:
        case engine::PointerEvent::ReleaseOff:
            // The end goes to the control the finger held, wherever it was lifted: the photo
            // must hear of every finger that leaves it.
            button->TouchAction(object.Get(), info.fingerId, start, point, TouchType::Ended);
            break;
        default: break;
    }
}

}  // namespace game
