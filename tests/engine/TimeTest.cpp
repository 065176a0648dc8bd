/*
 * Runs scenes for a set number of frames and compares the static Time values with hand-worked
 * results. StepCounter records what Time reports inside each fixed step. Time is shared by the
 * whole process, and a new Scene resets it, so the tests create their scene before changing any
 * setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FixedFrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

struct StepCounter : Behaviour {
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;
    std::vector<float> fixedTimes;
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside FixedUpdate, deltaTime() is expected to give the fixed step and not the frame's
        // length.
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
    }
};

TEST(TimeLoop, FixedStepsFollowScaledTimeAndTheSettableStep) {
    struct Case {
        float timeScale;
        float fixedDeltaTime;
        int frames;
        int expectedSteps;
    };
    // Expected steps are frames / 60 * timeScale / fixedDeltaTime, rounded down. The third row
    // gives 0.25 / 0.02 = 12.5, so 12 steps; the last gives 0.5 s * 2 / 0.02 = 50.
    const Case cases[] = {
        {1.0f, 0.02f, 60, 50},           // one second at 60 frames per second
        {0.25f, 0.005f, 60, 50},         // slow motion with the step scaled alike
        {0.25f, 0.02f, 60, 12},          // slow motion alone: fewer steps
        {0.0f, 0.02f, 60, 0},            // paused
        {2.0f, 0.02f, 30, 50},
    };
    for (const Case& c : cases) {
        Scene scene;
        // Set after the scene is made, because making it puts the settings back to their defaults.
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedDeltaTime);
        auto* counter = scene.CreateGameObject("C").AddComponent<StepCounter>();
        scene.RunFrames(c.frames);
        EXPECT_EQ(counter->fixedSteps, c.expectedSteps) << "scale " << c.timeScale << " step " << c.fixedDeltaTime;
        EXPECT_EQ(Time::frameCount(), c.frames);
        EXPECT_NEAR(Time::unscaledTime(), c.frames / 60.0f, 1e-4f);
        EXPECT_NEAR(Time::time(), c.frames / 60.0f * c.timeScale, 1e-4f);
        // The paused case runs no fixed step, and front() on an empty vector is undefined.
        if (!counter->fixedDeltas.empty()) {
            EXPECT_EQ(counter->fixedDeltas.front(), c.fixedDeltaTime) << "deltaTime inside a fixed step";
            EXPECT_NEAR(counter->fixedTimes.back(), Time::fixedTime(), 1e-6f);
        }
    }
}

TEST(TimeLoop, ClockIsInjectableAndBadSettingsAreRefused) {
    Scene scene;
    scene.SetFrameClock(std::make_unique<FixedFrameClock>(0.1));
    scene.RunFrames(3);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6f);
    EXPECT_NEAR(Time::deltaTime(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3f, 1e-6f);
    EXPECT_EQ(Time::targetFrameRate(), 60);

    // A stalled frame is capped so it cannot run hundreds of fixed steps.
    auto* counter = scene.CreateGameObject("C").AddComponent<StepCounter>();
    scene.RunFrame(10.0);
    // Uncapped, 10 s would be 500 steps of 0.02 s; 17 steps cover at most 0.34 s.
    EXPECT_LE(counter->fixedSteps, 17);

    LogCapture log;
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    // A refused setting leaves the old value in place and logs one error, hence two in all.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(TimeLoop, ANewSceneStartsTheClockAfresh) {
    {
        Scene first;
        Time::SetTimeScale(0.5f);
        first.RunFrames(10);
    }
    Scene second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Scene::Active(), &second);
}

}  // namespace
