#pragma once
// Simulation state behind the physics components (internal to engine/physics).

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/ObjectId.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ForceAccumulator.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class Transform;
struct BodyRuntime;

/// What a Bullet collision object stands for; stored as its user pointer.
struct PhysicsProxy {
    enum class Kind : std::uint8_t { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;      // Body; owner body of a Trigger (may be null)
    Collider* collider = nullptr;   // Static and Trigger
    std::uint64_t id = 0;           // pair key for events
    int layer = 0;
    // Body: the step motion beyond which the body is swept (FastBodySweep::SweptMotion of its
    // shape), found when the body is built rather than from the shape at every step.
    float sweptMotion = 0.0f;
    // What contact collection reads of a side, kept here so that it need not reach the component
    // objects, which the Bullet step leaves out of the cache: the one collider every contact on
    // the proxy is on, when there is one (a static or trigger collider, a body shaped by one solid
    // collider), with its handle and pair id; the body's handle and runtime.
    Collider* only = nullptr;
    Collider::Runtime* onlyRuntime = nullptr;
    ObjectId onlyObject{};
    std::uint64_t onlyId = 0;
    ObjectId bodyObject{};
    BodyRuntime* bodyRuntime = nullptr;
};

/// A pose relative to a body's transform (position in world units, rotation).
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    friend bool operator==(const LocalPose& a, const LocalPose& b) {
        return ExactlyEqual(a.position, b.position) && ExactlyEqual(a.rotation, b.rotation);
    }
};

// The fields each step reads of every collider come first, in one cache line: a step walks all
// of them, and the Bullet step between two walks leaves little of them cached.
struct alignas(64) Collider::Runtime {
    std::uint64_t transformVersion = ~0ull;
    ColliderGeometry geometry;
    int layer = 0;
    bool active = false;         // enabled and its object active
    bool trigger = false;
    bool hasMaterial = false;
    bool inWorld = false;
    std::unique_ptr<btConvexInternalShape> shape;
    Rigidbody* owner = nullptr;  // body it is part of, null when static
    PhysicsProxy proxy;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    LocalPose pose;              // relative to the owner's transform, or world pose when static
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders only
    int childIndex = -1;          // index in the owner's compound
    // Contact hooks (bits) none of its receivers (its object, BODY's) listens to, as found while
    // the world's dispatch epoch was EPOCH.
    std::uint64_t quietEpoch = ~0ull;
    const Rigidbody* quietBody = nullptr;
    std::uint8_t quietHooks = 0;
};

// Grouped by when a step reads them, the first line holding what every step reads and writes of
// every body (see Collider::Runtime).
struct alignas(64) BodyRuntime {
    std::unique_ptr<btRigidBody> body;
    Transform* transform = nullptr;   // the body's own object's, which it keeps for life
    std::uint64_t transformVersion = ~0ull;
    Vector3 centerOfMass;             // in the transform's space, scaled
    float mass = -1.0f;
    float maxAngularVelocity = 7.0f;  // the component's, as the step began
    int layer = 0;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool inWorld = false;
    bool shapeDirty = true;
    bool kinematic = false;
    bool single = false;              // the shape is solid[0]'s own, no compound
    bool pendingMove = false;
    bool pendingRotate = false;
    bool customCenterOfMass = false;
    bool gravitySet = false;          // the body's gravity is set for its present mass
    int depth = 0;                    // in the object hierarchy, found again as the version moves
    // Contacts: what the pair filter and the events read.
    PhysicsProxy proxy;
    std::vector<Collider*> solid;     // compound child i is solid[i]
    // After the solver.
    Vector3 preStepVelocity;
    Vector3 frozenPosition;
    Quaternion frozenRotation;
    std::vector<Collider*> triggers;
    // Now and then.
    ForceAccumulator forces;
    Vector3 kinematicVelocity;
    Vector3 movePosition;
    Quaternion moveRotation;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> nextSolid;     // gathered during a sync
    std::vector<Collider*> nextTriggers;
    btVector3 inertia{1, 1, 1};
    std::uint32_t shapeGeneration = 0;  // joints rebuild when it moves on
};

}  // namespace engine
