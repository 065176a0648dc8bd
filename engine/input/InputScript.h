#pragma once
// Timed input for headless runs (`--script FILE`). The file is JSON:
//
//   { "touches": [
//       { "frame": 10, "finger": 0, "phase": "began", "x": 640, "y": 360 },
//       { "time": 0.50, "finger": 0, "phase": "moved", "x": 700, "y": 360 },
//       { "frame": 40, "finger": 0, "phase": "ended", "x": 700, "y": 360 } ],
//     "keys": [ { "frame": 5, "key": "Left", "down": true }, { "frame": 20, "key": "Left", "down": false } ] }
//
// (a bare array is read as "touches"). Each entry is due at a frame number (Time.frameCount)
// or at a game time in seconds; each list applies in the order written, no entry before the
// ones above it. Fingers 0..5 are touches; finger 6 is the mouse's left button. Phases: began, moved,
// stationary, ended, cancelled (or canceled). x and y are screen pixels from the bottom left.
// Keys take SDL key names ("Left", "Space", "Escape", "A").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

struct ScriptedEvent {
    std::optional<int> frame;
    std::optional<double> time;
    enum class Kind : unsigned char { Touch, Key } kind = Kind::Touch;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    int keycode = 0;  // SDL_Keycode
    bool down = false;

    bool DueAt(int frameCount, double gameTime) const {
        return (frame && *frame <= frameCount) || (time && *time <= gameTime + 1e-9);
    }
};

class InputScript {
public:
    /// Parses the JSON text. Malformed JSON gives nullopt; a bad entry is skipped; both are
    /// logged with the entry's index and `source`.
    static std::optional<std::vector<ScriptedEvent>> Parse(std::string_view text, std::string_view source = "script");
    static std::optional<std::vector<ScriptedEvent>> LoadFile(const std::string& path);
};

}  // namespace engine
