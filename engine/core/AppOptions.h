#pragma once
// The executable's settings, parsed from its command line (see CommandLine).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

struct AppOptions {
    /// No window: frames run as fast as they can on the fixed 1/60 s clock.
    bool headless = false;
    /// Frames to run before quitting; empty: until the game or the window quits.
    std::optional<int> frames;
    /// Seed of the random source; empty: one drawn from the machine.
    std::optional<std::uint32_t> seed;
    std::string dataDir = "data";
    std::string saveDir;
    /// Timed touches for the input module to play back.
    std::string scriptPath;
    /// Where the JSON report goes at exit; "-" for stdout; empty for none.
    std::string reportPath;
    /// The wall clock's fixed start, as given (ISO 8601, UTC); empty: the real clock.
    std::string startTime;
    std::int64_t startTimeTicks = 0;  // the same, in 100-ns ticks from year 1
    LogLevel logLevel = LogLevel::Warning;
    /// The window's (or the headless canvas's) size in pixels at start.
    int width = 1280;
    int height = 720;
    std::string screenshotPath;
    /// Where a headless run writes its sound as a WAV file (empty: nowhere).
    std::string audioOutPath;
    /// A picture of one frame, taken after that frame's LateUpdate (frames count from 1).
    struct FrameShot {
        int frame = 0;
        std::string path;
    };
    /// Pictures of chosen frames (--screenshot-at FRAME:FILE, repeatable), in the order given.
    std::vector<FrameShot> screenshotsAt;
    /// Where a script's named pictures go (--shots PREFIX): PREFIX + name + ".png"; empty: the
    /// script's shot entries take none.
    std::string shotPrefix;
    std::string photoPath;
    /// The weapon to start with (by identifier name).
    std::string weapon;
    /// The game server's base address (--server); empty: the preferences and environment decide.
    std::string serverUrl;
    bool showHelp = false;
};

}  // namespace engine
