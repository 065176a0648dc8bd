// The sweep leaves out a touched body only when the motion leaves it: a sign slip in the contact
// normal would let a body lying on a thin board be driven through it whenever the solver leaves
// it heading in (a spinning corner), which whole-scene runs rarely produce.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/TouchingContacts.h"

namespace engine::testing {
namespace {

struct BallOnBoard {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btBoxShape boardShape{btVector3(2.0f, 0.01f, 1.0f)};
    btSphereShape ballShape{0.05f};
    btCollisionObject board, ball, faraway;

    BallOnBoard() {
        board.setCollisionShape(&boardShape);
        ball.setCollisionShape(&ballShape);
        faraway.setCollisionShape(&ballShape);
        btTransform at = btTransform::getIdentity();
        at.setOrigin({0.0f, 0.059f, 0.0f});  // a millimetre into the board's top face at y 0.01
        ball.setWorldTransform(at);
        at.setOrigin({1.0f, 3.0f, 0.0f});
        faraway.setWorldTransform(at);
        world.addCollisionObject(&board);
        world.addCollisionObject(&ball);
        world.addCollisionObject(&faraway);
        world.performDiscreteCollisionDetection();
    }
    ~BallOnBoard() {
        world.removeCollisionObject(&faraway);
        world.removeCollisionObject(&ball);
        world.removeCollisionObject(&board);
    }
};

TEST(TouchingContacts, LeavesOutOnlyMotionsAwayFromWhatIsTouched) {
    BallOnBoard scene;
    TouchingContacts touching;
    touching.Read(scene.dispatcher, {&scene.ball, &scene.board});
    struct Case {
        const char* what;
        btVector3 direction;
        bool away;
    };
    const Case cases[] = {
        {"up, off the board", {0, 1, 0}, true},
        {"along the board", {1, 0, 0}, true},
        {"down into it", {0, -1, 0}, false},
        {"slanting into it", btVector3(1, -0.2f, 0).normalized(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(touching.MovesAwayFrom(scene.ball, scene.board, c.direction, 0.01f), c.away) << "ball " << c.what;
        // Seen from the board the normal turns round: the board moving down leaves the ball.
        EXPECT_EQ(touching.MovesAwayFrom(scene.board, scene.ball, -c.direction, 0.01f), c.away) << "board " << c.what;
    }
    EXPECT_FALSE(touching.MovesAwayFrom(scene.ball, scene.faraway, {0, 1, 0}, 0.01f)) << "a body it does not touch";
}

TEST(TouchingContacts, KeepsOnlyTheContactsOfTheBodiesAskedFor) {
    BallOnBoard scene;
    TouchingContacts touching;
    touching.Read(scene.dispatcher, {&scene.ball});
    EXPECT_TRUE(touching.MovesAwayFrom(scene.ball, scene.board, {0, 1, 0}, 0.01f));
    // The board was not read, so nothing is left out of its sweep.
    EXPECT_FALSE(touching.MovesAwayFrom(scene.board, scene.ball, {0, -1, 0}, 0.01f));
    // A new reading replaces the last one.
    touching.Read(scene.dispatcher, {&scene.board});
    EXPECT_FALSE(touching.MovesAwayFrom(scene.ball, scene.board, {0, 1, 0}, 0.01f));
    EXPECT_TRUE(touching.MovesAwayFrom(scene.board, scene.ball, {0, -1, 0}, 0.01f));
}

}  // namespace
}  // namespace engine::testing
