#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPairTracker.h"
#include "engine/physics/CoreAdapter.h"
#include "engine/physics/FastBodySweep.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointProjection.h"
#include "engine/physics/JointRuntime.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// A collision counts as touching once its points come this close, or once the solver pushed.
constexpr float kTouchDistance = 0.001f;
// Bullet multiplies two objects' frictions: this squared is the default material's 0.6, so pairs
// without a material need no per-contact callback.
constexpr float kDefaultFriction = 0.7745967f;

void SetMaterialCallback(btCollisionObject& object, bool on) {
    const int flags = object.getCollisionFlags();
    object.setCollisionFlags(on ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

PhysicsProxy* ProxyOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

// What the pair filter needs of an object, kept on the Bullet object itself: its layer in the user
// index and these bits in the second one, written as it enters the world.
constexpr int kMarked = 1;        // stands for one of our bodies or colliders
constexpr int kMarkTrigger = 2;
constexpr int kMarkHasBody = 4;   // a body, or a trigger riding on one
constexpr int kMarkBody = 8;      // a body's own object

void Mark(btCollisionObject& object, const PhysicsProxy& proxy) {
    int bits = kMarked;
    if (proxy.kind == PhysicsProxy::Kind::Trigger) bits |= kMarkTrigger;
    if (proxy.body != nullptr) bits |= kMarkHasBody;
    if (proxy.kind == PhysicsProxy::Kind::Body) bits |= kMarkBody;
    object.setUserIndex(proxy.layer);
    object.setUserIndex2(bits);
}

// A body that moves by itself. Read from the component as it is now: game code may have switched
// it since the last step, and the bounds of objects it moved are brought up to date (pairing
// them) before the body is rebuilt.
bool IsDynamic(const btCollisionObject& object, int bits) {
    return (bits & kMarkBody) != 0 && !ProxyOf(&object)->body->isKinematic;
}

// Asks for the cache lines holding BYTES from P: the walks below touch a few objects per body or
// collider, little of which the Bullet step between two walks leaves cached, and asking for all
// of them ahead of the walk overlaps the misses that the walk would take one after another.
void Prefetch(const void* p, std::size_t bytes, bool forWriting = false) {
    const auto* at = static_cast<const char*>(p);
    for (std::size_t i = 0; i < bytes; i += 64) {
        if (forWriting) __builtin_prefetch(at + i, 1);
        else __builtin_prefetch(at + i);
    }
    if (forWriting) __builtin_prefetch(at + bytes - 1, 1);
    else __builtin_prefetch(at + bytes - 1);
    // Prefetches change nothing the compiler can see: this keeps it from dropping the walks.
    asm volatile("" : : "r"(at));
}
// What the walks read of a component, its object and its transform: their first two lines.
constexpr std::size_t kHotBytes = 128;

Vector3 Clamped(const Vector3& v, float max) {
    const float m = v.magnitude();
    return (max >= 0.0f && m > max && m > 0.0f) ? v * (max / m) : v;
}

Vector3 Mask(const Vector3& v, const btVector3& factor) {
    return {v.x * factor.x(), v.y * factor.y(), v.z * factor.z()};
}

// One side of a contact as stored for dispatch: handles only, looked up right before each call.
struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Vector3 velocity;
};

struct EventPoint {
    Vector3 point, normalOnB;
    float distance = 0.0f;
    Ref<Collider> colliderA, colliderB;
};

struct CollisionEvent {
    ContactPhase phase = ContactPhase::Enter;
    Side a, b;
    std::uint32_t firstPoint = 0;  // range in the step's shared point list
    std::uint32_t pointCount = 0;
    // The pair's manifolds (a range of the step's sorted touches). Their points are copied into
    // the shared list only when someone is about to hear of them: most stays go to nobody.
    std::uint32_t firstTouch = 0, touchEnd = 0;
    bool pointsRead = true;
    // Both sides had no listener for it when it was collected (see quietAtCollection).
    bool quiet = false;
};

struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    Ref<Collider> a, b;
};

struct BreakEvent {
    Ref<Joint> joint;
    float force = 0.0f;
};

struct StoredSides {
    Side a, b;
};

// A manifold with a touching point, between the bodies (or body and static collider) A and B
// ordered by id; SWAP when the manifold has them the other way round.
struct Touch {
    ContactPairKey key;
    PhysicsProxy* a;
    PhysicsProxy* b;
    const btPersistentManifold* manifold;
    std::uint32_t order;  // as found
    bool swap;
};

// A trigger overlapping a collider: the two colliders, A the one with the smaller id.
struct Overlap {
    ContactPairKey key;
    Collider* a;
    Collider* b;
    std::size_t order;  // as found
};

// The working lists of one step's contact collection, kept so that a step allocates nothing
// once the scene has settled.
struct ContactScratch {
    std::vector<Touch> touches;
    std::vector<Overlap> overlaps;
    std::vector<ContactPairKey> keys;
    std::vector<ContactPairTracker::Change> changes;
    std::vector<std::pair<ContactPairKey, StoredSides>> sides;
    std::vector<std::pair<ContactPairKey, std::pair<Ref<Collider>, Ref<Collider>>>> triggerSides;
    std::vector<std::pair<int, BodyRuntime*>> moved;
    std::vector<std::pair<int, BodyRuntime*>> movedByDepth;
    std::vector<const BodyRuntime*> carrying;  // bodies with triggers riding on them
    std::vector<BodyRuntime*> stepped;         // the bodies in the world, in body order
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner_)
        : owner(owner_), bullet([this](const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
              return PairAllowed(a, b);
          }) {}
    PhysicsWorld& owner;
    BulletWorld bullet;
    ContactPairTracker collisionPairs;
    ContactPairTracker triggerPairs;
    // Sides of the pairs touching after the last step (sorted by key), for their exits.
    std::vector<std::pair<ContactPairKey, StoredSides>> collisionSides;
    std::vector<std::pair<ContactPairKey, std::pair<Ref<Collider>, Ref<Collider>>>> triggerSides;
    std::vector<CollisionEvent> collisionEvents;
    // The listening epoch the collected events' quiet marks were taken at: while it holds, a
    // quiet event is heard by nobody, and delivering it would only look that up again.
    std::uint64_t quietAtCollection = ~0ull;
    std::vector<EventPoint> eventPoints;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<BreakEvent> breakEvents;
    ContactScratch scratch;
    Collision delivered;  // what the current contact callback receives
    bool stepping = false;
    bool dispatching = false;
    bool relist = true;  // the bodies' collider lists are to be gathered again (SyncColliders)
    std::vector<CollisionEvent>* undelivered = nullptr;  // the events of the dispatch going on

    bool PairAllowed(const btBroadphaseProxy& pa, const btBroadphaseProxy& pb) const;
    bool AllIgnored(const PhysicsProxy& a, const PhysicsProxy& b) const;
    /// Bring ahead what SyncColliders, SyncBodies and AfterStep read (see Prefetch).
    void WarmColliders() const;
    void WarmBodies() const;
    void WarmStepped() const;
    void SyncColliders();
    void SyncBodies(float dt, bool stepping);
    void RebuildBody(Rigidbody& body);
    /// Puts the triggers riding on a body where the body now is.
    void PlaceTriggers(const BodyRuntime& rt, bool beforeStep);
    void AddToWorld(Rigidbody& body);
    void RemoveFromWorld(Rigidbody& body);
    void AddToWorld(Collider& collider);
    void RemoveFromWorld(Collider& collider);
    void ApplyForces(Rigidbody& body, float dt);
    void AfterStep(float dt);
    void CollectContacts();
    /// Calls VISIT(point, swapped, colliderA, colliderB) for each touching point of E's pair
    /// until it returns false.
    template <typename Visit>
    void ForEachEventPoint(const CollisionEvent& e, Visit&& visit) const;
    /// Copies E's points into the shared list, once.
    void ReadPoints(CollisionEvent& e);
    /// Before anything leaves the Bullet world (or a body's colliders change) in the middle of a
    /// dispatch: every event still to come copies its points while its manifolds exist.
    void ReadAllPoints();
    void Dispatch();
    void DispatchCollision(CollisionEvent& e);
    // Receivers found with nobody to call for a hook stay so until some object gains a component:
    // a collider's receivers are not walked again for that hook until then (the epoch moves on).
    static bool Quiet(const Collider& own, const Rigidbody* body, std::uint8_t hook);
    static void Heard(Collider& own, const Rigidbody* body, std::uint8_t hook, bool any);
    void DispatchTrigger(const TriggerEvent& e);
};

// --- filtering -----------------------------------------------------------------------------

namespace {
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1);
}  // namespace

