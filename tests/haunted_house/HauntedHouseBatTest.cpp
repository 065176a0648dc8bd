// The bats: a tap sends a bat along a path through the boss's head, it waits and flies home, and
// is ready again a second before it lands; a bad path keeps the bats home.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "tests/haunted_house/HauntedHouseFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class HauntedHouseBats : public HauntedHouseFixture {};

float Gap(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

TEST_F(HauntedHouseBats, TheFlightPutsTheStartAndTheHeadAtTheirNodes) {
    std::vector<Vector3> path;
    for (int i = 0; i < 7; ++i) path.push_back({static_cast<float>(i), 0.0f, 0.0f});
    const Vector3 from{-5.0f, 1.0f, 0.0f};
    const Vector3 head{9.0f, 9.0f, 9.0f};
    struct Case {
        bool isA;
        int headNode;
    };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.isA ? "A" : "B");
        const std::vector<Vector3> nodes = BatAttackScript::FlightNodes(path, c.isA, from, head);
        ASSERT_EQ(nodes.size(), path.size());
        for (int i = 0; i < 7; ++i) {
            const Vector3 want = i == 0 ? from : (i == c.headNode || i == 5) ? head : path[i];
            EXPECT_LT(Gap(nodes[i], want), 1e-6f) << i;
        }
    }
    // Under six nodes node 5 does not exist: no flight at all.
    path.resize(5);
    EXPECT_TRUE(BatAttackScript::FlightNodes(path, true, from, head).empty());
}

TEST_F(HauntedHouseBats, ATapSendsTheBatThroughTheHeadOnceUntilItIsBack) {
    BatAttackScript& bat = Bat();
    const Vector3 perch = bat.transform().position();
    PutHeadAt({0.3f, 0.1f, -0.5f});
    Tap(bat);
    EXPECT_FALSE(bat.canAttack);
    EXPECT_EQ(hauntedhouse::stats.batFlights, 1);
    EXPECT_TRUE(engine::PathTween::IsRunning(bat.gameObject()));
    // A second tap while it is away: no new flight.
    StepSeconds(1.0f);
    Tap(bat);
    EXPECT_EQ(hauntedhouse::stats.batFlights, 1);
    // On its way it comes close to the head (the curve passes through the node).
    float nearest = 1e9f;
    for (int frame = 0; frame < 250 && !bat.canAttack; ++frame) {
        Step();
        nearest = std::min(nearest, Gap(bat.transform().position(), Head()));
    }
    EXPECT_LT(nearest, 0.05f);
    // Ready again 9.3 to 14.3 s after setting off, a second before the return flight lands.
    float away = 1.0f + 250 * kStep;
    while (!bat.canAttack && away < 20.0f) {
        Step();
        away += kStep;
    }
    EXPECT_TRUE(bat.canAttack);
    EXPECT_GE(away, 9.3f - 0.05f);
    EXPECT_LE(away, 14.3f + 0.05f);
    EXPECT_GT(Gap(bat.transform().position(), perch), 1e-5f) << "still on its way home";
    StepSeconds(1.1f);
    EXPECT_LT(Gap(bat.transform().position(), perch), 1e-6f);
}

TEST_F(HauntedHouseBats, TheReturnFlightGoesStraightHomeFromWhereverTheOutwardOneHasGot) {
    // A seed whose wait ends while the 10.3 s outward flight is still under way: the tap draws the
    // path first, then the wait.
    int seed = 1;
    float wait = 0.0f;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        engine::Random::value();
        wait = engine::Random::Range(BatAttackScript::kWaitMin, BatAttackScript::kWaitMax);
        if (wait < 7.0f) break;
    }
    BatAttackScript& bat = Bat();
    const Vector3 perch = bat.transform().position();
    engine::Random::InitState(seed);
    Tap(bat);
    StepSeconds(wait + 0.1f);
    ASSERT_FALSE(bat.canAttack);
    // From here the bat flies the straight line home: the outward curve is given up where it was
    // and no node of it is flown again.
    const Vector3 from = bat.transform().position();
    const Vector3 line = (perch - from).normalized();
    ASSERT_GT(Gap(from, perch), 0.1f);
    float off = 0.0f;
    for (int frame = 0; frame < 300 && !bat.canAttack; ++frame) {
        Step();
        const Vector3 d = bat.transform().position() - from;
        off = std::max(off, (d - line * Vector3::Dot(d, line)).magnitude());
    }
    EXPECT_TRUE(bat.canAttack);
    EXPECT_LT(off, 1e-3f);
    StepSeconds(1.1f);
    EXPECT_LT(Gap(bat.transform().position(), perch), 1e-6f);
}

TEST_F(HauntedHouseBats, ATapInTheLastSecondHomeMakesThatPointTheNewHome) {
    BatAttackScript& bat = Bat(2);
    const Vector3 perch = bat.transform().position();
    Tap(bat);
    for (int frame = 0; frame < 1000 && !bat.canAttack; ++frame) Step();
    ASSERT_TRUE(bat.canAttack);
    const Vector3 there = bat.transform().position();
    ASSERT_GT(Gap(there, perch), 1e-5f);
    Tap(bat);
    EXPECT_EQ(hauntedhouse::stats.batFlights, 2);
    for (int frame = 0; frame < 1000 && !bat.canAttack; ++frame) Step();
    StepSeconds(1.1f);
    EXPECT_LT(Gap(bat.transform().position(), there), 1e-6f);
    EXPECT_GT(Gap(bat.transform().position(), perch), 1e-5f);
}

TEST_F(HauntedHouseBats, AMissingOrShortPathKeepsTheBatsHomeAndIsLoggedOnce) {
    engine::TweenPath::Set(hauntedhouse::kBatPathA, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    engine::TweenPath::Remove(hauntedhouse::kBatPathB);
    engine::TweenPath::SetLoader({});  // the missing one is not read back from its file
    BatAttackScript& bat = Bat(3);
    const auto errors = engine::Log::Count(engine::LogLevel::Error);
    for (int k = 0; k < 6; ++k) Tap(bat);
    EXPECT_TRUE(bat.canAttack);
    EXPECT_EQ(hauntedhouse::stats.batFlights, 0);
    EXPECT_FALSE(engine::PathTween::IsRunning(bat.gameObject()));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 1);
}

}  // namespace
}  // namespace game::testing
