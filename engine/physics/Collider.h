#pragma once
// Base of the box, sphere and capsule colliders. A collider belongs to the nearest Rigidbody on
// its object or above it (one compound body; each collider keeps its own identity in contacts);
// without one it is static. Fields are read at every fixed step, so changing them at run time
// (size, centre, isTrigger, enabled, material) takes effect at the next step.

#include <cstdint>
#include <memory>

#include "engine/base/Bounds.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Ray.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionObject;
class btConvexInternalShape;

namespace engine {

class Rigidbody;
struct RaycastHit;
class PhysicsWorld;

class Collider : public Component {
    BRAKKEL_COMPONENT(Collider, Component)

public:
    Collider();
    ~Collider() override;

    /// Off: the collider takes no part in the simulation; on again: contacts start afresh.
    bool enabled = true;
    /// A trigger reports overlaps (OnTrigger*) and never pushes anything.
    bool isTrigger = false;
    /// Shared surface properties; null behaves as the default material.
    PhysicMaterialPtr material;

    /// The body this collider moves with, or null for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;
    /// World-space box around the collider as last placed in the simulation (or as it stands
    /// now, when not yet simulated).
    Bounds bounds() const;
    /// Casts against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// World-space point of the collider nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    /// The shape in the collider's own space, as its fields give it now.
    virtual ColliderGeometry Geometry() const = 0;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Collider>& type);

    /// Creation-ordered id: the order of query results and events.
    std::uint64_t physicsId() const { return id_; }

    // Simulation state, internal to engine/physics.
    struct Runtime;
    std::unique_ptr<Runtime> runtime_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