bool PhysicsWorld::Impl::PairAllowed(const btBroadphaseProxy& pa, const btBroadphaseProxy& pb) const {
    // Read from the collision objects themselves (see Mark): the broadphase asks for every pair
    // of overlapping bounds, and going on to the proxies and components would cost a cache miss
    // or two each time.
    const auto* oa = static_cast<const btCollisionObject*>(pa.m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(pb.m_clientObject);
    if (oa == nullptr || ob == nullptr) return false;
    const int fa = oa->getUserIndex2();
    const int fb = ob->getUserIndex2();
    if ((fa & fb & kMarked) == 0) return false;
    if (((fa | fb) & kMarkTrigger) != 0) {
        if (((fa | fb) & kMarkHasBody) == 0) return false;  // overlaps need a body on one side
        // A trigger riding on a body never pairs with that body or its other triggers.
        const Rigidbody* bodyA = ProxyOf(oa)->body;
        if (bodyA != nullptr && bodyA == ProxyOf(ob)->body) return false;
    } else if (!IsDynamic(*oa, fa) && !IsDynamic(*ob, fb)) {
        return false;  // static and kinematic shapes never touch each other
    }
    if (!owner.layers.CanCollide(oa->getUserIndex(), ob->getUserIndex())) return false;
    return owner.ignored_.empty() || !AllIgnored(*ProxyOf(oa), *ProxyOf(ob));
}

namespace {
void CollidersOf(const PhysicsProxy& p, std::vector<const Collider*>& out) {
    out.clear();
    if (p.kind == PhysicsProxy::Kind::Body) {
        for (const Collider* c : p.body->runtime_->solid) out.push_back(c);
    } else {
        out.push_back(p.collider);
    }
}
}  // namespace

bool PhysicsWorld::Impl::AllIgnored(const PhysicsProxy& a, const PhysicsProxy& b) const {
    std::vector<const Collider*> ca, cb;
    CollidersOf(a, ca);
    CollidersOf(b, cb);
    if (ca.empty() || cb.empty()) return false;
    for (const Collider* x : ca) {
        for (const Collider* y : cb) {
            if (!owner.IsIgnored(*x, *y)) return false;
        }
    }
    return true;
}

// --- construction and registration ---------------------------------------------------------

namespace {
bool worldGone = false;
const PhysicsWorld* theWorld = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    impl_->bullet.World().setForceUpdateAllAabbs(false);
    gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::~PhysicsWorld() {
    if (this == theWorld) worldGone = true;
    // Components may outlive the world (a test tearing down): detach them first.
    for (Joint* j : std::vector<Joint*>(joints_)) Remove(*j);
    for (Collider* c : std::vector<Collider*>(colliders_)) Remove(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) Remove(*b);
}

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    theWorld = &world;
    return world;
}

PhysicsWorld* PhysicsWorld::Existing() { return worldGone ? nullptr : &Instance(); }

void PhysicsWorld::ResetSettings() {
    gravity = Vector3(0.0f, -9.81f, 0.0f);
    for (int a = 0; a < LayerMatrix::kLayerCount; ++a) {
        for (int b = a; b < LayerMatrix::kLayerCount; ++b) SetLayerCollision(a, b, false);
    }
    if (ignored_.empty()) return;
    ignored_.clear();
    for (Rigidbody* body : bodies_) {
        if (body->runtime_->inWorld) {
            impl_->RemoveFromWorld(*body);
            impl_->AddToWorld(*body);
        }
    }
    for (Collider* c : colliders_) {
        if (c->runtime_->inWorld) {
            impl_->RemoveFromWorld(*c);
            impl_->AddToWorld(*c);
        }
    }
}

void PhysicsWorld::FreshWorldIfEmpty() {
    // A world emptied of everything starts again from a clean Bullet state, so that the same
    // scene built again steps exactly as before.
    if (!bodies_.empty() || !colliders_.empty() || !joints_.empty() || !dirtyWorld_) return;
    impl_ = std::make_unique<Impl>(*this);
    impl_->bullet.World().setForceUpdateAllAabbs(false);
    dirtyWorld_ = false;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    FreshWorldIfEmpty();
    dirtyWorld_ = true;
    auto& rt = *body.runtime_;
    rt.proxy.kind = PhysicsProxy::Kind::Body;
    rt.proxy.body = &body;
    rt.proxy.id = body.id_;
    rt.proxy.bodyObject = Ref<Rigidbody>(&body).id();
    rt.proxy.bodyRuntime = &rt;
    rt.proxy.only = nullptr;
    rt.transform = &TransformOf(body);
    rt.compound = std::make_unique<btCompoundShape>(false, 4);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, rt.compound.get(), btVector3(1, 1, 1));
    rt.body = std::make_unique<btRigidBody>(info);
    rt.body->setUserPointer(&rt.proxy);
    rt.body->setFlags(rt.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rt.body->setSleepingThresholds(0.05f, 0.1f);
    rt.body->setFriction(kDefaultFriction);
    rt.shapeDirty = true;
    rt.transformVersion = ~0ull;
    bodies_.push_back(&body);
    impl_->relist = true;
    // Colliders already on the object now belong to this body.
    for (Collider* c : colliders_) c->runtime_->transformVersion = ~0ull;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    const auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    for (Joint* j : joints_) JointBuilder::DropBody(*j, body, impl_->bullet.World());
    impl_->RemoveFromWorld(body);
    for (Collider* c : colliders_) {
        if (c->runtime_->owner == &body) {
            impl_->RemoveFromWorld(*c);
            c->runtime_->owner = nullptr;
            c->runtime_->active = false;
            c->runtime_->transformVersion = ~0ull;
        }
    }
    impl_->collisionPairs.Forget(body.id_);
    ForgetSides(body.id_);
    bodies_.erase(it);
    impl_->relist = true;
    auto& rt = *body.runtime_;
    rt.body.reset();
    rt.compound.reset();
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    FreshWorldIfEmpty();
    dirtyWorld_ = true;
    auto& rt = *collider.runtime_;
    rt.proxy.collider = &collider;
    rt.proxy.id = collider.id_;
    rt.proxy.only = &collider;
    rt.proxy.onlyRuntime = &rt;
    rt.proxy.onlyObject = Ref<Collider>(&collider).id();
    rt.proxy.onlyId = collider.id_;
    rt.active = false;
    rt.transformVersion = ~0ull;
    colliders_.push_back(&collider);
    impl_->relist = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it == colliders_.end()) return;
    auto& rt = *collider.runtime_;
    if (rt.owner != nullptr) rt.owner->runtime_->shapeDirty = true;
    impl_->RemoveFromWorld(collider);
    if (rt.owner != nullptr) {
        // Drop it from the compound now: Bullet must not keep a shape that is about to go.
        RemoveFromOwnerNow(collider);
    }
    impl_->triggerPairs.Forget(collider.id_);
    impl_->collisionPairs.Forget(collider.id_);
    ForgetSides(collider.id_);
    colliders_.erase(it);
    impl_->relist = true;
    std::erase_if(ignored_, [&](const auto& p) { return p.first == collider.id_ || p.second == collider.id_; });
    rt.owner = nullptr;
    rt.shape.reset();
    rt.object.reset();
}

void PhysicsWorld::RemoveFromOwnerNow(Collider& collider) {
    // Only Bullet state is touched here: this also runs while a scene frees its objects, when
    // transforms may already be gone. The next step rebuilds the body properly.
    impl_->ReadAllPoints();
    Rigidbody* owner = collider.runtime_->owner;
    auto& brt = *owner->runtime_;
    std::erase(brt.solid, &collider);
    std::erase(brt.triggers, &collider);
    impl_->relist = true;
    if (!collider.runtime_->shape || !brt.body) return;
    const bool wasInWorld = brt.inWorld;
    impl_->RemoveFromWorld(*owner);
    brt.compound->removeChildShape(collider.runtime_->shape.get());
    if (brt.body->getCollisionShape() == collider.runtime_->shape.get()) brt.body->setCollisionShape(brt.compound.get());
    brt.single = false;
    brt.proxy.only = nullptr;
    brt.proxy.onlyRuntime = nullptr;
    brt.proxy.sweptMotion = FastBodySweep::SweptMotion(*brt.body->getCollisionShape());
    for (std::size_t i = 0; i < brt.solid.size(); ++i) brt.solid[i]->runtime_->childIndex = static_cast<int>(i);
    brt.shapeDirty = true;
    if (wasInWorld) impl_->AddToWorld(*owner);
}

