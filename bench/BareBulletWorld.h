// The bodies, colliders and joints of a scene copied into a Bullet world of their own, with no
// engine around it: the yardstick the benchmarks hold our physics step against. Bullet does its
// own continuous collision on every body (swept sphere of the shape's inscribed radius), as our
// world sweeps its small fast bodies. Joints become the same six-axis constraints with every
// linear axis locked; a configurable joint turns about z within ±60 degrees, a fixed one not at
// all (their cost, not their exact limits, is what counts here). Bodies keep their drag, as
// Bullet's damping over the benchmarks' step.
//
// Triggers are there too, as objects without contact response that a trigger on a body follows
// step by step, and pairs form as in our world: a trigger pair needs a body on one side, two solid
// shapes need a dynamic one, nothing pairs with its own body. Static shapes start asleep and
// kinematic bodies never sleep, as ours. Without the triggers a scene whose props are bodies with
// only a trigger (sand throws, coins) gave Bullet a fraction of the collision work it does for us.
//
// Its bodies turn about our bodies' centres of mass with their inertia, so both worlds step the
// same bodies.
//
// Its pools hand out memory as an aged world's do, and its pairs are walked in our world's order
// (see Pools): a world built in one go would lay its pairs' manifolds and algorithms out in the
// order it walks them, and list its pairs as its first pass finds them, neither of which a world
// keeps once pairs have come and gone, and ours has been running when it is measured.
#pragma once

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <LinearMath/btPoolAllocator.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

class BareBulletWorld {
public:
    /// How the manifold and collision-algorithm pools hand out memory. Fresh: in address order,
    /// so the first step lays each pair's manifold and algorithm next to the previous pair's
    /// (98-100 % of consecutive pairs in the benchmarks' scenes), which the processor streams.
    /// Aged: shuffled once with a fixed seed, as a world's pools are after pairs have come and
    /// gone (each reuses the slot freed last, and the pair array fills a hole with its last pair):
    /// ours, at the benchmarks' moments, has 0-29 % of consecutive pairs' manifolds side by side.
    /// An aged world also starts from our world's pairs in our order (see CopyPairOrder); a fresh
    /// one finds its own.
    enum class Pools { Aged, Fresh };

    explicit BareBulletWorld(const engine::Scene& scene, const btVector3& gravity = btVector3(0, -9.8f, 0),
                             Pools pools = Pools::Aged) {
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.setGravity(gravity);
        auto& info = world_.getSolverInfo();
        info.m_numIterations = 10;
        info.m_splitImpulse = 1;
        info.m_splitImpulsePenetrationThreshold = -1e30f;
        info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
        std::map<const engine::Rigidbody*, std::vector<const engine::Collider*>> byBody;
        std::vector<const engine::Collider*> triggers;
        for (engine::Collider* collider : scene.FindObjectsOfType<engine::Collider>()) {
            if (!collider->enabled || !collider->gameObject().activeInHierarchy()) continue;
            if (collider->isTrigger) {
                triggers.push_back(collider);
            } else if (const engine::Rigidbody* owner = OwnerOf(*collider)) {
                byBody[owner].push_back(collider);
            } else {
                AddStatic(*collider);
            }
        }
        // In the scene's order, as our world holds them: the order bodies enter Bullet is the
        // solver's order, and an order by address would step a different world on every run.
        // Bodies without a collider of their own (the rig's anchors) still hold joints.
        for (const engine::Rigidbody* body : scene.FindObjectsOfType<engine::Rigidbody>()) {
            const auto found = byBody.find(body);
            AddBody(*body, found != byBody.end() ? found->second : std::vector<const engine::Collider*>{});
        }
        for (const engine::Collider* trigger : triggers) AddTrigger(*trigger);
        for (engine::Joint* joint : scene.FindObjectsOfType<engine::Joint>()) AddJoint(*joint);
        if (pools == Pools::Aged) {
            ShufflePools();
            CopyPairOrder();
        }
    }
    ~BareBulletWorld() {
        for (auto& c : constraints_) world_.removeConstraint(c.get());
        for (auto& o : objects_) {
            if (auto* body = btRigidBody::upcast(o.get())) world_.removeRigidBody(body);
            else world_.removeCollisionObject(o.get());
        }
    }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    [[gnu::noinline]] void Step() {
        for (const Follower& f : followers_) f.trigger->setWorldTransform(f.body->getWorldTransform() * f.offset);
        world_.stepSimulation(0.02f, 0, 0.02f);
    }
    int bodyCount() const { return static_cast<int>(objects_.size()) - triggerCount(); }
    int triggerCount() const { return triggerCount_; }
    int jointCount() const { return static_cast<int>(constraints_.size()); }
    int compoundCount() const { return static_cast<int>(compounds_.size()); }

private:
    // Bullet multiplies the two frictions; this gives our layer's default 0.6.
    static constexpr float kFriction = 0.7745967f;

