/*
 * Checks how coroutines on a behaviour run, wait and stop while a scene is stepped frame by frame.
 * Tests start a coroutine, run a fixed number of frames and compare what it recorded with a frame
 * or count worked out by hand. Starting runs the first segment at once, so something done once per
 * frame is counted one time more than the frames run. A frame is 1/60 s of real time, which turns
 * a wait into a frame number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

using namespace engine;

class Runner : public Behaviour {
    BRAKKEL_COMPONENT(Runner, Behaviour)
public:
    std::vector<std::string> events;
    std::vector<int> frames;

    Coroutine Wait(float seconds) {
        events.push_back("begin");
        co_await WaitForSeconds(seconds);
        events.push_back("end");
        frames.push_back(Time::frameCount());
    }
    // Ticks once when started and once more in each frame it survives, since awaiting nullptr
    // resumes it in the next frame. Its tick count is therefore the frames run plus one. The loop
    // has no exit, so it has to be stopped from outside.
    Coroutine Ticker() {
        for (;;) {
            events.push_back("tick");
            co_await nullptr;
        }
    }
    Coroutine Shrink() {
        events.push_back("shrink start");
        co_await WaitForSeconds(0.1f);
        events.push_back("shrink end");
    }
    Coroutine DestroyAfterShrink() {
        co_await Shrink();
        events.push_back("after shrink");
    }
    // Registers these two under strings for starting and stopping by name. The other coroutines
    // are not listed and are used through direct calls.
    static void Reflect(TypeBuilder<Runner>& type) {
        type.Coroutine("Wait", &Runner::Wait).Coroutine("Ticker", &Runner::Ticker);
    }
};

class Coroutines : public ::testing::Test {
protected:
    Runner& Make(const char* name = "Runner") { return *scene.CreateGameObject(name).AddComponent<Runner>(); }
    Scene scene;
};

TEST_F(Coroutines, FirstSegmentRunsInsideStartCoroutine) {
    Runner& r = Make();
    const CoroutineHandle handle = r.StartCoroutine(r.Wait(1.0f));
    EXPECT_EQ(r.events, std::vector<std::string>{"begin"});
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(Coroutines, WaitsFollowScaledTimeUnderTimeScale) {
    // Slow motion as the game sets it: a quarter speed, fixed steps shrunk with it.
    Time::SetTimeScale(0.25f);
    // 0.02 * 0.25 = 0.005 scaled seconds, which at quarter speed is still 0.02 real seconds
    // between fixed steps.
    Time::SetFixedDeltaTime(0.02f * 0.25f);
    Runner& r = Make();
    r.StartCoroutine(r.Wait(0.5f));  // 2 real seconds = 120 frames of 1/60 s
    scene.RunFrames(119);
    // A frame adds 0.25/60 s of scaled time, so 119 frames give about 0.496 s and the 0.5 s wait
    // is not over yet.
    EXPECT_EQ(r.events.size(), 1u);
    scene.RunFrame();
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.frames.front(), 120);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
}

TEST_F(Coroutines, RealtimeWaitsIgnoreTimeScale) {
    Time::SetTimeScale(0.25f);
    struct Real : Behaviour {
        int doneFrame = 0;
        Coroutine Run() {
            co_await WaitForSecondsRealtime(0.5f);
            doneFrame = Time::frameCount();
        }
    };
    auto* real = scene.CreateGameObject("Real").AddComponent<Real>();
    real->StartCoroutine(real->Run());
    scene.RunFrames(40);
    // Half a real second is 30 frames. A scaled wait would need 120 and still be pending after the
    // 40 run here.
    EXPECT_EQ(real->doneFrame, 30);
}

TEST_F(Coroutines, WaitsShorterThanAFrameLastOneFrame) {
    Runner& r = Make();
    struct Typer : Behaviour {
        std::vector<int> frames;
        Coroutine Run() {
            for (int i = 0; i < 5; ++i) {
                co_await WaitForSeconds(0.001f);
                frames.push_back(Time::frameCount());
            }
            co_await WaitForSeconds(0.0f);
            frames.push_back(Time::frameCount());
        }
    };
    scene.RunFrame();
    auto* typer = r.gameObject().AddComponent<Typer>();
    typer->StartCoroutine(typer->Run());
    scene.RunFrames(10);
    // Started in frame 1, the five 1 ms waits resume in frames 2 to 6 and the zero wait in frame
    // 7. Leftover time does not finish several waits in one frame, and a zero wait still gives up
    // the rest of its frame.
    EXPECT_EQ(typer->frames, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(Coroutines, StopByNameSparesDirectStarts) {
    Runner& r = Make();
    r.StartCoroutine("Wait", 1.0f);  // by name, with its argument
    r.StartCoroutine(r.Wait(1.0f));  // directly
    r.StartCoroutine("Wait", 2);     // an int argument converts to float
    r.StopCoroutine("Wait");
    // 200 frames are about 3.3 s, longer than the 2 s wait, so a start by name that the stop had
    // missed would also have recorded its end.
    scene.RunFrames(200);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "begin"), 3);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "end"), 1) << "only the direct start ran on";

    LogCapture log;
    EXPECT_FALSE(r.StartCoroutine("Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Missing"), 1);
}

TEST_F(Coroutines, StopAllAndStopByHandle) {
    Runner& r = Make();
    const CoroutineHandle ticker = r.StartCoroutine(r.Ticker());
    r.StartCoroutine(r.Wait(0.05f));
    scene.RunFrame();
    r.StopCoroutine(ticker);
    EXPECT_FALSE(ticker.IsRunning());
    scene.RunFrames(5);
    // One tick came from the start and one from frame 1, before the stop; the five later frames
    // add none.
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "tick"), 2);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "end"), 1);

    r.StartCoroutine(r.Ticker());
    r.StartCoroutine("Ticker");
    r.StopAllCoroutines();
    // Drops the ticks that both starts recorded at once, so one seen after this comes from a
    // coroutine that outlived the stop.
    r.events.clear();
    scene.RunFrames(3);
    EXPECT_TRUE(r.events.empty());
}

TEST_F(Coroutines, EndWithTheirObjectButNotWithDisabling) {
    Runner& destroyed = Make("Destroyed");
    Runner& hidden = Make("Hidden");
    Runner& disabled = Make("Disabled");
    for (Runner* r : {&destroyed, &hidden, &disabled}) r->StartCoroutine(r->Ticker());
    scene.RunFrame();

    // The object goes in the flush of the next frame, so destroyed must not be read after that;
    // the counts below use the other two.
    Object::Destroy(destroyed.gameObject());
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    const auto ticks = [](const Runner& r) { return std::count(r.events.begin(), r.events.end(), "tick"); };
    const auto hiddenTicks = ticks(hidden);
    const auto disabledTicks = ticks(disabled);
    scene.RunFrames(3);
    EXPECT_EQ(ticks(hidden), hiddenTicks);
    // Disabling the behaviour does not pause its coroutine: 2 ticks before, 5 after three more
    // frames.
    EXPECT_EQ(ticks(disabled), disabledTicks + 3);
    hidden.gameObject().SetActive(true);
    scene.RunFrames(2);
    EXPECT_EQ(ticks(hidden), hiddenTicks) << "reactivation does not revive them";

    LogCapture log;
    hidden.gameObject().SetActive(false);
    EXPECT_FALSE(hidden.StartCoroutine(hidden.Ticker()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(Coroutines, AwaitingAnotherCoroutineRunsItToItsEnd) {
    Runner& r = Make();
    r.StartCoroutine(r.DestroyAfterShrink());
    EXPECT_EQ(r.events, std::vector<std::string>{"shrink start"}) << "the nested one starts at once";
    // 0.1 s is six frames, so five leave the nested wait pending and ten are enough for both to
    // finish.
    scene.RunFrames(5);
    EXPECT_EQ(r.events.size(), 1u);
    scene.RunFrames(5);
    EXPECT_EQ(r.events, (std::vector<std::string>{"shrink start", "shrink end", "after shrink"}));

    // Waiting on a running coroutine's handle, here one on another object.
    Runner& other = Make("Other");
    const CoroutineHandle wait = other.StartCoroutine(other.Wait(0.1f));
    struct Follower : Behaviour {
        int resumedFrame = 0;
        Coroutine Follow(CoroutineHandle h) {
            co_await h;
            resumedFrame = Time::frameCount();
        }
    };
    auto* follower = r.gameObject().AddComponent<Follower>();
    follower->StartCoroutine(follower->Follow(wait));
    scene.RunFrames(10);
    ASSERT_EQ(other.frames.size(), 1u);
    EXPECT_GE(follower->resumedFrame, other.frames.front());
    EXPECT_LE(follower->resumedFrame, other.frames.front() + 1);
}

TEST_F(Coroutines, StopAllInsideACoroutineEndsItAtItsNextWait) {
    struct SelfStopper : Behaviour {
        int steps = 0;
        Coroutine Run() {
            ++steps;
            co_await nullptr;
            ++steps;
            StopAllCoroutines();
            ++steps;  // runs on to the next wait
            co_await nullptr;
            ++steps;
        }
    };
    auto* s = scene.CreateGameObject("S").AddComponent<SelfStopper>();
    s->StartCoroutine(s->Run());
    scene.RunFrames(5);
    // Step 1 comes from the start, 2 and 3 from frame 1. The second await does not return, so the
    // last increment is not reached.
    EXPECT_EQ(s->steps, 3);
}

TEST_F(Coroutines, FixedStepWaitsResumeAfterThePhysicsStep) {
    struct Physics : EngineSystem {
        std::vector<std::string>* log = nullptr;
        std::string_view SystemName() const override { return "physics"; }
        void OnFixedStep(Scene&, float) override { log->push_back("physics"); }
    };
    std::vector<std::string> log;
    auto& physics = static_cast<Physics&>(scene.AddSystem(std::make_unique<Physics>()));
    physics.log = &log;
    struct Waiter : Behaviour {
        std::vector<std::string>* log = nullptr;
        Coroutine Run() {
            for (int i = 0; i < 2; ++i) {
                co_await WaitForFixedUpdate();
                log->push_back(Time::inFixedTimeStep() ? "resumed in step" : "resumed outside");
            }
        }
    };
    auto* waiter = scene.CreateGameObject("W").AddComponent<Waiter>();
    waiter->log = &log;
    waiter->StartCoroutine(waiter->Run());
    scene.RunFrames(4);  // fixed steps fall in frames 2, 3 and 4 (0.02 s steps, 1/60 s frames)
    // Four frames are about 0.067 s and hold three steps of 0.02 s. The waiter resumes after
    // physics in the first two and then ends, so the third step logs physics alone.
    EXPECT_EQ(log, (std::vector<std::string>{"physics", "resumed in step", "physics", "resumed in step", "physics"}));
}

TEST_F(Coroutines, ExceptionEndsOnlyThatCoroutine) {
    struct Thrower : Behaviour {
        int after = 0;
        Coroutine Run() {
            co_await nullptr;
            throw std::runtime_error("boom");
        }
        Coroutine Count() {
            for (;;) {
                ++after;
                co_await nullptr;
            }
        }
    };
    LogCapture log;
    auto* t = scene.CreateGameObject("T").AddComponent<Thrower>();
    t->StartCoroutine(t->Run());
    t->StartCoroutine(t->Count());
    scene.RunFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
    // One count from the start plus one in each of three frames: the throw in frame 1 stopped
    // neither the other coroutine nor the frames.
    EXPECT_EQ(t->after, 4);
}

}  // namespace