void PhysicsWorld::Add(Joint& joint) {
    if (std::find(joints_.begin(), joints_.end(), &joint) != joints_.end()) return;
    FreshWorldIfEmpty();
    dirtyWorld_ = true;
    joints_.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    const auto it = std::find(joints_.begin(), joints_.end(), &joint);
    if (it == joints_.end()) return;
    JointBuilder::Destroy(joint, impl_->bullet.World());
    joints_.erase(it);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const auto key = std::minmax(a.id_, b.id_);
    const bool changed = ignore ? ignored_.insert(key).second : ignored_.erase(key) > 0;
    if (!changed) return;
    // Pairs are filtered when they form: take both out of the broadphase so the change shows.
    for (const Collider* c : {&a, &b}) {
        const auto& rt = *c->runtime_;
        if (rt.owner != nullptr && rt.owner->runtime_->inWorld) {
            impl_->RemoveFromWorld(*rt.owner);
            impl_->AddToWorld(*rt.owner);
        } else if (rt.inWorld) {
            impl_->RemoveFromWorld(const_cast<Collider&>(*c));
            impl_->AddToWorld(const_cast<Collider&>(*c));
        }
    }
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    return ignored_.count(std::minmax(a.id_, b.id_)) > 0;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool ignore) {
    if (layers.CanCollide(a, b) == !ignore) return;
    layers.SetIgnore(a, b, ignore);
    // Re-add everything on the two layers so that pairs form or break at once.
    for (Rigidbody* body : bodies_) {
        auto& rt = *body->runtime_;
        if (rt.inWorld && (rt.layer == a || rt.layer == b)) {
            impl_->RemoveFromWorld(*body);
            impl_->AddToWorld(*body);
        }
    }
    for (Collider* c : colliders_) {
        auto& rt = *c->runtime_;
        if (rt.inWorld && (rt.layer == a || rt.layer == b)) {
            impl_->RemoveFromWorld(*c);
            impl_->AddToWorld(*c);
        }
    }
}

