#pragma once
// The face editor's hit areas on the interface: each takes the fingers that go down on it (so
// neither the menu behind the editor nor the stage sees them) and hands them on to the editor
// button on its object: the start, every move with the start and current points, and the end.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TouchTarget.h"

namespace game {

class FaceEditorTouchRelay : public engine::TouchTarget {
    BRAKKEL_COMPONENT(FaceEditorTouchRelay, engine::TouchTarget)
public:
    static void Reflect(engine::TypeBuilder<FaceEditorTouchRelay>&) {}
    void OnPointer(const engine::PointerInfo& info) override;

private:
    static constexpr int kFingerSlots = 7;
    std::array<engine::Vector3, kFingerSlots> start_{};
};

}  // namespace game
