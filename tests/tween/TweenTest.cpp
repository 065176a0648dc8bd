/*
 * Runs tweens in a scene whose one added system is a TweenSystem, and reads the results off
 * transforms and a colour component. Static Tween and PathTween calls start the motion, Seconds
 * advances it frame by frame, and the checks follow at moments where the value is easy to work
 * out. Running tweens and named paths live outside the scene, so the fixture clears them after
 * each test. Time scale and log printing are static too, and the tests that change them set them
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ColorTarget.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// A colour holder standing in for a sprite.
class Tint : public Component, public ColorTarget {
    BRAKKEL_COMPONENT(Tint, Component)
public:
    Color color = Color::white;
    // Fades reach the colour through this pair, so a test can set and read the field directly.
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { scene_.AddSystem(std::make_unique<TweenSystem>()); }
    ~TweenTest() override {
        // This body runs before the scene_ member is destroyed, so the tweens go while their
        // objects still exist.
        Tween::Clear();
        PathTween::StopAll();
        TweenPath::Clear();
    }

    // Steps of a quarter second: exact in binary, under the frame's delta cap.
    void Seconds(double seconds) {
        // The small margin keeps rounding from adding a frame: 0.5 runs two frames. A length that
        // is no multiple of 0.25 rounds up, so 0.3 also runs two.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.25) scene_.RunFrame(0.25);
    }

    static Vector3 Pos(GameObject& object) { return object.transform().localPosition(); }

    Scene scene_;
};

}  // namespace

TEST_F(TweenTest, DelayThenEasedProgressThenExactEndAndCompletion) {
    GameObject& box = scene_.CreateGameObject("box");
    int started = 0;
    int completed = 0;
    TweenOptions options;
    options.delay = 0.5f;
    options.easing = 25;  // quadratic in
    options.onStart = [&] { ++started; };
    options.onComplete = [&] { ++completed; };
    const TweenId id = Tween::MoveTo(box, {8, 0, 0}, 1.0f, options);
    // Two frames use up the delay exactly: onStart has fired, but no progress has been made yet.
    Seconds(0.5);
    EXPECT_TRUE(Pos(box) == Vector3::zero);
    EXPECT_EQ(started, 1);
    Seconds(0.5);
    EXPECT_TRUE(Pos(box) == Vector3(2, 0, 0));  // 8 * 0.5^2
    EXPECT_TRUE(Tween::IsRunning(id));
    Seconds(0.5);
    // The last frame must land on the target itself, hence ExactlyEqual.
    EXPECT_TRUE(ExactlyEqual(Pos(box), Vector3(8, 0, 0)));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsRunning(id));
    // More frames after the end must not fire onComplete again.
    Seconds(1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::Count(), 0);

    // Game time scale stretches tweens.
    Time::SetTimeScale(0.5f);
    // Seconds counts unscaled time, so at scale 0.5 one second covers half the tween: 2 * 0.5 = 1.
    Tween::MoveBy(box, {0, 2, 0}, 1.0f);
    Seconds(1.0);
    EXPECT_TRUE(Pos(box) == Vector3(8, 1, 0));
    Seconds(1.0);
    EXPECT_TRUE(Pos(box) == Vector3(8, 2, 0));
    // The scale is static and would slow the tests that follow.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ByReadsTheStartValueWhenTheDelayEnds) {
    GameObject& box = scene_.CreateGameObject("box");
    TweenOptions late;
    late.delay = 0.5f;
    Tween::MoveBy(box, {1, 1, 0}, 0.5f, late);
    box.transform().SetLocalPosition({10, 0, 0});  // moved during the delay
    Seconds(1.0);
    // 10 + 1 = 11. A start value read at the call would have ended at x = 1.
    EXPECT_TRUE(Pos(box) == Vector3(11, 1, 0));
    // Scale and rotation, in world space too.
    Tween::ScaleFromTo(box, {2, 2, 2}, {4, 4, 4}, 1.0f);
    TweenOptions world;
    world.space = TweenSpace::World;
    Tween::RotateTo(box, {0, 0, 90}, 1.0f, world);
    // Scale and rotation run side by side on one object; halfway they stand at 2 + 2 * 0.5 = 3 and
    // 90 * 0.5 = 45 degrees.
    Seconds(0.5);
    EXPECT_TRUE(box.transform().localScale() == Vector3(3, 3, 3));
    EXPECT_NEAR(box.transform().eulerAngles().z, 45.0f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(box.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, StopWithAndWithoutTheJump) {
    GameObject& box = scene_.CreateGameObject("box");
    int completed = 0;
    TweenOptions options;
    options.onComplete = [&] { ++completed; };
    Tween::MoveTo(box, {4, 0, 0}, 1.0f, options);
    Tween::ScaleTo(box, {3, 3, 3}, 1.0f, options);
    Seconds(0.5);
    // Without the jump flag the object keeps its halfway values: position 4 * 0.5 = 2 and scale 1
    // + 2 * 0.5 = 2.
    Tween::StopAll(box);
    EXPECT_TRUE(Pos(box) == Vector3(2, 0, 0));
    EXPECT_TRUE(box.transform().localScale() == Vector3(2, 2, 2));
    Seconds(1.0);
    EXPECT_TRUE(Pos(box) == Vector3(2, 0, 0));  // stays where it stopped

    Tween::MoveTo(box, {0, 5, 0}, 1.0f, options);
    // The copy keeps the same onComplete, so completed would also count this tween.
    TweenOptions delayed = options;
    delayed.delay = 3.0f;
    Tween::ScaleBy(box, {1, 1, 1}, 1.0f, delayed);  // not started yet: ends at current + offset
    const TweenId other = Tween::RotateTo(scene_.CreateGameObject("other"), {0, 0, 30}, 1.0f);
    Seconds(0.25);
    // With the jump flag both tweens go to their ends. The scale tween is still in its delay, so
    // its end is worked out from the current scale: 2 + 1 = 3.
    Tween::StopAll(box, true);
    EXPECT_TRUE(ExactlyEqual(Pos(box), Vector3(0, 5, 0)));
    EXPECT_TRUE(box.transform().localScale() == Vector3(3, 3, 3));
    EXPECT_EQ(Tween::CountOn(box), 0);
    EXPECT_TRUE(Tween::IsRunning(other));  // another object's tween goes on
    EXPECT_EQ(completed, 0);              // stopping is not completing

    const TweenId scale = Tween::ScaleTo(box, {1, 1, 1}, 1.0f);
    Tween::MoveTo(box, {9, 9, 0}, 1.0f);
    // Stopping by id works before any frame has run: the scale jumps to its end and the move stays
    // registered.
    Tween::Stop(scale, true);
    EXPECT_TRUE(box.transform().localScale() == Vector3(1, 1, 1));
    EXPECT_EQ(Tween::CountOn(box), 1);
    // The property filter matches the one tween left on the box, so the count falls to 0.
    Tween::StopAll(box, TweenProperty::Position);
    EXPECT_EQ(Tween::CountOn(box), 0);
}

TEST_F(TweenTest, ZeroDurationSideBySideDestroyedAndChained) {
    GameObject& box = scene_.CreateGameObject("box");
    bool done = false;
    TweenOptions options;
    options.onComplete = [&] { done = true; };
    Tween::RotateTo(box, {0, 0, 90}, 0.0f, options);  // at once, inside the call
    EXPECT_TRUE(done);
    EXPECT_NEAR(box.transform().localEulerAngles().z, 90.0f, 1e-3f);
    // A tween finished inside the call leaves nothing registered.
    EXPECT_EQ(Tween::Count(), 0);

    // Two scale tweens both run; the later one writes last.
    Tween::ScaleTo(box, {5, 5, 5}, 1.0f);
    Tween::ScaleTo(box, {3, 3, 3}, 0.5f);
    Seconds(0.5);
    EXPECT_TRUE(box.transform().localScale() == Vector3(3, 3, 3));
    // The short tween is done, while the long one still runs and carries the scale on to 5.
    EXPECT_EQ(Tween::CountOn(box), 1);
    Seconds(0.5);
    EXPECT_TRUE(box.transform().localScale() == Vector3(5, 5, 5));

    // A completion delegate may start the next leg.
    TweenOptions chain;
    // The new tween is started from inside the system's update, while the finished one is being
    // handled.
    chain.onComplete = [&box] { Tween::MoveTo(box, {0, 0, 0}, 0.5f); };
    Tween::MoveTo(box, {2, 0, 0}, 0.5f, chain);
    Seconds(0.5);
    // The second leg makes no progress in the frame that started it; a quarter second of it would
    // already show x = 1.
    EXPECT_TRUE(Pos(box) == Vector3(2, 0, 0));
    Seconds(0.5);
    EXPECT_TRUE(Pos(box) == Vector3::zero);

    GameObject& doomed = scene_.CreateGameObject("doomed");
    Tween::MoveTo(doomed, {1, 0, 0}, 1.0f, options);
    // The tween outlives its target here, and the frames that follow must drop it.
    Object::Destroy(doomed);
    Seconds(1.0);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, FadesActOnColourTargets) {
    GameObject& sprite = scene_.CreateGameObject("sprite");
    Tint* tint = sprite.AddComponent<Tint>();
    tint->color = Color(1, 0, 0, 1);
    Tween::FadeTo(sprite, 0.0f, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(tint->color.r, 1.0f);  // only alpha changes
    Seconds(0.5);
    EXPECT_EQ(tint->color.a, 0.0f);
    // Zero duration applies the end value inside the call, so no frame is needed before the check.
    Tween::FadeFromTo(sprite, 1.0f, 0.5f, 0.0f);
    EXPECT_EQ(tint->color.a, 0.5f);
    Tween::ColorTo(sprite, Color::blue, 1.0f);
    Seconds(1.0);
    EXPECT_TRUE(tint->color == Color::blue);
    // Without a colour target there is nothing to fade, and the call returns 0 in place of a tween
    // id.
    EXPECT_EQ(Tween::FadeTo(scene_.CreateGameObject("plain"), 0.0f, 1.0f), 0u);
}

TEST_F(TweenTest, PathTweenThroughEveryNodePausedAndResumed) {
    const std::vector<Vector3> nodes = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {3, 2, 0}};
    TweenPath::Set("RocketRide", nodes);
    GameObject& rocket = scene_.CreateGameObject("rocket");
    bool arrived = false;
    PathTweenOptions options;
    // Linear easing over 3 seconds and three segments puts node k at exactly k seconds, which the
    // loop relies on. The rocket already stands on the first node, so no extra segment is added in
    // front.
    options.easeType = Easing::kPathLinearEaseType;
    options.onComplete = [&] { arrived = true; };
    PathTween::MoveTo(rocket, "rocketride", 3.0f, options);  // names are case-insensitive
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        if (k == 2) {
            PathTween::Pause(rocket);
            EXPECT_TRUE(PathTween::IsPaused(rocket));
            Seconds(2.0);
            EXPECT_TRUE(rocket.transform().position() == nodes[1]);  // held while paused
            // Paused time does not count: one more second after resuming reaches nodes[2],
            // although two seconds passed in between.
            PathTween::Resume(rocket);
        }
        Seconds(1.0);
        EXPECT_TRUE(rocket.transform().position() == nodes[k]) << k;
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(PathTween::IsRunning(rocket));

    // Plain tweens of the object neither stop nor are stopped by its path tween.
    PathTween::MoveTo(rocket, std::vector<Vector3>{{3, 2, 0}, {3, 8, 0}}, 1.0f, options);
    Tween::ScaleTo(rocket, {2, 2, 2}, 1.0f);
    // This stops the scale tween; path tweens are kept apart and have their own StopAll.
    Tween::StopAll(rocket);
    EXPECT_TRUE(PathTween::IsRunning(rocket));
    Seconds(1.0);
    EXPECT_TRUE(rocket.transform().position() == Vector3(3, 8, 0));

    // The curve starts at the object when it is elsewhere; an unknown path does nothing.
    PathTween::MoveTo(rocket, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, 1.0f, options);
    Seconds(0.5);
    // Halfway in time is the old first node of the three-node curve (3,8) -> (0,0) -> (1,0).
    EXPECT_TRUE(rocket.transform().position() == Vector3::zero);
    // Ends the running curve, so that the IsRunning check below speaks for the unknown path alone.
    PathTween::StopAll();
    Log::SetPrintEnabled(false);
    LogCapture capture;
    PathTween::MoveTo(rocket, "nowhere", 1.0f);
    EXPECT_FALSE(PathTween::IsRunning(rocket));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "nowhere"), 1);
    Log::SetPrintEnabled(true);
}
