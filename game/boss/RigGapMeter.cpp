/*
 * Measure takes the widest anchor gap among the joints that hold, divides it by the boss's
 * standing height and keeps the largest ratio. The height is worked out once for each boss it is
 * handed, the gap on every call.
 */
#include "game/boss/RigGapMeter.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"

namespace game {

namespace {
// A severed limb's joint is set free on purpose; only joints that lock their position hold.
bool Holds(const engine::Joint& joint) {
    // A joint without a connected body, or not yet built, has no gap worth measuring.
    if (!joint.connectedBody || !joint.isBuilt()) return false;
    const auto* limb = dynamic_cast<const engine::ConfigurableJoint*>(&joint);
    if (limb == nullptr) return dynamic_cast<const engine::FixedJoint*>(&joint) != nullptr;
    return limb->xMotion == engine::ConfigurableJointMotion::Locked &&
           limb->yMotion == engine::ConfigurableJointMotion::Locked;
}
}  // namespace

float RigGapMeter::WidestGap(const BossScript& boss) {
    float widest = 0.0f;
    for (const engine::Joint* joint : boss.GetComponentsInChildren<engine::Joint>()) {
        if (Holds(*joint)) widest = std::max(widest, joint->AnchorGap());
    }
    return widest;
}

float RigGapMeter::StandingHeight(const BossScript& boss) {
    float top = -std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
    for (const auto& ref : boss.bodyParts) {
        const BodyPart* part = ref.Get();
        if (part == nullptr) continue;
        const auto* collider = part->GetComponent<engine::Collider>();
        if (collider == nullptr) continue;
        // Placed where the part stood at spawn, sized as its collider is now.
        const float reach = collider->bounds().extents.y;
        // The collider's centre relative to its part. With a start height of 1.0, an offset of
        // -0.1 and a reach of 0.2, the part spans 0.7 to 1.1.
        const float offset = collider->bounds().center.y - part->transform().position().y;
        top = std::max(top, part->startPosition.y + offset + reach);
        bottom = std::min(bottom, part->startPosition.y + offset - reach);
    }
    // Without any usable part the infinities remain and the result is 0, which Measure takes as
    // nothing to divide by.
    return top > bottom ? top - bottom : 0.0f;
}

void RigGapMeter::Measure(BossScript& boss) {
    // A new boss renews the height but keeps the worst ratio; only Reset clears that.
    if (measured_.Get() != &boss) {
        measured_ = &boss;
        height_ = StandingHeight(boss);
    }
    if (height_ <= 0.0f) return;
    worst_ = std::max(worst_, WidestGap(boss) / height_);
}

}  // namespace game
