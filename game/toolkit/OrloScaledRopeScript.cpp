/*
 * Places and stretches an object so that it spans two end objects, either in its parent's space or
 * in world space. Update repeats this at intervals while active, and both rescale methods position
 * the rope before Stretch sets its length.
 */
#include "game/toolkit/OrloScaledRopeScript.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void OrloScaledRopeScript::Reflect(engine::TypeBuilder<OrloScaledRopeScript>& type) {
    type.Field("ropeStart", &OrloScaledRopeScript::ropeStart)
        .Field("ropeEnd", &OrloScaledRopeScript::ropeEnd)
        .Field("extraLength", &OrloScaledRopeScript::extraLength)
        .Field("ropeYOffset", &OrloScaledRopeScript::ropeYOffset)
        .Field("updateInterval", &OrloScaledRopeScript::updateInterval)
        .Field("isActive", &OrloScaledRopeScript::isActive)
        .Field("useWorldSpace", &OrloScaledRopeScript::useWorldSpace);
}

void OrloScaledRopeScript::Update() {
    if (!isActive) return;
    if (engine::Time::fixedTime() - lastUpdateTime <= updateInterval) return;
    lastUpdateTime = engine::Time::timeAsDouble();
    if (useWorldSpace) {
        RescaleRopeWorld();
    } else {
        RescaleRope();
    }
}

// Dereferences both ends unchecked, so callers test HasEnds first. Depth is ignored: ends at (0,
// 0) and (3, 4) give a distance of 5 whatever their z.
void OrloScaledRopeScript::Stretch() {
    const engine::Vector3 a = ropeStart->transform().position();
    const engine::Vector3 b = ropeEnd->transform().position();
    const float distance = std::hypot(b.x - a.x, b.y - a.y);
    transform().SetLocalScale(engine::Vector3(1.0f, LengthFor(distance), 1.0f));
}

void OrloScaledRopeScript::PlaceLocally() {
    // End heights 2 and 6 with an offset of 0.5 put the rope at y 4.5.
    const float meanY = (ropeStart->transform().localPosition().y + ropeEnd->transform().localPosition().y) / 2.0f;
    transform().SetLocalPosition(engine::Vector3(0.0f, meanY + ropeYOffset, ropeLocalZ));
}

void OrloScaledRopeScript::RescaleRope() {
    if (!HasEnds()) return;
    PlaceLocally();
    Stretch();
}

void OrloScaledRopeScript::RescaleRopeWorld() {
    if (!HasEnds()) return;
    const engine::Vector3 a = ropeStart->transform().position();
    const engine::Vector3 b = ropeEnd->transform().position();
    transform().SetPosition((a + b) * 0.5f);
    const engine::Vector3 along = b - a;
    // Coinciding ends give no direction, so the last rotation is kept.
    if (along.sqrMagnitude() > 0.0f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(along, engine::Vector3(0.0f, 0.0f, -1.0f));
        // Only the turn about z is kept: the rope stays in the play plane.
        const float length = std::hypot(look.z, look.w);
        // Dividing restores unit length after x and y are dropped: z 0.3 and w 0.4 become 0.6 and
        // 0.8. With both zero there is no turn to keep.
        if (length > 0.0f) transform().SetRotation(engine::Quaternion(0.0f, 0.0f, look.z / length, look.w / length));
    }
    Stretch();
}

// Collapses the rope to zero length, even without ends; while isActive is set, a later Update can
// stretch it again.
void OrloScaledRopeScript::RetractRope() {
    if (HasEnds()) PlaceLocally();
    transform().SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
}

}  // namespace game