void PhysicsWorld::Impl::AddToWorld(Rigidbody& body) {
    auto& rt = *body.runtime_;
    if (rt.inWorld || !rt.body) return;
    rt.proxy.layer = rt.layer;
    Mark(*rt.body, rt.proxy);
    bullet.World().addRigidBody(rt.body.get());
    rt.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(Rigidbody& body) {
    ReadAllPoints();
    auto& rt = *body.runtime_;
    if (!rt.inWorld) return;
    bullet.World().removeRigidBody(rt.body.get());
    rt.inWorld = false;
}

void PhysicsWorld::Impl::AddToWorld(Collider& collider) {
    auto& rt = *collider.runtime_;
    if (rt.inWorld || !rt.object) return;
    rt.proxy.layer = rt.layer;
    Mark(*rt.object, rt.proxy);
    bullet.World().addCollisionObject(rt.object.get());
    rt.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(Collider& collider) {
    ReadAllPoints();
    auto& rt = *collider.runtime_;
    if (!rt.inWorld) return;
    bullet.World().removeCollisionObject(rt.object.get());
    rt.inWorld = false;
}

// --- keeping the simulation in step with the scene ------------------------------------------

namespace {
bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.kind == b.kind && ExactlyEqual(a.center, b.center) && ExactlyEqual(a.size, b.size) &&
           a.radius == b.radius && a.height == b.height && a.direction == b.direction;
}

Rigidbody* OwnerOf(const Collider& c) {
    for (const Transform* t = &TransformOf(c); t != nullptr; t = Parent(*t)) {
        if (auto* body = RigidbodyOn(t->gameObject()); body != nullptr && body->runtime_ &&
                                                                     body->runtime_->body &&
                                                                     ActiveInHierarchy(*body)) {
            return body;
        }
    }
    return nullptr;
}

// Centre of mass frame of a body in the world, from its transform.
btTransform BodyFrame(const Rigidbody& body, const Vector3& com) {
    const Transform& t = TransformOf(body);
    const Quaternion r = Quaternion::Normalize(WorldRotation(t));
    return btTransform(ToBt(r), ToBt(WorldPosition(t) + r * com));
}
}  // namespace

void PhysicsWorld::Impl::WarmColliders() const {
    // In stages, each reading what the one before brought in.
    for (const Collider* c : owner.colliders_) Prefetch(c, kHotBytes);
    for (const Collider* c : owner.colliders_) {
        Prefetch(c->runtime_.get(), 64);
        Prefetch(&c->gameObject(), sizeof(GameObject));
    }
    for (const Collider* c : owner.colliders_) Prefetch(&TransformOf(*c), kHotBytes);
}

void PhysicsWorld::Impl::SyncColliders() {
    for (Collider* c : owner.colliders_) {
        auto& rt = *c->runtime_;
        const bool active = c->enabled && ActiveInHierarchy(*c);
        const bool trigger = c->isTrigger;
        const ColliderGeometry geometry = c->Geometry();
        const std::uint64_t version = Version(TransformOf(*c));
        const bool hasMaterial = c->material != nullptr;
        if (hasMaterial != rt.hasMaterial) {
            rt.hasMaterial = hasMaterial;
            if (rt.object) SetMaterialCallback(*rt.object, hasMaterial);
            if (rt.owner != nullptr && rt.owner->runtime_->body) {
                if (hasMaterial) SetMaterialCallback(*rt.owner->runtime_->body, true);
                else rt.owner->runtime_->shapeDirty = true;  // the others may still need it
            }
        }
        if (version == rt.transformVersion && active == rt.active && trigger == rt.trigger &&
            LayerOf(*c) == rt.layer && SameGeometry(geometry, rt.geometry) && (!active || rt.shape)) {
            // Nothing about it changed since the last look (moving, re-parenting and scaling
            // all count as changes of its transform).
            continue;
        }
        rt.transformVersion = version;
        Rigidbody* ownerBody = active ? OwnerOf(*c) : nullptr;
        const ChainPose pose = PoseRelativeTo(c->transform(), geometry.center,
                                              ownerBody != nullptr ? &ownerBody->transform() : nullptr);
        const Vector3 scale = ScaleToRoot(c->transform());
        const int layer = LayerOf(*c);

        const bool structural = active != rt.active || ownerBody != rt.owner || trigger != rt.trigger;
        const bool reshaped = !SameGeometry(geometry, rt.geometry) || !ExactlyEqual(scale, rt.scale) || !rt.shape;
        const LocalPose local{pose.position, pose.rotation};
        const bool moved = !(local == rt.pose);
        const bool relayered = layer != rt.layer;

        if (structural) {
            relist = true;
            if (rt.active && !active) {
                // Off (or gone inactive): forget its pairs so switching it on again is a fresh enter.
                triggerPairs.Forget(c->id_);
                if (rt.owner == nullptr) collisionPairs.Forget(c->id_);
            }
            if (trigger != rt.trigger) triggerPairs.Forget(c->id_);
            if (rt.owner != nullptr) rt.owner->runtime_->shapeDirty = true;
            if (ownerBody != nullptr) ownerBody->runtime_->shapeDirty = true;
            RemoveFromWorld(*c);
            rt.object.reset();
        }
        if (reshaped) {
            rt.shape = geometry.BuildShape(scale);
            rt.shape->setUserPointer(c);
            if (rt.object) rt.object->setCollisionShape(rt.shape.get());
            if (ownerBody != nullptr) ownerBody->runtime_->shapeDirty = true;
        }
        if (moved && ownerBody != nullptr && !trigger) ownerBody->runtime_->shapeDirty = true;
        if (relayered && rt.inWorld) {
            RemoveFromWorld(*c);
            rt.layer = layer;
            AddToWorld(*c);
        }
        rt.active = active;
        rt.owner = ownerBody;
        rt.trigger = trigger;
        rt.geometry = geometry;
        rt.scale = scale;
        rt.pose = local;
        rt.layer = layer;
        rt.proxy.layer = layer;
        rt.proxy.body = ownerBody;
        if (!active) continue;

        const bool ownObject = ownerBody == nullptr || trigger;
        if (!ownObject) continue;
        if (!rt.object) {
            rt.object = std::make_unique<btCollisionObject>();
            rt.object->setCollisionShape(rt.shape.get());
            rt.object->setUserPointer(&rt.proxy);
            rt.proxy.kind = trigger ? PhysicsProxy::Kind::Trigger : PhysicsProxy::Kind::Static;
            int flags = trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
            flags |= ownerBody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            rt.object->setCollisionFlags(flags);
            rt.object->setFriction(kDefaultFriction);
            // Triggers keep looking for overlaps; static solids wait for something to hit them.
            rt.object->forceActivationState(trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            SetMaterialCallback(*rt.object, hasMaterial);
            rt.object->setWorldTransform(ToBt(pose.position, pose.rotation));
            AddToWorld(*c);
        } else if (ownerBody == nullptr && moved) {
            rt.object->setWorldTransform(ToBt(pose.position, pose.rotation));
            bullet.World().updateSingleAabb(rt.object.get());
        }
    }
    if (!relist) return;
    // Which colliders make up each body, in collider order: it changes only when a collider
    // comes, goes, switches on or off, turns trigger or changes body.
    relist = false;
    for (Rigidbody* body : owner.bodies_) {
        body->runtime_->nextSolid.clear();
        body->runtime_->nextTriggers.clear();
    }
    for (Collider* c : owner.colliders_) {
        const auto& rt = *c->runtime_;
        if (!rt.active || rt.owner == nullptr) continue;
        auto& brt = *rt.owner->runtime_;
        (rt.trigger ? brt.nextTriggers : brt.nextSolid).push_back(c);
    }
    for (Rigidbody* body : owner.bodies_) {
        auto& rt = *body->runtime_;
        if (rt.nextSolid != rt.solid) rt.shapeDirty = true;
        rt.triggers = rt.nextTriggers;
    }
}

void PhysicsWorld::Impl::RebuildBody(Rigidbody& body) {
    auto& rt = *body.runtime_;
    rt.shapeDirty = false;
    ++rt.shapeGeneration;
    const bool wasInWorld = rt.inWorld;
    RemoveFromWorld(body);

    // Mass properties from every attached collider, triggers included, so that switching a
    // collider to a trigger does not change how the body turns.
    std::vector<const Collider*> all(rt.solid.begin(), rt.solid.end());
    all.insert(all.end(), rt.triggers.begin(), rt.triggers.end());
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (const Collider* c : all) {
        const float v = c->runtime_->geometry.Volume(c->runtime_->scale);
        totalVolume += v;
        weighted += c->runtime_->pose.position * v;
    }
    if (!rt.customCenterOfMass) rt.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vector3::zero;
    const Vector3 com = rt.centerOfMass;

    while (rt.compound->getNumChildShapes() > 0) rt.compound->removeChildShapeByIndex(rt.compound->getNumChildShapes() - 1);
    for (std::size_t i = 0; i < rt.solid.size(); ++i) {
        Collider* c = rt.solid[i];
        c->runtime_->childIndex = static_cast<int>(i);
        rt.compound->addChildShape(ToBt(c->runtime_->pose.position - com, c->runtime_->pose.rotation), c->runtime_->shape.get());
    }
    // One collider sitting on the centre of mass needs no compound around it.
    const bool single = rt.solid.size() == 1 && rt.compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
                        std::fabs(rt.compound->getChildTransform(0).getRotation().getW()) > 0.9999999f;
    rt.body->setCollisionShape(single ? static_cast<btCollisionShape*>(rt.solid[0]->runtime_->shape.get())
                                      : rt.compound.get());
    rt.single = single;
    rt.proxy.only = single ? rt.solid[0] : nullptr;
    rt.proxy.onlyRuntime = single ? rt.solid[0]->runtime_.get() : nullptr;
    rt.proxy.onlyObject = single ? Ref<Collider>(rt.solid[0]).id() : ObjectId{};
    rt.proxy.onlyId = single ? rt.solid[0]->id_ : 0;
    rt.proxy.sweptMotion = FastBodySweep::SweptMotion(*rt.body->getCollisionShape());

    // Diagonal inertia in the body frame: each collider's own, turned and moved to the centre.
    const float mass = std::max(body.mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    for (const Collider* c : all) {
        const auto& crt = *c->runtime_;
        const float share = totalVolume > 0.0f ? mass * crt.geometry.Volume(crt.scale) / totalVolume : 0.0f;
        btVector3 local(0, 0, 0);
        crt.shape->calculateLocalInertia(share, local);
        const btMatrix3x3 rot(ToBt(crt.pose.rotation));
        const btMatrix3x3 turned = rot.scaled(local) * rot.transpose();
        const btVector3 d = ToBt(crt.pose.position - com);
        inertia += btVector3(turned[0][0], turned[1][1], turned[2][2]) +
                   share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(), d.x() * d.x() + d.y() * d.y());
    }
    if (all.empty() || inertia.length2() == 0.0f) inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    rt.inertia = inertia;
    rt.mass = body.mass;
    rt.kinematic = body.isKinematic;
    rt.gravitySet = false;  // new mass props weigh the old gravity afresh: set it again
    if (rt.kinematic) {
        rt.body->setMassProps(0.0f, btVector3(0, 0, 0));
        rt.body->setCollisionFlags((rt.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                   ~btCollisionObject::CF_STATIC_OBJECT);
        rt.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rt.body->setMassProps(mass, inertia);
        rt.body->setCollisionFlags(rt.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (rt.body->getActivationState() == DISABLE_DEACTIVATION) rt.body->forceActivationState(ACTIVE_TAG);
    }
    bool anyMaterial = false;
    for (const Collider* c : rt.solid) anyMaterial = anyMaterial || c->material != nullptr;
    SetMaterialCallback(*rt.body, anyMaterial);
    rt.body->updateInertiaTensor();
    const btTransform frame = BodyFrame(body, com);
    rt.body->setWorldTransform(frame);
    rt.body->setInterpolationWorldTransform(frame);
    if (wasInWorld || ActiveInHierarchy(body)) AddToWorld(body);
}

namespace {
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++depth;
    return depth;
}

btVector3 LinearFactor(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c) {
    return {HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}
}  // namespace

void PhysicsWorld::Impl::WarmBodies() const {
    for (const Rigidbody* body : owner.bodies_) Prefetch(body, 64);
    for (const Rigidbody* body : owner.bodies_) Prefetch(body->runtime_.get(), 64);
    for (const Rigidbody* body : owner.bodies_) {
        const btRigidBody* b = body->runtime_->body.get();
        if (b == nullptr) continue;
        // What ApplyForces reads and writes: Bullet keeps the inertia, velocities, factors and
        // gravity together, the angular factor a little further on.
        Prefetch(&b->getInvInertiaTensorWorld(), sizeof(btMatrix3x3), true);
        Prefetch(&b->getGravity(), 16);
        Prefetch(&b->getAngularFactor(), 16);
    }
}

void PhysicsWorld::Impl::SyncBodies(float dt, bool step) {
    scratch.carrying.clear();
    scratch.stepped.clear();
    for (Rigidbody* body : owner.bodies_) {
        auto& rt = *body->runtime_;
        if (!ActiveInHierarchy(*body)) {
            RemoveFromWorld(*body);
            continue;
        }
        const int layer = LayerOf(*body);
        if (layer != rt.layer) {
            RemoveFromWorld(*body);
            rt.layer = layer;
        }
        if (rt.shapeDirty || body->mass != rt.mass || body->isKinematic != rt.kinematic) {
            const bool wake = body->isKinematic != rt.kinematic;
            rt.solid = rt.nextSolid;
            RebuildBody(*body);
            if (wake) rt.body->activate(true);
            rt.transformVersion = Version(body->transform());
            rt.depth = Depth(body->transform());
            rt.frozenPosition = FromBt(rt.body->getWorldTransform().getOrigin());
            rt.frozenRotation = FromBt(rt.body->getWorldTransform().getRotation());
        }
        AddToWorld(*body);
        btRigidBody& b = *rt.body;
        if (body->constraints != rt.constraints) {
            rt.constraints = body->constraints;
            b.setLinearFactor(LinearFactor(rt.constraints));
            b.setAngularFactor(AngularFactor(rt.constraints));
            rt.frozenPosition = FromBt(b.getWorldTransform().getOrigin());
            rt.frozenRotation = FromBt(b.getWorldTransform().getRotation());
        }

        Transform& t = *rt.transform;
        const std::uint64_t version = Version(t);
        // Re-parenting counts as a change of the transform: the depth holds while its version does.
        if (version != rt.transformVersion) rt.depth = Depth(t);
        rt.maxAngularVelocity = body->maxAngularVelocity;
        scratch.stepped.push_back(&rt);
        if (rt.kinematic) {
            btTransform target = BodyFrame(*body, rt.centerOfMass);
            if (rt.pendingMove || rt.pendingRotate) {
                const Quaternion r = rt.pendingRotate ? Quaternion::Normalize(rt.moveRotation) : WorldRotation(t);
                const Vector3 p = rt.pendingMove ? rt.movePosition : WorldPosition(t);
                target = btTransform(ToBt(r), ToBt(p + r * rt.centerOfMass));
            }
            if (step) {
                rt.kinematicVelocity = dt > 0.0f ? FromBt(target.getOrigin() - b.getInterpolationWorldTransform().getOrigin()) / dt
                                                 : Vector3::zero;
            }
            b.setWorldTransform(target);
            if (!step) bullet.World().updateSingleAabb(&b);
        } else if (version != rt.transformVersion || rt.pendingMove || rt.pendingRotate) {
            // Game code moved the object (or asked to): the body goes there, velocity kept.
            const Quaternion r = rt.pendingRotate ? Quaternion::Normalize(rt.moveRotation) : Quaternion::Normalize(WorldRotation(t));
            const Vector3 p = rt.pendingMove ? rt.movePosition : WorldPosition(t);
            const btTransform frame(ToBt(r), ToBt(p + r * rt.centerOfMass));
            b.setWorldTransform(frame);
            b.setInterpolationWorldTransform(frame);
            b.activate(true);
            rt.frozenPosition = FromBt(frame.getOrigin());
            rt.frozenRotation = r;
            if (rt.pendingMove || rt.pendingRotate) WritePoseQuietly(t, p, r);
            rt.transformVersion = Version(t);
            rt.pendingMove = rt.pendingRotate = false;
            if (!step) bullet.World().updateSingleAabb(&b);
        }
        if (step) ApplyForces(*body, dt);
        if (!rt.triggers.empty()) scratch.carrying.push_back(&rt);
    }
    // Then the triggers riding on bodies, in body order, each put where its body now is.
    for (const BodyRuntime* carrier : scratch.carrying) PlaceTriggers(*carrier, step);
}

void PhysicsWorld::Impl::ApplyForces(Rigidbody& body, float dt) {
    auto& rt = *body.runtime_;
    btRigidBody& b = *rt.body;
    if (rt.kinematic) {
        if (!rt.forces.Empty()) rt.forces.Clear();
        rt.preStepVelocity = rt.kinematicVelocity;
        return;
    }
    // Setting gravity also weighs it by the body's mass: done again only when either changed.
    const btVector3 gravity = body.useGravity ? ToBt(owner.gravity) : btVector3(0, 0, 0);
    if (!rt.gravitySet || std::memcmp(&gravity, &b.getGravity(), sizeof gravity) != 0) {
        b.setGravity(gravity);
        rt.gravitySet = true;
    }
    Vector3 v = FromBt(b.getLinearVelocity());
    Vector3 w = FromBt(b.getAngularVelocity());
    if (!rt.forces.Empty()) {
        const float invMass = 1.0f / std::max(body.mass, 1e-7f);
        v += rt.forces.LinearVelocityChange(invMass, dt);
        const btVector3 angular = b.getInvInertiaTensorWorld() * ToBt(rt.forces.AngularImpulse(dt));
        w += FromBt(angular) + rt.forces.AngularVelocityChange(dt);
        rt.forces.Clear();
        b.activate(true);
    }
    v = Mask(v, b.getLinearFactor()) * (1.0f / (1.0f + std::max(body.drag, 0.0f) * dt));
    w = Mask(w, b.getAngularFactor()) * (1.0f / (1.0f + std::max(body.angularDrag, 0.0f) * dt));
    w = Clamped(w, body.maxAngularVelocity);
    b.setLinearVelocity(ToBt(v));
    b.setAngularVelocity(ToBt(w));
    rt.preStepVelocity = v;
}

void PhysicsWorld::Impl::PlaceTriggers(const BodyRuntime& rt, bool beforeStep) {
    if (rt.triggers.empty() || !rt.inWorld) return;
    const btTransform& frame = rt.body->getWorldTransform();
    for (Collider* c : rt.triggers) {
        auto& crt = *c->runtime_;
        if (!crt.object) continue;
        crt.object->setWorldTransform(frame * ToBt(crt.pose.position - rt.centerOfMass, crt.pose.rotation));
        if (beforeStep) bullet.PlaceBeforeStep(*crt.object);
        else bullet.World().updateSingleAabb(crt.object.get());
    }
}

void PhysicsWorld::SyncScene() {
    if (impl_->stepping) return;
    impl_->ReadAllPoints();
    impl_->SyncColliders();
    impl_->SyncBodies(lastDt_, false);
}

void PhysicsWorld::Step(float dt) {
    if (impl_->stepping || impl_->dispatching) {
        Log::Error("physics step requested from inside a physics callback; ignored", "physics");
        return;
    }
    if (!(dt > 0.0f)) return;
    lastDt_ = dt;
    impl_->WarmColliders();
    impl_->SyncColliders();
    impl_->WarmBodies();
    impl_->SyncBodies(dt, true);
    for (Joint* j : joints_) JointBuilder::Prepare(*j, impl_->bullet.World(), dt);
    impl_->stepping = true;
    impl_->bullet.Step(dt);
    impl_->stepping = false;
    impl_->WarmStepped();
    JointProjection::Apply(joints_);
    impl_->AfterStep(dt);
    impl_->CollectContacts();
    for (Joint* j : joints_) {
        if (const auto force = JointBuilder::CheckBreak(*j, impl_->bullet.World(), dt)) {
            impl_->breakEvents.push_back({Ref<Joint>(j), *force});
        }
    }
    impl_->Dispatch();
}

// --- after the step --------------------------------------------------------------------------

namespace {
// Holds what the constraints freeze, whatever the solver did (the play plane must not drift).
void EnforceConstraints(BodyRuntime& rt) {
    const RigidbodyConstraints c = rt.constraints;
    if (c == RigidbodyConstraints::None) return;
    btRigidBody& b = *rt.body;
    btTransform frame = b.getWorldTransform();
    btVector3 origin = frame.getOrigin();
    btVector3 v = b.getLinearVelocity();
    btVector3 w = b.getAngularVelocity();
    const RigidbodyConstraints axes[3] = {RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                          RigidbodyConstraints::FreezePositionZ};
    for (int i = 0; i < 3; ++i) {
        if (HasConstraint(c, axes[i])) {
            origin[i] = rt.frozenPosition[i];
            v[i] = 0.0f;
        }
    }
    const bool fx = HasConstraint(c, RigidbodyConstraints::FreezeRotationX);
    const bool fy = HasConstraint(c, RigidbodyConstraints::FreezeRotationY);
    const bool fz = HasConstraint(c, RigidbodyConstraints::FreezeRotationZ);
    btQuaternion q = frame.getRotation();
    if (fx && fy && fz) {
        q = ToBt(rt.frozenRotation);
        w.setValue(0, 0, 0);
    } else if (fx && fy) {
        // Only the turn about z is free: keep the body's z angle, drop any tilt.
        const btQuaternion turn(0, 0, q.z(), q.w());
        q = turn.length2() > 0.0f ? turn.normalized() : btQuaternion(0, 0, 0, 1);
        w.setX(0);
        w.setY(0);
    } else {
        if (fx) w.setX(0);
        if (fy) w.setY(0);
        if (fz) w.setZ(0);
    }
    frame.setOrigin(origin);
    frame.setRotation(q);
    b.setWorldTransform(frame);
    b.setInterpolationWorldTransform(frame);
    b.setLinearVelocity(v);
    b.setAngularVelocity(w);
}
}  // namespace

void PhysicsWorld::Impl::WarmStepped() const {
    for (const BodyRuntime* rt : scratch.stepped) Prefetch(rt, 64);
    for (const BodyRuntime* rt : scratch.stepped) Prefetch(rt->transform, kHotBytes, true);
}

void PhysicsWorld::Impl::AfterStep(float dt) {
    (void)dt;
    // The bodies SyncBodies put in the world this step, each read from its runtime alone: the
    // components and objects were read before the step, and nothing has run since.
    std::vector<std::pair<int, BodyRuntime*>>& moved = scratch.moved;  // with its depth in the hierarchy
    moved.clear();
    int deepest = 0;
    for (BodyRuntime* body : scratch.stepped) {
        auto& rt = *body;
        if (!rt.inWorld) continue;
        if (rt.kinematic) {
            if (rt.pendingMove || rt.pendingRotate) {
                moved.emplace_back(rt.depth, body);
                deepest = std::max(deepest, moved.back().first);
            }
            continue;
        }
        btRigidBody& b = *rt.body;
        if (!b.isActive()) continue;  // asleep: nothing moved
        const btVector3 w = b.getAngularVelocity();
        const float max = std::max(rt.maxAngularVelocity, 0.0f);
        const float spin = w.length();
        if (spin > max) b.setAngularVelocity(spin > 0.0f ? w * (max / spin) : w);
        EnforceConstraints(rt);
        moved.emplace_back(rt.depth, body);
        deepest = std::max(deepest, moved.back().first);
    }
    // Parents first, so that writing a parent's pose cannot displace a child already written.
    // Mostly they are all at the top of their hierarchy; otherwise they are regrouped by depth,
    // each depth in body order, into a list kept from step to step.
    if (deepest > 0) {
        std::vector<std::pair<int, BodyRuntime*>>& byDepth = scratch.movedByDepth;
        byDepth.clear();
        for (int depth = 0; depth <= deepest; ++depth) {
            for (const auto& entry : moved) {
                if (entry.first == depth) byDepth.push_back(entry);
            }
        }
        moved.swap(byDepth);
    }
    // A body's version is read as soon as it is written: only its ancestors' writes bump it, and
    // those came before it.
    for (const auto& [depth, body] : moved) {
        auto& rt = *body;
        Transform& t = *rt.transform;
        const btTransform& frame = rt.body->getWorldTransform();
        const Quaternion r = FromBt(frame.getRotation());
        WritePoseQuietly(t, FromBt(frame.getOrigin()) - r * rt.centerOfMass, r);
        rt.pendingMove = rt.pendingRotate = false;
        rt.transformVersion = Version(t);
    }
}

namespace {
// Moves on whenever a receiver may have gained a listener. A receiver's listeners are its objects'
// components that override the hook, or are still to be started; components never start to
// override a hook nor stop being started, so only a component put on an object (by game code
// between steps, by a handler or by a Start) can make a quiet receiver hear. One count for every
// world, so that a collider moving to a fresh world never meets an old epoch again.
std::uint64_t quietEpoch = 0;
std::uint64_t attachmentsSeen = ~0ull;  // Scene::Attachments() when the epoch last moved

void NoteAttachments() {
    if (Scene::Attachments() == attachmentsSeen) return;
    attachmentsSeen = Scene::Attachments();
    ++quietEpoch;
}

// A collider whose receivers (its object, BODY's) were found to have no listener for HOOK since
// the epoch last moved.
bool QuietRuntime(const Collider::Runtime& rt, const Rigidbody* body, std::uint8_t hook) {
    return rt.quietEpoch == quietEpoch && rt.quietBody == body && (rt.quietHooks & hook) != 0;
}

// The same for a side of a collected pair, when the side is the proxy's one collider (its runtime
// is at hand there); false otherwise, which only means the delivery looks again.
bool QuietSide(const PhysicsProxy& p, const Collider* collider, std::uint8_t hook) {
    return collider != nullptr && collider == p.only && p.onlyRuntime != nullptr && QuietRuntime(*p.onlyRuntime, p.body, hook);
}
}  // namespace

// --- contacts ------------------------------------------------------------------------------

namespace {
// CHILD_INDEX is read only when the proxy has more than one collider: in a contact point it can
// lie in another cache line than the point's distance.
Collider* ColliderAt(const PhysicsProxy& p, const int& childIndex) {
    if (p.only != nullptr) return p.only;
    if (p.kind != PhysicsProxy::Kind::Body) return p.collider;
    const auto& rt = *p.bodyRuntime;
    if (rt.solid.empty()) return nullptr;
    if (rt.single) return rt.solid.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= rt.solid.size()) return rt.solid.front();
    return rt.solid[static_cast<std::size_t>(childIndex)];
}

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* w, int index) {
    const PhysicsProxy* p = w != nullptr ? ProxyOf(w->getCollisionObject()) : nullptr;
    const Collider* c = p != nullptr ? ColliderAt(*p, index) : nullptr;
    return c != nullptr && c->material ? *c->material : PhysicMaterial::Default();
}

// Bullet asks once per new contact point: combine the two colliders' materials for it.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    const PhysicMaterial& a = MaterialOf(w0, index0);
    const PhysicMaterial& b = MaterialOf(w1, index1);
    cp.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

Side SideOf(const PhysicsProxy& p, Collider* collider) {
    Side s;
    s.collider = collider == p.only ? Ref<Collider>::FromId(p.onlyObject) : Ref<Collider>(collider);
    if (p.kind == PhysicsProxy::Kind::Body) {
        s.body = Ref<Rigidbody>::FromId(p.bodyObject);
        s.velocity = p.bodyRuntime->preStepVelocity;
    } else if (p.body != nullptr) {
        s.body = Ref<Rigidbody>(p.body);
        s.velocity = p.body->runtime_->preStepVelocity;
    }
    return s;
}

// A collider's pair id, read from the proxy it was found on when the proxy keeps it.
std::uint64_t PairIdOf(const PhysicsProxy& p, const Collider& collider) { return &collider == p.only ? p.onlyId : collider.id_; }
}  // namespace

namespace {
bool IsTouching(const btManifoldPoint& pt) { return pt.getDistance() <= kTouchDistance || pt.getAppliedImpulse() > 0.0f; }
}  // namespace

template <typename Visit>
void PhysicsWorld::Impl::ForEachEventPoint(const CollisionEvent& e, Visit&& visit) const {
    for (std::size_t i = e.firstTouch; i < e.touchEnd; ++i) {
        const Touch& t = scratch.touches[i];
        const PhysicsProxy& p0 = t.swap ? *t.b : *t.a;  // the manifold's own order
        const PhysicsProxy& p1 = t.swap ? *t.a : *t.b;
        for (int k = 0; k < t.manifold->getNumContacts(); ++k) {
            const btManifoldPoint& pt = t.manifold->getContactPoint(k);
            if (!IsTouching(pt)) continue;
            Collider* c0 = ColliderAt(p0, pt.m_index0);
            Collider* c1 = ColliderAt(p1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr) continue;
            if (!visit(pt, t.swap, t.swap ? c1 : c0, t.swap ? c0 : c1)) return;
        }
    }
}

void PhysicsWorld::Impl::ReadPoints(CollisionEvent& e) {
    if (e.pointsRead) return;
    e.pointsRead = true;
    e.firstPoint = static_cast<std::uint32_t>(eventPoints.size());
    ForEachEventPoint(e, [&](const btManifoldPoint& pt, bool swap, Collider* a, Collider* b) {
        eventPoints.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                               FromBt(swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB), pt.getDistance(), Ref<Collider>(a),
                               Ref<Collider>(b)});
        return true;
    });
    e.pointCount = static_cast<std::uint32_t>(eventPoints.size() - e.firstPoint);
}

