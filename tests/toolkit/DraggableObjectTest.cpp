/*
 * A simulated finger drags a crate through a spring, flicks it, or holds it until the drag times
 * out. The fixture places a camera and a weightless crate at the origin, and runs one frame before
 * a test sends its first touch. Touches are given in screen points, which two of the tests derive
 * from world points through the camera. Frames must run between touches, since the spring, the
 * flick force and the removal of the dragger take effect there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "game/toolkit/DraggableObject.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::DraggableObject;
using game::testing::ToolkitScene;

class Dragging : public ToolkitScene {
protected:
    Dragging() {
        engine::GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        camera = eye.AddComponent<engine::Camera>();
        camera->SetAspect(1.0f);
        engine::GameObject& object = scene.CreateGameObject("crate");
        body = object.AddComponent<engine::Rigidbody>();
        // Without gravity, what moves the crate comes from the spring or the flick. The mass of 2
        // makes a force that is scaled by mass differ from one that is not.
        body->useGravity = false;
        body->mass = 2.0f;
        object.AddComponent<engine::SphereCollider>()->radius = 0.2f;
        drag = object.AddComponent<DraggableObject>();
        drag->onDraggingObject.Subscribe([this](bool dragged) { states.push_back(dragged); });
        scene.RunFrame(game::testing::kFrame);
    }
    engine::Vector3 ScreenOf(const engine::Vector3& world) const { return camera->WorldToScreenPoint(world); }

    engine::Camera* camera = nullptr;
    engine::Rigidbody* body = nullptr;
    DraggableObject* drag = nullptr;
    std::vector<bool> states;
};

TEST_F(Dragging, TheBodyFollowsTheFingerAndFallsFreeAtTheEnd) {
    drag->touchBegan(ScreenOf({0, 0, 0}));
    ASSERT_TRUE(drag->springJoint);
    // The stiffness scales with the mass: 3000 * 2 = 6000.
    EXPECT_FLOAT_EQ(drag->springJoint->spring, 3000.0f * 2.0f);
    EXPECT_TRUE(drag->isBeingDragged);
    scene.RunFrame(game::testing::kFrame);  // the step builds the spring
    const engine::Vector3 target{2, 1, 0};
    for (int i = 0; i < 100; ++i) {
        // The fraction is 0.05 in the first round and reaches 1 in the twentieth, which leaves 80
        // frames for the body to catch up with a resting finger.
        const float f = std::min(1.0f, static_cast<float>(i + 1) / 20.0f);  // the finger slides there, then rests
        drag->touchMoved(ScreenOf(target * f));
        scene.RunFrame(game::testing::kFrame);
    }
    EXPECT_NEAR(drag->dragger->transform().position().x, 2.0f, 1e-3f);
    EXPECT_GT(drag->gameObject().transform().position().x, 1.0f);
    EXPECT_GT(drag->gameObject().transform().position().y, 0.4f);
    // This Ref follows the old dragger itself, so its removal can be seen whatever the script's
    // own field holds later.
    const engine::Ref<engine::GameObject> oldDragger = drag->dragger;
    drag->touchEnded(ScreenOf(target));
    scene.RunFrame(game::testing::kFrame);
    EXPECT_FALSE(oldDragger);
    EXPECT_FALSE(drag->isBeingDragged);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The next touch builds a new dragger where the body now is.
    const engine::Vector3 now = drag->gameObject().transform().position();
    drag->touchBegan(ScreenOf(now));
    EXPECT_NEAR((drag->dragger->transform().position() - now).magnitude(), 0.0f, 1e-4f);
}

TEST_F(Dragging, FlicksAreCappedRightwardOnlyAndExpire) {
    drag->isFlickEnabled = true;
    struct Case {
        float dx;
        float waitSeconds;
        float expectedForceX;  // per unit of mass
    };
    // Ten pixels give 300, so the force is 30 per pixel. A move of 100 to the right would give
    // 3000 but is capped at 1000, while 100 to the left keeps its full -3000. After 0.6 s of
    // holding, the same move gives no force.
    const Case cases[] = {{100.0f, 0.0f, 1000.0f}, {-100.0f, 0.0f, -3000.0f}, {10.0f, 0.0f, 300.0f}, {100.0f, 0.6f, 0.0f}};
    for (const Case& c : cases) {
        body->velocity();
        drag->gameObject().transform().SetPosition({0, 0, 0});
        body->SetVelocity(engine::Vector3::zero);
        const engine::Vector3 start{100, 100, 0};
        drag->touchBegan(start);
        RunSeconds(c.waitSeconds);
        // The spring can pull the body during the wait, so its speed is cleared again and the
        // flick is measured from rest.
        body->SetVelocity(engine::Vector3::zero);
        drag->touchEnded(start + engine::Vector3(c.dx, 0, 0), true);
        // In the game a touch ends in Update, so the dragger (and its spring) is gone by the
        // next physics step: let this frame end before the flick's step.
        scene.RunFrame(0.0f);
        // The mass cancels out, so with a frame of 0.02 s the four cases should end near 20, -60,
        // 6 and 0 units per second.
        scene.RunFrame(game::testing::kFrame);
        // One step of force F on mass m: dv = F / m * dt, with F = force per mass * m.
        EXPECT_NEAR(body->velocity().x, c.expectedForceX * static_cast<float>(game::testing::kFrame), 0.5f) << c.dx;
    }
}

TEST_F(Dragging, ALongDragEndsByItself) {
    // No touchEnded is sent here: at 0.9 s the drag is still on, and at 1.1 s the limit of 1 s has
    // ended it.
    drag->maxDragTime = 1.0f;
    drag->touchBegan(ScreenOf({0, 0, 0}));
    RunSeconds(0.9);
    EXPECT_TRUE(drag->isBeingDragged);
    RunSeconds(0.2);
    EXPECT_FALSE(drag->isBeingDragged);
    EXPECT_FALSE(drag->springJoint);
    EXPECT_FLOAT_EQ(drag->dragTime, 0.0f);
}

}  // namespace
