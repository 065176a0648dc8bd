/*
 * Turns the program's arguments into an AppOptions value or one error message. The argc/argv
 * overload of Parse wraps the arguments as string views and hands them to the span overload, which
 * finds each flag in kFlags, settles where its value comes from and lets Apply check and store it.
 * The first problem ends parsing, and the options filled so far are dropped. Whether a flag takes
 * a value is decided by the table alone, so Apply can assume that a value flag has a non-empty
 * value.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Accepts text only if all of it is one number that fits N. from_chars skips no leading spaces and
// takes no plus sign, so " 5" and "+5" both fail.
template <typename N>
std::optional<N> ParseInteger(std::string_view text) {
    N value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // For "12x" from_chars succeeds with 12 but stops at the x, so ptr != end rejects it. A number
    // too large for N is reported through ec.
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Names an option apart from its spelling, so that --help and -h can share one case in Apply.
enum class Flag {
    Headless, Frames, Seed, Data, SaveDir, Script, Report, StartTime, LogLevel, Screenshot, ScreenshotAt, Shots, Photo,
    Weapon, Server, Size, AudioOut, Help
};

// takesValue tells Parse whether to consume a value, from after '=' or from the next argument, or
// to refuse one.
struct FlagSpec {
    std::string_view name;
    Flag flag;
    bool takesValue;
};

// Names are compared whole, so shortened flags do not match. A new flag needs an entry here, a
// case in Apply and a line in Usage.
constexpr FlagSpec kFlags[] = {
    {"--headless", Flag::Headless, false}, {"--frames", Flag::Frames, true},
    {"--seed", Flag::Seed, true},          {"--data", Flag::Data, true},
    {"--save-dir", Flag::SaveDir, true},   {"--script", Flag::Script, true},
    {"--report", Flag::Report, true},      {"--start-time", Flag::StartTime, true},
    {"--log-level", Flag::LogLevel, true}, {"--screenshot", Flag::Screenshot, true},
    {"--screenshot-at", Flag::ScreenshotAt, true},
    {"--shots", Flag::Shots, true},
    {"--photo", Flag::Photo, true},        {"--weapon", Flag::Weapon, true},
    {"--server", Flag::Server, true},
    {"--size", Flag::Size, true},
    {"--audio-out", Flag::AudioOut, true},
    {"--help", Flag::Help, false},         {"-h", Flag::Help, false},
};

// Returns nullopt on success and the error text on failure. A flag given twice overwrites its
// earlier value, except --screenshot-at, which adds to a list.
std::optional<std::string> Apply(AppOptions& options, Flag flag, std::string_view name, std::string_view value) {
    auto bad = [&](std::string_view why) {
        return std::string(name) + ": " + std::string(why) + " ('" + EscapeForLog(value) + "')";
    };
    switch (flag) {
        case Flag::Headless: options.headless = true; break;
        case Flag::Help: options.showHelp = true; break;
        case Flag::Frames: {
            const auto frames = ParseInteger<int>(value);
            if (!frames || *frames < 0) return bad("expects a whole number of frames, 0 or more");
            options.frames = *frames;
            break;
        }
        case Flag::Seed: {
            // Seeds are 32-bit; negative ones wrap as the random source's int seed does.
            const auto seed = ParseInteger<std::int64_t>(value);
            // Parsing as 64 bits lets both the signed and the unsigned 32-bit range through:
            // -2147483648 up to 4294967295.
            if (!seed || *seed < std::numeric_limits<std::int32_t>::min() ||
                *seed > std::numeric_limits<std::uint32_t>::max()) {
                return bad("expects a 32-bit integer");
            }
            // The cast wraps modulo 2^32, so -1 becomes 4294967295 and both spellings give the
            // same seed.
            options.seed = static_cast<std::uint32_t>(*seed);
            break;
        }
        case Flag::Data: options.dataDir = std::string(value); break;
        case Flag::SaveDir: options.saveDir = std::string(value); break;
        case Flag::Script: options.scriptPath = std::string(value); break;
        case Flag::Report: options.reportPath = std::string(value); break;
        case Flag::StartTime: {
            const auto start = DateTime::ParseIso8601(value);
            if (!start) return bad("expects an ISO 8601 date and time such as 2026-01-01T12:00:00Z");
            // Both forms are kept: the text as typed and the ticks parsed from it.
            options.startTime = std::string(value);
            // A start time without a zone is read as UTC.
            options.startTimeTicks = start->Ticks();
            break;
        }
        case Flag::LogLevel: {
            const auto level = ParseLogLevel(value);
            if (!level) return bad("expects debug, info, warning, error or none");
            options.logLevel = *level;
            break;
        }
        case Flag::Screenshot: options.screenshotPath = std::string(value); break;
        case Flag::ScreenshotAt: {
            // Splits at the first colon, so the file name may itself contain colons: "300:a:b.png"
            // gives frame 300 and file "a:b.png".
            const std::size_t colon = value.find(':');
            const auto frame = colon == std::string_view::npos ? std::nullopt : ParseInteger<int>(value.substr(0, colon));
            // Without a colon frame is null and the test stops there, before colon is used in
            // arithmetic. For "300:" colon is 3 and the size 4, so the missing file name is
            // caught.
            if (!frame || *frame < 1 || colon + 1 >= value.size()) {
                return bad("expects FRAME:FILE with a frame number of 1 or more, e.g. 300:fight.png");
            }
            options.screenshotsAt.push_back({*frame, std::string(value.substr(colon + 1))});
            break;
        }
        case Flag::Shots:
            if (value.empty()) return bad("expects a path prefix, e.g. build/run_");
            options.shotPrefix = std::string(value);
            break;
        case Flag::Photo: options.photoPath = std::string(value); break;
        case Flag::AudioOut: options.audioOutPath = std::string(value); break;
        case Flag::Weapon: options.weapon = std::string(value); break;
        case Flag::Server: options.serverUrl = std::string(value); break;
        case Flag::Size: {
            // "1280x720" splits at index 4 into "1280" and "720". In "1280x720x2" the height text
            // is "720x2", which ParseInteger rejects.
            const std::size_t x = value.find('x');
            const auto width = x == std::string_view::npos ? std::nullopt : ParseInteger<int>(value.substr(0, x));
            const auto height = x == std::string_view::npos ? std::nullopt : ParseInteger<int>(value.substr(x + 1));
            if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192) {
                return bad("expects WIDTHxHEIGHT in pixels, 16 to 8192 each, e.g. 1280x720");
            }
            // Stored only after both numbers pass, so a bad size never leaves one of them changed.
            options.width = *width;
            options.height = *height;
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::variant<AppOptions, CommandLineError> CommandLine::Parse(std::span<const std::string_view> args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with "--" are split, at the first '=', so "--data=a=b" yields
        // the value "a=b". "-h=1" stays whole and is reported as unknown.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const FlagSpec* spec = nullptr;
        for (const FlagSpec& candidate : kFlags) {
            if (candidate.name == arg) spec = &candidate;
        }
        // Reports args[i] rather than arg, so the message shows the argument with any "=value"
        // part.
        if (spec == nullptr) return CommandLineError{"unknown argument '" + EscapeForLog(args[i]) + "'"};
        std::string_view value;
        if (spec->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Takes the next argument whatever it looks like, which lets "--seed -5" work, and
                // moves i past it so that it is not read as a flag.
                value = args[++i];
            } else {
                return CommandLineError{std::string(arg) + ": expects a value"};
            }
            // Covers both "--data=" and an empty next argument.
            if (value.empty()) return CommandLineError{std::string(arg) + ": expects a value"};
        } else if (inlineValue) {
            return CommandLineError{std::string(arg) + ": takes no value"};
        }
        if (auto error = Apply(options, spec->flag, arg, value)) return CommandLineError{*error};
    }
    return options;
}

std::variant<AppOptions, CommandLineError> CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program name. The views point into argv; Apply makes a std::string
    // of any text it stores.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(std::span<const std::string_view>(args));
}

// The text is written by hand and not built from kFlags. The defaults it quotes are plain words
// too, so a changed default must also be changed here.
std::string CommandLine::Usage() {
    return R"(Usage: brakkel [options]

  --headless            run without a window (frames follow a fixed 1/60 s clock)
  --frames N            quit after N frames
  --seed S              seed the random source (a run with the same seed repeats)
  --data DIR            game data folder (default: data)
  --save-dir DIR        folder for saves and preferences
  --script FILE         play back timed touches from a JSON script
  --report FILE|-       write a JSON report at exit (- for standard output)
  --start-time ISO8601  start the wall clock at this UTC time (e.g. 2026-01-01T12:00:00Z)
  --log-level L         debug, info, warning, error or none (default: warning)
  --screenshot FILE     save a picture of the last frame
  --screenshot-at N:FILE
                        save a picture of frame N (counted from 1); may be given several times
  --shots PREFIX        save the pictures a script's shot entries name as PREFIX<name>.png
  --photo FILE          use this picture as the camera photo
  --weapon NAME         start with this weapon
  --server URL          talk to the game server at URL (https, or http to this machine)
  --size WxH            window (or headless canvas) size in pixels (default: 1280x720)
  --audio-out FILE      write the sound of a headless run as a WAV file at exit
  --help                show this text

Exit status: 0 when the run ended normally, 1 when it failed, 2 for bad arguments.
)";
}

}  // namespace engine
