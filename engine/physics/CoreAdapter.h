#pragma once
// The few object-model calls the simulation makes, in one place (internal to engine/physics).

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

/// Position, rotation and scale of a transform relative to an ancestor's frame (or to the
/// world when ancestor is null), composed from local values only so that the result does not
/// drift while the ancestor moves.
struct ChainPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

/// point (in t's local space) expressed in ancestor's unscaled frame, with t's rotation relative
/// to ancestor and the scale product from t up to (and including) ancestor.
ChainPose PoseRelativeTo(const Transform& t, const Vector3& localPoint, const Transform* ancestor);
/// Product of local scales from t to the root.
Vector3 ScaleToRoot(const Transform& t);

// Read on every collider and body each step: kept inline.
inline bool ActiveInHierarchy(const Component& c) { return c.gameObject().activeInHierarchy(); }
inline int LayerOf(const Component& c) { return c.gameObject().layer(); }
/// The component's transform, reached through its object (the hot loops read it for every body).
inline Transform& TransformOf(const Component& c) { return c.gameObject().transform(); }
Vector3 WorldPosition(const Transform& t);
Quaternion WorldRotation(const Transform& t);
inline std::uint64_t Version(const Transform& t) { return t.changeCount(); }
/// Writes the world pose without counting it as a change made by game code.
void WritePoseQuietly(Transform& t, const Vector3& position, const Quaternion& rotation);
void WritePose(Transform& t, const Vector3& position, const Quaternion& rotation);
inline const Transform* Parent(const Transform& t) { return t.parent(); }
/// The object's first Rigidbody, the one GetComponent<Rigidbody>() finds, told by its registered
/// type instead of a dynamic_cast: the step asks it of every joint and of every collider that
/// moved on a body.
Rigidbody* RigidbodyOn(const GameObject& go);

}  // namespace engine::physics_detail
