#pragma once
// The simulated world: registers physics components, steps Bullet one fixed step at a time and
// delivers the step's contacts, triggers and joint breaks afterwards. Bullet never calls game
// code; every callback runs from Dispatch, with each object looked up again right before.

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <LinearMath/btTransform.h>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {

class BulletWorld;
class Collider;
class Rigidbody;
class Joint;
struct BodyRuntime;
struct RaycastHit;
struct PhysicsEvents;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world the physics components of the running scene join.
    static PhysicsWorld& Instance();
    /// The world when it exists and has not been torn down (for destructors).
    static PhysicsWorld* Existing();
    /// Gravity, layer matrix and ignored pairs back to their defaults (a new game, a test).
    void ResetSettings();

    /// One fixed step of dt seconds, then the events it raised, in a stable order.
    void Step(float dt);
    /// Brings shapes and poses up to date with the scene without stepping (queries call it).
    void SyncScene();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    LayerMatrix layers;
    /// Changes the layer matrix and re-pairs what is on the two layers at once.
    void SetLayerCollision(int a, int b, bool ignore);
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;

    // Queries; masks select layers by bit (layer n is bit 1 << n).
    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask);
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask);
    bool SphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask, RaycastHit* hit);

    // Component registration (called by the components themselves).
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    float lastStep() const { return lastDt_; }
    btTransform ColliderFrame(const Collider& c) const;
    bool RaycastCollider(const Collider& c, const Ray& ray, float maxDistance, RaycastHit* hit);
    /// The colliders an explosion looks at: the solid ones, or the triggers when none is solid.
    std::vector<Collider*> AttachedColliders(const Rigidbody& body) const;
    std::uint64_t NextId() { return ++nextId_; }

    /// Counts, for tests and the benchmark.
    std::size_t bodyCount() const { return bodies_.size(); }
    /// One side of a broadphase pair: a body (its solid colliders together) or one static or
    /// trigger collider.
    struct PairSide {
        const Rigidbody* body = nullptr;
        const Collider* collider = nullptr;
    };
    /// The broadphase's pairs in the order a step walks them, for the benchmarks' yardstick.
    std::vector<std::pair<PairSide, PairSide>> OverlappingPairs() const;

private:
    void RemoveFromOwnerNow(Collider& collider);
    void FreshWorldIfEmpty();
    void ForgetSides(std::uint64_t id);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;
    std::uint64_t nextId_ = 0;
    float lastDt_ = 0.02f;
    bool dirtyWorld_ = false;
    friend struct PhysicsWorldAccess;
};

}  // namespace engine