void PhysicsWorld::Impl::ReadAllPoints() {
    if (undelivered == nullptr) return;
    for (CollisionEvent& e : *undelivered) ReadPoints(e);
}

void PhysicsWorld::Impl::CollectContacts() {
    // One entry per manifold with a touching point, sorted by pair so that the manifolds of one
    // pair (a compound has one per child) come together, in manifold order within a pair.
    std::vector<Touch>& touches = scratch.touches;
    std::vector<Overlap>& overlaps = scratch.overlaps;
    NoteAttachments();  // game code ran since the last step
    quietAtCollection = quietEpoch;
    touches.clear();
    overlaps.clear();
    for (const btPersistentManifold* m : bullet.ManifoldsWithContacts()) {
        const int n = m->getNumContacts();
        if (n == 0) continue;
        PhysicsProxy* pa = ProxyOf(m->getBody0());
        PhysicsProxy* pb = ProxyOf(m->getBody1());
        if (pa == nullptr || pb == nullptr) continue;
        if (pa->kind == PhysicsProxy::Kind::Trigger || pb->kind == PhysicsProxy::Kind::Trigger) {
            // With one collider on each side every point is on the same two, so the first overlap
            // is all there is to read (each further point would be a cache miss).
            const bool onePair = pa->only != nullptr && pb->only != nullptr;
            const Collider* lastA = nullptr;
            const Collider* lastB = nullptr;
            for (int k = 0; k < n; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (pt.getDistance() > 0.0f) continue;
                Collider* ca = ColliderAt(*pa, pt.m_index0);
                Collider* cb = ColliderAt(*pb, pt.m_index1);
                if (ca == nullptr || cb == nullptr) continue;
                // Only a pair's first overlap is read: the manifold's further points on the same
                // two colliders would only lengthen the sort.
                if (ca == lastA && cb == lastB) continue;
                lastA = ca;
                lastB = cb;
                const std::uint64_t ia = PairIdOf(*pa, *ca);
                const std::uint64_t ib = PairIdOf(*pb, *cb);
                overlaps.push_back({ContactPairKey::Of(ia, ib), ia < ib ? ca : cb, ia < ib ? cb : ca, overlaps.size()});
                if (onePair) break;
            }
            continue;
        }
        bool any = false;
        for (int k = 0; k < n && !any; ++k) any = IsTouching(m->getContactPoint(k));
        if (!any) continue;
        const bool swap = pa->id > pb->id;
        touches.push_back({ContactPairKey::Of(pa->id, pb->id), swap ? pb : pa, swap ? pa : pb, m, static_cast<std::uint32_t>(touches.size()), swap});
    }
    // The order within one pair is the order found (the index breaks ties).
    std::sort(touches.begin(), touches.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key || (x.key == y.key && x.order < y.order); });

    std::vector<ContactPairKey>& touching = scratch.keys;
    touching.clear();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        if (i == 0 || !(touches[i].key == touches[i - 1].key)) touching.push_back(touches[i].key);
    }
    eventPoints.clear();
    std::vector<std::pair<ContactPairKey, StoredSides>>& sides = scratch.sides;
    sides.clear();
    std::vector<ContactPairTracker::Change>& changes = scratch.changes;
    collisionPairs.Update(touching, changes);
    std::size_t next = 0;  // walks the touches alongside the sorted changes
    for (const auto& change : changes) {
        CollisionEvent e;
        e.phase = change.phase;
        if (change.phase == ContactPhase::Exit) {
            const auto it = std::lower_bound(collisionSides.begin(), collisionSides.end(), change.key,
                                             [](const auto& kv, const ContactPairKey& k) { return kv.first < k; });
            if (it == collisionSides.end() || !(it->first == change.key)) continue;
            e.a = it->second.a;
            e.b = it->second.b;
        } else {
            while (next < touches.size() && touches[next].key < change.key) ++next;
            const Touch& firstTouch = touches[next];  // the pair's first manifold
            e.firstTouch = static_cast<std::uint32_t>(next);
            while (next < touches.size() && touches[next].key == change.key) ++next;
            e.touchEnd = static_cast<std::uint32_t>(next);
            // The sides are the colliders of the pair's first point; a pair without one is no event.
            Collider* firstA = firstTouch.a->only;
            Collider* firstB = firstTouch.b->only;
            // With one collider on each side the pair's points need not be read for them (every
            // listed manifold holds a touching point).
            if (firstA == nullptr || firstB == nullptr) {
                firstA = firstB = nullptr;
                ForEachEventPoint(e, [&](const btManifoldPoint&, bool, Collider* a, Collider* b) {
                    firstA = a;
                    firstB = b;
                    return false;
                });
            }
            if (firstA == nullptr) continue;
            e.pointsRead = false;
            e.a = SideOf(*firstTouch.a, firstA);
            e.b = SideOf(*firstTouch.b, firstB);
            const std::uint8_t hook = change.phase == ContactPhase::Stay ? kHearsCollisionStay : kHearsCollision;
            e.quiet = QuietSide(*firstTouch.a, firstA, hook) && QuietSide(*firstTouch.b, firstB, hook);
            sides.push_back({change.key, {e.a, e.b}});
        }
        collisionEvents.push_back(std::move(e));
    }
    collisionSides.swap(sides);

    std::sort(overlaps.begin(), overlaps.end(),
              [](const Overlap& x, const Overlap& y) { return x.key < y.key || (x.key == y.key && x.order < y.order); });
    std::vector<ContactPairKey>& overlapping = scratch.keys;
    overlapping.clear();
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
        if (i == 0 || !(overlaps[i].key == overlaps[i - 1].key)) overlapping.push_back(overlaps[i].key);
    }
    std::vector<std::pair<ContactPairKey, std::pair<Ref<Collider>, Ref<Collider>>>>& nowTriggers = scratch.triggerSides;
    nowTriggers.clear();
    triggerPairs.Update(overlapping, changes);
    std::size_t at = 0;
    for (const auto& change : changes) {
        TriggerEvent e;
        e.phase = change.phase;
        if (change.phase == ContactPhase::Exit) {
            const auto it = std::lower_bound(triggerSides.begin(), triggerSides.end(), change.key,
                                             [](const auto& kv, const ContactPairKey& k) { return kv.first < k; });
            if (it == triggerSides.end() || !(it->first == change.key)) continue;
            e.a = it->second.first;
            e.b = it->second.second;
        } else {
            while (at < overlaps.size() && overlaps[at].key < change.key) ++at;
            e.a = Ref<Collider>(overlaps[at].a);
            e.b = Ref<Collider>(overlaps[at].b);
            nowTriggers.push_back({change.key, {e.a, e.b}});
        }
        triggerEvents.push_back(std::move(e));
    }
    triggerSides.swap(nowTriggers);
}

