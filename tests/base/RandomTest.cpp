/*
 * Tests the shared random generator with exact results from crafted states and with properties of
 * long seeded sequences. StateYielding runs the generator's step backwards, so a test can choose
 * the next 32-bit output and compare what value and Range make of it. The generator's state is
 * static, and a draw moves it on, so a state has to be set again before each exact check.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/Random.h"

using engine::Random;

namespace {

// A generator state whose next output is exactly `output`: the xorshift step is inverted
// (with the other words chosen so that the last word contributes nothing).
Random::State StateYielding(std::uint32_t output) {
    // The steps are undone last one first. Shifting by 8 again turns the output into t ^ (t >>
    // 16), and shifting by 16 then leaves t ^ (t >> 32), whose second term has no bits left in a
    // 32-bit word. The left shifts by 11 and 22 work the same way, as 44 is past the word too.
    std::uint32_t t = output;
    t ^= t >> 8u;
    t ^= t >> 16u;  // inverts t ^ (t >> 8)
    std::uint32_t s0 = t;
    s0 ^= s0 << 11u;
    s0 ^= s0 << 22u;  // inverts s0 ^ (s0 << 11)
    Random::State state;
    // For output 0 the first word is 0 as well. The two ones keep the state from being all zeros,
    // which an xorshift generator cannot leave.
    state.s = {s0, 1u, 1u, 0u};
    return state;
}

class RandomTest : public ::testing::Test {
protected:
    // Puts the generator's state back when the fixture is destroyed, so the seeds and crafted
    // states of one test do not reach the next.
    engine::RandomStateScope keep_;
};

}  // namespace

TEST_F(RandomTest, CraftedStatesYieldTheirOutput) {
    for (const std::uint32_t output : {0u, 1u, 0x7FFFFFu, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        Random::SetState(StateYielding(output));
        EXPECT_EQ(Random::NextUInt(), output);
    }
}

TEST_F(RandomTest, RangesAtTheirEnds) {
    // The low 23 bits decide the float: 0x7FFFFF and 0xFF7FFFFF share them and both give 1, while
    // 0x800000 has none of them set and gives 0. Both ends of a float range can be drawn.
    const struct {
        std::uint32_t output;
        float value;
        float range;  // Range(2, 5)
    } floats[] = {{0u, 0.0f, 2.0f}, {0x7FFFFFu, 1.0f, 5.0f}, {0xFF7FFFFFu, 1.0f, 5.0f}, {0x800000u, 0.0f, 2.0f}};
    for (const auto& c : floats) {
        Random::SetState(StateYielding(c.output));
        EXPECT_EQ(Random::value(), c.value) << std::hex << c.output;
        Random::SetState(StateYielding(c.output));
        EXPECT_EQ(Random::Range(2.0f, 5.0f), c.range) << std::hex << c.output;
    }
    // The result is min plus the output modulo the span, so max is left out: 0xFFFFFFFF is
    // 4294967295, and modulo 10 that is 5. With min above max it counts down from min: 10 - 9 = 1.
    // Equal bounds return the bound. The INT_MIN to INT_MAX rows need the span held in an unsigned
    // type, as it does not fit an int.
    const struct {
        std::uint32_t output;
        int min, max, result;
    } ints[] = {
        {9u, 0, 10, 9},            {10u, 0, 10, 0},          {0xFFFFFFFFu, 0, 10, 5},
        {0u, 5, 5, 5},             {0u, 10, 0, 10},          {9u, 10, 0, 1},  // min > max: (max, min]
        {0u, INT_MIN, INT_MAX, INT_MIN}, {0xFFFFFFFEu, INT_MIN, INT_MAX, INT_MAX - 1}, {3u, -3, 0, -3},
    };
    for (const auto& c : ints) {
        Random::SetState(StateYielding(c.output));
        EXPECT_EQ(Random::Range(c.min, c.max), c.result) << c.min << ".." << c.max << " from " << c.output;
    }
}

TEST_F(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random::InitState(1234);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::value());
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Random::value(), first[static_cast<std::size_t>(i)]);
    Random::InitState(1235);
    EXPECT_NE(Random::value(), first[0]);

    const Random::State saved = Random::GetState();
    const int a = Random::Range(0, 1000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), a);

    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int pick = Random::Range(0, 3);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 3);
        seen.insert(pick);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        // The upper bound is inclusive here, unlike the integer pick above, because value can
        // return exactly 1.
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        const engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-4f);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RandomTest, ScopeRestoresTheGameSequence) {
    Random::InitState(7);
    const Random::State before = Random::GetState();
    {
        engine::RandomStateScope scope;
        Random::value();
        Random::InitState(99);
    }
    EXPECT_EQ(Random::GetState(), before);
}
