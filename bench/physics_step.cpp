// Worst-case scene of the game stepped at 50 Hz: once through our physics layer (components,
// contact events, joints) and once built directly on Bullet, in the same run.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Builds one scene description twice and times a 0.02 s step of each result. MakeScene is the
// single source of shapes, sizes and masses; BareScene turns it into Bullet bodies and LayerScene
// into game objects with components, and JointPoint and kSwing give both the same doll joints. The
// benchmarks construct a scene, warm it up and only then time Step; BM_LayerVersusBare alternates
// the two. Collision filters, plane lock, friction and damping are set separately on each side, so
// a change to one needs its match in the other or the ratio compares different simulations.
constexpr float kStep = 0.02f;
// Three simulated seconds, run outside the timed loops, so the first fall of the props is not
// measured.
constexpr int kWarmUpSteps = 150;

// MakeScene casts 0, 1 and 2 to these values, so their order decides which prop gets which shape.
// A new value needs a branch in both Add functions; in BareScene::Add the shape pointer would
// otherwise stay null and be dereferenced.
enum class Shape { Box, Sphere, Capsule };

// Filled by position in MakeScene, so reordering fields changes every prop. There is no z: both
// builders put props at depth 0. A capsule's height is its total height, caps included.
struct PropDef {
    Shape shape;
    float x, y;
    float a, b;  // box: width, height (depth 0.1); sphere: radius; capsule: radius, height
    float mass;
};

// Centre and full sizes of a fixed box. The centre's z comes last, after the depth: the back wall
// is 0.1 deep and centred at z 1.0.
struct StageDef {
    float x, y, w, h, d, z;
};

// Plain data that neither builder keeps a reference to, so passing a temporary from MakeScene is
// enough.
struct SceneDef {
    std::vector<StageDef> stage;
    std::vector<PropDef> weapons;
    std::vector<PropDef> pickups;
    std::vector<PropDef> doll;  // torso first; each limb jointed to it at its top end
};

SceneDef MakeScene() {
    SceneDef s;
    s.stage = {{0.0f, -1.1f, 6.0f, 0.2f, 2.0f, 0.0f},   // floor
               {0.0f, 1.6f, 6.0f, 0.2f, 2.0f, 0.0f},    // roof
               {-1.9f, 0.2f, 0.2f, 3.0f, 2.0f, 0.0f},   // left wall
               {1.9f, 0.2f, 0.2f, 3.0f, 2.0f, 0.0f},    // right wall
               {0.0f, 0.2f, 4.0f, 3.0f, 0.1f, 1.0f}};   // back wall
    for (int i = 0; i < 165; ++i) {
        // Sixteen to a row, filling upwards from the floor: prop 100 is column 4 of row 6, at x
        // -0.8, y -0.06. The eleventh row holds the last five.
        const float x = -1.6f + 0.2f * static_cast<float>(i % 16);
        const float y = -0.9f + 0.14f * static_cast<float>(i / 16);
        // Shapes alternate, giving 55 of each among the 165.
        const Shape shape = static_cast<Shape>(i % 3);
        if (shape == Shape::Box) s.weapons.push_back({shape, x, y, 0.14f, 0.08f, 0.5f});
        if (shape == Shape::Sphere) s.weapons.push_back({shape, x, y, 0.05f, 0.0f, 0.3f});
        if (shape == Shape::Capsule) s.weapons.push_back({shape, x, y, 0.03f, 0.16f, 0.4f});
    }
    for (int i = 0; i < 50; ++i) {
        // Five rows of ten above the weapon grid, whose top row is at y 0.5; the last pickup
        // starts at x 1.2, y 1.4, still under the roof's lower face at 1.5.
        const float x = -1.5f + 0.3f * static_cast<float>(i % 10);
        s.pickups.push_back({Shape::Sphere, x, 1.0f + 0.1f * static_cast<float>(i / 10), 0.04f, 0.0f, 0.1f});
    }
    // Both constructors joint parts 1 and up to part 0, so the torso has to stay first.
    s.doll = {{Shape::Box, 0.0f, 0.2f, 0.3f, 0.45f, 3.0f},      // torso
              {Shape::Sphere, 0.0f, 0.6f, 0.15f, 0.0f, 1.0f},    // head
              {Shape::Capsule, -0.22f, 0.2f, 0.05f, 0.35f, 0.5f},  // arms
              {Shape::Capsule, 0.22f, 0.2f, 0.05f, 0.35f, 0.5f},
              {Shape::Capsule, -0.1f, -0.25f, 0.06f, 0.4f, 0.8f},  // legs
              {Shape::Capsule, 0.1f, -0.25f, 0.06f, 0.4f, 0.8f}};
    return s;
}

