// The contacts a step reads come from the manifolds the dispatcher listed right after its pass
// over the pairs; they must be exactly those walking every manifold at the end finds, in the
// same order, whatever
// the pairs hold (compounds with and without bounds trees, objects without response, sleepers,
// predictive contacts of fast bodies) and whatever happened between steps (bodies gone, bodies
// added); a manifold made or released after the pass makes it walk them all again.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/BulletWorld.h"

namespace engine::testing {
namespace {

std::vector<const btPersistentManifold*> WalkEvery(btDiscreteDynamicsWorld& world) {
    std::vector<const btPersistentManifold*> found;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0) found.push_back(m);
    }
    return found;
}

struct Pile {
    BulletWorld bullet{[](const btBroadphaseProxy&, const btBroadphaseProxy&) { return true; }};
    btBoxShape floorShape{btVector3(5.0f, 0.1f, 1.0f)};
    btBoxShape boxShape{btVector3(0.1f, 0.1f, 0.1f)};
    btSphereShape ballShape{0.08f};
    btCompoundShape dumbbell;
    btCompoundShape flatDumbbell{false};  // no bounds tree: a pair of these goes another way
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    Pile() {
        btTransform at = btTransform::getIdentity();
        at.setOrigin({-0.12f, 0.0f, 0.0f});
        dumbbell.addChildShape(at, &ballShape);
        flatDumbbell.addChildShape(at, &boxShape);
        at.setOrigin({0.12f, 0.0f, 0.0f});
        dumbbell.addChildShape(at, &ballShape);
        flatDumbbell.addChildShape(at, &boxShape);
        Add(&floorShape, 0.0f, {0.0f, -0.1f, 0.0f});
        btCollisionShape* const shapes[] = {&ballShape, &boxShape, &dumbbell, &flatDumbbell};
        for (int i = 0; i < 24; ++i) {
            const float x = -0.6f + 0.21f * static_cast<float>(i % 6);
            const float y = 0.15f + 0.22f * static_cast<float>(i / 6);
            Add(shapes[i % 4], 1.0f, {x, y, 0.0f});
        }
        // Touches everything it passes and answers nothing, as a trigger does.
        btCollisionObject& ghost = Add(&boxShape, 0.0f, {0.0f, 0.3f, 0.0f});
        ghost.setCollisionFlags(ghost.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Fast and small: Bullet gives it predictive contacts, which no pair holds.
        btRigidBody& shot = static_cast<btRigidBody&>(Add(&ballShape, 0.1f, {2.0f, 1.5f, 0.0f}));
        shot.setCcdMotionThreshold(0.01f);
        shot.setCcdSweptSphereRadius(0.05f);
        shot.setLinearVelocity({0.0f, -60.0f, 0.0f});
    }
    ~Pile() {
        btDiscreteDynamicsWorld& world = bullet.World();
        for (auto& o : objects) {
            if (auto* body = btRigidBody::upcast(o.get())) world.removeRigidBody(body);
            else world.removeCollisionObject(o.get());
        }
    }

    btCollisionObject& Add(btCollisionShape* shape, float mass, const btVector3& origin) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(origin);
        auto body = std::make_unique<btRigidBody>(info);
        bullet.World().addRigidBody(body.get());
        objects.push_back(std::move(body));
        return *objects.back();
    }
    void Remove(std::size_t index) {
        bullet.World().removeRigidBody(btRigidBody::upcast(objects[index].get()));
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    }
};

TEST(ContactDispatcher, FindsWhatWalkingEveryManifoldFindsStepByStep) {
    Pile pile;
    int fromPass = 0, busiest = 0;
    for (int step = 0; step < 400; ++step) {
        if (step == 150) pile.Remove(5);               // a body gone between steps
        if (step == 200) pile.Add(&pile.boxShape, 1.0f, {0.0f, 1.2f, 0.0f});  // one come
        pile.bullet.Step(0.02f);
        const auto expected = WalkEvery(pile.bullet.World());
        ASSERT_EQ(pile.bullet.ManifoldsWithContacts(), expected) << "step " << step;
        fromPass += static_cast<int>(pile.bullet.ManifoldsFromLastPass());
        busiest = std::max(busiest, static_cast<int>(expected.size()));
    }
    EXPECT_GT(busiest, 20);  // the pile really touches
    EXPECT_EQ(fromPass, 400);
}

TEST(ContactDispatcher, AnswersFromThePassUnlessManifoldsChangedSince) {
    Pile pile;
    for (int step = 0; step < 30; ++step) pile.bullet.Step(0.02f);
    auto& dispatcher = *pile.bullet.World().getDispatcher();
    ASSERT_GT(dispatcher.getNumManifolds(), 0);
    (void)pile.bullet.ManifoldsWithContacts();
    EXPECT_TRUE(pile.bullet.ManifoldsFromLastPass());
    pile.Remove(3);  // releases its manifolds: what the pass noted may be gone
    EXPECT_EQ(pile.bullet.ManifoldsWithContacts(), WalkEvery(pile.bullet.World()));
    EXPECT_FALSE(pile.bullet.ManifoldsFromLastPass());
    pile.bullet.Step(0.02f);
    EXPECT_EQ(pile.bullet.ManifoldsWithContacts(), WalkEvery(pile.bullet.World()));
    EXPECT_TRUE(pile.bullet.ManifoldsFromLastPass());
}

}  // namespace
}  // namespace engine::testing
