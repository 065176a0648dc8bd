// Movers and rotators of the effect scripts, driven over simulated time.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "game/toolkit/effects/SM_moveThis.h"
#include "game/toolkit/effects/SM_randoMMoveInBox.h"
#include "game/toolkit/effects/SM_randomRotation.h"
#include "game/toolkit/effects/SM_randomScale.h"
#include "game/toolkit/effects/SM_rotateThis.h"
#include "game/toolkit/effects/SM_stohasticArrowMovement.h"
#include "game/toolkit/effects/cameraRotateAroundTarget.h"
#include "game/toolkit/effects/moveThis.h"
#include "game/toolkit/effects/moveThisAdvanced.h"
#include "game/toolkit/effects/randomRotate.h"
#include "game/toolkit/effects/rotateThis.h"
#include "tests/toolkit/EffectScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::testing::EffectScene;

// Compares axis by axis, so a failure names the axis that is off. The tolerance applies to each
// axis, not to the distance between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EffectMotion : public EffectScene {
protected:
    /// An object turned 90 degrees about z, so its own axes differ from the scene's.
    engine::GameObject& Turned(const std::string& name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.transform().SetRotation(kTurn);
        return object;
    }
    // The turn takes the object's own x axis to the scene's y, and its own y axis to the scene's
    // -x.
    const Quaternion kTurn = Quaternion::Euler(0, 0, 90);
};

// Constant movers and rotators, each in its own axes or the scene's: where one second leaves
// an object whose own y axis points along the scene's -x.
TEST_F(EffectMotion, ConstantMoversAndRotatorsUseTheAxesTheyAreToldTo) {
    // The pose an object should have after one second, starting at the origin with the shared
    // turn. An empty position means that the object should not have moved.
    struct Case {
        std::string name;
        std::function<void(engine::GameObject&)> add;
        Vector3 position;
        Quaternion rotation;
    };
    const Quaternion turn = kTurn;
    // The order of the product tells the axes apart: the turn times the new rotation turns about
    // the object's own axes, while the new rotation times the turn uses the scene's. For the
    // movers, one unit along y ends at (-1, 0, 0) in own axes and at (0, 1, 0) in the scene's.
    const std::vector<Case> cases = {
        {"moveThis", [](engine::GameObject& o) { o.AddComponent<game::moveThis>(); }, {-1, 0, 0}, turn},
        {"SM_moveThis local", [](engine::GameObject& o) { o.AddComponent<game::SM_moveThis>(); }, {-1, 0, 0}, turn},
        {"SM_moveThis world",
         [](engine::GameObject& o) { o.AddComponent<game::SM_moveThis>()->local = false; },
         {0, 1, 0},
         turn},
        {"rotateThis", [](engine::GameObject& o) { o.AddComponent<game::rotateThis>(); }, {},
         turn * Quaternion::Euler(40, 0, 0)},
        {"SM_rotateThis local", [](engine::GameObject& o) { o.AddComponent<game::SM_rotateThis>(); }, {},
         turn * Quaternion::Euler(90, 0, 0)},
        {"SM_rotateThis world",
         [](engine::GameObject& o) { o.AddComponent<game::SM_rotateThis>()->local = false; },
         {},
         Quaternion::Euler(90, 0, 0) * turn},
    };
    std::vector<engine::GameObject*> objects;
    for (const Case& c : cases) {
        objects.push_back(&Turned(c.name));
        c.add(*objects.back());
    }
    // After exactly one second a speed per second equals the distance or angle covered, so the
    // table can hold the default speeds directly.
    RunSeconds(1.0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExpectNear(objects[i]->transform().position(), cases[i].position, 1e-3f);
        EXPECT_LT(AngleBetween(objects[i]->transform().rotation(), cases[i].rotation), 0.1f);
    }
}

