/*
 * Pins down calendar arithmetic, raw and text forms, zone conversion and the wall clock against
 * results worked out beforehand. A value is a count of ticks since the start of year 1 plus a kind
 * (UTC, local or unspecified); equality looks at the ticks alone, so the kind is checked
 * separately wherever it matters. The zone offset, the clock source and log printing are static
 * settings that outlive a test, so each test that changes one sets it again before it ends.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

using namespace engine;

TEST(DateTime, TicksFromYearOne) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue.Year(), 1);
    EXPECT_EQ(DateTime::MinValue.Month(), 1);
    EXPECT_EQ(DateTime::MinValue.Day(), 1);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The constructor stops at milliseconds. A millisecond holds 10000 ticks, so the last
    // representable tick lies 9999 past 23:59:59.999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    // Rows sit on leap rules: 2000 is a leap year, so 29 February is day 31 + 29 = 60; 1900 is
    // not, so day 60 is already 1 March; 31 December 2024 is day 366.
    const struct {
        int y, m, d;
        DayOfWeek weekday;
        int dayOfYear;
    } dates[] = {{2026, 12, 26, DayOfWeek::Saturday, 360}, {2000, 2, 29, DayOfWeek::Tuesday, 60},
                 {1, 1, 1, DayOfWeek::Monday, 1},          {2024, 12, 31, DayOfWeek::Tuesday, 366},
                 {1900, 3, 1, DayOfWeek::Thursday, 60}};
    for (const auto& c : dates) {
        const DateTime date(c.y, c.m, c.d, 13, 14, 15, 16);
        EXPECT_EQ(date.Year(), c.y);
        EXPECT_EQ(date.Month(), c.m);
        EXPECT_EQ(date.Day(), c.d);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 14);
        EXPECT_EQ(date.Second(), 15);
        EXPECT_EQ(date.Millisecond(), 16);
        EXPECT_EQ(date.DayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    }
}

// Two ways to refuse a date: TryCreate returns an empty optional, while the constructor falls back
// to tick 0 and logs an error. The count of exactly 1 also shows that the five TryCreate calls did
// not log that error.
TEST(DateTime, InvalidDatesAreRefused) {
    Log::SetPrintEnabled(false);
    LogCapture capture;
    EXPECT_FALSE(DateTime::TryCreate(2001, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2026, 13, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2026, 1, 1, 24).has_value());
    EXPECT_EQ(DateTime(2026, 4, 31).Ticks(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "invalid date"), 1);
    Log::SetPrintEnabled(true);
}

// The raw word keeps the kind in its top two bits and the ticks in the 62 below, so shifting by 62
// gives the kind and masking those bits off gives the ticks back.
TEST(DateTime, KindBitsInTheRawWord) {
    const DateTime base(2026, 12, 26, 10, 0, 0);
    const struct {
        DateTimeKind kind;
        std::uint64_t bits;
    } kinds[] = {{DateTimeKind::Unspecified, 0}, {DateTimeKind::Utc, 1}, {DateTimeKind::Local, 2}};
    for (const auto& c : kinds) {
        const DateTime value = DateTime::SpecifyKind(base, c.kind);
        EXPECT_EQ(value.ToRaw() >> 62u, c.bits);
        EXPECT_EQ(static_cast<std::int64_t>(value.ToRaw() & ~(3ull << 62u)), base.Ticks());
        const auto back = DateTime::FromRaw(value.ToRaw());
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Kind(), c.kind);
        EXPECT_EQ(back->Ticks(), base.Ticks());
    }
    // Kind bits 3 are refused even with zero ticks.
    EXPECT_FALSE(DateTime::FromRaw(3ull << 62u).has_value());
    // One past MaxTicks still fits in 62 bits and leaves the kind at 0, so only a range check on
    // the ticks can refuse it.
    EXPECT_FALSE(DateTime::FromRaw(static_cast<std::uint64_t>(DateTime::MaxTicks) + 1).has_value());
    // Comparisons look at ticks only.
    EXPECT_EQ(DateTime::SpecifyKind(base, DateTimeKind::Utc), DateTime::SpecifyKind(base, DateTimeKind::Local));
}

TEST(DateTime, ArithmeticKeepsKindAndClamps) {
    const DateTime start(2024, 1, 31, 22, 0, 0, 0, DateTimeKind::Utc);
    // 22:00 on 31 January plus 3 hours is 01:00 on 1 February, which carries over both day and
    // month.
    const DateTime later = start.AddHours(3);
    EXPECT_EQ(later.Day(), 1);
    EXPECT_EQ(later.Month(), 2);
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ((later - start).TotalHours(), 3.0);
    EXPECT_EQ(start.AddMonths(1).Day(), 29);  // leap February
    // Thirteen months on is February 2025, so day 31 is cut to 28; it does not spill into March.
    EXPECT_EQ(start.AddMonths(13).Day(), 28);
    EXPECT_EQ(start.AddYears(-1).Year(), 2023);
    EXPECT_LT(start, later);
    // Results outside the range stop at its ends, tick 0 or MaxTicks, and do not wrap.
    EXPECT_EQ(DateTime::MinValue.AddDays(-1).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.AddDays(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue.AddMonths(-1).Ticks(), 0);
    EXPECT_EQ(start.Date().Hour(), 0);

    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 3 * TimeSpan::TicksPerMillisecond);  // half away from zero
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).Ticks(), -3 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
    EXPECT_EQ(TimeSpan(2, 0, 0, 5, 500).ToString(), "2.00:00:05.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1).ToString(), "-00:00:01");
    // All parts of a negative span carry the sign, so the hours of -(1 day 2:03:04) read -2, not
    // 22.
    EXPECT_EQ(TimeSpan(-1, -2, -3, -4).Hours(), -2);
}

TEST(DateTime, Iso8601ParseAndFormat) {
    const auto utc = DateTime::ParseIso8601("2026-12-26T10:00:00Z");
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*utc, DateTime(2026, 12, 26, 10, 0, 0));
    // The offset is taken off to reach UTC: 12:30 - 2:30 = 10:00. The next line adds 5 hours to
    // 05:00, and also has a space for the T, no seconds and no colon in the offset.
    EXPECT_EQ(*DateTime::ParseIso8601("2026-12-26T12:30:00+02:30"), DateTime(2026, 12, 26, 10, 0, 0));
    EXPECT_EQ(*DateTime::ParseIso8601("2026-12-26 05:00-0500"), DateTime(2026, 12, 26, 10, 0, 0));
    const auto plain = DateTime::ParseIso8601("2026-12-26");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain->Hour(), 0);
    const auto fraction = DateTime::ParseIso8601("2026-12-26T10:00:00.1234567Z");
    ASSERT_TRUE(fraction.has_value());
    // Seven decimals are one digit per tick, so .1234567 is 1234567 ticks and formatting loses
    // nothing.
    EXPECT_EQ(fraction->Ticks() % TimeSpan::TicksPerSecond, 1234567);
    EXPECT_EQ(fraction->ToIso8601(), "2026-12-26T10:00:00.1234567Z");
    EXPECT_EQ(utc->ToIso8601(), "2026-12-26T10:00:00Z");
    EXPECT_EQ(plain->ToIso8601(), "2026-12-26T00:00:00");
    // Each string breaks one rule. The year 1 entry is a valid date and time, but taking off its
    // +01:00 would land an hour before the first tick.
    for (const char* bad : {"", "abc", "2026-13-01", "2026-02-30T00:00:00Z", "2026-12-26T10:00:00Zjunk",
                            "2026-12-26T25:00", "2026-12-26T10:00:00.", "0001-01-01T00:00:00+01:00", "26-12-26",
                            "2026-12-26T10:00:00+15:00"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad).has_value()) << bad;
    }
}

TEST(DateTime, LocalConversionsGoThroughOneZone) {
    // A fixed offset makes the expected hours independent of the machine's own zone; the nullopt
    // at the end drops it again.
    LocalTimeZone::SetFixedOffset(TimeSpan(2, 0, 0));
    const DateTime utc(2026, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.ToIso8601(), "2026-06-01T12:00:00+02:00");
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime().Hour(), 10);  // already Utc: unchanged
    // Unspecified is taken as local by ToUniversalTime and as UTC by ToLocalTime.
    const DateTime unspecified(2026, 6, 1, 10, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 8);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 12);
    LocalTimeZone::SetFixedOffset(std::nullopt);
}

TEST(WallClock, FixedSourcedAndSystem) {
    const DateTime start(2026, 12, 26, 10, 0, 0, 0, DateTimeKind::Utc);
    WallClock::SetFixed(start);
    EXPECT_EQ(WallClock::UtcNow(), start);
    EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
    WallClock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(WallClock::UtcNow(), start.AddSeconds(90));
    LocalTimeZone::SetFixedOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(WallClock::Now().Hour(), 5);
    LocalTimeZone::SetFixedOffset(std::nullopt);

    int frames = 0;
    // The source is called on each read, so changing frames afterwards moves the clock: 120 / 60 =
    // 2 seconds. It holds a reference to a local variable and must be replaced before the test
    // returns, which StartAt below does.
    WallClock::SetSource([&frames, start] { return start.AddSeconds(frames / 60.0); });
    frames = 120;
    EXPECT_EQ(WallClock::UtcNow(), start.AddSeconds(2));
    WallClock::Advance(TimeSpan::FromSeconds(100));  // only moves a fixed clock
    EXPECT_EQ(WallClock::UtcNow(), start.AddSeconds(2));

    WallClock::StartAt(start);
    // StartAt leaves the clock running, so the reading can only be bounded; 60 seconds leaves room
    // for a slow machine.
    EXPECT_GE(WallClock::UtcNow(), start);
    EXPECT_LT(WallClock::UtcNow(), start.AddSeconds(60));

    WallClock::UseSystem();
    EXPECT_GT(WallClock::UtcNow().Year(), 2020);
}
