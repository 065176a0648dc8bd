// The motion behaviours over engine time: tween pulsers, the rotator, the shaker, the follower
// and the bat.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/AutoScaleSpriteScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/BounceScript.h"
#include "game/toolkit/FollowTransformScript.h"
#include "game/toolkit/PingPongRotationScript.h"
#include "game/toolkit/RageModeBat.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::testing::kFrame;
using game::testing::ToolkitScene;

// An angle in degrees brought into (-180, 180].
float Signed(float degrees) {
    // fmod keeps the sign of its input and stays within 360 either way, so one correction is
    // enough: 330 becomes -30 and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

class MotionBehaviours : public ToolkitScene {};

TEST_F(MotionBehaviours, PulsersSwingBetweenTheirTwoTargetsEveryInterval) {
    // Each case adds one behaviour with its target set, and reads back the single number that
    // behaviour moves, so one loop can check position, scale and rotation alike.
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> attach;
        std::function<float(const engine::Transform&)> read;
        float atStart, swung;
    };
    const Case cases[] = {
        {"bounce",
         [](engine::GameObject& o) { o.AddComponent<game::BounceScript>()->moveOffset = {0.0f, 0.2f, 0.0f}; },
         [](const engine::Transform& t) { return t.localPosition().y; }, 0.0f, 0.2f},
        {"scale",
         [](engine::GameObject& o) { o.AddComponent<game::AutoScaleSpriteScript>()->smallScale = {0.5f, 0.5f, 0.5f}; },
         [](const engine::Transform& t) { return t.localScale().x; }, 1.0f, 0.5f},
        {"rotation",
         [](engine::GameObject& o) { o.AddComponent<game::PingPongRotationScript>()->rotationStep = {0.0f, 0.0f, 30.0f}; },
         [](const engine::Transform& t) { return Signed(t.localEulerAngles().z); }, 0.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = scene.CreateGameObject(c.name);
        c.attach(object);
        // 0.49 s against 0.02 s frames: one pulse every 25 frames, each done before the next.
        object.GetComponent<game::TweenPulseScript>()->tweenInterval = 0.49f;
        scene.RunFrame(kFrame);
        // The first tween starts at the first update.
        EXPECT_NE(c.read(object.transform()), c.atStart);
        // Starts at 1 because the frame above already counts.
        int frame = 1;
        for (int half = 1; half <= 6; ++half) {
            // Brings the total to 25 frames for the first half, 50 for the second and so on. The
            // next pulse starts one frame later, so the value is read at rest on its target.
            for (; frame < 25 * half; ++frame) scene.RunFrame(kFrame);
            // There and back again, with no drift.
            EXPECT_NEAR(c.read(object.transform()), half % 2 == 1 ? c.swung : c.atStart, 1e-3f) << "half " << half;
        }
        engine::Object::Destroy(object);
        // Running tweens are kept in static state, so leftovers for the destroyed object are
        // dropped before the next case.
        engine::Tween::Clear();
    }
}

TEST_F(MotionBehaviours, RotatorTurnsAtItsSpeedAndPingPongFlipsOnlyZ) {
    struct Case {
        engine::Vector3 speed;
        bool pingPong;
        int frames;
        engine::Vector3 expected;
    };
    // 0.02 s frames: 90 degrees per second is 1.8 per frame.
    const Case cases[] = {
        {{0, 0, 90}, false, 22, {0, 0, 39.6f}},
        {{0, 0, 90}, true, 11, {0, 0, 19.8f}},   // 11 frames one way
        {{0, 0, 90}, true, 22, {0, 0, 0}},       // and 11 back
        {{0, 0, 90}, true, 27, {0, 0, 9.0f}},    // then out again
        {{90, 0, 0}, true, 22, {39.6f, 0, 0}},   // x keeps its sign
    };
    // The cases leave the ping-pong interval at the component's default, and their frame counts
    // fit it. Changing that default moves the turning points: 27 frames are 11 out, 11 back and 5
    // out again, 5 times 1.8 or 9 degrees.
    for (const Case& c : cases) {
        engine::GameObject& object = scene.CreateGameObject("wheel");
        auto* rotate = object.AddComponent<game::AutoRotateScript>();
        rotate->rotationSpeed = c.speed;
        rotate->isPingPong = c.pingPong;
        for (int i = 0; i < c.frames; ++i) scene.RunFrame(kFrame);
        const engine::Vector3 angles = object.transform().localEulerAngles();
        // Signed matters near zero, where a tiny negative angle may be read as almost 360 and miss
        // the tolerance.
        EXPECT_NEAR(Signed(angles.x), c.expected.x, 0.05f) << c.frames;
        EXPECT_NEAR(Signed(angles.z), c.expected.z, 0.05f) << c.frames;
        // One more frame would turn the wheel by 1.8 degrees, far outside the tolerance of 0.05,
        // so a single frame shows that it has stopped.
        rotate->isRotating = false;
        scene.RunFrame(kFrame);
        EXPECT_NEAR(Signed(object.transform().localEulerAngles().z), c.expected.z, 0.05f);
        engine::Object::Destroy(object);
    }
}

TEST_F(MotionBehaviours, AlternatingShakeSwingsAroundThePlacedPositionUntilSwitchedOff) {
    engine::GameObject& object = scene.CreateGameObject("bell");
    object.transform().SetPosition({1.0f, 1.0f, 2.0f});
    auto* shake = object.AddComponent<game::AutoShakeScript>();
    shake->shakeInterval = 0.1;
    // Only the y step is set; the x swing of 0.1 checked below comes from the component's default.
    shake->stepY = 0.1f;
    std::vector<engine::Vector3> visited;
    for (int i = 0; i < 60; ++i) {
        scene.RunFrame(kFrame);
        const engine::Vector3 p = object.transform().position();
        // Keeps a position only when it differs from the last one, so the list holds one entry per
        // shake step and not one per frame.
        if (visited.empty() || (p - visited.back()).magnitude() > 1e-5f) visited.push_back(p);
    }
    // 60 frames are 1.2 s, room for about 10 to 12 steps; 8 leaves some slack for waits that end
    // between frames.
    ASSERT_GE(visited.size(), 8u);  // about one step per 0.1 s
    for (std::size_t i = 0; i < visited.size(); ++i) {
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;  // placed + half a step first
        // Every stop is measured from the placed position, so an error that builds up from step to
        // step would fail the later entries.
        EXPECT_NEAR(visited[i].x, 1.0f + sign * 0.1f, 1e-5f) << i;
        EXPECT_NEAR(visited[i].y, 1.0f + sign * 0.05f, 1e-5f) << i;
        EXPECT_FLOAT_EQ(visited[i].z, 2.0f);
    }
    shake->isShaking = false;
    // Clearing the flag leaves the object wherever the last step put it, unlike stopShake in the
    // next test, which moves it back.
    const engine::Vector3 held = object.transform().position();
    RunSeconds(0.5);
    EXPECT_EQ(object.transform().position(), held);
}

TEST_F(MotionBehaviours, RandomShakeStaysNearItsStartKeepsZAndStopReturnsHome) {
    engine::GameObject& object = scene.CreateGameObject("door");
    object.transform().SetPosition({-3.0f, 2.0f, 5.0f});
    auto* shake = object.AddComponent<game::AutoShakeScript>();
    shake->isRandomShake = true;
    shake->shakeInterval = 0.05;
    std::set<float> xs;
    for (int i = 0; i < 100; ++i) {
        scene.RunFrame(kFrame);
        const engine::Vector3 p = object.transform().position();
        // The distance is taken from the fixed start, so offsets that piled up from shake to shake
        // would soon exceed 0.3.
        EXPECT_LE((p - engine::Vector3(-3.0f, 2.0f, 5.0f)).magnitude(), 0.3f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 5.0f);
        xs.insert(p.x);
    }
    // 100 frames are 2 s, which at 0.05 s a step allows 40 positions at most; more than 10
    // different x values rule out a shake that is stuck.
    EXPECT_GT(xs.size(), 10u);  // it does move about
    shake->stopShake();
    // No frame runs in between, so stopShake itself must put the object back. The check after 0.3
    // s shows that no waiting step moves it again.
    EXPECT_EQ(object.transform().position(), engine::Vector3(-3.0f, 2.0f, 5.0f));
    RunSeconds(0.3);
    EXPECT_EQ(object.transform().position(), engine::Vector3(-3.0f, 2.0f, 5.0f));
}

TEST_F(MotionBehaviours, FollowerKeepsItsOffsetOnTheChosenAxes) {
    struct Case {
        bool followX, followY, snap;
        float factor;
        engine::Vector3 expected;  // after the target moved by (2, 3, 0)
    };
    const Case cases[] = {
        {true, true, false, 2.0f, {3.0f, 4.0f, 0.0f}},  // the default factor reaches it at once
        {true, true, true, 0.1f, {3.0f, 4.0f, 0.0f}},   // snapping ignores the factor
        {true, false, true, 2.0f, {3.0f, 1.0f, 0.0f}},
        {false, true, true, 2.0f, {1.0f, 4.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        engine::GameObject& target = scene.CreateGameObject("head");
        engine::GameObject& effect = scene.CreateGameObject("stars");
        // The effect is placed before the follow call because the offset is taken during that
        // call: (1, 1, 0) minus the target at the origin.
        effect.transform().SetPosition({1.0f, 1.0f, 0.0f});
        auto* follow = effect.AddComponent<game::FollowTransformScript>();
        follow->followX = c.followX;
        follow->followY = c.followY;
        follow->snapToTarget = c.snap;
        follow->followFactor = c.factor;
        follow->SetFollowTransform(&target.transform());
        EXPECT_EQ(follow->followOffset, engine::Vector3(1.0f, 1.0f, 0.0f));
        target.transform().SetPosition({2.0f, 3.0f, 0.0f});
        // One frame has to be enough in every case. The target at (2, 3) plus the offset (1, 1)
        // gives (3, 4), and an axis that is switched off keeps its 1.
        scene.RunFrame(kFrame);
        const engine::Vector3 p = effect.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        follow->SetFollowTransform(nullptr);  // ignored
        EXPECT_EQ(follow->followTarget.Get(), &target.transform());
        engine::Object::Destroy(target);
        engine::Object::Destroy(effect);
        // Lets both destroys finish so that the next case starts without the old pair.
        scene.RunFrame(kFrame);
    }

    // A small factor only closes part of the gap each frame.
    engine::GameObject& target = scene.CreateGameObject("head");
    engine::GameObject& effect = scene.CreateGameObject("stars");
    effect.transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto* follow = effect.AddComponent<game::FollowTransformScript>();
    follow->followFactor = 0.25f;
    follow->SetFollowTransform(&target.transform());
    target.transform().SetPosition({0.0f, 2.0f, 0.0f});
    scene.RunFrame(kFrame);
    // The goal is the target (0, 2) plus the offset (1, 0). The effect starts at (1, 0), so the
    // gap is 2 at first and has to be smaller, but not closed, after one frame.
    const float gap = (effect.transform().position() - engine::Vector3(1.0f, 2.0f, 0.0f)).magnitude();
    EXPECT_GT(gap, 0.1f);
    EXPECT_LT(gap, 2.0f);
    // The target stands still, so repeated partial steps must settle on the goal, to within 0.001
    // after a second.
    RunSeconds(1.0);
    EXPECT_NEAR((effect.transform().position() - engine::Vector3(1.0f, 2.0f, 0.0f)).magnitude(), 0.0f, 1e-3f);
    engine::Object::Destroy(target);  // a destroyed target stops the following
    // Two frames run with the target gone; the follower has to get through its updates without
    // following the dead reference.
    scene.RunFrame(kFrame);
    scene.RunFrame(kFrame);
}

TEST_F(MotionBehaviours, BatFliesOnItsWaveFromTheMirroredStartAndStartsAgainPast40) {
    std::set<float> directions;
    for (int seed = 1; seed <= 12; ++seed) {
        // A fixed seed makes each flight repeatable, and twelve of them give both directions a
        // chance to turn up for the last check.
        engine::Random::InitState(seed);
        engine::GameObject& object = scene.CreateGameObject("bat");
        object.transform().SetPosition({30.0f, 1.0f, 0.0f});
        auto* bat = object.AddComponent<game::RageModeBat>();
        scene.RunFrame(kFrame);
        // Direction, speed and wave are read after the first frame, by which time the bat has
        // drawn them.
        const float dir = bat->flightDirection;
        directions.insert(dir);
        // A bat placed at 30 starts at 30 or at -30, always on the side it flies towards, so it
        // moves away from the centre.
        EXPECT_FLOAT_EQ(bat->startPosition.x, 30.0f * dir);
        EXPECT_GE(bat->flightSpeed, 1.0f);
        EXPECT_LE(bat->flightSpeed, 2.5f);
        EXPECT_GE(bat->waveAmplitude, 0.75f);
        EXPECT_LE(bat->waveAmplitude, 1.65f);
        bool reset = false;
        // From 30 to 40 the slowest bat, at speed 1, needs 10 s or 500 frames, and the fastest, at
        // 2.5, needs 200. The limit of 600 therefore covers every speed and still ends if no reset
        // comes.
        for (int i = 0; i < 600 && !reset; ++i) {
            // Time and position are both taken before the next frame, so they belong to the same
            // moment.
            const float t = bat->flightTime;
            const engine::Vector3 p = object.transform().position();
            // The place follows from the flight time alone: with direction -1, speed 2 and time 3,
            // x is -30 - 6 = -36. The sine takes the time as radians.
            EXPECT_NEAR(p.x, 30.0f * dir + dir * bat->flightSpeed * t, 1e-3f);
            EXPECT_NEAR(p.y, 1.0f + dir * bat->waveAmplitude * std::sin(t), 1e-3f);
            scene.RunFrame(kFrame);
            // Past 40 on its own side the bat is sent back to its start.
            reset = bat->flightTime < t;
            if (reset) {
                // In the frame of the reset the object still stands past 40; only the flight's
                // values have been set back.
                EXPECT_GT(object.transform().position().x * dir, 40.0f);
                EXPECT_FLOAT_EQ(bat->startPosition.x, 30.0f * dir);
                EXPECT_GE(bat->waveAmplitude, 0.75f);
                // The wave may reach 2.0 after a reset, against 1.65 on the first flight, so the
                // two limits are not to be merged.
                EXPECT_LE(bat->waveAmplitude, 2.0f);
            }
        }
        EXPECT_TRUE(reset) << "seed " << seed;
        engine::Object::Destroy(object);
    }
    // Comparing the whole set checks two things at once: both directions occurred, and no other
    // value did.
    EXPECT_EQ(directions, (std::set<float>{-1.0f, 1.0f}));
}

}  // namespace
