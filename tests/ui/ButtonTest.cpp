/*
 * Feeds made-up touches to UI buttons and checks which delegates fire, in which order, and whether
 * the interface claims the finger. At turns a world point into a screen position through the
 * interface camera, Send wraps it in one Touch for UISystem::Dispatch, and the button's delegates
 * append to the shared log that the tests compare. UISystem keeps finger state between dispatches,
 * so a press needs its Began sent before Moved or Ended. That state is static, which is why it is
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// A bit index, not a mask: the cameras use 1 << 8.
constexpr int kHudLayer = 8;

// A main camera that sees everything but the interface layer, an interface camera in front
// of it that sees only that layer, and a button on the interface layer.
class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        UISystem::Reset();
        GameObject& mainObject = scene.CreateGameObject("Main Camera");
        mainObject.SetTag("MainCamera");
        mainObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        mainCamera = mainObject.AddComponent<Camera>();
        mainCamera->orthographicSize = 1.0f;
        // The two masks are complements, so each layer is seen by exactly one camera.
        mainCamera->cullingMask = ~(1 << kHudLayer);
        GameObject& hudObject = scene.CreateGameObject("HUD Camera");
        // The cameras share a size but stand 100 units apart, so one screen point means x = 100.2
        // here and x = 0.2 through the main camera.
        hudObject.transform().SetPosition({100.0f, 0.0f, -10.0f});
        hudCamera = hudObject.AddComponent<Camera>();
        hudCamera->orthographicSize = 1.0f;
        hudCamera->depth = 1.0f;
        hudCamera->cullingMask = 1 << kHudLayer;
        button = AddButton("Button", {100.2f, 0.3f, 0.0f});
    }
    void TearDown() override { UISystem::Reset(); }

    UIButton* AddButton(const std::string& name, const Vector3& position) {
        GameObject& object = scene.CreateGameObject(name);
        object.SetLayer(kHudLayer);
        object.transform().SetPosition(position);
        auto* b = object.AddComponent<UIButton>();
        b->viewCamera = hudCamera;
        // Full width and height, centred on the object: the first button spans x from 100.0 to
        // 100.4 and y from 0.2 to 0.4.
        b->hitSize = {0.4f, 0.2f};
        // The name is captured by value because the delegates outlive this call; the log is
        // reached through the fixture.
        b->onDown = [this, name](UIButton&) { log.push_back(name + " down"); };
        b->onUp = [this, name](UIButton&) { log.push_back(name + " up"); };
        b->onPressed = [this, name](UIButton&) { log.push_back(name + " pressed"); };
        return b;
    }

    // Screen position of a point seen through the interface camera.
    Vector2 At(float x, float y) const {
        const Vector3 s = hudCamera->WorldToScreenPoint({x, y, 0.0f});
        return {s.x, s.y};
    }

    static void Send(int finger, TouchPhase phase, Vector2 position) {
        Touch touch;
        touch.fingerId = finger;
        touch.phase = phase;
        touch.position = position;
        // Each call is a dispatch of its own holding a single finger. Leaving another finger out
        // does not lift it, which the two-finger test depends on.
        UISystem::Dispatch({touch});
    }

    Scene scene;
    Camera* mainCamera = nullptr;
    Camera* hudCamera = nullptr;
    UIButton* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonFixture, TapInsideGivesDownUpPressed) {
    Send(0, TouchPhase::Began, At(100.25f, 0.32f));
    EXPECT_TRUE(button->isDown());
    EXPECT_TRUE(UISystem::IsSwallowed(0));
    Send(0, TouchPhase::Moved, At(100.3f, 0.35f));
    Send(0, TouchPhase::Ended, At(100.3f, 0.35f));
    // The release is reported before the press it completes.
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button pressed"}));
    EXPECT_FALSE(button->isDown());
    // The lifted finger still counts as the interface's during this frame.
    EXPECT_TRUE(UISystem::IsSwallowed(0));
    // An empty dispatch stands for the next frame, in which the lifted finger is let go.
    UISystem::Dispatch({});
    EXPECT_FALSE(UISystem::IsSwallowed(0));
}

struct MissCase {
    // Becomes the suffix of the test name, where GoogleTest accepts letters, digits and
    // underscores but no spaces.
    const char* name;
    float downX, downY, upX, upY;
    // How the touch finishes: Canceled gives no press even when the finger is still inside.
    TouchPhase end;
    std::vector<std::string> expected;
};

class ButtonMiss : public ButtonFixture, public ::testing::WithParamInterface<MissCase> {};

TEST_P(ButtonMiss, OnlyATapInsideIsAPress) {
    const MissCase c = GetParam();
    Send(3, TouchPhase::Began, At(c.downX, c.downY));
    Send(3, c.end, At(c.upX, c.upY));
    EXPECT_EQ(log, c.expected);
}

// The last case lies 0.21 from the centre, just beyond the half width of 0.2. A touch that begins
// outside logs nothing at all, even if it ends on the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonMiss,
    ::testing::Values(
        MissCase{"releasedOutside", 100.2f, 0.3f, 100.9f, -0.5f, TouchPhase::Ended, {"Button down", "Button up"}},
        MissCase{"cancelledInside", 100.2f, 0.3f, 100.2f, 0.3f, TouchPhase::Canceled, {"Button down", "Button up"}},
        MissCase{"pressedOutside", 100.9f, 0.3f, 100.2f, 0.3f, TouchPhase::Ended, {}},
        MissCase{"justPastTheEdge", 100.41f, 0.3f, 100.41f, 0.3f, TouchPhase::Ended, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonFixture, NearerBlockerSwallowsTheTouch) {
    GameObject& blockerObject = scene.CreateGameObject("Blocker");
    blockerObject.SetLayer(kHudLayer);
    blockerObject.transform().SetPosition({100.0f, 0.0f, -1.0f});  // nearer the camera
    auto* blocker = blockerObject.AddComponent<TouchBlocker>();
    blocker->viewCamera = hudCamera;
    blocker->hitSize = {2.0f, 2.0f};
    // The point lies inside both boxes, so depth decides: from z = -10 the blocker is 9 away and
    // the button 10.
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    Send(0, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(UISystem::IsSwallowed(0));
    // Behind the button instead, it leaves the button alone.
    blockerObject.transform().SetPosition({100.0f, 0.0f, 1.0f});
    // Now the blocker is 11 away, behind the button. A new finger id keeps this tap apart from the
    // first one.
    Send(1, TouchPhase::Began, At(100.2f, 0.3f));
    Send(1, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button pressed"}));
}

TEST_F(ButtonFixture, HitTestsGoThroughTheButtonsOwnCamera) {
    // Through the main camera the same screen point shows world x near 0.2, not the button.
    button->viewCamera = mainCamera;
    // The main camera reads this point as x = 0.2, far from the button at 100.2, so the finger
    // stays unclaimed.
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(UISystem::IsSwallowed(0));
    Send(0, TouchPhase::Ended, At(100.2f, 0.3f));
    // An empty view camera means the main camera; the main camera does not draw the interface
    // layer, so it does not hit it either.
    button->viewCamera = nullptr;
    // Layer 0 is in the main camera's mask. At still goes through the interface camera, but its
    // screen point for 100.2 is the main camera's 0.2, where the button is moved next.
    button->gameObject().SetLayer(0);
    button->transform().SetPosition({0.2f, 0.3f, 0.0f});
    Send(1, TouchPhase::Began, At(100.2f, 0.3f));
    Send(1, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Button up", "Button pressed"}));
}

TEST_F(ButtonFixture, DisabledControlsSwallowButStaySilent) {
    button->controlIsEnabled = false;
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    Send(0, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_TRUE(log.empty());
    // A disabled control still claims the finger, so the touch does not pass to what lies behind
    // it.
    EXPECT_TRUE(UISystem::IsSwallowed(0));
    // An inactive object takes no touches at all.
    button->controlIsEnabled = true;
    // The control is enabled again first, so the missing claim is due to the inactive object
    // alone.
    button->gameObject().SetActive(false);
    Send(1, TouchPhase::Began, At(100.2f, 0.3f));
    EXPECT_FALSE(UISystem::IsSwallowed(1));
}

TEST_F(ButtonFixture, TwoFingersOnTwoButtons) {
    UIButton* other = AddButton("Other", {99.7f, -0.3f, 0.0f});
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    Send(1, TouchPhase::Began, At(99.7f, -0.3f));
    // Finger 1 completes its tap while finger 0 still holds the first button; each release reaches
    // the button its own finger pressed.
    Send(1, TouchPhase::Ended, At(99.7f, -0.3f));
    EXPECT_TRUE(button->isDown());
    EXPECT_FALSE(other->isDown());
    Send(0, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_EQ(log, (std::vector<std::string>{"Button down", "Other down", "Other up", "Other pressed", "Button up",
                                             "Button pressed"}));
}

TEST_F(ButtonFixture, InputDelegateSeesTheEventKinds) {
    std::vector<PointerEvent> kinds;
    button->SetInputDelegate([&](const PointerInfo& info) { kinds.push_back(info.evt); });
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    // A move of 0.05 stays inside the button, so it is reported as a drag and the release still
    // counts as a tap.
    Send(0, TouchPhase::Moved, At(100.25f, 0.3f));
    Send(0, TouchPhase::Ended, At(100.25f, 0.3f));
    EXPECT_EQ(kinds, (std::vector<PointerEvent>{PointerEvent::Press, PointerEvent::Drag, PointerEvent::Tap}));
    // Fixes the enumerator's numeric value, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(PointerEvent::Tap), 3);
}

TEST_F(ButtonFixture, ButtonDestroyedWhileHeldIsForgotten) {
    Send(0, TouchPhase::Began, At(100.2f, 0.3f));
    Object::Destroy(&button->gameObject());
    // Runs a frame between the destruction and the lift, so the finger comes up with no button
    // left to notify. The earlier log entry remains because the log belongs to the fixture.
    scene.RunFrame();
    Send(0, TouchPhase::Ended, At(100.2f, 0.3f));
    EXPECT_EQ(log, (std::vector<std::string>{"Button down"}));
}

}  // namespace
}  // namespace engine
