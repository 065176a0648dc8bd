#pragma once
// Simulation state behind the physics components (internal to engine/physics).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ForceAccumulator.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;

/// What a Bullet collision object stands for; stored as its user pointer.
struct PhysicsProxy {
    enum class Kind : std::uint8_t { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;      // Body; owner body of a Trigger (may be null)
    Collider* collider = nullptr;   // Static and Trigger
    std::uint64_t id = 0;           // pair key for events
    int layer = 0;
};

/// A pose relative to a body's transform (position in world units, rotation).
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    friend bool operator==(const LocalPose& a, const LocalPose& b) {
        return ExactlyEqual(a.position, b.position) && ExactlyEqual(a.rotation, b.rotation);
    }
};

struct Collider::Runtime {
    PhysicsProxy proxy;
    Rigidbody* owner = nullptr;  // body it is part of, null when static
    bool active = false;         // enabled and its object active
    bool trigger = false;
    bool hasMaterial = false;
    ColliderGeometry geometry;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    LocalPose pose;              // relative to the owner's transform, or world pose when static
    int layer = 0;
    std::unique_ptr<btConvexInternalShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders only
    bool inWorld = false;
    int childIndex = -1;          // index in the owner's compound
    std::uint64_t transformVersion = ~0ull;
    // Contact hooks (bits) none of its receivers (its object, BODY's) listens to, as found while
    // the world's dispatch epoch was EPOCH.
    std::uint64_t quietEpoch = ~0ull;
    const Rigidbody* quietBody = nullptr;
    std::uint8_t quietHooks = 0;
};

struct BodyRuntime {
    PhysicsProxy proxy;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solid;     // compound child i is solid[i]
    std::vector<Collider*> triggers;
    std::vector<Collider*> nextSolid;     // gathered during a sync
    std::vector<Collider*> nextTriggers;
    bool single = false;              // the shape is solid[0]'s own, no compound
    btVector3 inertia{1, 1, 1};
    std::uint32_t shapeGeneration = 0;  // joints rebuild when it moves on
    Vector3 kinematicVelocity;
    bool inWorld = false;
    bool shapeDirty = true;
    bool kinematic = false;
    float mass = -1.0f;
    Vector3 centerOfMass;             // in the transform's space, scaled
    bool customCenterOfMass = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 frozenPosition;
    Quaternion frozenRotation;
    ForceAccumulator forces;
    Vector3 preStepVelocity;
    std::uint64_t transformVersion = ~0ull;
    bool pendingMove = false;
    Vector3 movePosition;
    bool pendingRotate = false;
    Quaternion moveRotation;
    int layer = 0;
};

}  // namespace engine
