// Scripts that follow the game's state: waits on a value, blocks repeated until a value passes,
// entries timed from the one before, and touches aimed at points the state gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptPlayer.h"

using namespace engine;
using State = nlohmann::ordered_json;

namespace {

// One entry as the player handed it over, with the frame it ran on. The position is the final one,
// after any aiming at the state; shot is the name given by a picture entry.
struct Played {
    int frame;
    TouchPhase phase;
    Vector2 position;
    std::string shot;
};

// Plays SCRIPT for FRAMES frames at 60 a second against the state STEP makes for each frame.
class ScriptRun {
public:
    // A failed EXPECT doesn't leave the constructor, so the events are tested again before they
    // are used. After a failed parse the run simply plays nothing.
    explicit ScriptRun(std::string_view script) {
        auto events = InputScript::Parse(script);
        EXPECT_TRUE(events.has_value());
        if (events) player_.SetEvents(std::move(*events));
    }
    // A second call goes on from the frame and the state that the first one left, so a test can
    // look at the results between two stretches.
    template <class Step>
    void Run(int frames, Step step) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            // The step changes the state before the player looks at it, so a value set on frame 6
            // can let a wait pass on frame 6.
            step(frame_, state_);
            player_.Run(
                frame_, frame_ / 60.0,
                [this](const std::vector<std::string>& pointers) {
                    // Called by the player when it needs the state, which makes this count the
                    // number of reads. The whole state is returned, whichever pointers were asked
                    // for.
                    ++stateReads_;
                    asked_ = pointers;
                    return state_;
                },
                [this](const ScriptedEvent& e) { played_.push_back({frame_, e.phase, e.position, e.shot}); });
        }
    }
    const std::vector<Played>& played() const { return played_; }
    int pending() const { return player_.Pending(); }
    int gaveUp() const { return player_.GaveUp(); }
    int stateReads() const { return stateReads_; }
    /// The pointers the last state read was asked for.
    const std::vector<std::string>& asked() const { return asked_; }
    State& state() { return state_; }

private:
    ScriptPlayer player_;
    // An empty object, so a pointer finds nothing until a step sets its value.
    State state_ = State::object();
    std::vector<Played> played_;
    int frame_ = 0;
    int stateReads_ = 0;
    std::vector<std::string> asked_;
};

}  // namespace

TEST(ScriptCondition, TestsReadTheValueAtThePointer) {
    const State state = State::parse(R"({"game": {"level": 3, "menuOpen": true, "line": "IntroOpenMenu",
        "done": ["intro", "revive"], "rows": {"Plank": [10, 20]}}})");
    struct Case {
        const char* pointer;
        ScriptCondition::Test test;
        // What the value at the pointer is compared with. Exists compares nothing, so its rows
        // give null.
        State value;
        bool passes;
    };
    using T = ScriptCondition::Test;
    // A pointer that finds nothing, a value of the wrong type and a malformed pointer make a
    // condition fail; none of them is an error. "game" is malformed because it lacks the leading
    // slash. A number in the path indexes an array from 0, so /game/done/1 is "revive" and
    // /game/done/7 is past the end.
    const Case cases[] = {
        {"/game/menuOpen", T::Exists, nullptr, true},
        {"/game/mapOpen", T::Exists, nullptr, false},
        {"/game/menuOpen", T::Equals, true, true},
        {"/game/menuOpen", T::Equals, false, false},
        {"/game/level", T::AtLeast, 3, true},
        {"/game/level", T::AtLeast, 3.5, false},
        {"/game/line", T::AtLeast, 1, false},        // not a number
        {"/game/done", T::Contains, "intro", true},
        {"/game/done", T::Contains, "workshop", false},
        {"/game/line", T::Contains, "Open", true},   // part of a string
        {"/game/rows", T::Contains, "Plank", true},  // an object's key
        {"/game/done/1", T::Equals, "revive", true},
        {"/game/done/7", T::Exists, nullptr, false},
        {"game", T::Exists, nullptr, false},         // not a pointer
    };
    for (const Case& c : cases) {
        // The loop has a single EXPECT for all rows, so a failure needs the pointer to show which
        // row it was.
        SCOPED_TRACE(c.pointer);
        ScriptCondition condition;
        condition.pointer = c.pointer;
        condition.test = c.test;
        condition.value = c.value;
        EXPECT_EQ(ScriptPlayer::Passes(condition, state), c.passes);
    }
}

