/*
 * Converts fractional units to ticks, does saturating arithmetic on them and writes them as text.
 * The From functions scale their input to milliseconds and share one rounding helper, so their
 * results are whole milliseconds. Add, Subtract and Negate clamp at the ends of the 64-bit range,
 * and the operators in the header rely on that.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

TimeSpan FromMillisecondsRounded(double milliseconds) {
    if (std::isnan(milliseconds)) return TimeSpan::Zero;
    // The cast below truncates towards zero, so adding half with the value's sign rounds half away
    // from zero: 1.5 becomes 2 and -1.5 becomes -2.
    const double rounded = milliseconds + (milliseconds >= 0.0 ? 0.5 : -0.5);
    const double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Range checks must come before the cast, since converting an out-of-range double to an
    // integer is undefined.
    if (rounded >= limit) return TimeSpan::MaxValue;
    if (rounded <= -limit) return TimeSpan::MinValue;
    return TimeSpan(static_cast<std::int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromMillisecondsRounded(days * 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromMillisecondsRounded(hours * 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromMillisecondsRounded(minutes * 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromMillisecondsRounded(seconds * 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromMillisecondsRounded(milliseconds); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

// INT64_MIN has no positive counterpart, so negating it would overflow.
TimeSpan TimeSpan::Negate() const { return ticks_ == INT64_MIN ? MaxValue : TimeSpan(-ticks_); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of other tells which
    // end was passed.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return other.ticks_ > 0 ? MaxValue : MinValue;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t difference = 0;
    // Subtracting a negative value can only overflow upwards, so the test is the reverse of the
    // one in Add.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return other.ticks_ < 0 ? MaxValue : MinValue;
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Work on the magnitude without overflowing at MinValue.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1u : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t day = static_cast<std::uint64_t>(TicksPerDay);
    const unsigned long long days = magnitude / day;
    const std::uint64_t rest = magnitude % day;
    const unsigned hours = static_cast<unsigned>(rest / static_cast<std::uint64_t>(TicksPerHour));
    const unsigned minutes = static_cast<unsigned>(rest / static_cast<std::uint64_t>(TicksPerMinute) % 60u);
    const unsigned seconds = static_cast<unsigned>(rest / static_cast<std::uint64_t>(TicksPerSecond) % 60u);
    // A second holds 10^7 ticks, so the remainder fits seven digits: half a second is 5000000,
    // printed as ".5000000".
    const unsigned fraction = static_cast<unsigned>(rest % static_cast<std::uint64_t>(TicksPerSecond));
    char buffer[64];
    int length = 0;
    if (days > 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%llu.%02u:%02u:%02u", negative ? "-" : "", days, hours,
                               minutes, seconds);
    } else {
        length = std::snprintf(buffer, sizeof buffer, "%s%02u:%02u:%02u", negative ? "-" : "", hours, minutes, seconds);
    }
    std::string text(buffer, static_cast<std::size_t>(length));
    if (fraction != 0) {
        // The buffer can be reused because text already holds its own copy of the first part.
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    return text;
}

}  // namespace engine