TEST_F(EffectMotion, AdvancedMoverFallsUnderGravityAndDampedSpeedsComeToRest) {
    auto& falling = Make<game::moveThisAdvanced>("falling");
    auto& damped = Make<game::moveThisAdvanced>("damped");
    // The sideways speed and the zero gravity keep the fall out of this object's path, so that
    // damping can bring it to a full stop.
    damped.speed = {2, 0, 0};
    damped.damping = 0.5f;
    damped.gravity = 0.0f;
    RunSeconds(1.0);
    // Own speed 1 up for a second; the fall adds -10 * dt^2 * n (n + 1) / 2 over n = 50 frames.
    const float dt = static_cast<float>(game::testing::kFrame);
    // After n frames the fall speed is -10 * dt * n, and each frame moves by the speed it has just
    // reached. With dt = 0.02 the sum is 10 * 0.0004 * 1275 = 5.1, so y ends at 1 - 5.1 = -4.1; a
    // continuous fall would give -4.
    EXPECT_NEAR(falling.transform().position().y, 1.0f - 10.0f * dt * dt * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(falling.fallSpeed, -10.0f, 1e-3f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(damped.speed.x, 0.0f);  // halved every frame, then stopped below the threshold
    const Vector3 rest = damped.transform().position();
    EXPECT_GT(rest.x, 0.0f);
    EXPECT_LT(rest.x, 2.0f);
    // The further run shows that the object is truly at rest: its position must match exactly,
    // without a tolerance.
    RunSeconds(0.2);
    EXPECT_EQ(damped.transform().position(), rest);
}

TEST_F(EffectMotion, AdvancedMoverSpreadsItsStartValuesAroundTheGivenOnes) {
    for (int i = 0; i < 20; ++i) {
        auto& mover = Make<game::moveThisAdvanced>("spread");
        // A spread is the full width around the start value, so 2 allows 1 to either side and 4
        // allows 2. The x and z speeds start from 0, which is why their absolute values can be
        // checked directly.
        mover.speedRandom = {2, 0, 4};
        mover.accelerationRandom = {0, 1, 0};
        // The frame that draws the values also runs an update. Zero gravity and a damping factor
        // of 1 keep that update from altering the speeds under test.
        mover.gravity = 0.0f;
        mover.damping = 1.0f;
        scene.RunFrame(game::testing::kFrame);
        EXPECT_LE(std::abs(mover.speed.x), 1.0f);
        EXPECT_LE(std::abs(mover.speed.z), 2.0f);
        EXPECT_LE(std::abs(mover.acceleration.y), 0.5f);
        // An axis with no spread keeps its given value, here 0.
        EXPECT_FLOAT_EQ(mover.acceleration.x, 0.0f);
        engine::Object::Destroy(mover.gameObject());
    }
}

TEST_F(EffectMotion, BoxMoverStaysInsideItsBoxAndTurnsBackOnEveryAxis) {
    engine::GameObject& parent = scene.CreateGameObject("parent");
    // The parent stands away from the scene's origin, so a box measured in scene coordinates
    // instead of the parent's would fail the checks below.
    parent.transform().SetPosition({5, 5, 0});
    auto& mover = Make<game::SM_randoMMoveInBox>("mover");
    mover.transform().SetParent(&parent.transform());
    mover.transform().SetLocalPosition({3, 3, 3});  // Start puts it back at the parent's origin
    mover.speedRandom = 0.5f;
    scene.RunFrame(game::testing::kFrame);
    // The speed is copied now because its signs change as the mover turns back; the checks below
    // need its size alone.
    const Vector3 startSpeed = mover.speed;
    for (int axis = 0; axis < 3; ++axis) {
        const float base = Vector3(1, 1.5f, 2)[axis];
        // The random part is taken off whole or not at all, so x starts at 1 or 0.5, y at 1.5 or
        // 1, and z at 2 or 1.5. Values in between are not accepted.
        EXPECT_TRUE(startSpeed[axis] == base || startSpeed[axis] == base - 0.5f) << "axis " << axis;
    }
    Vector3 lowest, highest;
    // The 500 frames last 10 s. Even the slowest start, 0.5 per second on x, crosses the 0.6 wide
    // box in 1.2 s and so meets both sides several times.
    for (int i = 0; i < 500; ++i) {
        scene.RunFrame(game::testing::kFrame);
        const Vector3 at = mover.transform().localPosition();
        for (int axis = 0; axis < 3; ++axis) {
            // The mover may pass a side by one frame's step before it turns back. At a speed of 2
            // that step is 0.04, so z may reach 0.34.
            const float step = std::abs(startSpeed[axis]) * static_cast<float>(game::testing::kFrame);
            EXPECT_LE(std::abs(at[axis]), 0.3f + step + 1e-4f) << "axis " << axis << " frame " << i;
            lowest[axis] = std::min(lowest[axis], at[axis]);
            highest[axis] = std::max(highest[axis], at[axis]);
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // Staying inside is not enough, as a mover that stood still would pass that too; it must
        // also come close to both sides on each axis.
        EXPECT_LT(lowest[axis], -0.29f);
        EXPECT_GT(highest[axis], 0.29f);
    }
}

TEST_F(EffectMotion, WanderingArrowNeverTurnsFasterThanItsLimitAndFliesForward) {
    auto& arrow = Make<game::SM_stohasticArrowMovement>("arrow");
    arrow.maxTurnSpeed = 4.0f;  // reached within two seconds, so the bound is exercised
    float fastest = 0.0f;
    bool sawUp = false, sawDown = false;
    Vector3 last = arrow.transform().position();
    // The 1500 frames make 30 s of flight, long enough for the random turning to meet the limit in
    // both directions.
    for (int i = 0; i < 1500; ++i) {
        scene.RunFrame(game::testing::kFrame);
        fastest = std::max({fastest, std::abs(arrow.turnSpeedX), std::abs(arrow.turnSpeedY)});
        // The exact comparison is meant: a turn speed equals 4 when it has been cut to the limit,
        // while a random value would hardly land on it.
        sawUp = sawUp || arrow.turnSpeedX == 4.0f || arrow.turnSpeedY == 4.0f;
        sawDown = sawDown || arrow.turnSpeedX == -4.0f || arrow.turnSpeedY == -4.0f;
        const Vector3 now = arrow.transform().position();
        const float travelled = Vector3::Distance(now, last);
        const float expected = arrow.speed * static_cast<float>(game::testing::kFrame);
        // This bound uses the top speed of 2, so it also holds in frames where the speed changes,
        // which the closer check below leaves out.
        ASSERT_LE(travelled, 2.0f * static_cast<float>(game::testing::kFrame) + 1e-4f);
        // When the timer is not above zero, a new speed has just been drawn, and arrow.speed no
        // longer tells how far this frame moved. The first frame is left out as well.
        if (i > 0 && arrow.speedTimer > 0.0f) {
            EXPECT_NEAR(travelled, expected, 1e-4f);  // a frame that changed the speed moved at the old one
        }
        last = now;
        ASSERT_GE(arrow.speed, 0.5f);
        ASSERT_LE(arrow.speed, 2.0f);
    }
    EXPECT_LE(fastest, 4.0f);
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(sawDown);
}

TEST_F(EffectMotion, RandomTurnApproachesItsTargetFasterAsGameTimeGrows) {
    // The fraction of the remaining angle closed in one frame is (game time x frame time).
    const auto closedFraction = [this](const char* name) {
        auto& turner = Make<game::randomRotate>(name);
        turner.interval = 1000.0f;  // keep one target for the measurement
        scene.RunFrame(game::testing::kFrame);  // Start draws the target, Update turns once
        scene.RunFrame(game::testing::kFrame);  // the first repeat draws again, at once
        // The target is read after two frames because each of them draws one. Read earlier, it
        // would be replaced before the measurement and the angles would refer to different
        // targets.
        const Quaternion target = turner.targetRotation;
        const float before = AngleBetween(turner.transform().rotation(), target);
        scene.RunFrame(game::testing::kFrame);
        const float after = AngleBetween(turner.transform().rotation(), target);
        // If the angle shrinks from 100 to 92 degrees, the fraction closed is 1 - 92 / 100 = 0.08.
        // The second value is what the formula predicts for that same frame, so both must be taken
        // before time moves on.
        return std::pair{1.0f - after / before, engine::Time::time() * engine::Time::deltaTime()};
    };
    const auto [early, earlyFactor] = closedFraction("early");
    // The wait makes the factor grow: at a game time of 4 s it is 4 * 0.02 = 0.08, against 0.0012
    // at 0.06 s.
    RunSeconds(4.0);
    const auto [late, lateFactor] = closedFraction("late");
    EXPECT_NEAR(early, earlyFactor, 1e-3f);
    EXPECT_NEAR(late, lateFactor, 2e-3f);
    EXPECT_GT(late, 10.0f * early);
}

TEST_F(EffectMotion, RandomTurnWithoutAnIntervalKeepsItsFirstTargetAndLogsNoError) {
    auto& turner = Make<game::randomRotate>("still");
    // An interval of zero cannot be repeated, so the script must draw its target once and schedule
    // nothing.
    turner.interval = 0.0f;
    const engine::LogCapture log;
    scene.RunFrame(game::testing::kFrame);
    const Quaternion target = turner.targetRotation;
    RunSeconds(0.5);
    EXPECT_EQ(turner.targetRotation, target);
    // The repeat is looked up by its name, so this text must match the name under which the script
    // schedules it; with another name the check would pass without testing anything.
    EXPECT_FALSE(turner.IsInvoking("randomRot"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EffectMotion, StartRandomisersStayInTheirRanges) {
    for (int i = 0; i < 30; ++i) {
        auto& scale = Make<game::SM_randomScale>("scale");
        auto& yOnly = Make<game::SM_randomRotation>("yOnly");
        auto& none = Make<game::SM_randomRotation>("none");
        // An empty range must leave the rotation at exactly the identity, which separates "no
        // range" from a very small turn.
        none.range = {};
        scene.RunFrame(game::testing::kFrame);
        const Vector3 s = scale.transform().localScale();
        EXPECT_GE(s.x, 1.0f);
        EXPECT_LE(s.x, 2.0f);
        // The three axes share one drawn factor, so the object grows without being stretched.
        EXPECT_EQ(s.y, s.x);
        EXPECT_EQ(s.z, s.x);
        const Quaternion q = yOnly.transform().rotation();
        // A turn about y alone has the quaternion (0, sin(a / 2), 0, cos(a / 2)), so x and z must
        // be zero whatever angle was drawn.
        EXPECT_NEAR(q.x, 0.0f, 1e-6f);
        EXPECT_NEAR(q.z, 0.0f, 1e-6f);
        EXPECT_EQ(none.transform().rotation(), Quaternion::identity);
        for (auto* o : {&scale.gameObject(), &yOnly.gameObject(), &none.gameObject()}) engine::Object::Destroy(o);
    }
}

// Sets up a target and a camera that finds it by name, and steers the camera through injected
// mouse moves.
class CameraOrbit : public EffectScene {
protected:
    CameraOrbit() {
        // The script looks the target up by this name, so the object must carry it and exist
        // before the first frame runs.
        engine::GameObject& target = scene.CreateGameObject(std::string(game::cameraRotateAroundTarget::kTargetName));
        target.transform().SetPosition({1, 2, 3});
        orbit = &Make<game::cameraRotateAroundTarget>("orbit camera");
        orbit->heightOffset = 0.5f;
    }
    /// Moves the mouse by (dx, dy) pixels and runs one frame.
    void MoveMouse(float dx, float dy) {
        // The injected value is a position on the screen, not a movement, so the moves are added
        // up here and the script sees the difference between frames.
        mouse = {mouse.x + dx, mouse.y + dy};
        engine::Input::InjectTouch(engine::Input::kMouseFingerId, engine::TouchPhase::Moved, mouse);
        scene.RunFrame(game::testing::kFrame);
    }
    engine::Vector2 mouse{100, 100};
    game::cameraRotateAroundTarget* orbit = nullptr;
};

TEST_F(CameraOrbit, FindsItsTargetAndOrbitsItAtTheGivenDistance) {
    // A move of zero runs the first frame, in which the target is found, without turning the
    // camera.
    MoveMouse(0, 0);
    ASSERT_TRUE(orbit->target);
    for (int i = 0; i < 20; ++i) MoveMouse(10, 3);
    EXPECT_GT(orbit->yaw, 0.0f);
    // The orbit is centred above the target by the height offset: y is 2 + 0.5 = 2.5.
    const Vector3 centre(1, 2.5f, 3);
    EXPECT_NEAR(Vector3::Distance(orbit->transform().position(), centre), 10.0f, 1e-3f);
    // It looks at the orbited point.
    const Vector3 towards = (centre - orbit->transform().position()).normalized();
    // A dot product above 0.9999 means that the two directions differ by less than about 0.8
    // degrees.
    EXPECT_GT(Vector3::Dot(orbit->transform().forward(), towards), 0.9999f);
}

TEST_F(CameraOrbit, PitchStaysWithinItsLimitsAndHoldingTheButtonFreezesIt) {
    MoveMouse(0, 0);
    // The start values lie far outside the pitch limits, so the first frame replaces both.
    float highest = -1000, lowest = 1000;
    for (int i = 0; i < 100; ++i) {
        MoveMouse(0, -40);  // the mouse going down tilts up
        highest = std::max(highest, orbit->pitch);
    }
    // The way back runs across the whole span from 80 down to -20, so it gets twice as many moves
    // as the way to the upper limit.
    for (int i = 0; i < 200; ++i) {
        MoveMouse(0, 40);
        lowest = std::min(lowest, orbit->pitch);
    }
    EXPECT_FLOAT_EQ(highest, 80.0f);
    EXPECT_FLOAT_EQ(lowest, -20.0f);

    // A touch that begins with the mouse's finger id stands for pressing the button. No end is
    // sent, so the button stays down during the moves that follow.
    engine::Input::InjectTouch(engine::Input::kMouseFingerId, engine::TouchPhase::Began, mouse);
    scene.RunFrame(game::testing::kFrame);
    // The pose is taken after the frame that saw the press, so a last turn in that frame would not
    // count as a failure.
    const Vector3 held = orbit->transform().position();
    const float yaw = orbit->yaw;
    for (int i = 0; i < 10; ++i) MoveMouse(30, 30);
    EXPECT_EQ(orbit->transform().position(), held);
    EXPECT_EQ(orbit->yaw, yaw);
}

TEST_F(CameraOrbit, WithoutATargetNothingMoves) {
    MoveMouse(0, 0);
    // Without this check the test would prove little: a camera that had not found its target would
    // also stand still.
    ASSERT_TRUE(orbit->target);
    engine::Object::Destroy(orbit->target->gameObject());
    scene.RunFrame(game::testing::kFrame);  // gone at the frame's end
    // A position off the orbit makes an unwanted update visible, since it would pull the camera
    // back.
    orbit->transform().SetPosition({7, 7, 7});
    for (int i = 0; i < 5; ++i) MoveMouse(20, 20);
    EXPECT_EQ(orbit->transform().position(), Vector3(7, 7, 7));
}

TEST(CameraOrbitClamp, AnglesAreWrappedOnceThenClamped) {
    struct Case {
        float angle, expected;
    };
    // Angles beyond 360 either way are shifted by one full turn, then limited: -370 becomes -10
    // and stays, while 800 becomes 440 and is cut to 80. -350 is not beyond -360, so it is not
    // turned into 10 but cut to -20.
    for (const Case c : {Case{10, 10}, Case{-30, -20}, Case{100, 80}, Case{-350, -20}, Case{-370, -10}, Case{370, 10},
                         Case{-800, -20}, Case{800, 80}}) {
        EXPECT_FLOAT_EQ(game::cameraRotateAroundTarget::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
    }
}

}  // namespace
