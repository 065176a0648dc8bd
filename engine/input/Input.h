#pragma once
// Polled input as the game reads it: up to six fingers, the mouse, keys, an accelerometer
// stand-in and the application's pause. The window's event pump hands every SDL event to
// HandleSdlEvent; BeginFrame, at the top of each frame, turns what arrived into this frame's
// state, so everything read during a frame is stable.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Input {
public:
    static constexpr int kMaxFingers = 6;
    /// The id the game gives the mouse when it treats it as a finger.
    static constexpr int kMouseFingerId = 6;

    /// Takes one SDL event (touch, mouse, key, controller, window focus and minimise).
    static void HandleSdlEvent(const SDL_Event& event);
    /// Settles this frame's state: applies due scripted events, then gives each finger its
    /// phase. frameCount and gameTime pick scripted events; unscaledDeltaTime drives the tilt.
    static void BeginFrame(int frameCount, double gameTime, float unscaledDeltaTime);
    /// Forgets all state, script and handlers (tests, scene reloads).
    static void Reset();

    /// Screen size in pixels; touch coordinates (normalised by SDL) scale by it and y is
    /// flipped with it. Set by the window on start and resize.
    static void SetScreenSize(int width, int height);
    /// Replaces the window-pixel to screen-pixel mapping (letterboxing); receives window
    /// pixels with y down, returns screen pixels with y up.
    static void SetPointMapper(std::function<Vector2(Vector2)> mapper);

    // Touches.
    static int touchCount();
    /// The i-th touch this frame (ordered by finger id); a default touch for a bad index.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled;
    /// The mouse's left button as finger 6 this frame: Began on the press, Moved while held,
    /// Ended on the release; nothing when the button is up and was not released.
    static std::optional<Touch> MouseTouch();
    /// Always true on the desktop.
    static bool mousePresent() { return true; }

    // Mouse: buttons 0 left, 1 right, 2 middle; position in screen pixels, y up.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Named axes: "Mouse X" and "Mouse Y" (mouse movement this frame, 0.1 per pixel),
    /// "Mouse ScrollWheel" (wheel steps this frame, 0.1 each), "Horizontal" and "Vertical"
    /// (-1, 0 or 1 from the arrow keys or A/D and W/S). 0 for any other name.
    static float GetAxis(std::string_view name);

    // Keys by SDL key code or by name ("up", "down", "escape", "a": SDL's names, any case).
    static bool GetKey(int keycode);
    static bool GetKeyDown(int keycode);
    static bool GetKeyUp(int keycode);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    /// The device's acceleration in g: (0, 0, -1) held flat at rest. Arrow keys tilt it (left
    /// and right about the long side, up and down about the short side) up to 45 degrees, as
    /// does a game controller's left stick.
    static Vector3 acceleration();
    /// Replaces the reading (tests).
    static void SetAccelerationOverride(std::optional<Vector3> value);

    /// True while the window has lost focus or is minimised.
    static bool applicationPaused();
    /// Called with true when the application pauses and false when it resumes.
    static void SetPauseHandler(std::function<void(bool)> handler);
    /// Called when the window asks to close.
    static void SetQuitHandler(std::function<void()> handler);
    static bool quitRequested();

    /// Scripted touches and keys for headless runs; replaces any earlier script.
    static void SetScript(std::vector<ScriptedEvent> events);
    static bool LoadScript(const std::string& path);
    /// Scripted events not applied yet.
    static int PendingScriptEvents();
    /// The script's waits and repeated blocks that timed out.
    static int ScriptWaitsGivenUp();
    /// What the script's waits and aimed touches read: the game's state as JSON (the run
    /// report), asked for while an entry needs it, with the JSON pointers of the values it reads.
    static void SetScriptState(std::function<nlohmann::ordered_json(const std::vector<std::string>&)> state);
    /// The picture names the script's shot entries asked for since the last call, in order.
    static std::vector<std::string> TakeScriptShots();

    /// Feeds one touch event directly (script player and tests): finger 0..5, or 6 for the
    /// mouse's left button; position in screen pixels, y up.
    static void InjectTouch(int finger, TouchPhase phase, Vector2 position);
    static void InjectKey(int keycode, bool down);
};

}  // namespace engine