// Where a limb hangs from the torso (world), and how far it may swing.
btVector3 JointPoint(const PropDef& limb) {
    // The head hangs from its lowest point, 0.6 - 0.15 = 0.45, just above the torso's top at
    // 0.425. Capsules hang from their top: an arm at 0.2 + 0.175 = 0.375.
    if (limb.shape == Shape::Sphere) return {limb.x, limb.y - limb.a, 0.0f};
    return {limb.x, limb.y + limb.b * 0.5f, 0.0f};
}
// In degrees, to either side. LayerScene passes it on as it is; BareScene converts it to radians,
// about 1.047.
constexpr float kSwing = 60.0f;

// ---------------------------------------------------------------------------------------------
// Bare Bullet: the same bodies, plane locks, layers and joints, nothing else.

class BareScene {
public:
    explicit BareScene(const SceneDef& def) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        auto& info = world_.getSolverInfo();
        info.m_numIterations = 10;
        info.m_splitImpulse = 1;
        info.m_splitImpulsePenetrationThreshold = -1e30f;
        // Keeps the solver from shuffling its constraints, so their order does not vary at random
        // between runs.
        info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
        // Bounds are refreshed only for active objects; the stage never moves and sleeping props
        // need no update.
        world_.setForceUpdateAllAabbs(false);
        for (const StageDef& st : def.stage) {
            // Bullet takes half extents, while StageDef holds full sizes: the 6 by 0.2 by 2 floor
            // becomes 3, 0.1, 1.
            auto shape = std::make_unique<btBoxShape>(btVector3(st.w, st.h, st.d) * 0.5f);
            shape->setMargin(0.004f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(st.x, st.y, st.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setFriction(kFriction);
            world_.addCollisionObject(object.get(), kStage, kWeapons | kPickups | kDoll);
            // Moving the unique_ptr does not move the shape, so the raw pointer the object holds
            // stays valid. The same goes for every body and joint handed to the world.
            shapes_.push_back(std::move(shape));
            statics_.push_back(std::move(object));
        }
        for (const PropDef& w : def.weapons) Add(w, kWeapons, kStage | kWeapons | kDoll);
        // Two bodies collide only if each one's mask holds the other's group. Pickups name only
        // the stage, so they pass through weapons, the doll and one another.
        for (const PropDef& p : def.pickups) Add(p, kPickups, kStage);
        std::vector<btRigidBody*> doll;
        for (const PropDef& part : def.doll) doll.push_back(Add(part, kDoll, kStage | kWeapons | kDoll));
        for (std::size_t i = 1; i < doll.size(); ++i) {
            // One world frame at the joint point is expressed in each body's own space, so the
            // joint starts without strain. For the left arm the point (-0.22, 0.375) becomes (0,
            // 0.175) in the arm and (-0.22, 0.175) in the torso.
            const btTransform frame(btQuaternion::getIdentity(), JointPoint(def.doll[i]));
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
                *doll[i], *doll[0], doll[i]->getWorldTransform().inverse() * frame, doll[0]->getWorldTransform().inverse() * frame);
            // Equal lower and upper limits lock an axis: 0 to 2 are the translations, 3 and 4 the
            // turns about x and y. Only axis 5, the turn about z, may swing.
            for (int axis = 0; axis < 5; ++axis) c->setLimit(axis, 0, 0);
            const float swing = kSwing * std::numbers::pi_v<float> / 180.0f;
            c->setLimit(5, -swing, swing);
            // The true turns off collision between the two linked bodies, which the doll's own
            // mask would otherwise allow. Limbs can still hit each other.
            world_.addConstraint(c.get(), true);
            joints_.push_back(std::move(c));
        }
    }
    // The vectors are destroyed before world_, as they are declared after it, so everything is
    // first taken out of the world. Joints go first because they refer to the bodies.
    ~BareScene() {
        for (auto& c : joints_) world_.removeConstraint(c.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& o : statics_) world_.removeCollisionObject(o.get());
    }
    // With zero substeps Bullet advances once by exactly the time passed in, with no accumulator
    // or interpolation. Keeping the function out of line leaves a symbol for the profiler pattern
    // given further down.
    [[gnu::noinline]] void Step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    // Separate bits, since the masks combine them with |.
    static constexpr int kStage = 1, kWeapons = 2, kPickups = 4, kDoll = 8;
    // Bullet multiplies the two frictions; this gives the 0.6 our layer's default material gives.
    static constexpr float kFriction = 0.7745967f;

