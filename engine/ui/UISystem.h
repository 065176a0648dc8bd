#pragma once
// Routes touches to interface controls once a frame, before Update: a finger that goes down is
// given to the nearest control under it in the frontmost camera that sees one, and that control
// keeps the finger until it lifts. A finger held by a scroll list's row that drags far enough
// is handed to the list. Game code asks IsSwallowed to skip fingers the interface took.

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Touch.h"

namespace engine {

class Camera;
class TouchTarget;

class UISystem : public EngineSystem {
public:
    std::string_view SystemName() const override { return "ui"; }
    /// Dispatches the input module's touches and mouse of this frame.
    void BeforeUpdate(Scene& scene) override;
    void OnSceneClosing(Scene& scene) override;

    /// Routes TOUCHES (one entry per finger, this frame's phases).
    static void Dispatch(const std::vector<Touch>& touches);
    /// The control under SCREEN (pixels): the nearest hit of the frontmost camera; null if none.
    static TouchTarget* HitTest(const Vector2& screen, Camera** camera = nullptr, Vector3* point = nullptr);
    /// True while FINGER is held by a control.
    static bool IsSwallowed(int fingerId);
    /// Screen distance a held row must drag before its list takes the finger, pixels.
    static inline float dragThreshold = 10.0f;
    /// Forgets every held finger (tests, scene changes).
    static void Reset();
};

}  // namespace engine
