/*
 * Wraps one signed 64-bit tick count and offers construction, component access, comparison and
 * arithmetic on it. Construction from integers, the getters and comparisons are constexpr and work
 * directly on the count. Conversions from fractional units and the arithmetic behind the operators
 * are defined in the source file, where out-of-range results are clamped.
 */
#pragma once
// A signed duration in 100-nanosecond ticks, as the save format stores it.

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer cannot silently become a duration in ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Parts need not stay below 60: (0, 90, 0) equals one hour and thirty minutes. The 64-bit
    // constants make each product 64-bit.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // With four or more arguments the first is days, whereas with three it is hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    // Only declared here because the class is still incomplete; the constexpr definitions follow
    // it.
    static const TimeSpan Zero, MinValue, MaxValue;

    /// Whole-millisecond conversions, rounding half away from zero as the game's runtime did;
    /// out-of-range and NaN inputs saturate to MinValue/MaxValue (NaN gives Zero).
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    // Takes the count exactly, with none of the millisecond rounding of the other From functions.
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Components of the duration (the sign is carried by each).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Division and remainder truncate towards zero, so minus 90 minutes gives Hours() -1 and
    // Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // The whole duration in one unit, with fraction: 90 minutes gives 1.5, where Hours() gives 1.
    // Counts beyond 2^53 ticks may be rounded by the conversion to double.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The absolute value; MinValue gives MaxValue, because Negate saturates.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    /// Sum and difference saturate at MinValue/MaxValue instead of overflowing.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    /// "[-][d.]hh:mm:ss[.fffffff]", e.g. "01:02:03", "2.00:00:05.5000000".
    std::string ToString() const;

    // Compares the tick counts; the defaulted operator also supplies ==.
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

private:
    std::int64_t ticks_ = 0;
};

// inline lets this header be included in many source files without duplicate definitions.
inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

}  // namespace engine
