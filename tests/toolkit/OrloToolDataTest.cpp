/*
 * Checks the static OrloTool helpers that work on plain data: table text, weighted choice,
 * countdown and version text, enum lookup, distances and small string functions. Helpers that
 * belong together are tested as a chain, SplitTableRows feeding ParseRow and GetIncrementalArray
 * feeding GetRandomIndexFromIncrementalArray. The one state that carries over between tests is the
 * engine's random generator, so each test that depends on it sets the seed first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/state/BossID.h"
#include "game/toolkit/OrloTool.h"

namespace {

using game::OrloTool;

TEST(TableRows, CrlfAndLfFilesGiveTheSameRows) {
    const std::string lf = "id,a\n1,\"x,y\"\n2,last\n";
    const std::string crlf = "id,a\r\n1,\"x,y\"\r\n2,last\r\n";
    const auto lfRows = OrloTool::SplitTableRows(lf);
    EXPECT_EQ(lfRows, OrloTool::SplitTableRows(crlf));
    // Three lines give four rows, because the text after the final line break counts as a row of
    // its own, here an empty one.
    ASSERT_EQ(lfRows.size(), 4u);
    // The quoted last field of a CRLF row survives because the reader strips the CR first.
    const OrloTool::Row row = OrloTool::ParseRow(OrloTool::SplitTableRows(crlf)[1]);
    ASSERT_TRUE(row[1]);
    // The comma inside the quotes belongs to the field, so the row has x,y as one cell without its
    // quotes.
    EXPECT_EQ(*row[1], "x,y");
    // Only one CR goes: a CR inside a row, or a second one, is data.
    EXPECT_EQ(OrloTool::SplitTableRows("a\r\r\nb\rc")[0], "a\r");
    EXPECT_EQ(OrloTool::SplitTableRows("a\r\r\nb\rc")[1], "b\rc");
}

TEST(TableRows, ParseRowItselfKeepsTheCarriageReturn) {
    const OrloTool::Row row = OrloTool::ParseRow("1,plain\r");
    ASSERT_TRUE(row[1]);
    EXPECT_EQ(*row[1], "plain\r");
    // With a carriage return after the closing quote the field does not parse and the cell has no
    // value, where an unquoted one merely keeps the extra character. Rows therefore have to pass
    // through SplitTableRows first.
    EXPECT_FALSE(OrloTool::ParseRow("1,\"quoted\"\r")[1]);
}

TEST(WeightedChoice, RunningSumsAccumulateInOrder) {
    const std::vector<float> weights{0, 5, 0, 5};
    // The sums run 0, 0+5, 5+0, 5+5. A weight of zero repeats the sum before it, which leaves its
    // index an interval of no width.
    EXPECT_EQ(OrloTool::GetIncrementalArray(weights), (std::vector<float>{0, 5, 5, 10}));
    EXPECT_TRUE(OrloTool::GetIncrementalArray({}).empty());
}

TEST(WeightedChoice, DegenerateArraysGiveZeroWithoutDrawing) {
    engine::Random::InitState(7);
    // Comparing the generator's state before and after proves that no number was consumed, so a
    // trivial choice does not shift the random sequence of later callers.
    const engine::Random::State before = engine::Random::GetState();
    const std::vector<float> one{3.0f};
    EXPECT_EQ(OrloTool::GetRandomIndexFromIncrementalArray({}), 0);
    EXPECT_EQ(OrloTool::GetRandomIndexFromIncrementalArray(one), 0);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST(WeightedChoice, DrawsFollowTheWeightsAndNeverPickZeroWeight) {
    engine::Random::InitState(1234);
    const std::vector<float> sums = OrloTool::GetIncrementalArray(std::vector<float>{0, 5, 0, 5});
    std::vector<int> counts(4, 0);
    // The sums are 0, 5, 5, 10 and the first one above the draw wins: a draw of 3 gives index 1, a
    // draw of 7 gives index 3. Index 2 cannot win, as any draw below its 5 has already stopped at
    // index 1. The call to at() throws if an index falls outside the four.
    for (int i = 0; i < 4000; ++i) ++counts.at(OrloTool::GetRandomIndexFromIncrementalArray(sums));
    EXPECT_EQ(counts[2], 0);
    // Equal weights should give about 2000 each; the standard deviation is near 32, so 1700 leaves
    // ample room.
    EXPECT_GT(counts[1], 1700);
    EXPECT_GT(counts[3], 1700);
    // Index 0 (weight 0) only comes from the draw landing exactly on the total.
    EXPECT_LT(counts[0], 10);
}

TEST(WeightedChoice, ADrawOnTheTotalFallsBackToIndexZero) {
    // All weight on the last entry and a zero-width range: r is always the total, so no sum is
    // above it and the fallback answers.
    const std::vector<float> sums{0.0f, 0.0f};
    engine::Random::InitState(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(OrloTool::GetRandomIndexFromIncrementalArray(sums), 0);
}

TEST(CountdownText, ComponentsArePaddedAndDaysNamed) {
    using engine::TimeSpan;
    // Ticks go in and text comes out. Hours are what remains after whole days, and the day prefix
    // appears from one day upwards. Ticks beyond the last whole second are cut off, not rounded,
    // so the longest time below a day still reads 23:59:59. A negative span gives dashes instead
    // of digits.
    struct Case {
        std::int64_t ticks;
        std::string text;
    };
    const std::vector<Case> cases{
        {TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute + 4 * TimeSpan::TicksPerSecond,
         "1d 02:03:04"},
        {3 * TimeSpan::TicksPerDay, "3d 00:00:00"},
        {0, "00:00:00"},
        {23 * TimeSpan::TicksPerHour + 59 * TimeSpan::TicksPerMinute + 59 * TimeSpan::TicksPerSecond + 9'999'999,
         "23:59:59"},
        {-1, "--:--:--"},
    };
    for (const Case& c : cases) EXPECT_EQ(OrloTool::GetTimeSpanInString(c.ticks), c.text) << c.ticks;
}

TEST(VersionText, KeepsTheFirstTwoParts) {
    engine::LogCapture capture;
    EXPECT_EQ(OrloTool::ConvertVersionTo2Digits("1.2.3"), "1.2");
    EXPECT_EQ(OrloTool::ConvertVersionTo2Digits("7"), "7");
    // The parts are handled as text, not as a number, so 2.10 keeps its final zero. Input with
    // fewer than two parts comes back unchanged, the empty string included.
    EXPECT_EQ(OrloTool::ConvertVersionTo2Digits("2.10"), "2.10");
    EXPECT_EQ(OrloTool::ConvertVersionTo2Digits(""), "");
}

TEST(Enums, LookupIsExactAndCaseSensitive) {
    const auto first = engine::EnumMembers<game::BossID>()[0];
    EXPECT_EQ(OrloTool::GetEnum<game::BossID>(first.name), first.value);
    std::string lower(first.name);
    // Flipping this bit switches the case of an ASCII letter, so the name differs from a real
    // member in nothing but the case of its first letter.
    lower[0] = static_cast<char>(lower[0] ^ 0x20);
    EXPECT_FALSE(OrloTool::GetEnum<game::BossID>(lower));
    EXPECT_FALSE(OrloTool::GetEnum<game::BossID>("NoSuchBoss"));
}

TEST(RangeTests, PlanarDistanceWithExclusiveBounds) {
    using engine::Vector3;
    // The offset (3, 4) has length 5, so a bound of exactly 5 fails on either side, while 4.999 to
    // 5.001 lets it through.
    struct Case {
        Vector3 a, b;
        double min, max;
        bool inside;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, {5, 0, 100}, 0, 6, true},      // z is ignored
        {{0, 0, 0}, {3, 4, 0}, 5, 10, false},      // on the lower bound
        {{0, 0, 0}, {3, 4, 0}, 0, 5, false},       // on the upper bound
        {{0, 0, 0}, {3, 4, 0}, 4.999, 5.001, true},
        {{1, 1, 0}, {1, 1, 7}, 0, 1, false},       // same x and y never passes a minimum of 0
    };
    for (const Case& c : cases) EXPECT_EQ(OrloTool::CheckRange(c.a, c.b, c.min, c.max), c.inside);
}

TEST(RangeTests, ObjectFormsUseWorldPositionsAndFixedBounds) {
    engine::Scene scene;
    engine::GameObject& a = scene.CreateGameObject("a");
    engine::GameObject& b = scene.CreateGameObject("b");
    b.transform().SetPosition({5, 0, 100});
    // The objects are 5 apart in the plane despite the depth of 100. CheckMinRange asks for a
    // distance below its bound, so 6 passes and 5 does not; CheckMaxRange asks for one above it,
    // so 4 passes.
    EXPECT_TRUE(OrloTool::CheckMinRange(a, b, 6));
    EXPECT_FALSE(OrloTool::CheckMinRange(a, b, 5));
    EXPECT_TRUE(OrloTool::CheckMaxRange(a, b, 4));
    b.transform().SetPosition({999, 0, 0});
    EXPECT_FALSE(OrloTool::CheckMaxRange(a, b, 4));  // the upper bound is 999, exclusive
}

TEST(TextHelpers, HashColonsReplaceAndPrint) {
    EXPECT_EQ(OrloTool::SHA1Sum(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(OrloTool::SHA1Sum("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(OrloTool::SHA1Sum("\xc3\xa6"), "4aa1c8a038c33f18f91d18d6eefb58d2956fe8b7");
    // Digits are taken in pairs: the seventh has no partner and is dropped, and no colon follows
    // the last pair.
    EXPECT_EQ(OrloTool::PutColonsInMacAddress("a1b2c3d"), "a1:b2:c3");
    EXPECT_EQ(OrloTool::PutColonsInMacAddress(""), "");
    // The first match alone is replaced; the second dash stays.
    EXPECT_EQ(OrloTool::ReplaceStringInString("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(OrloTool::ReplaceStringInString("abc", "x", "+"), "abc");
    // A comma follows each element, the last one too, so callers that compare or split this text
    // must expect the trailing one.
    EXPECT_EQ(OrloTool::PrintArray(std::vector<int>{1, 2}), "1,2,");
}

}  // namespace
