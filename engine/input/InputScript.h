#pragma once
// Timed input for headless runs (`--script FILE`). The file is JSON:
//
//   { "touches": [
//       { "frame": 10, "finger": 0, "phase": "began", "x": 640, "y": 360 },
//       { "time": 0.50, "finger": 0, "phase": "moved", "x": 700, "y": 360 },
//       { "frame": 40, "finger": 0, "phase": "ended", "x": 700, "y": 360 } ],
//     "keys": [ { "frame": 5, "key": "Left", "down": true }, { "frame": 20, "key": "Left", "down": false } ] }
//
// (a bare array is read as "touches"). Each entry is due at a frame number (Time.frameCount),
// at a game time in seconds, or "delay" frames after the entry before it in its list was played;
// each list applies in the order written, no entry before the ones above it. Fingers 0..5 are
// touches; finger 6 is the mouse's left button. Phases: began, moved, stationary, ended,
// cancelled (or canceled). x and y are screen pixels from the bottom left; a touch with "at" (a
// JSON pointer into the game's state, the run report's JSON) goes to the [x, y] found there,
// moved by "dx" and "dy". Keys take SDL key names ("Left", "Space", "Escape", "A").
//
// Two entries read the game's state, so a script can follow the game rather than the clock:
//
//   { "wait": "/game/hud/menuOpen", "equals": true, "timeout": 30 }
//   { "repeat": [ ...entries... ], "until": "/game/level", "atLeast": 2, "timeout": 300 }
//
// A wait holds its list until the value at the pointer passes the test; a repeat plays its
// entries again and again (each pass a frame after the last at the earliest) until it passes,
// and is skipped when it passes already. Tests: "equals" a value, "contains" a value (an array's
// element, a string's part, an object's key), "atLeast" a number, or none (the value exists).
// After "timeout" game seconds (default 120) the list goes on, with an error logged.
//
// A picture can be asked for where the list stands, so it shows what the waits before it saw:
//
//   { "shot": "bite", "delay": 2 }
//
// The run saves it as its --shots prefix + "bite.png" after that frame's LateUpdate (names of
// letters, digits, '_' and '-' only, at most 64).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

/// What a wait or a repeated block tests in the game's state.
struct ScriptCondition {
    /// JSON pointer into the state ("/game/hud/menuOpen").
    std::string pointer;
    enum class Test : unsigned char { Exists, Equals, Contains, AtLeast } test = Test::Exists;
    nlohmann::ordered_json value;
    /// Game seconds after which the list goes on anyway.
    double timeout = 120.0;
};

struct ScriptedEvent {
    std::optional<int> frame;
    std::optional<double> time;
    /// Frames after the entry before it in its list was played.
    std::optional<int> delay;
    enum class Kind : unsigned char { Touch, Key, Wait, Repeat, Shot } kind = Kind::Touch;
    /// Played in the key list (waits and blocks written under "keys").
    bool keyList = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// A touch aimed at the point the state holds at this pointer, moved by offset.
    std::string at;
    Vector2 offset;
    int keycode = 0;  // SDL_Keycode
    bool down = false;
    /// A shot's picture name (checked: it becomes part of a file name).
    std::string shot;
    /// A wait's test, or the test that ends a repeated block.
    std::optional<ScriptCondition> condition;
    /// A repeated block's entries.
    std::vector<ScriptedEvent> body;

    bool DueAt(int frameCount, double gameTime) const {
        return (frame && *frame <= frameCount) || (time && *time <= gameTime + 1e-9);
    }
};

class InputScript {
public:
    /// A script file larger than this is refused, whole.
    static constexpr std::size_t kMaxBytes = 4u * 1024u * 1024u;
    /// Entries (repeated blocks' entries included) read at most; later ones are ignored.
    static constexpr std::size_t kMaxEntries = 200000;
    /// Bad entries logged one by one; the rest are counted in one line.
    static constexpr int kBadEntriesLogged = 10;

    /// Parses the JSON text. Malformed JSON gives nullopt; a bad entry is skipped; both are
    /// logged with the entry's index and `source` (past kBadEntriesLogged, one line counts the rest).
    static std::optional<std::vector<ScriptedEvent>> Parse(std::string_view text, std::string_view source = "script");
    static std::optional<std::vector<ScriptedEvent>> LoadFile(const std::string& path);
};

}  // namespace engine
