/*
 * Each log line passes through Log::Write, which escapes its message and context and then takes
 * one of two paths. If the calling thread has a live LogDeferral, the line goes onto that object's
 * list and nothing else happens until Emit sends it through Write again. Otherwise the line is
 * counted, printed to stderr if the filter lets it through, and handed to the sinks, which is how
 * LogCapture sees it. Settings, counts and sinks are shared by all threads through State(), while
 * the deferral pointer belongs to one thread.
 */
#include "engine/base/Log.h"

#include "engine/base/LogDeferral.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// The mutex guards the level, the print flag, the sinks and the next id. The counts are atomics
// used without it. They have slots for Debug to Error only, so LogLevel::None (4) must never be
// used as an index.
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool print = true;
    std::array<std::atomic<std::uint64_t>, 4> counts{};
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
};

/// The held lines of this thread's LogDeferral, if any.
thread_local std::vector<LogLine>* deferredLines = nullptr;

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

/// Length of the valid UTF-8 sequence starting TEXT[AT], or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // Bounds for the second byte, narrowed below for some leads. For example E0 80 80 fails
    // because 0x80 is under 0xA0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;       // overlong
        if (lead == 0xED) high = 0x9F;      // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;       // overlong
        if (lead == 0xF4) high = 0x8F;      // past U+10FFFF
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF can start no sequence.
        return 0;
    }
    if (at + length > text.size()) return 0;
    const unsigned char second = byte(at + 1);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

/// The one escaping walk. KEEPNEWLINES and the plain backslash are for whole log lines, whose own
/// text may run over several lines; quoted outside text gets neither.
std::string Escape(std::string_view text, std::size_t maxBytes, bool wholeLine) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        // An invalid byte is consumed alone, so the walk picks up again at the very next byte.
        const std::size_t taken = length == 0 ? 1 : length;
        // The limit counts input bytes, not output. With maxBytes 4, three ASCII letters and a
        // two-byte character give the letters and "...", since 3 + 2 > 4. The output may be longer
        // than the limit, as an escaped byte takes four characters.
        if (at + taken > maxBytes) {
            out += "...";
            break;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            AppendHex(out, lead);
        } else if (length == 1) {
            if (lead == '\n' && wholeLine) {
                out += '\n';
            } else if (lead < 0x20 || lead == 0x7F) {
                AppendHex(out, lead);
            } else if (lead == '\\' && !wholeLine) {
                // Doubling keeps a backslash in the text distinct from one that starts an escape.
                // Whole lines skip this, so text already escaped passes through unchanged,
                // including when a deferred line is written a second time.
                out += "\\\\";
            } else {
                out += static_cast<char>(lead);
            }
        } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            // C1 controls: some terminals read U+009B as a control sequence introducer.
            AppendHex(out, lead);
            AppendHex(out, static_cast<unsigned char>(text[at + 1]));
        } else {
            out.append(text.substr(at, length));
        }
        at += taken;
    }
    return out;
}

// A cheap test that lets plain ASCII lines skip the full walk. It also returns true for valid
// UTF-8 such as an accented letter, which Escape then leaves as it is.
bool NeedsEscape(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte >= 0x7F) return true;
    }
    return false;
}

/// Whole lines are checked once more as they are logged, so a text nobody quoted still cannot
/// reach the terminal raw.
std::string SafeLine(std::string_view text) {
    if (!NeedsEscape(text)) return std::string(text);
    return Escape(text, std::string_view::npos, true);
}

}  // namespace

std::string EscapeForLog(std::string_view text, std::size_t maxBytes) { return Escape(text, maxBytes, false); }

// The match is exact and case-sensitive, so "Debug" gives nullopt.
std::optional<LogLevel> ParseLogLevel(std::string_view text) {
    if (text == "debug") return LogLevel::Debug;
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    if (text == "none") return LogLevel::None;
    return std::nullopt;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: return "none";
    }
    return "none";
}

void Log::Debug(std::string_view message, std::string_view context) { Write(LogLevel::Debug, message, context); }
void Log::Info(std::string_view message, std::string_view context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, std::string_view context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, std::string_view context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    if (level == LogLevel::None) return;
    // Checked before counting, so a deferred line is counted once, when it is emitted.
    if (deferredLines != nullptr) {
        deferredLines->push_back({level, SafeLine(message), SafeLine(context)});
        return;
    }
    LogState& state = State();
    state.counts[static_cast<int>(level)].fetch_add(1, std::memory_order_relaxed);
    // Escaping is done before the lock is taken, to keep the locked part short.
    const LogLine line{level, SafeLine(message), SafeLine(context)};
    std::vector<Sink> sinks;
    {
        // The mutex is not recursive, so nothing in this block may log or call the setters.
        std::lock_guard lock(state.mutex);
        // A filter of None is above Error, so it stops all printing while sinks and counts go on.
        if (state.print && level >= state.level) {
            std::string text = "[" + std::string(LogLevelName(level)) + "] " + line.message;
            if (!line.context.empty()) text += " (" + line.context + ")";
            text += '\n';
            std::fwrite(text.data(), 1, text.size(), stderr);
        }
        // The list is copied, so a sink added by a running sink first sees the next line.
        sinks.reserve(state.sinks.size());
        for (const auto& entry : state.sinks) sinks.push_back(entry.second);
    }
    // Sinks run outside the lock so a sink may log or remove itself.
    for (const Sink& sink : sinks) sink(line);
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::GetLevel() {
    std::lock_guard lock(State().mutex);
    return State().level;
}

std::uint64_t Log::Count(LogLevel level) {
    if (level == LogLevel::None) return 0;
    return State().counts[static_cast<int>(level)].load(std::memory_order_relaxed);
}

void Log::ResetCounts() {
    for (auto& count : State().counts) count.store(0, std::memory_order_relaxed);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids start at 1 and go up, so LogCapture's initial 0 matches no sink.
    const int id = State().nextSinkId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // An unknown id removes nothing.
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetPrintEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().print = enabled;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // removes the sink.
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int count = 0;
    for (const LogLine& line : lines_) {
        // Only the message is searched, not the context.
        if (line.level == level && (text.empty() || line.message.find(text) != std::string::npos)) ++count;
    }
    return count;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogLine& line : lines_) {
        if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Deferrals on one thread nest: the newest takes the lines and its destructor brings back the one
// before. They must therefore end in reverse order, on the thread that made them.
LogDeferral::LogDeferral() : previous_(deferredLines) { deferredLines = &lines_; }

LogDeferral::~LogDeferral() { deferredLines = previous_; }

// The thread's pointer still refers to this same vector, now empty, so holding continues. Lines
// never taken are lost with the object.
std::vector<LogLine> LogDeferral::Take() { return std::exchange(lines_, {}); }

// If the calling thread has a deferral of its own, the lines are held again there.
void LogDeferral::Emit(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines) Log::Write(line.level, line.message, line.context);
}

}  // namespace engine
