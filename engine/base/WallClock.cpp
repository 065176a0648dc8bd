/*
 * Answers what time it is from a fixed value, an installed source or the system clock, tried in
 * that order. The choice lives in one mutex-guarded state that the setters replace and UtcNow
 * reads; Now adds the conversion to local time.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    WallClock::Source source;  // empty: the system clock
    // Takes precedence over source; fixedValue matters only while this is true.
    bool fixed = false;
    DateTime fixedValue;
};

// A function-local static is built on first use, so static initialisers elsewhere can already call
// the clock.
ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime WallClock::SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Ticks of 100 ns: 1.5 s becomes 15,000,000.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime WallClock::UtcNow() {
    // Copied under the lock but called after its release, so a source that itself uses WallClock
    // does not deadlock on the non-recursive mutex.
    Source source;
    {
        std::lock_guard lock(State().mutex);
        if (State().fixed) return State().fixedValue;
        source = State().source;
    }
    if (!source) return SystemUtcNow();
    return DateTime::SpecifyKind(source(), DateTimeKind::Utc);
}

DateTime WallClock::Now() { return LocalTimeZone::ToLocal(UtcNow()); }

void WallClock::UseSystem() {
    std::lock_guard lock(State().mutex);
    State().fixed = false;
    State().source = nullptr;
}

void WallClock::SetFixed(DateTime utc) {
    std::lock_guard lock(State().mutex);
    State().fixed = true;
    State().fixedValue = DateTime::SpecifyKind(utc, DateTimeKind::Utc);
    State().source = nullptr;
}

void WallClock::Advance(TimeSpan span) {
    std::lock_guard lock(State().mutex);
    if (State().fixed) State().fixedValue = State().fixedValue + span;
}

void WallClock::StartAt(DateTime utc) {
    const auto start = std::chrono::steady_clock::now();
    const DateTime origin = DateTime::SpecifyKind(utc, DateTimeKind::Utc);
    // Captures by copy, because the source outlives this call.
    SetSource([start, origin] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(elapsed);
        return origin.AddTicks(ticks.count());
    });
}

void WallClock::SetSource(Source source) {
    std::lock_guard lock(State().mutex);
    // Must be cleared, or UtcNow would keep returning fixedValue.
    State().fixed = false;
    State().source = std::move(source);
}

}  // namespace engine
