// Pictures of the boss's body for a person to look at, written to
// build/release/test-output/body-shots/: a cut-off hand on the floor with its stump, in the
// gory and the blood-free look.

#include "tests/boss/BossShot.h"

namespace game::testing {
namespace {

std::filesystem::path ShotDir() { return std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "body-shots"; }

void CutRightHand(BossScript& boss, bool clean) {
    if (clean) {
        boss.limbSeveredPS = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredClean");
        boss.limbSeveredPSSmall = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredSmallClean");
        boss.limbSeveredPSLimb = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredLimbClean");
    }
    boss.SeverBossLimb(BodyPartType::RightHand, {70.0f, 90.0f, 0.0f}, false, false, 0.0f);
}

TEST(BodyScreenshot, ACutHandLiesOnTheFloorBesideItsStump) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    for (const bool clean : {false, true}) {
        Cast cast;
        cast.act = [clean](BossScript& b) { CutRightHand(b, clean); };
        const auto shot = Shoot(ShotDir() / (clean ? "severed_clean.png" : "severed.png"), 190, 100, cast);
        EXPECT_TRUE(shot.has_value());
    }
}

}  // namespace
}  // namespace game::testing
