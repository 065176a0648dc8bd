#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/SweptDynamicsWorld.h"

namespace engine {

namespace {
class FilterCallback final : public btOverlapFilterCallback {
public:
    explicit FilterCallback(BulletWorld::PairFilter filter) : filter_(std::move(filter)) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return filter_(*a, *b);
    }

private:
    BulletWorld::PairFilter filter_;
};
}  // namespace

BulletWorld::BulletWorld(PairFilter filter)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<FilterCallback>(std::move(filter))),
      world_(std::make_unique<SweptDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      swept_(static_cast<SweptDynamicsWorld*>(world_.get())) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    auto& info = world_->getSolverInfo();
    info.m_numIterations = 10;
    // Game objects are a few centimetres to a metre across: keep penetration recovery gentle.
    info.m_splitImpulse = 1;
    // Always recover penetration apart from velocities: a fast body sinking deep into another
    // must not come out faster than it went in (a bouncy ball would gain height).
    info.m_splitImpulsePenetrationThreshold = -1e30f;
    // Same insertion order and no randomised solver order: the same inputs give the same step.
    info.m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Step(float dt) {
    if (dt > 0.0f) world_->stepSimulation(dt, 0, dt);
    swept_->ForgetPlaced();
}

const std::vector<const btPersistentManifold*>& BulletWorld::ManifoldsWithContacts() {
    return dispatcher_->ManifoldsWithContacts();
}

bool BulletWorld::ManifoldsFromLastPass() const { return dispatcher_->answeredFromPass(); }

void BulletWorld::PlaceBeforeStep(btCollisionObject& object) { swept_->PlaceBeforeStep(object); }

}  // namespace engine