    // What an object is, kept in its user index for the pair filter; a trigger on a body keeps
    // that body in its user pointer.
    enum Kind : int { kStatic, kDynamic, kKinematic, kTrigger };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
                (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
                return false;
            }
            const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
            const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
            const void* bodyA = BodyOf(*a);
            const void* bodyB = BodyOf(*b);
            if (bodyA != nullptr && bodyA == bodyB) return false;
            if (a->getUserIndex() == kTrigger || b->getUserIndex() == kTrigger) return bodyA != nullptr || bodyB != nullptr;
            return a->getUserIndex() == kDynamic || b->getUserIndex() == kDynamic;
        }
        static const void* BodyOf(const btCollisionObject& o) {
            if (o.getUserIndex() == kTrigger) return o.getUserPointer();
            return o.getUserIndex() == kStatic ? nullptr : &o;
        }
    };

    // A trigger on a body, put where the body has gone before each step.
    struct Follower {
        btCollisionObject* trigger;
        const btRigidBody* body;
        btTransform offset;
    };

    static btVector3 Bt(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static btQuaternion Bt(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static btTransform FrameOf(const engine::Transform& t) { return btTransform(Bt(t.rotation()), Bt(t.position())); }

    static const engine::Rigidbody* OwnerOf(const engine::Collider& collider) {
        for (const engine::Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
            if (const auto* body = t->gameObject().GetComponent<engine::Rigidbody>()) return body;
        }
        return nullptr;
    }
    static float DampingOf(float drag) {
        constexpr float kStep = 0.02f;
        return 1.0f - std::pow(1.0f / (1.0f + std::max(drag, 0.0f) * kStep), 1.0f / kStep);
    }
    // Our world's pairs, listed before the first step in the order ours walks them: pairs come
    // and go as a world runs, so its pair array mixes the kinds of pair (box on box, a capsule
    // on a box, a compound) far more than a world built in one go, whose first pass lists them
    // as it finds them (408-412 changes of kind along 2,000 pairs in the traps scene, against
    // ours' 708-839), and each change of kind fetches other narrowphase code.
    void CopyPairOrder() {
        btOverlappingPairCache& cache = *world_.getPairCache();
        for (const auto& [a, b] : engine::PhysicsWorld::Instance().OverlappingPairs()) {
            btCollisionObject* oa = ObjectOf(a);
            btCollisionObject* ob = ObjectOf(b);
            if (oa == nullptr || ob == nullptr || oa == ob) continue;
            cache.addOverlappingPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle());
        }
    }
    btCollisionObject* ObjectOf(const engine::PhysicsWorld::PairSide& side) const {
        if (side.body != nullptr) {
            const auto found = bodies_.find(side.body);
            return found != bodies_.end() ? found->second : nullptr;
        }
        const auto found = colliders_.find(side.collider);
        return found != colliders_.end() ? found->second : nullptr;
    }
    void ShufflePools() {
        std::mt19937 order(7);
        for (btPoolAllocator* pool : {config_.getPersistentManifoldPool(), config_.getCollisionAlgorithmPool()}) {
            std::vector<void*> slots;
            while (pool->getFreeCount() > 0) slots.push_back(pool->allocate(pool->getElementSize()));
            std::shuffle(slots.begin(), slots.end(), order);
            for (void* slot : slots) pool->freeMemory(slot);
        }
    }
    static int Mask(int layer) {
        int mask = 0;
        for (int other = 0; other < 31; ++other) {
            if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1 << other;
        }
        return mask;
    }
    /// The collider's shape at its object's scale, and its inscribed radius in the stage plane.
    std::unique_ptr<btConvexInternalShape> ShapeOf(const engine::Collider& collider, float& inscribed) const {
        const engine::ColliderGeometry geometry = collider.Geometry();
        const engine::Vector3 scale = collider.transform().lossyScale();
        const engine::Vector3 half = geometry.HalfExtents(scale);
        inscribed = std::max(std::min(half.x, half.y), 0.005f);
        return geometry.BuildShape(scale);
    }
    /// Where the collider's shape sits in its own object's frame.
    static btTransform CentreOf(const engine::Collider& collider) {
        const engine::ColliderGeometry geometry = collider.Geometry();
        return btTransform(btQuaternion::getIdentity(), Bt(geometry.ScaledCenter(collider.transform().lossyScale())));
    }

    void AddStatic(const engine::Collider& collider) {
        float inscribed = 0.0f;
        std::unique_ptr<btConvexInternalShape> shape = ShapeOf(collider, inscribed);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(FrameOf(collider.transform()) * CentreOf(collider));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setFriction(kFriction);
        object->setUserIndex(kStatic);
        colliders_[&collider] = object.get();
        object->forceActivationState(ISLAND_SLEEPING);
        const int layer = collider.gameObject().layer();
        world_.addCollisionObject(object.get(), 1 << layer, Mask(layer));
        convex_.push_back(std::move(shape));
        objects_.push_back(std::move(object));
    }

    void AddBody(const engine::Rigidbody& rb, const std::vector<const engine::Collider*>& colliders) {
        // The body turns about our body's centre of mass, with its inertia: the same bodies, not
        // ones a plain user would weigh afresh (triggers on a body count in ours, and a compound's
        // inertia here would be its bounding box's).
        const btTransform frame = FrameOf(rb.transform()) * btTransform(btQuaternion::getIdentity(), Bt(rb.centerOfMass()));
        // A collider sitting on the centre of mass is the shape itself, as a plain Bullet user
        // would build it and as our world does; anything else is a compound.
        btCollisionShape* shape = nullptr;
        float inscribed = 1e30f;
        std::vector<std::pair<btTransform, std::unique_ptr<btConvexInternalShape>>> parts;
        for (const engine::Collider* collider : colliders) {
            float r = 0.0f;
            parts.emplace_back(frame.inverse() * FrameOf(collider->transform()) * CentreOf(*collider), ShapeOf(*collider, r));
            inscribed = std::min(inscribed, r);
        }
        if (parts.size() == 1 && parts[0].first.getOrigin().length2() < 1e-12f &&
            std::fabs(parts[0].first.getRotation().getW()) > 0.9999999f) {
            shape = parts[0].second.get();
            convex_.push_back(std::move(parts[0].second));
        } else {
            // Without a bounds tree over its children, as our bodies' compounds are.
            auto compound = std::make_unique<btCompoundShape>(false);
            for (auto& [where, part] : parts) {
                compound->addChildShape(where, part.get());
                convex_.push_back(std::move(part));
            }
            shape = compound.get();
            compounds_.push_back(std::move(compound));
        }
        const float mass = rb.isKinematic ? 0.0f : rb.mass;
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            const btRigidBody* ours = rb.bulletBody();
            const btVector3 inverse = ours != nullptr ? ours->getInvInertiaDiagLocal() : btVector3(0, 0, 0);
            for (int axis = 0; axis < 3; ++axis) inertia[axis] = inverse[axis] > 0.0f ? 1.0f / inverse[axis] : 0.0f;
        }
        if (colliders.empty()) inscribed = 0.0f;  // nothing to sweep
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = frame;
        info.m_friction = kFriction;
        auto body = std::make_unique<btRigidBody>(info);
        const auto has = [&rb](engine::RigidbodyConstraints c) { return engine::HasConstraint(rb.constraints, c); };
        using C = engine::RigidbodyConstraints;
        body->setLinearFactor({has(C::FreezePositionX) ? 0.0f : 1.0f, has(C::FreezePositionY) ? 0.0f : 1.0f,
                               has(C::FreezePositionZ) ? 0.0f : 1.0f});
        body->setAngularFactor({has(C::FreezeRotationX) ? 0.0f : 1.0f, has(C::FreezeRotationY) ? 0.0f : 1.0f,
                                has(C::FreezeRotationZ) ? 0.0f : 1.0f});
        body->setUserIndex(rb.isKinematic ? kKinematic : kDynamic);
        if (rb.isKinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
        // Our drag slows a body by 1 / (1 + drag * dt) each step; Bullet's damping d by
        // (1 - d)^dt. Without it a swarm hovering on drag would drift apart in this world.
        body->setDamping(DampingOf(rb.drag), DampingOf(rb.angularDrag));
        body->setSleepingThresholds(0.05f, 0.1f);
        body->setCcdMotionThreshold(inscribed);
        body->setCcdSweptSphereRadius(inscribed);
        const int layer = rb.gameObject().layer();
        world_.addRigidBody(body.get(), 1 << layer, Mask(layer));
        if (!rb.useGravity) body->setGravity(btVector3(0, 0, 0));
        body->setLinearVelocity(Bt(rb.velocity()));
        body->setAngularVelocity(Bt(rb.angularVelocity()));
        bodies_[&rb] = body.get();
        objects_.push_back(std::move(body));
    }

    void AddTrigger(const engine::Collider& collider) {
        float inscribed = 0.0f;
        std::unique_ptr<btConvexInternalShape> shape = ShapeOf(collider, inscribed);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        const btTransform frame = FrameOf(collider.transform()) * CentreOf(collider);
        object->setWorldTransform(frame);
        const engine::Rigidbody* owner = OwnerOf(collider);
        const auto body = owner != nullptr ? bodies_.find(owner) : bodies_.end();
        int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (body != bodies_.end()) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            object->setUserPointer(static_cast<btCollisionObject*>(body->second));
            followers_.push_back({object.get(), body->second, body->second->getWorldTransform().inverse() * frame});
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        }
        object->setCollisionFlags(flags);
        object->setUserIndex(kTrigger);
        colliders_[&collider] = object.get();
        object->forceActivationState(DISABLE_DEACTIVATION);  // keeps looking for overlaps
        const int layer = collider.gameObject().layer();
        world_.addCollisionObject(object.get(), 1 << layer, Mask(layer));
        convex_.push_back(std::move(shape));
        objects_.push_back(std::move(object));
        ++triggerCount_;
    }

    void AddJoint(const engine::Joint& joint) {
        const auto* own = joint.gameObject().GetComponent<engine::Rigidbody>();
        const auto a = bodies_.find(own);
        if (a == bodies_.end()) return;
        btRigidBody* b = nullptr;
        if (const engine::Rigidbody* connected = joint.connectedBody.Get()) {
            const auto found = bodies_.find(connected);
            if (found == bodies_.end()) return;
            b = found->second;
        }
        btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();
        const btTransform anchor = FrameOf(joint.transform()) * btTransform(btQuaternion::getIdentity(), Bt(joint.anchor));
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->second, other, a->second->getWorldTransform().inverse() * anchor,
                                                                  other.getWorldTransform().inverse() * anchor);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        const float turn = dynamic_cast<const engine::ConfigurableJoint*>(&joint) != nullptr ? 1.0472f : 0.0f;
        c->setAngularLowerLimit(btVector3(0, 0, -turn));
        c->setAngularUpperLimit(btVector3(0, 0, turn));
        world_.addConstraint(c.get(), !joint.enableCollision);
        constraints_.push_back(std::move(c));
    }

    PairFilter filter_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btConvexInternalShape>> convex_;
    std::vector<std::unique_ptr<btCompoundShape>> compounds_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
    std::map<const engine::Rigidbody*, btRigidBody*> bodies_;
    std::map<const engine::Collider*, btCollisionObject*> colliders_;
    std::vector<Follower> followers_;
    int triggerCount_ = 0;
};