// --- delivering events -------------------------------------------------------------------------

namespace {
// The objects a side's callbacks go to: the collider's own, then its body's when different.
struct Receivers {
    std::array<Ref<GameObject>, 2> objects;
    int count = 0;
};

Receivers ReceiversOf(const Collider& collider, const Rigidbody* body) {
    Receivers r;
    r.objects[0] = Ref<GameObject>(&collider.gameObject());
    r.count = 1;
    if (body != nullptr && &body->gameObject() != &collider.gameObject()) r.objects[r.count++] = Ref<GameObject>(&body->gameObject());
    return r;
}

// The engine's own physics components and transforms never handle contacts: they are passed over,
// so a stage object with nothing but colliders costs nothing to notify.
bool HearsNoContacts(const Component& c) {
    static const TypeInfo* const quiet[] = {&Transform::StaticType(), &Collider::StaticType(), &Rigidbody::StaticType(),
                                            &Joint::StaticType()};
    for (const TypeInfo* t = &c.GetType(); t != nullptr; t = t->base()) {
        for (const TypeInfo* q : quiet) {
            if (t == q) return true;
        }
    }
    return false;
}

// What a receiver's components are called with: those whose class overrides the hook (HOOK, a
// TickFlag bit; 0 for every component but the engine's own), and, with no call, those not
// started yet, which are started first as before any callback.
struct Listener {
    Ref<Component> component;
    bool hears = false;
};

// Handles of the receivers' components, taken before the first call (handlers may add or remove
// components). Dispatch never nests (a step is refused inside a callback), so one buffer does.
std::vector<Listener>& ListenerBuffer() {
    static std::vector<Listener> buffer;
    return buffer;
}

/// True when any component was taken as a listener (something may have been called or started).
template <typename Call>
bool ForEachComponent(const Receivers& receivers, std::uint8_t hook, Call&& call) {
    std::vector<Listener>& listeners = ListenerBuffer();
    bool any = false;
    for (int k = 0; k < receivers.count; ++k) {
        const GameObject* go = receivers.objects[static_cast<std::size_t>(k)].Get();
        if (go == nullptr) continue;
        listeners.clear();
        for (int i = 0; i < go->ComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (c == nullptr) continue;
            const bool hears = hook == 0 ? !HearsNoContacts(*c) : c->Overrides(hook);
            // The empty default does nothing; the engine's own components are not started here.
            if (!hears && (c->IsStarted() || HearsNoContacts(*c))) continue;
            listeners.push_back({Ref<Component>(c), hears});
        }
        any = any || !listeners.empty();
        for (const Listener& listener : listeners) {
            // Looked up again before each call: an earlier handler may have removed it at once.
            Component* component = listener.component.Get();
            if (component == nullptr || !component->gameObject().activeInHierarchy()) continue;
            // An object marked for destruction still hears about this step, as game code expects;
            // anything else gets its pending Start first.
            const bool marked = component->IsMarkedForDestroy() || component->gameObject().IsMarkedForDestroy();
            if (!marked && !component->IsStarted() && !component->gameObject().scene().PrepareCallback(*component)) continue;
            if (listener.hears) call(*component);
        }
    }
    return any;
}

std::uint8_t HookOf(ContactPhase phase, bool trigger) {
    if (phase == ContactPhase::Stay) return trigger ? kHearsTriggerStay : kHearsCollisionStay;
    return trigger ? kHearsTrigger : kHearsCollision;
}
}  // namespace