    // Returns a pointer the scene still owns; it stays valid as bodies_ grows, because only the
    // unique_ptrs move.
    btRigidBody* Add(const PropDef& p, int group, int mask) {
        std::unique_ptr<btCollisionShape> shape;
        if (p.shape == Shape::Box) {
            shape = std::make_unique<btBoxShape>(btVector3(p.a, p.b, 0.1f) * 0.5f);
            shape->setMargin(0.004f);  // the margin our layer gives boxes of this size
        }
        if (p.shape == Shape::Sphere) shape = std::make_unique<btSphereShape>(p.a);
        // Bullet wants the length between the cap centres, so both radii come off the total: an
        // arm gives 0.35 - 0.1 = 0.25.
        if (p.shape == Shape::Capsule) shape = std::make_unique<btCapsuleShape>(p.a, p.b - 2.0f * p.a);
        btVector3 inertia;
        shape->calculateLocalInertia(p.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, 0));
        auto body = std::make_unique<btRigidBody>(info);
        // Plane lock: no movement along z, and turning only about z.
        body->setLinearFactor(btVector3(1, 1, 0));
        body->setAngularFactor(btVector3(0, 0, 1));
        body->setSleepingThresholds(0.05f, 0.1f);
        body->setFriction(kFriction);
        // Swept against walls when fast, as our layer sweeps every dynamic body.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        // Half the narrower side in the plane. A 0.14 by 0.08 box gives 0.04, so its threshold is
        // raised to 0.1 and its swept sphere is 0.032; the torso gives 0.15 and 0.12. The
        // threshold is travel per step, so 0.1 means sweeping begins above 5 units per second.
        const float smallest = std::min(hi.x() - lo.x(), hi.y() - lo.y()) * 0.5f;
        body->setCcdMotionThreshold(std::max(smallest, 0.1f));
        body->setCcdSweptSphereRadius(smallest * 0.8f);
        world_.addRigidBody(body.get(), group, mask);
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Holds pointers to the four members above, so it must be declared after them: built last,
    // destroyed first.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints_;
};

// ---------------------------------------------------------------------------------------------
// Our layer: objects with components, the plane lock as the game sets it, contact callbacks on
// every weapon (as weapon scripts have).

class HitCounter : public engine::Behaviour {
public:
    int hits = 0;
    // Both callbacks read the contact data they receive, so its delivery is part of the measured
    // cost.
    void OnCollisionEnter(const engine::Collision& c) override { hits += c.relativeVelocity.sqrMagnitude() > 0.0f ? 1 : 0; }
    void OnCollisionStay(const engine::Collision& c) override { hits += c.contacts.empty() ? 0 : 1; }
};

class LayerScene {
public:
    explicit LayerScene(const SceneDef& def) {
        using namespace engine;
        // The physics world is one shared instance, also used by earlier benchmarks in the run, so
        // it is reset before this scene sets its own layer pairs.
        PhysicsWorld::Instance().ResetSettings();
        constexpr int kWeapons = 20, kPickups = 21, kDoll = 22;
        // These three pairs leave pickups touching only the stage, matching the kStage mask in
        // BareScene.
        Physics::IgnoreLayerCollision(kPickups, kWeapons);
        Physics::IgnoreLayerCollision(kPickups, kDoll);
        Physics::IgnoreLayerCollision(kPickups, kPickups);
        for (const StageDef& st : def.stage) {
            GameObject& go = scene_.CreateGameObject("stage");
            go.transform().SetPosition({st.x, st.y, st.z});
            go.AddComponent<BoxCollider>()->size = {st.w, st.h, st.d};
        }
        for (const PropDef& w : def.weapons) Add(w, kWeapons)->gameObject().AddComponent<HitCounter>();
        for (const PropDef& p : def.pickups) Add(p, kPickups);
        std::vector<Rigidbody*> doll;
        for (const PropDef& part : def.doll) doll.push_back(Add(part, kDoll));
        for (std::size_t i = 1; i < doll.size(); ++i) {
            auto* joint = doll[i]->gameObject().AddComponent<ConfigurableJoint>();
            const btVector3 point = JointPoint(def.doll[i]);
            // The anchor is relative to the limb's centre, and limbs start unrotated, so
            // subtracting positions is enough: (0, 0.175) for an arm.
            joint->anchor = Vector3{point.x(), point.y(), 0.0f} - Vector3{def.doll[i].x, def.doll[i].y, 0.0f};
            joint->connectedBody = Ref<Rigidbody>(doll[0]);
            joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
            joint->angularXMotion = joint->angularYMotion = ConfigurableJointMotion::Locked;
            joint->angularZMotion = ConfigurableJointMotion::Limited;
            joint->SetAngularZLimit({kSwing, 0, 0, 0});
            joint->axis = {1, 0, 0};
        }
    }
    // Steps the shared world, not something owned by scene_.
    [[gnu::noinline]] void Step() { engine::PhysicsWorld::Instance().Step(kStep); }

private:
    engine::Rigidbody* Add(const PropDef& p, int layer) {
        using namespace engine;
        GameObject& go = scene_.CreateGameObject("prop");
        go.SetLayer(layer);
        go.transform().SetPosition({p.x, p.y, 0});
        if (p.shape == Shape::Box) go.AddComponent<BoxCollider>()->size = {p.a, p.b, 0.1f};
        if (p.shape == Shape::Sphere) go.AddComponent<SphereCollider>()->radius = p.a;
        if (p.shape == Shape::Capsule) {
            auto* c = go.AddComponent<CapsuleCollider>();
            c->radius = p.a;
            // Total height goes in unchanged here, unlike the Bullet capsule.
            c->height = p.b;
        }
        auto* body = go.AddComponent<Rigidbody>();
        body->mass = p.mass;
        // Matches the bare bodies, which keep Bullet's default of no damping.
        body->angularDrag = 0.0f;
        body->constraints = static_cast<RigidbodyConstraints>(56);
        return body;
    }

