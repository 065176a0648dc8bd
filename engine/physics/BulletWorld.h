#pragma once
// The Bullet objects behind one simulated world. Game code never reaches Bullet through here:
// the step only collects results, which the caller turns into events afterwards.

#include <functional>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btPersistentManifold;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btOverlapFilterCallback;
struct btBroadphaseProxy;

namespace engine {

class ContactDispatcher;
class SweptDynamicsWorld;

class BulletWorld {
public:
    /// Decides whether two broadphase proxies may collide (layers, ignore pairs, same body).
    using PairFilter = std::function<bool(const btBroadphaseProxy&, const btBroadphaseProxy&)>;

    explicit BulletWorld(PairFilter filter);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& World() { return *world_; }
    const btDiscreteDynamicsWorld& World() const { return *world_; }
    /// One internal step of exactly dt seconds.
    void Step(float dt);
    /// Puts OBJECT's bounds where it now is, for the step about to be taken (which then leaves
    /// them alone).
    void PlaceBeforeStep(btCollisionObject& object);
    /// The manifolds holding contact points after the last step, in manifold order.
    const std::vector<const btPersistentManifold*>& ManifoldsWithContacts();
    /// True when the last ManifoldsWithContacts answered from what the step's pass noted.
    bool ManifoldsFromLastPass() const;

private:
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<ContactDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    SweptDynamicsWorld* swept_ = nullptr;  // world_ itself
};

}  // namespace engine