/// Which pools a LayerVersusBare benchmark's bare world has: its argument `fresh_pools` (0, the
/// figure: aged, as ours are; 1: fresh, for comparison).
inline BareBulletWorld::Pools PoolsOf(const benchmark::State& state) {
    return state.range(0) != 0 ? BareBulletWorld::Pools::Fresh : BareBulletWorld::Pools::Aged;
}
/// The two runs of a LayerVersusBare benchmark, aged pools and fresh.
inline void BothPools(benchmark::internal::Benchmark* b) { b->ArgName("fresh_pools")->Arg(0)->Arg(1); }

/// The median times per step of both worlds, the ratio of the medians and what the bare world held.
inline void ReportMedians(benchmark::State& state, std::vector<double> ourTimes, std::vector<double> bareTimes,
                          const BareBulletWorld& bare) {
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double ours = median(ourTimes);
    const double theirs = median(bareTimes);
    state.counters["layer_us"] = ours;
    state.counters["bare_us"] = theirs;
    state.counters["ratio"] = ours / theirs;
    state.counters["bodies"] = bare.bodyCount();
    state.counters["triggers"] = bare.triggerCount();
    state.counters["joints"] = bare.jointCount();
    state.counters["compounds"] = bare.compoundCount();
}

/// Our world's step (OUR_STEP) and the bare world's from the same moment, stepped in alternating
/// chunks of ten steps so the machine's load drifts alike for both: median times per step and
/// the ratio of the medians (the two worlds part ways within a few steps, so chunk by chunk
/// ratios wander).
template <class OurStep>
void CompareWithBare(benchmark::State& state, OurStep&& ourStep, BareBulletWorld& bare) {
    std::vector<double> ourTimes, bareTimes;
    const auto chunk = [](auto&& step) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) step();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 10.0;
    };
    for (auto _ : state) {
        ourTimes.push_back(chunk(ourStep));
        bareTimes.push_back(chunk([&] { bare.Step(); }));
    }
    ReportMedians(state, ourTimes, bareTimes, bare);
}