bool PhysicsWorld::Impl::Quiet(const Collider& own, const Rigidbody* body, std::uint8_t hook) {
    return QuietRuntime(*own.runtime_, body, hook);
}

void PhysicsWorld::Impl::Heard(Collider& own, const Rigidbody* body, std::uint8_t hook, bool any) {
    if (any) {
        NoteAttachments();  // a handler (or a Start) ran: it may have added a listener
        return;
    }
    auto& rt = *own.runtime_;
    if (rt.quietEpoch != quietEpoch || rt.quietBody != body) {
        rt.quietEpoch = quietEpoch;
        rt.quietBody = body;
        rt.quietHooks = 0;
    }
    rt.quietHooks |= hook;
}

void PhysicsWorld::Impl::Dispatch() {
    dispatching = true;
    NoteAttachments();  // game code ran since the last step
    // Taken out of the lists the next step fills; their storage is handed back afterwards.
    std::vector<CollisionEvent> collisions;
    std::vector<TriggerEvent> triggers;
    collisions.swap(collisionEvents);
    triggers.swap(triggerEvents);
    const auto breaks = std::move(breakEvents);
    breakEvents.clear();
    undelivered = &collisions;
    for (CollisionEvent& e : collisions) DispatchCollision(e);
    undelivered = nullptr;
    for (const TriggerEvent& e : triggers) DispatchTrigger(e);
    collisions.clear();
    triggers.clear();
    collisionEvents.swap(collisions);
    triggerEvents.swap(triggers);
    for (const BreakEvent& e : breaks) {
        Joint* joint = e.joint.Get();
        if (joint == nullptr) continue;
        Receivers receivers;
        receivers.objects[0] = Ref<GameObject>(&joint->gameObject());
        receivers.count = 1;
        ForEachComponent(receivers, 0, [&](Component& c) { c.OnJointBreak(e.force); });
        NoteAttachments();
        if (Joint* still = e.joint.Get()) Object::Destroy(still);
    }
    dispatching = false;
}

