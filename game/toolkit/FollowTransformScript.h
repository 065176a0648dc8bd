#pragma once
// Keeps the object at a fixed offset from a target transform in x and/or y, either snapped or
// through a clamped vector slerp of followFactor per frame (the default 2 reaches it at once).

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FollowTransformScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FollowTransformScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<FollowTransformScript>& type);

    engine::Ref<engine::Transform> followTarget;
    /// Own position minus the target's, kept while following.
    engine::Vector3 followOffset;
    bool followX = true;
    bool followY = true;
    bool snapToTarget = false;
    float followFactor = 2.0f;

    void Update() override;
    /// Follows the transform from now on, keeping the current offset; a null transform is ignored.
    void SetFollowTransform(engine::Transform* target);
};

}  // namespace game
