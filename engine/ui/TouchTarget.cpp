/*
 * Keeps a shared list of enabled touch targets and tests rays against their rectangles. Enabling
 * appends a target and disabling or destroying removes it, so the raw pointers in the list do not
 * outlive their objects.
 */
#include "engine/ui/TouchTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Plane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

std::vector<TouchTarget*>& Targets() {
    static std::vector<TouchTarget*> targets;
    return targets;
}

}  // namespace

void TouchTarget::Reflect(TypeBuilder<TouchTarget>& type) {
    type.Field("viewCamera", &TouchTarget::viewCamera)
        .Field("hitCenter", &TouchTarget::hitCenter)
        .Field("hitSize", &TouchTarget::hitSize);
}

TouchTarget::~TouchTarget() {
    auto& targets = Targets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
}

const std::vector<TouchTarget*>& TouchTarget::all() { return Targets(); }

// A target that is disabled and enabled again moves to the end of the list, which decides ties in
// UISystem::HitTest. Overrides must call the base versions to keep the list right.
void TouchTarget::OnEnable() {
    if (!listed_) {
        Targets().push_back(this);
        listed_ = true;
    }
}

void TouchTarget::OnDisable() {
    auto& targets = Targets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
    listed_ = false;
}

Camera* TouchTarget::ResolveCamera() const {
    Camera* camera = viewCamera.Get();
    return camera != nullptr ? camera : Camera::main();
}

bool TouchTarget::Hit(const Ray& ray, float& distance, Vector3& point) const {
    const Transform& t = transform();
    const Plane plane(t.forward(), t.position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        // A ray starting behind the plane and pointing away misses; one lying on it too.
        return false;
    }
    // Point and distance are filled in even when the rectangle is missed, so a drag that leaves
    // the target still gets a world position.
    point = ray.GetPoint(enter);
    const Vector3 local = t.InverseTransformPoint(point);
    // Edges count as inside, and fabs accepts negative sizes: with centre 0 and width 2, local x
    // from -1 to 1 hits.
    const bool inside = std::fabs(local.x - hitCenter.x) <= std::fabs(hitSize.x) * 0.5f &&
                        std::fabs(local.y - hitCenter.y) <= std::fabs(hitSize.y) * 0.5f;
    distance = enter;
    return inside;
}

void TouchTarget::OnPointer(const PointerInfo& /*info*/) {}

}  // namespace engine
