#pragma once
// Something on screen that takes touches: buttons, scroll lists and plain blockers. Its hit area
// is a rectangle in its object's x-y plane, seen through a chosen camera. A finger that goes
// down on the nearest target of the frontmost camera belongs to that target until it lifts, and
// the game's own touch handling treats it as swallowed.

#include <vector>

#include "engine/base/Ray.h"
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerInfo.h"

namespace engine {

class TouchTarget : public Behaviour {
    BRAKKEL_COMPONENT(TouchTarget, Behaviour)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<TouchTarget>& type);

    TouchTarget() = default;
    ~TouchTarget() override;

    /// The camera the target is hit through; the main camera when empty.
    Ref<Camera> viewCamera;
    /// Hit rectangle in local units: its centre and full size.
    Vector2 hitCenter;
    Vector2 hitSize{1.0f, 1.0f};

    /// The camera used for hit tests now (null when there is none).
    Camera* ResolveCamera() const;
    /// Distance along RAY to the hit rectangle; false when the ray misses it.
    bool Hit(const Ray& ray, float& distance, Vector3& point) const;
    /// Receives the pointer events of fingers it holds (nothing by default: a blocker).
    virtual void OnPointer(const PointerInfo& info);

    /// Every target alive, in creation order.
    static const std::vector<TouchTarget*>& all();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool listed_ = false;
};

}  // namespace engine
