#pragma once
// The calendar clock the game reads for "now" (daily rewards, timers that run while closed,
// save stamps). Injectable so that a headless run with a start time is repeatable.

#include <functional>

#include "engine/base/DateTime.h"

namespace engine {

class WallClock {
public:
    using Source = std::function<DateTime()>;

    /// Current instant as Utc, from the installed source (the system clock by default).
    static DateTime UtcNow();
    /// UtcNow converted through LocalTimeZone, kind Local.
    static DateTime Now();
    /// Local midnight of Now().
    static DateTime Today() { return Now().Date(); }

    /// Back to the system clock.
    static void UseSystem();
    /// Time stands still at `utc` until Advance or another mode.
    static void SetFixed(DateTime utc);
    /// Moves a fixed clock forward (or back); no effect in other modes.
    static void Advance(TimeSpan span);
    /// Starts at `utc` now and runs on with the system's steady clock (a live run with a start time).
    static void StartAt(DateTime utc);
    /// Any source, e.g. start + the frame clock's unscaled time for headless runs. The source's
    /// result is read as Utc whatever its kind.
    static void SetSource(Source source);
    /// The system clock, whatever the installed source.
    static DateTime SystemUtcNow();
};

}  // namespace engine