TEST(ScriptPlayer, AWaitHoldsItsListAndDelaysCountFromTheEntryBefore) {
    ScriptRun run(R"({"touches": [
        {"frame": 2, "finger": 0, "phase": "began", "x": 1, "y": 1},
        {"wait": "/ready", "equals": true},
        {"delay": 2, "finger": 0, "phase": "moved", "x": 2, "y": 2},
        {"delay": 0, "finger": 0, "phase": "ended", "x": 2, "y": 2},
        {"delay": 3, "finger": 1, "phase": "began", "x": 3, "y": 3}]})");
    // The wait is reached on frame 2, right after the began, and is tested on frames 2, 3, 4, 5
    // and 6. Those are the five state reads expected below.
    run.Run(20, [](int frame, State& state) { state["ready"] = frame >= 6; });
    ASSERT_EQ(run.played().size(), 4u);
    EXPECT_EQ(run.played()[0].frame, 2);
    EXPECT_EQ(run.played()[1].frame, 8) << "two frames after the wait passed on frame 6";
    // A delay of 0 runs in the same frame as the entry before it. The next delay counts from
    // there: 8 + 3 = 11.
    EXPECT_EQ(run.played()[2].frame, 8);
    EXPECT_EQ(run.played()[3].frame, 11);
    EXPECT_EQ(run.pending(), 0);
    // The state is read once a frame while the wait is pending, and not at all otherwise.
    EXPECT_EQ(run.stateReads(), 5);
    EXPECT_EQ(run.asked(), std::vector<std::string>{"/ready"}) << "asked for the value the wait reads";
}

TEST(ScriptPlayer, AWaitThatNeverPassesGivesUpAfterItsTimeoutWithAnError) {
    LogCapture capture;
    ScriptRun run(R"([{"wait": "/game/hud/menuOpen", "equals": true, "timeout": 0.51},
                      {"delay": 1, "finger": 0, "phase": "began", "x": 1, "y": 1}])");
    // Twenty frames end at 20 / 60 = 0.33 s, short of the timeout. The step sets nothing, so the
    // pointer has no value to find.
    run.Run(20, [](int, State&) {});
    EXPECT_TRUE(run.played().empty());
    EXPECT_EQ(run.gaveUp(), 0) << "still waiting";
    run.Run(20, [](int, State&) {});
    EXPECT_EQ(run.gaveUp(), 1) << "the report counts it";
    // Giving up doesn't stop the list: the touch behind the wait still plays, with its delay
    // counted from the frame of giving up. The timeout is 0.51 * 60 = 30.6 frames long, so it has
    // passed 31 frames after frame 1.
    ASSERT_EQ(run.played().size(), 1u);
    EXPECT_EQ(run.played()[0].frame, 33) << "past 0.51 s after the wait began on frame 1 (frame 32), plus the delay";
    // The error names the pointer and is logged once, not on each frame of waiting.
    EXPECT_EQ(capture.Count(LogLevel::Error, "/game/hud/menuOpen"), 1);
}

// A block of strokes aimed at the boss, played until it has been hit three times: each pass
// reads where the boss is now; the entry after the block follows once the test passes.
TEST(ScriptPlayer, ARepeatedBlockAimsAtTheStateAndEndsWhenItsTestPasses) {
    ScriptRun run(R"({"touches": [
        {"repeat": [
            {"delay": 1, "finger": 0, "phase": "began", "at": "/boss", "dx": -10, "dy": 5},
            {"delay": 2, "finger": 0, "phase": "ended", "at": "/boss", "dx": 10}],
         "until": "/hits", "atLeast": 3, "timeout": 60},
        {"delay": 1, "finger": 1, "phase": "began", "x": 7, "y": 7}]})");
    int hits = 0;
    run.Run(40, [&](int frame, State& state) {
        // The boss moves one pixel a frame, so a played position tells on which frame the state
        // was read.
        state["boss"] = {100 + frame, 50};
        // Each stroke ended before this frame is a hit.
        hits = 0;
        // The step runs before the player, so a stroke that ends on frame n first counts as a hit
        // on frame n + 1.
        for (const Played& p : run.played()) hits += p.phase == TouchPhase::Ended ? 1 : 0;
        state["hits"] = hits;
    });
    int strokes = 0;
    for (const Played& p : run.played()) strokes += p.phase == TouchPhase::Ended ? 1 : 0;
    EXPECT_EQ(strokes, 3);
    // Three strokes of two entries each and the touch after the block make seven.
    ASSERT_GE(run.played().size(), 7u);
    const Played& first = run.played()[0];
    EXPECT_EQ(first.phase, TouchPhase::Began);
    // The aimed position is the point in the state plus the entry's dx and dy: 100 + frame - 10
    // across and 50 + 5 = 55 up.
    EXPECT_TRUE(ExactlyEqual(first.position, Vector2(100.0f + first.frame - 10.0f, 55.0f)));
    const Played& firstEnd = run.played()[1];
    EXPECT_EQ(firstEnd.frame, first.frame + 2);
    // The end reads the point again, by now two pixels further on, and a dy that isn't given
    // counts as 0.
    EXPECT_TRUE(ExactlyEqual(firstEnd.position, Vector2(100.0f + firstEnd.frame + 10.0f, 50.0f)));
    const Played& last = run.played().back();
    EXPECT_TRUE(ExactlyEqual(last.position, Vector2(7, 7))) << "the entry after the block";
    EXPECT_EQ(run.pending(), 0);
}