    engine::Scene scene_;
};

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene(MakeScene());
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_OurLayerStep(benchmark::State& state) {
    LayerScene scene(MakeScene());
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_OurLayerStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Fixed step counts, for instruction counting under a profiler (the machine's load does not
// change those): valgrind --tool=callgrind --toggle-collect='*Scene::Step*' ...
void BM_BareBulletFixedSteps(benchmark::State& state) {
    BareScene scene(MakeScene());
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
// Exactly 200 timed steps after the warm-up, where MinTime would let the count vary with the
// machine's speed.
BENCHMARK(BM_BareBulletFixedSteps)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_OurLayerFixedSteps(benchmark::State& state) {
    LayerScene scene(MakeScene());
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_OurLayerFixedSteps)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A query from game code between steps (it first brings the world up to date with the scene).
void BM_OverlapSphereInWorstCase(benchmark::State& state) {
    LayerScene scene(MakeScene());
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for (auto _ : state) {
        // The scene is not stepped inside the loop, so each query meets the same settled props.
        // DoNotOptimize keeps the result from being discarded.
        benchmark::DoNotOptimize(engine::Physics::OverlapSphere({0.0f, -0.5f, 0.0f}, 0.5f).size());
    }
}
BENCHMARK(BM_OverlapSphereInWorstCase)->Unit(benchmark::kMicrosecond);

// Both scenes stepped in alternating chunks, so that the machine's load drifts alike for both;
// reports the median per-step times and the median ratio of the chunks.
void BM_LayerVersusBare(benchmark::State& state) {
    BareScene bare(MakeScene());
    LayerScene layer(MakeScene());
    // Both scenes reach the same simulated time before the first chunk.
    for (int i = 0; i < kWarmUpSteps; ++i) {
        bare.Step();
        layer.Step();
    }
    constexpr int kChunk = 10;
    std::vector<double> bareTimes, layerTimes, ratios;
    const auto time = [](auto& scene) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kChunk; ++i) scene.Step();
        // Microseconds per step: a chunk of ten steps lasting 2500 gives 250.
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kChunk;
    };
    for (auto _ : state) {
        const double b = time(bare);
        const double l = time(layer);
        bareTimes.push_back(b);
        layerTimes.push_back(l);
        // Each ratio pairs two chunks timed back to back, so a slow spell tends to hit both. The
        // median of these ratios need not equal the ratio of the two medians.
        ratios.push_back(l / b);
    }
    // Takes a copy, so sorting leaves the caller's samples in order. For an even count it picks
    // the upper middle one: of 300 values, index 150.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["bare_us"] = median(bareTimes);
    state.counters["layer_us"] = median(layerTimes);
    state.counters["ratio"] = median(ratios);
}
// That makes 3000 timed steps per scene. The time the library prints covers a chunk of both scenes
// together; the per-step figures are in the counters.
BENCHMARK(BM_LayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
