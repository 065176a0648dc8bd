/*
 * Converts between calendar fields and a tick count that starts at 0001-01-01, and reads and
 * writes ISO 8601 text. TicksOf checks the fields and builds the ticks, and CivilFromDays goes
 * back from whole days to a date for the getters and AddMonths. Conversions between UTC and local
 * time rest on LocalTimeZone::UtcOffset, which prefers a process-wide fixed offset, guarded by a
 * mutex, to the system's zone.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The first index is 1 for leap years. Entry m counts the days in the first m months, so entry
// month - 1 is what precedes a month, and the difference of neighbours is a month's length.
constexpr int kCumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to the first of January of year.
std::int64_t DaysBeforeYear(int year) {
    // Counts the full years before this one, with their leap days: for 2001, 2000 * 365 + 500 - 20
    // + 5 = 730485.
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

Civil CivilFromDays(std::int64_t days) {
    // 400-year cycles of 146097 days, then 100-, 4- and 1-year pieces.
    std::int64_t n = days;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle divides to 4, as the fourth century is one day longer.
    // Without the cap, day 146096 would fall into the year 401 instead of on 31 December 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same holds for the 366th day of a leap year, the last day of its 4-year piece.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int leap = DateTime::IsLeapYear(year) ? 1 : 0;
    // n is now the zero-based day of the year. In a leap year n = 60 passes the entries 31 and 60
    // and stops at month 3, and 60 - 60 + 1 makes it 1 March.
    int month = 1;
    while (month < 12 && n >= kCumulativeDays[leap][month]) ++month;
    const int day = static_cast<int>(n - kCumulativeDays[leap][month - 1]) + 1;
    return {year, month, day, static_cast<int>(n) + 1};
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The year and month are checked before the day, whose limit depends on both. Second 60 is
    // refused, so leap seconds cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const int leap = DateTime::IsLeapYear(year) ? 1 : 0;
    const std::int64_t days = DaysBeforeYear(year) + kCumulativeDays[leap][month - 1] + (day - 1);
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct ZoneState {
    std::mutex mutex;
    std::optional<TimeSpan> fixed;
};

// Creates the state on first use, so it is ready even for callers that run during static
// initialisation.
ZoneState& Zone() {
    static ZoneState state;
    return state;
}

// Reads exactly `digits` decimal digits at text[pos].
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    // On failure neither pos nor out changes. Signs and spaces are refused, as each character has
    // to be a digit.
    if (pos + digits > text.size()) return false;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    pos += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
    // Bad fields are logged and leave ticks_ at its initial value, with kind_ already set.
    // TryCreate reports the same failure to the caller instead.
    if (!ticks) {
        Log::Error("invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                   " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" + std::to_string(second));
        return;
    }
    ticks_ = *ticks;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks, kind);
}

std::optional<DateTime> DateTime::FromRaw(std::uint64_t raw) {
    // The top two bits hold the kind and the lower 62 the ticks. Kind value 3 and ticks beyond
    // MaxTicks are refused.
    const auto kind = static_cast<unsigned>(raw >> 62u);
    const auto ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
    if (kind > 2 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, static_cast<DateTimeKind>(kind));
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).dayOfYear; }

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    // Returns 0 for a year or month out of range, which also keeps the table index valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const int leap = IsLeapYear(year) ? 1 : 0;
    return kCumulativeDays[leap][month] - kCumulativeDays[leap][month - 1];
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t sum = 0;
    // Catches overflow of the 64-bit sum and picks the end of the range that the span was heading
    // for.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &sum)) sum = span.Ticks() > 0 ? MaxTicks : 0;
    return DateTime(sum, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil civil = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Numbers months consecutively so that a change of year needs no special case: January 2024
    // plus 1 is 24289, which splits into year 2024 and remainder 1, February.
    const std::int64_t monthIndex = static_cast<std::int64_t>(civil.year) * 12 + (civil.month - 1) + months;
    const std::int64_t year = monthIndex / 12;
    // Year 1 starts at index 12, so anything lower lies before the first date and becomes tick 0.
    if (monthIndex < 12) return DateTime(0, kind_);
    if (year > 9999) return DateTime(MaxTicks, kind_);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // The day is cut to the length of the new month: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, not the 31st.
    const int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
    // The optional always holds a value here, since year, month and day were brought into range
    // above.
    const auto dateTicks = TicksOf(static_cast<int>(year), month, day, 0, 0, 0, 0);
    return DateTime(*dateTicks + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    // Only Utc is returned as it is, so an Unspecified time is treated as local.
    if (kind_ == DateTimeKind::Utc) return *this;
    return LocalTimeZone::ToUtc(*this);
}

DateTime DateTime::ToLocalTime() const {
    // Here an Unspecified time is treated as UTC, the reverse of ToUniversalTime.
    if (kind_ == DateTimeKind::Local) return *this;
    return LocalTimeZone::ToLocal(*this);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
        return std::nullopt;
    }
    // A date alone is accepted and means midnight. Once more text follows, hours and minutes are
    // required, while seconds and fraction stay optional.
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, second)) return std::nullopt;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                // The first digit is worth a tenth of a second and each next one a tenth of that:
                // .25 adds 2000000 + 500000 ticks. After seven digits scale is 0.
                std::int64_t scale = TimeSpan::TicksPerSecond / 10;
                std::size_t digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    fractionTicks += (text[pos] - '0') * scale;  // digits past the seventh are dropped
                    scale /= 10;
                    ++pos;
                    ++digits;
                }
                // A separator with no digits after it is an error.
                if (digits == 0) return std::nullopt;
            }
        }
    }
    const auto ticks = TicksOf(year, month, day, hour, minute, second, 0);
    if (!ticks) return std::nullopt;
    std::int64_t value = *ticks + fractionTicks;
    // Text without a zone stays Unspecified and is not shifted.
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size()) {
        const char zone = text[pos++];
        if (zone == 'Z' || zone == 'z') {
            kind = DateTimeKind::Utc;
        } else if (zone == '+' || zone == '-') {
            int offsetHours = 0, offsetMinutes = 0;
            if (!ReadDigits(text, pos, 2, offsetHours)) return std::nullopt;
            // The colon is optional, so +0200 reads the same as +02:00.
            if (pos < text.size() && text[pos] == ':') ++pos;
            if (!ReadDigits(text, pos, 2, offsetMinutes)) return std::nullopt;
            if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
            const std::int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
            // The text gives local time, so a positive offset is subtracted to reach UTC:
            // 12:00+02:00 becomes 10:00. The offset itself is not kept.
            value += zone == '+' ? -offset : offset;
            kind = DateTimeKind::Utc;
        } else {
            return std::nullopt;
        }
        // Anything left after the zone makes the whole text invalid.
        if (pos != text.size()) return std::nullopt;
    }
    // Tested after the shift, because an offset can push a valid date over either end:
    // 0001-01-01T00:00+01:00 would be negative.
    if (value < 0 || value > MaxTicks) return std::nullopt;
    return DateTime(value, kind);
}

std::string DateTime::ToIso8601() const {
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                               Minute(), Second());
    std::string text(buffer, static_cast<std::size_t>(length));
    const auto fraction = static_cast<unsigned>(ticks_ % TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        // Padded to seven digits so that leading zeros survive: 2500 ticks print as .0002500. A
        // whole second prints no fraction.
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // UtcOffset expects a UTC time, so the local value is converted first.
        const TimeSpan offset = LocalTimeZone::UtcOffset(LocalTimeZone::ToUtc(*this));
        const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
        // The sign is split off so that neither part prints its own: -210 minutes gives 3 and 30,
        // written as -03:30.
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                               static_cast<int>(magnitude / 60), static_cast<int>(magnitude % 60));
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text;
}

TimeSpan LocalTimeZone::UtcOffset(DateTime utc) {
    {
        // The lock covers only the read of the fixed offset and is released before the system's
        // zone is asked.
        std::lock_guard lock(Zone().mutex);
        if (Zone().fixed) return *Zone().fixed;
    }
    const std::int64_t unixSeconds = (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const auto when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library cannot convert is given offset zero.
    if (localtime_r(&when, &local) == nullptr) return TimeSpan::Zero;
    // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving time at that
    // instant.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

DateTime LocalTimeZone::ToLocal(DateTime utc) {
    // Adding the offset is the reverse of the subtraction in ToUtc.
    return DateTime(utc.Ticks() + UtcOffset(utc).Ticks(), DateTimeKind::Local);
}

DateTime LocalTimeZone::ToUtc(DateTime local) {
    // The offset is a function of the UTC instant; guess with the offset at local-as-UTC, then
    // correct once (exact except inside a daylight-saving jump).
    const DateTime guess(local.Ticks() - UtcOffset(DateTime(local.Ticks(), DateTimeKind::Utc)).Ticks(),
                         DateTimeKind::Utc);
    // The second lookup matters near a clock change, where the offset at the guess can differ from
    // the first one.
    return DateTime(local.Ticks() - UtcOffset(guess).Ticks(), DateTimeKind::Utc);
}

// Applies to the whole process and to later conversions; an empty optional returns to the system's
// zone.
void LocalTimeZone::SetFixedOffset(std::optional<TimeSpan> offset) {
    std::lock_guard lock(Zone().mutex);
    Zone().fixed = offset;
}

}  // namespace engine
