#pragma once
// A calendar instant in 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian), with a
// kind telling whether it is UTC, local or unspecified. The save format stores the raw 64-bit
// word: ticks in the low 62 bits, the kind in the top two.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    /// Ticks of 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// ticks clamped to [0, MaxTicks].
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    /// A calendar date and time; an invalid date (month 13, 30 February, ...) gives MinValue and
    /// logs an error. Use TryCreate to tell.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;

    /// The raw stored word (kind << 62 | ticks) and back. A word with ticks beyond MaxTicks or
    /// kind 3 gives nullopt.
    std::uint64_t ToRaw() const { return (static_cast<std::uint64_t>(kind_) << 62u) | static_cast<std::uint64_t>(ticks_); }
    static std::optional<DateTime> FromRaw(std::uint64_t raw);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    /// 1..366.
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    static bool IsLeapYear(int year);
    /// 28..31; 0 for an invalid month or year.
    static int DaysInMonth(int year, int month);

    /// Arithmetic keeps the kind and clamps to [MinValue, MaxValue] (the original runtime threw).
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    /// Calendar months and years; the day is clamped to the target month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    /// Conversions through LocalTimeZone. A Utc value is unchanged by ToUniversalTime and a Local
    /// one by ToLocalTime; an Unspecified value is taken as the other kind, as the runtime did.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// ISO 8601: "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fffffff]]" optionally followed by "Z" or
    /// "+HH:MM"/"-HH:MM" (a space may replace the T). With a zone the result is the Utc instant;
    /// without one it is Unspecified. nullopt for anything malformed or out of range.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS[.fffffff]" plus "Z" for Utc or the local offset for Local.
    std::string ToIso8601() const;

    /// Comparisons look at ticks only, not at the kind.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
    friend DateTime operator+(const DateTime& a, TimeSpan span) { return a.Add(span); }
    friend DateTime operator-(const DateTime& a, TimeSpan span) { return a.Add(-span); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return a.Subtract(b); }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// The one place that knows the machine's time zone. Tests and headless runs can pin the offset.
class LocalTimeZone {
public:
    /// Offset of local time from UTC at the given UTC instant (from the C library's zone rules,
    /// or the pinned offset).
    static TimeSpan UtcOffset(DateTime utc);
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    /// Pins the offset (nullopt returns to the machine's zone).
    static void SetFixedOffset(std::optional<TimeSpan> offset);
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

}  // namespace engine
