/*
 * Update builds a goal from the target's position plus followOffset on the enabled axes and moves
 * the object towards it; in that goal z and a disabled axis keep the object's own value. Without a
 * target nothing moves.
 */
#include "game/toolkit/FollowTransformScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void FollowTransformScript::Reflect(engine::TypeBuilder<FollowTransformScript>& type) {
    type.Field("followTarget", &FollowTransformScript::followTarget)
        .Field("followOffset", &FollowTransformScript::followOffset)
        .Field("followX", &FollowTransformScript::followX)
        .Field("followY", &FollowTransformScript::followY)
        .Field("snapToTarget", &FollowTransformScript::snapToTarget)
        .Field("followFactor", &FollowTransformScript::followFactor);
}

void FollowTransformScript::SetFollowTransform(engine::Transform* target) {
    if (target == nullptr) return;
    followTarget = target;
    // Own x 5 and target x 3 store 2; when the target reaches 10 the goal is 12. Following
    // therefore starts without a jump.
    followOffset = transform().position() - target->position();
}

void FollowTransformScript::Update() {
    const engine::Transform* target = followTarget.Get();
    if (target == nullptr) return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 goal = target->position();
    engine::Vector3 p = own;
    if (followX) p.x = goal.x + followOffset.x;
    if (followY) p.y = goal.y + followOffset.y;
    // followFactor applies per frame and is not scaled by frame time.
    transform().SetPosition(snapToTarget ? p : engine::Vector3::Slerp(own, p, followFactor));
}

}  // namespace game