void PhysicsWorld::Impl::DispatchCollision(CollisionEvent& e) {
    if (e.quiet && quietEpoch == quietAtCollection) return;
    const auto deliver = [&](const Side& self, const Side& other, bool selfIsA) {
        Collider* own = self.collider.Get();
        Collider* hit = other.collider.Get();
        if (own == nullptr || hit == nullptr) return;
        // Handlers keep nothing of it beyond the call, so one collision serves every delivery
        // and its contact list keeps its storage.
        Collision& collision = delivered;
        bool built = false;
        const auto build = [&] {
            collision.collider = other.collider;
            collision.gameObject = Ref<GameObject>(&hit->gameObject());
            collision.rigidbody = other.body;
            Rigidbody* otherBody = other.body.Get();
            collision.transform = Ref<Transform>(otherBody != nullptr ? &otherBody->transform() : &hit->transform());
            collision.relativeVelocity = other.velocity - self.velocity;
            collision.contacts.clear();
            ReadPoints(e);
            for (std::size_t i = e.firstPoint; i < e.firstPoint + e.pointCount; ++i) {
                const EventPoint& p = eventPoints[i];
                collision.contacts.push_back({p.point, selfIsA ? p.normalOnB : -p.normalOnB, p.distance,
                                              selfIsA ? p.colliderA : p.colliderB, selfIsA ? p.colliderB : p.colliderA});
            }
            built = true;
        };
        const Rigidbody* body = self.body.Get();
        const std::uint8_t hook = HookOf(e.phase, false);
        if (Quiet(*own, body, hook)) return;
        const bool any = ForEachComponent(ReceiversOf(*own, body), hook, [&](Component& c) {
            if (!built) build();
            switch (e.phase) {
                case ContactPhase::Enter: c.OnCollisionEnter(collision); break;
                case ContactPhase::Stay: c.OnCollisionStay(collision); break;
                case ContactPhase::Exit: c.OnCollisionExit(collision); break;
            }
        });
        Heard(*own, body, hook, any);
    };
    deliver(e.a, e.b, true);
    deliver(e.b, e.a, false);
}

void PhysicsWorld::Impl::DispatchTrigger(const TriggerEvent& e) {
    const auto deliver = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        Collider* own = self.Get();
        if (own == nullptr || other.Get() == nullptr) return;
        const Rigidbody* body = own->runtime_->owner;
        const std::uint8_t hook = HookOf(e.phase, true);
        if (Quiet(*own, body, hook)) return;
        const bool any = ForEachComponent(ReceiversOf(*own, body), hook, [&](Component& c) {
            Collider* target = other.Get();
            if (target == nullptr) return;
            switch (e.phase) {
                case ContactPhase::Enter: c.OnTriggerEnter(*target); break;
                case ContactPhase::Stay: c.OnTriggerStay(*target); break;
                case ContactPhase::Exit: c.OnTriggerExit(*target); break;
            }
        });
        Heard(*own, body, hook, any);
    };
    deliver(e.a, e.b);
    deliver(e.b, e.a);
}

// --- queries -------------------------------------------------------------------------------

namespace {
constexpr float kFarAway = 1e6f;

bool LayerInMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0; }

struct AllRayHits final : btCollisionWorld::RayResultCallback {
    struct Hit {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({r.m_collisionObject, child, r.m_hitFraction, normal});
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    const btCollisionObject* probe = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (a->getCollisionObject() == probe) hits.emplace_back(b->getCollisionObject(), indexB);
        else hits.emplace_back(a->getCollisionObject(), indexA);
        return 0;
    }
};

struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    std::uint32_t mask = ~0u;
    const btCollisionObject* object = nullptr;
    Collider* collider = nullptr;
    btVector3 point, normal;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const PhysicsProxy* p = ProxyOf(r.m_hitCollisionObject);
        const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p != nullptr ? ColliderAt(*p, child) : nullptr;
        if (c == nullptr || !LayerInMask(c->runtime_->layer, mask) || r.m_hitFraction > m_closestHitFraction) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        collider = c;
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

RaycastHit MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal.normalized();
    hit.distance = distance;
    hit.collider = Ref<Collider>(&c);
    hit.rigidbody = Ref<Rigidbody>(c.runtime_->owner);
    hit.transform = Ref<Transform>(&c.transform());
    return hit;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    SyncScene();
    const float length = std::min(std::max(maxDistance, 0.0f), kFarAway);
    const Vector3 direction = ray.direction.normalized();
    if (length <= 0.0f || direction.sqrMagnitude() == 0.0f) return {};
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    AllRayHits callback;
    impl_->bullet.World().rayTest(from, to, callback);
    std::vector<RaycastHit> out;
    for (const auto& h : callback.hits) {
        const PhysicsProxy* p = ProxyOf(h.object);
        Collider* c = p != nullptr ? ColliderAt(*p, h.child) : nullptr;
        if (c == nullptr || !LayerInMask(c->runtime_->layer, layerMask)) continue;
        const float distance = h.fraction * length;
        out.push_back(MakeHit(*c, ray.origin + direction * distance, FromBt(h.normal), distance));
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit* hit) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    if (hit != nullptr) *hit = hits.front();
    return true;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask) {
    SyncScene();
    btSphereShape sphere(std::max(radius, 1e-5f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapHits callback;
    callback.probe = &probe;
    impl_->bullet.World().contactTest(&probe, callback);
    std::vector<Collider*> found;
    for (const auto& [object, child] : callback.hits) {
        const PhysicsProxy* p = ProxyOf(object);
        Collider* c = p != nullptr ? ColliderAt(*p, child) : nullptr;
        if (c != nullptr && LayerInMask(c->runtime_->layer, layerMask)) found.push_back(c);
    }
    // Creation order: the same scene always answers in the same order.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return {found.begin(), found.end()};
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask, RaycastHit* hit) {
    SyncScene();
    const float length = std::min(std::max(maxDistance, 0.0f), kFarAway);
    const Vector3 direction = ray.direction.normalized();
    if (length <= 0.0f || direction.sqrMagnitude() == 0.0f) return false;
    btSphereShape sphere(std::max(radius, 1e-5f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + direction * length));
    SweepHits callback;
    callback.mask = layerMask;
    impl_->bullet.World().convexSweepTest(&sphere, from, to, callback);
    if (callback.collider == nullptr) return false;
    if (hit != nullptr) {
        const float distance = callback.m_closestHitFraction * length;
        *hit = MakeHit(*callback.collider, FromBt(callback.point), FromBt(callback.normal), distance);
    }
    return true;
}

// --- per-collider helpers used by Collider and Rigidbody ---------------------------------------

btTransform PhysicsWorld::ColliderFrame(const Collider& c) const {
    const auto& rt = *c.runtime_;
    if (rt.active && rt.owner != nullptr && rt.owner->runtime_->body) {
        const auto& brt = *rt.owner->runtime_;
        return brt.body->getWorldTransform() * ToBt(rt.pose.position - brt.centerOfMass, rt.pose.rotation);
    }
    if (rt.active && rt.object) return rt.object->getWorldTransform();
    const ChainPose pose = PoseRelativeTo(c.transform(), c.Geometry().center, nullptr);
    return ToBt(pose.position, pose.rotation);
}

bool PhysicsWorld::RaycastCollider(const Collider& c, const Ray& ray, float maxDistance, RaycastHit* hit) {
    SyncScene();
    const auto& rt = *c.runtime_;
    if (!rt.active || !rt.shape) return false;
    const float length = std::min(std::max(maxDistance, 0.0f), kFarAway);
    const Vector3 direction = ray.direction.normalized();
    if (length <= 0.0f || direction.sqrMagnitude() == 0.0f) return false;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    btCollisionObject probe;
    probe.setCollisionShape(rt.shape.get());
    probe.setWorldTransform(ColliderFrame(c));
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                                    &probe, rt.shape.get(), probe.getWorldTransform(), callback);
    if (!callback.hasHit()) return false;
    if (hit != nullptr) {
        const float distance = callback.m_closestHitFraction * length;
        *hit = MakeHit(const_cast<Collider&>(c), ray.origin + direction * distance, FromBt(callback.m_hitNormalWorld), distance);
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::AttachedColliders(const Rigidbody& body) const {
    const auto& rt = *body.runtime_;
    std::vector<Collider*> out = rt.solid;
    if (out.empty()) out = rt.triggers;
    return out;
}

std::vector<std::pair<PhysicsWorld::PairSide, PhysicsWorld::PairSide>> PhysicsWorld::OverlappingPairs() const {
    const auto sideOf = [](const btBroadphaseProxy* proxy) {
        const PhysicsProxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        PairSide side;
        if (p == nullptr) return side;
        if (p->kind == PhysicsProxy::Kind::Body) side.body = p->body;
        else side.collider = p->collider;
        return side;
    };
    std::vector<std::pair<PairSide, PairSide>> pairs;
    const btBroadphasePairArray& all = impl_->bullet.World().getPairCache()->getOverlappingPairArray();
    pairs.reserve(static_cast<std::size_t>(all.size()));
    for (int i = 0; i < all.size(); ++i) pairs.emplace_back(sideOf(all[i].m_pProxy0), sideOf(all[i].m_pProxy1));
    return pairs;
}

void PhysicsWorld::ForgetSides(std::uint64_t id) {
    std::erase_if(impl_->collisionSides, [id](const auto& kv) { return kv.first.a == id || kv.first.b == id; });
    std::erase_if(impl_->triggerSides, [id](const auto& kv) { return kv.first.a == id || kv.first.b == id; });
}

}  // namespace engine
