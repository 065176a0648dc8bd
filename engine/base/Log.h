#pragma once
// The engine log: four levels (debug lines for what only a developer follows), plain messages, an optional context (the name of the object
// concerned). Writes to stderr at or above the level filter; tests install a sink to assert on it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

/// Parses "debug", "info", "warning", "error" or "none"; nullopt for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view text);
std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Debug(std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    /// Lines below this level are not printed (they still reach sinks and counts).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();

    /// Lines logged since start (or the last ResetCounts), by level.
    static std::uint64_t Count(LogLevel level);
    static void ResetCounts();

    /// Adds a sink called for every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// When false, nothing is printed to stderr (sinks still run). Tests keep output quiet.
    static void SetPrintEnabled(bool enabled);
};

/// Outside text (names and values read from files, replies, preferences, the command line) made safe to
/// quote in a log line: control bytes (LF and tab too), DEL, the C1 controls U+0080..U+009F and
/// bytes that are not valid UTF-8 are shown as `\xNN`, and a backslash as `\\`, so the text can
/// neither drive the terminal nor pass for a line of its own. A text longer than MAXBYTES is cut
/// on a character boundary and ends in "...". An embedded NUL is shown, never cuts the text.
std::string EscapeForLog(std::string_view text, std::size_t maxBytes = 200);

/// Records every line logged while it lives. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// Number of lines at LEVEL whose message contains TEXT (all lines at LEVEL when TEXT is empty).
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sinkId_ = 0;
};

}  // namespace engine