/// Our world's step (OUR_STEP) against a bare world built afresh from ours for every chunk of
/// steps (MAKE_BARE emplaces it into the optional it is handed), so that the two step the same
/// state all through the fight. Stepped side by side from one moment, the two part ways: ours
/// runs the game's contact handlers (mines go off, droppings splat, new objects come), bare
/// Bullet's bodies come to rest, and over a window of hundreds of steps the ratio measures that
/// as much as the layer (CompareWithBare: in the traps scene 1.05 over 30 steps alternating step
/// by step, 1.22 over 300 in chunks of ten, 1.7 over 1,500 in chunks of fifty, bare Bullet's step
/// falling from 1.8 to 0.9-1.2 ms while ours stayed at 1.4-2.2). In each chunk the new bare world
/// first steps kWarm steps to fill its manifolds and ours as many, then each steps kTimed steps,
/// timed, each starting on caches the other filled. Median times per step and their ratio.
/// A new world's manifolds gain a point a step where shapes meet by GJK (the swarm's bees): after
/// three steps the swarm read 1.19, after five 1.12, after eight 1.05; the traps scene reads
/// 1.12-1.14 for any warm-up from three steps to sixteen.
template <class OurStep, class MakeBare>
void CompareWithResyncedBare(benchmark::State& state, OurStep&& ourStep, MakeBare&& makeBare) {
    constexpr int kWarm = 8;
    constexpr int kTimed = 7;
    std::vector<double> ourTimes, bareTimes;
    std::optional<BareBulletWorld> bare;
    const auto timed = [](auto&& step) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimed; ++i) step();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kTimed;
    };
    for (auto _ : state) {
        bare.reset();
        makeBare(bare);
        for (int i = 0; i < kWarm; ++i) bare->Step();
        for (int i = 0; i < kWarm; ++i) ourStep();
        bareTimes.push_back(timed([&] { bare->Step(); }));
        ourTimes.push_back(timed(ourStep));
    }
    ReportMedians(state, ourTimes, bareTimes, *bare);
}

/// STEPS steps of our world (OUR_STEP) and then as many of the bare world, both from the same
/// moment, each run through without the other in between. Counting instructions, which the
/// machine's load cannot change, reads the ratio steadily:
///   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*bench::OurSteps*'
///            --toggle-collect='*bench::BareSteps*' BENCH --benchmark_filter=FixedSteps
/// then callgrind_annotate --inclusive=yes on the two functions. By the clock (`layer_us`,
/// `bare_us`, `ratio`) each world steps with the caches it filled itself.
template <class OurStep>
[[gnu::noinline]] double OurSteps(OurStep& ourStep, int steps) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) ourStep();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / steps;
}
[[gnu::noinline]] inline double BareSteps(BareBulletWorld& bare, int steps) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) bare.Step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / steps;
}
template <class OurStep>
void FixedStepsOfBoth(benchmark::State& state, OurStep&& ourStep, BareBulletWorld& bare, int steps = 300) {
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        ours = OurSteps(ourStep, steps);
        theirs = BareSteps(bare, steps);
    }
    state.counters["layer_us"] = ours;
    state.counters["bare_us"] = theirs;
    state.counters["ratio"] = ours / theirs;
}

}  // namespace bench
