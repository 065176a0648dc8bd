// Headless runs of the real boss on the classroom art, drawn off-screen: one screenshot of it
// standing, one of it knocked out (written to build/boss-shots/ for a
// person to look at).

#include "tests/boss/BossShot.h"

namespace game::testing {
namespace {

// Frame -1 never comes, so the first run leaves the boss alone for its 150 frames. In the second
// he is knocked out on frame 60 of 240, which leaves 180 frames, about 3 s at 60 frames a second,
// for the fall.
TEST(BossScreenshot, StandingAndKnockedOutOnTheClassroomFloor) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    const std::filesystem::path dir = std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "boss-shots";
    const auto standing = Shoot(dir / "standing.png", 150, -1);
    const auto knockedOut = Shoot(dir / "knocked_out.png", 240, 60);
    // Both must hold an image before the widths are read: Shoot returns an empty optional when a
    // run fails or writes no file.
    ASSERT_TRUE(standing.has_value());
    ASSERT_TRUE(knockedOut.has_value());
    EXPECT_EQ(standing->width(), knockedOut->width());
}

TEST(BossScreenshot, EveryBossStandingOnTheClassroomFloor) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    const std::filesystem::path dir = std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "boss-shots";
    // Five bosses 0.75 apart stand at x = -1.5, -0.75, 0, 0.75 and 1.5, centred on the stage; the
    // view's half-height grows from the default 1 to 1.2 for them.
    const Cast first{{BossID::Principal, BossID::Teacher, BossID::Coach, BossID::Zombie, BossID::Wizard}, 0.75f, 1.2f};
    const Cast second{{BossID::Granny, BossID::Robot, BossID::Clown, BossID::PhotoBoss, BossID::BossEditor}, 0.75f, 1.2f};
    EXPECT_TRUE(Shoot(dir / "lineup_1.png", 150, -1, first).has_value());
    EXPECT_TRUE(Shoot(dir / "lineup_2.png", 150, -1, second).has_value());
    EXPECT_TRUE(Shoot(dir / "lineup_1_knocked_out.png", 240, 60, first).has_value());
    EXPECT_TRUE(Shoot(dir / "lineup_2_knocked_out.png", 240, 60, second).has_value());
}

TEST(BossScreenshot, IdlingDancingCrownedAndFlattened) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    const std::filesystem::path dir = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build" / "boss-shots";
    // Builds a Cast with the default lone Principal whose act takes the place of the knock-out, so
    // the frame passed to Shoot is the one on which the act starts.
    const auto cast = [](std::function<void(BossScript&)> act) {
        Cast c;
        c.act = std::move(act);
        return c;
    };
    // Frame 100 is 1.7 s in: the boss stands; each picture is taken part way through what it does.
    EXPECT_TRUE(Shoot(dir / "idle_flapping.png", 130, 100, cast([](BossScript& b) { b.PlayHandFlappingAction(5); })));
    EXPECT_TRUE(Shoot(dir / "idle_waving.png", 125, 100, cast([](BossScript& b) { b.PlayWaveHandAction(false); })));
    EXPECT_TRUE(Shoot(dir / "dance.png", 160, 100, cast([](BossScript& b) { b.PlayDance3Action(); })));
    EXPECT_TRUE(Shoot(dir / "crowned.png", 140, 100, cast([](BossScript& b) { b.AddCrownToBoss(100.0f, 1.0f); })));
    // 40 frames are about 0.7 s, well within the 3 s he stays flat.
    EXPECT_TRUE(Shoot(dir / "flattened.png", 140, 100, cast([](BossScript& b) { b.FlattenBoss(3.0f); })));
    EXPECT_TRUE(Shoot(dir / "electrified.png", 115, 100, cast([](BossScript& b) { b.PlayElectrifiedAction(false); })));
    EXPECT_TRUE(Shoot(dir / "dizzy.png", 140, 100, cast([](BossScript& b) { b.PlayDizzyAction(); })));
}

}  // namespace
}  // namespace game::testing
