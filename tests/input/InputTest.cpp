/*
 * Drives the static Input interface one simulated frame at a time and checks the touches, mouse,
 * keys, axes, tilt and pause state it reports. A test first hands over SDL events built by the
 * fixture's helpers, or a parsed script, and then calls Frame, since their effect is read after
 * the next BeginFrame. Phases and key edges hold for a single frame, so the number of Frame calls
 * between two checks matters. Input keeps its state between calls, which is why the fixture resets
 * it around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The expected positions depend on this size. A finger at (0.25, 0.75) lands on 0.25 * 800
        // = 200 and, as y is turned to point up, (1 - 0.75) * 600 = 150.
        Input::SetScreenSize(800, 600);
        Log::SetPrintEnabled(false);
    }
    void TearDown() override {
        Input::Reset();
        // TearDown also runs after a failed ASSERT, so printing comes back for the tests that
        // follow.
        Log::SetPrintEnabled(true);
    }

    // One frame at 60 per second; frame numbers start at 1 as the frame clock's do.
    void Frame() {
        ++frame_;
        // The time is computed from the frame number, not summed up, so no rounding error gathers:
        // frame 9 gets exactly the double nearest to 0.15, and a script entry with that time is
        // due on it.
        Input::BeginFrame(frame_, frame_ / 60.0, 1.0f / 60.0f);
    }

    // finger id -> phase this frame
    static std::map<int, TouchPhase> Phases() {
        std::map<int, TouchPhase> phases;
        // The map sorts by finger id, so tests don't depend on the order in which Input lists its
        // touches. Two touches with the same id would collapse into the later one.
        for (const Touch& touch : Input::touches()) phases[touch.fingerId] = touch.phase;
        return phases;
    }

    // Takes SDL's normalised window coordinates, 0 to 1 with y down, not pixels. The device
    // matters because SDL marks the touches it makes from the mouse with SDL_MOUSE_TOUCHID.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    // Fills the button member of the event union, so the type has to be a button press or release.
    // Coordinates are window pixels with y down; SDL_TOUCH_MOUSEID as the source marks a mouse
    // event SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // A nonzero repeat marks the further SDL_KEYDOWN events that a held key sends.
    static SDL_Event Key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        return event;
    }

    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // Number of the last frame begun, 0 before the first. Scripts name absolute frames, so one
    // that is set late in a test has to start above this number.
    int frame_ = 0;
};

using P = TouchPhase;

}  // namespace

TEST_F(InputTest, ScriptedTouchesGiveTheRoutingPhases) {
    const auto script = InputScript::Parse(R"({"touches": [
        {"frame": 1, "finger": 0, "phase": "began", "x": 100, "y": 50},
        {"frame": 3, "finger": 0, "phase": "moved", "x": 130, "y": 90},
        {"frame": 3, "finger": 2, "phase": "began", "x": 400, "y": 300},
        {"frame": 5, "finger": 0, "phase": "ended", "x": 140, "y": 90},
        {"frame": 7, "finger": 2, "phase": "began", "x": 10, "y": 10},
        {"frame": 7, "finger": 2, "phase": "ended", "x": 10, "y": 10},
        {"time": 0.15, "finger": 1, "phase": "began", "x": 5, "y": 5},
        {"frame": 10, "finger": 1, "phase": "cancelled", "x": 5, "y": 5}
    ]})");
    ASSERT_TRUE(script.has_value());
    Input::SetScript(*script);
    // A finger that is down and has no entry for a frame reads Stationary, and it leaves the list
    // in the frame after its Ended or Canceled. Finger 2 is still down when its second began comes
    // on frame 7, so it starts over; the end scripted for the same frame is held back to frame 8,
    // which keeps the Began visible for a full frame.
    const std::vector<std::map<int, TouchPhase>> expected = {
        {{0, P::Began}},                                     // 1
        {{0, P::Stationary}},                                // 2
        {{0, P::Moved}, {2, P::Began}},                      // 3
        {{0, P::Stationary}, {2, P::Stationary}},            // 4
        {{0, P::Ended}, {2, P::Stationary}},                 // 5
        {{2, P::Stationary}},                                // 6
        {{2, P::Began}},                                     // 7: a restart, then a tap inside one frame
        {{2, P::Ended}},                                     // 8
        {{1, P::Began}},                                     // 9: time 0.15 s is frame 9 at 60 per second
        {{1, P::Canceled}},                                  // 10
        {},                                                  // 11
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Frame();
        EXPECT_EQ(Phases(), expected[i]) << "frame " << frame_;
        if (frame_ == 3) {
            // The move is measured from where finger 0 began: 130 - 100 = 30 and 90 - 50 = 40.
            // Script coordinates are already screen pixels with y up and come back as written.
            EXPECT_TRUE(ExactlyEqual(Input::GetTouch(0).deltaPosition, Vector2(30, 40)));
            EXPECT_TRUE(ExactlyEqual(Input::GetTouch(0).position, Vector2(130, 90)));
        }
    }
    EXPECT_EQ(Input::PendingScriptEvents(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // a bad index reads as a default touch
}

TEST_F(InputTest, SdlFingersTakeTheLowestFreeId) {
    for (SDL_FingerID id : {100, 200, 300}) Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, id, 0.25f, 0.75f));
    Frame();
    EXPECT_EQ(Phases(), (std::map<int, TouchPhase>{{0, P::Began}, {1, P::Began}, {2, P::Began}}));
    // Normalised window coordinates to screen pixels, y up.
    EXPECT_TRUE(ExactlyEqual(Input::GetTouch(0).position, Vector2(200, 150)));

    // A lifted finger stays in the list for one more frame as Ended, and the finger with id 2
    // keeps its id although a lower one is about to come free.
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 200, 0.5f, 0.5f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 300, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(Phases(), (std::map<int, TouchPhase>{{0, P::Stationary}, {1, P::Ended}, {2, P::Moved}}));

    // Id 1 is free again once its end was reported.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 400, 0.1f, 0.1f));
    Frame();
    EXPECT_EQ(Phases(), (std::map<int, TouchPhase>{{0, P::Stationary}, {1, P::Began}, {2, P::Stationary}}));

    // Six fingers at most; the seventh is ignored for its whole life.
    for (SDL_FingerID id : {500, 600, 700, 800}) Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, id, 0.3f, 0.3f));
    // Ids 0, 1 and 2 are still held, so 500, 600 and 700 take 3, 4 and 5, and nothing is left for
    // 800.
    Frame();
    EXPECT_EQ(Input::touchCount(), 6);
    // Lifting the ignored finger changes nothing, while lifting 500 ends id 3. The count is still
    // 6 because the ended touch is listed for this frame.
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 800, 0.3f, 0.3f));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 500, 0.3f, 0.3f));
    Frame();
    EXPECT_EQ(Phases()[3], P::Ended);
    EXPECT_EQ(Input::touchCount(), 6);

    // SDL's touch copies of the mouse and mouse copies of touches are not counted twice.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 900, 0.3f, 0.3f, SDL_MOUSE_TOUCHID));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    Frame();
    // Id 3 is gone now, which leaves 0, 1, 2, 4 and 5. Had the copy made from the mouse been
    // accepted, it would have taken the free id and the count would be 6.
    EXPECT_EQ(Input::touchCount(), 5);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, MouseIsFingerSixAndAClickSpansTwoFrames) {
    // Both events arrive before the same frame begins. The press is reported in the first frame
    // and the release waits for the second, so code that polls once a frame doesn't miss a quick
    // click.
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_TRUE(Input::MouseTouch().has_value());
    // Touches use the ids 0 to 5, so 6 can't clash with a finger.
    EXPECT_EQ(Input::MouseTouch()->fingerId, 6);
    EXPECT_EQ(Input::MouseTouch()->phase, P::Began);
    // Window y 100 counts from the top, and 600 - 100 = 500 from the bottom.
    EXPECT_TRUE(ExactlyEqual(Input::mousePosition(), Vector3(100, 500, 0)));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseTouch()->phase, P::Ended);
    Frame();
    EXPECT_FALSE(Input::MouseTouch().has_value());
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse never shows among the touches

    // Scripted finger 6 drives the left button.
    Input::SetScript(*InputScript::Parse(R"([
        {"frame": 4, "finger": 6, "phase": "began", "x": 20, "y": 30},
        {"frame": 5, "finger": 6, "phase": "moved", "x": 25, "y": 30},
        {"frame": 6, "finger": 6, "phase": "ended", "x": 25, "y": 30}])"));
    // The script above names frames 4 to 6, so its first entry must fall on the next frame. A
    // Frame call added earlier in this test would shift that, and this assertion tells.
    ASSERT_EQ(frame_, 3);
    const TouchPhase phases[] = {P::Began, P::Moved, P::Ended};
    for (const TouchPhase phase : phases) {
        Frame();
        ASSERT_TRUE(Input::MouseTouch().has_value()) << frame_;
        EXPECT_EQ(Input::MouseTouch()->phase, phase) << frame_;
    }
    EXPECT_TRUE(ExactlyEqual(Input::mousePosition(), Vector3(25, 30, 0)));
}

TEST_F(InputTest, KeysTiltTheAccelerometer) {
    Frame();
    // With no key held the reading is a unit vector along -z. Tilting turns the vector and leaves
    // its length at 1.
    EXPECT_TRUE(ExactlyEqual(Input::acceleration(), Vector3(0, 0, -1)));
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_LEFT));
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_LEFT, 1));  // auto-repeat is not a new press
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_LEFT));
    // Key names are matched without regard to case; SDL's own name for this key is "Left".
    EXPECT_TRUE(Input::GetKey("left"));
    // Half a second of frames gives the tilt time to reach its full angle.
    for (int i = 0; i < 30; ++i) Frame();
    // The key is still held here, but a press counts as down only in the frame that reports it.
    EXPECT_FALSE(Input::GetKeyDown("Left"));
    const Vector3 tilted = Input::acceleration();
    // The sine of 45 degrees is the square root of 0.5, about 0.707.
    EXPECT_NEAR(tilted.y, std::sqrt(0.5f), 1e-4f);  // 45 degrees: a sideways pull toward the left
    EXPECT_NEAR(tilted.magnitude(), 1.0f, 1e-4f);
    Input::HandleSdlEvent(Key(SDL_KEYUP, SDLK_LEFT));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(SDLK_LEFT));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Input::acceleration() == Vector3(0, 0, -1));

    // The frames so far add up to 1 + 1 + 30 + 1 + 30 = 63, so frame 70 is still ahead when the
    // script is set.
    Input::SetScript(*InputScript::Parse(R"({"keys": [{"frame": 70, "key": "Space", "down": true}]})"));
    while (frame_ < 69) Frame();
    EXPECT_FALSE(Input::anyKey());
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_SPACE));
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, AControllersBackButtonIsTheEscapeKey) {
    Frame();
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    Input::HandleSdlEvent(press);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    // The A button goes down in the same frame in which Back is released. It stands for no key, so
    // anyKeyDown has to stay false.
    SDL_Event other = press;
    other.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event release = press;
    release.type = SDL_CONTROLLERBUTTONUP;
    Input::HandleSdlEvent(other);
    Input::HandleSdlEvent(release);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, NamedAxes) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 600;
    // This first motion only gives the mouse a known place; the axes checked below are the
    // difference between two frames.
    Input::HandleSdlEvent(motion);
    Frame();
    motion.motion.x = 130;
    motion.motion.y = 580;  // 20 pixels up the screen
    Input::HandleSdlEvent(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Input::HandleSdlEvent(wheel);
    Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_a));
    Frame();
    // A pixel counts 0.1, and so does a wheel step: 130 - 100 = 30 pixels give 3, 20 pixels up
    // give 2, and -2 steps give -0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0.0f);
    Frame();
    // Mouse and wheel axes belong to the frame of their events and fall back to 0 without a new
    // one, unlike a held key.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, FocusLossIsApplicationPause) {
    std::vector<bool> calls;
    Input::SetPauseHandler([&calls](bool paused) { calls.push_back(paused); });
    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(calls.empty());  // delivered at the frame boundary, not inside the pump
    Frame();
    // Focus and minimising are tracked apart. Getting the focus back doesn't end the pause while
    // the window is minimised; the restore does.
    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    EXPECT_TRUE(Input::applicationPaused());  // still minimised
    Input::HandleSdlEvent(Window(SDL_WINDOWEVENT_RESTORED));
    Frame();
    Frame();
    // Six events and frames with no change in between lead to just two calls, since the handler is
    // told of changes in the combined state.
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, BadScriptsAreReportedNotFatal) {
    LogCapture capture;
    // Text that isn't JSON, or whose top level is neither a list nor an object, gives no script at
    // all; a bad entry further down costs only itself.
    EXPECT_FALSE(InputScript::Parse("{not json").has_value());
    EXPECT_FALSE(InputScript::Parse("42").has_value());
    const auto partly = InputScript::Parse(R"({"touches": [
        {"frame": 1, "finger": 9, "phase": "began", "x": 1, "y": 1},
        {"frame": 1, "finger": 0, "phase": "hover", "x": 1, "y": 1},
        {"finger": 0, "phase": "began", "x": 1, "y": 1},
        {"frame": -2, "finger": 0, "phase": "began", "x": 1, "y": 1},
        {"frame": 1, "finger": 0, "phase": "began", "x": "left", "y": 1},
        "tap",
        {"frame": 2, "finger": 0, "phase": "began", "x": 1, "y": 1}],
        "keys": [{"frame": 1, "key": "NoSuchKey", "down": true}]})");
    ASSERT_TRUE(partly.has_value());
    EXPECT_EQ(partly->size(), 1u);
    // Six touches are bad: a finger past the mouse's 6, an unknown phase, no time given, a
    // negative frame, an x that isn't a number, and a string in place of an object. The unknown
    // key name makes seven.
    EXPECT_EQ(capture.Count(LogLevel::Error, "skipped"), 7);
    EXPECT_TRUE(capture.Contains("touches entry 1 skipped: unknown phase"));
    EXPECT_FALSE(Input::LoadScript("/nonexistent/script.json"));
}
