// Pictures of the boss's body for a person to look at, written to
// build/release/test-output/body-shots/: a cut-off hand on the floor with its stump, in the
// gory and the blood-free look; a tinted boss with zits and bullet holes; a fat boss; the
// enraged wizard.

#include "tests/boss/BossShot.h"
#include "tests/common/FacePhoto.h"

#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/CustomFace.h"
#include "game/boss/FaceCropFrame.h"

namespace game::testing {
namespace {

std::filesystem::path ShotDir() { return std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "body-shots"; }

// The three clean prefabs replace the boss's own before the cut, so that they are in place when
// SeverBossLimb runs. The closing 0 means no timer puts the hand back, so it is still off when the
// picture is taken.
void CutRightHand(BossScript& boss, bool clean) {
    if (clean) {
        boss.limbSeveredPS = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredClean");
        boss.limbSeveredPSSmall = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredSmallClean");
        boss.limbSeveredPSLimb = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredLimbClean");
    }
    boss.SeverBossLimb(BodyPartType::RightHand, {70.0f, 90.0f, 0.0f}, false, false, 0.0f);
}

// The test passes once Shoot returns a result for both looks. Whether the picture looks right is
// left to the person who opens it.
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

TEST(BodyScreenshot, ATintedBossWithZitsAndBulletHoles) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    Cast cast;
    cast.act = [](BossScript& b) {
        b.changeEntireBossColour({0.7f, 1.0f, 0.6f, 1.0f}, 0.5f, true);
        // A call does not always leave a mark: after the first one, zits and holes may fail to
        // come, and the boss holds at most 10 zits and 15 holes. The loops therefore ask more
        // often than marks are wanted. Even turns aim the hole at the head, odd ones at the body.
        for (int i = 0; i < 40; ++i) b.addZits();
        for (int i = 0; i < 30; ++i) b.addBulletHole(&(i % 2 == 0 ? b.head : b.body)->gameObject());
    };
    EXPECT_TRUE(Shoot(ShotDir() / "marks.png", 150, 100, cast).has_value());
}

TEST(BodyScreenshot, AFatBossAndAnEnragedWizard) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    Cast fat;
    // 100 is the cap on fatness. The last two arguments are the ones that switch draining off in
    // the steady-target fatness test, so he stays fat for the picture.
    fat.act = [](BossScript& b) { b.MakeBossFat(100, 0.01f, 0.0f, 0.5f); };
    EXPECT_TRUE(Shoot(ShotDir() / "fat.png", 260, 100, fat).has_value());
    Cast rage;
    rage.bosses = {BossID::Wizard};
    rage.act = [](BossScript& b) {
        // knockOutCount belongs to the wizard's own class, hence the cast. The count is already 6
        // when WakeUpBoss runs, and that order has to stay.
        if (auto* wizard = dynamic_cast<BossWizardScript*>(&b)) {
            wizard->knockOutCount = 6;
            wizard->WakeUpBoss(false);
        }
    };
    EXPECT_TRUE(Shoot(ShotDir() / "wizard_rage.png", 160, 100, rage).has_value());
}

TEST(BodyScreenshot, TheCustomBossWearsThePhotoFace) {
    engine::Log::SetPrintEnabled(false);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    Cast cast;
    cast.bosses = {BossID::PhotoBoss};
    cast.act = [](BossScript& b) {
        engine::Image photo = FacePhoto(640, 480);
        FaceCropFrame frame;
        frame.pixelsPerUnit = 250.0f;  // a 200-pixel frame over the 300-pixel face
        // The photo's size must be read here, before MakeFace takes the photo over by move.
        frame.SetDimensions(photo.width(), photo.height(), false);
        engine::Image face = CustomFace::MakeFace(std::move(photo), frame);
        // Mask works on the face in place, so it belongs between making the face and applying it.
        CustomFace::Mask(face);
        EXPECT_NE(BossCustomFaceScript::Apply(b, face), nullptr);
    };
    EXPECT_TRUE(Shoot(ShotDir() / "photo_face.png", 130, 100, cast).has_value());
}

}  // namespace
}  // namespace game::testing
