#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool print = true;
    std::array<std::atomic<std::uint64_t>, 4> counts{};
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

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
    LogState& state = State();
    state.counts[static_cast<int>(level)].fetch_add(1, std::memory_order_relaxed);
    const LogLine line{level, std::string(message), std::string(context)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.print && level >= state.level) {
            if (context.empty()) {
                std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), line.message.c_str());
            } else {
                std::fprintf(stderr, "[%s] %s (%s)\n", LogLevelName(level).data(), line.message.c_str(),
                             line.context.c_str());
            }
        }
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
    const int id = State().nextSinkId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetPrintEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().print = enabled;
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int count = 0;
    for (const LogLine& line : lines_) {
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

}  // namespace engine