TEST(ScriptPlayer, ABlockWhoseTestPassesAlreadyIsSkippedAndAMissingPointUsesTheEntrysOwn) {
    LogCapture capture;
    ScriptRun run(R"([
        {"repeat": [{"delay": 1, "finger": 0, "phase": "began", "x": 1, "y": 1}], "until": "/level", "atLeast": 2},
        {"delay": 1, "finger": 0, "phase": "began", "at": "/nowhere", "x": 4, "y": 6, "dx": 100}])");
    // The level is 2 from the first frame on. A block's test comes before its first pass, as in a
    // while loop, so the touch at (1, 1) never plays.
    run.Run(5, [](int, State& state) { state["level"] = 2; });
    ASSERT_EQ(run.played().size(), 1u);
    // With no point to aim at, the entry's own x and y are taken as they stand; adding dx would
    // give 104.
    EXPECT_TRUE(ExactlyEqual(run.played()[0].position, Vector2(4, 6)));
    // Only a warning, because the entry still plays.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "/nowhere"), 1);
}

TEST(ScriptPlayer, BadWaitsAndBlocksAreSkippedWithTheirReason) {
    LogCapture capture;
    const auto events = InputScript::Parse(R"({"touches": [
        {"wait": "menuOpen", "equals": true},
        {"wait": 3},
        {"wait": "/level", "atLeast": "four"},
        {"wait": "/level", "timeout": -1},
        {"repeat": [{"delay": 1, "finger": 0, "phase": "began", "x": 1, "y": 1}]},
        {"repeat": [], "until": "/level"},
        {"delay": -2, "finger": 0, "phase": "began", "x": 1, "y": 1},
        {"delay": 1, "finger": 0, "phase": "began", "at": 5},
        {"repeat": [{"finger": 0, "phase": "began", "x": 1, "y": 1}], "until": "/level"},
        {"wait": "/level", "atLeast": 4},
        {"delay": 1, "finger": 0, "phase": "began", "at": "/boss"}]})");
    ASSERT_TRUE(events.has_value());
    // The last two entries remain. The second of them shows that "at" can stand in for x and y.
    EXPECT_EQ(events->size(), 2u);
    // The block before those two holds one entry without frame, time or delay. Skipping that entry
    // leaves the block empty, so the block is skipped as well and two errors are logged.
    EXPECT_EQ(capture.Count(LogLevel::Error, "skipped"), 10) << "nine bad entries and one bad entry inside a block";
    EXPECT_TRUE(capture.Contains("touches entry 0 skipped: \"menuOpen\" is not a JSON pointer"));
    // Entries inside a block are numbered from 0 within the block.
    EXPECT_TRUE(capture.Contains("touches repeat entry 0 skipped"));
}

// A picture asked for where the list stands shows what the wait before it saw; a name that
// would reach outside the run's picture prefix is refused.
TEST(ScriptPlayer, AShotIsPlayedWhereTheListStandsAndOnlyPlainNamesAreRead) {
    ScriptRun run(R"({"touches": [
        {"wait": "/bitten", "equals": true},
        {"shot": "bite", "delay": 2},
        {"delay": 1, "finger": 0, "phase": "began", "x": 1, "y": 1}]})");
    run.Run(12, [](int frame, State& state) { state["bitten"] = frame >= 5; });
    ASSERT_EQ(run.played().size(), 2u);
    EXPECT_EQ(run.played()[0].shot, "bite");
    EXPECT_EQ(run.played()[0].frame, 7) << "two frames after the wait passed on frame 5";
    EXPECT_EQ(run.played()[1].frame, 8);

    LogCapture capture;
    const auto events = InputScript::Parse(R"([
        {"shot": "../up"}, {"shot": "a/b"}, {"shot": ""}, {"shot": 3}, {"shot": "with space"},
        {"shot": "x.png"}, {"shot": "ok_Name-2"}])");
    ASSERT_TRUE(events.has_value());
    // Letters, digits, underscore and hyphen are accepted. This entry also shows that a picture,
    // unlike a touch, needs no frame, time or delay.
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].kind, ScriptedEvent::Kind::Shot);
    EXPECT_EQ((*events)[0].shot, "ok_Name-2");
    EXPECT_EQ(capture.Count(LogLevel::Error, "\"shot\" must be a name"), 6);
}
