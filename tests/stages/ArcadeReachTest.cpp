// Every arcade machine can be reached by a weapon: a blade swept over the hall on both weapon
// planes touches each one on every screen shape, with the games running (the buttons and the gun
// are off between games, the pinball's flipper lies below the floor) and a ball about, at 3:2,
// 16:9, 21:9 and 4:3 (the walls stand at the screen's sides).
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"
#include "game/stages/arcade/ArcadeLaserGunInsertCoinScript.h"
#include "game/stages/arcade/ArcadePinballInsertCoinScript.h"
#include "tests/stages/ArcadeFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

class ArcadeReach : public ArcadeFixture {};

TEST_F(ArcadeReach, ABladeSweptOverTheHallTouchesEveryMachineOnEveryScreenShape) {
    struct Shape {
        ScreenLayout layout;
        float aspect;
    };
    for (const Shape shape : {Shape{ScreenLayout::Normal, 1.5f}, Shape{ScreenLayout::Wide, 16.0f / 9.0f},
                              Shape{ScreenLayout::Wide, 21.0f / 9.0f}, Shape{ScreenLayout::FourByThree, 4.0f / 3.0f}}) {
        SCOPED_TRACE(shape.aspect);
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade, shape.layout, shape.aspect));
        ASSERT_TRUE(stage_);
        SetCoins(1000.0f);
        Prop<ArcadeHadokenInsertCoinScript>()->InsertCoinAction();
        Prop<ArcadeLaserGunInsertCoinScript>()->InsertCoinAction();
        Prop<ArcadePinballInsertCoinScript>()->InsertCoinAction();
        StepSeconds(1.1f);
        EXPECT_EQ(StageReach::Props(*stage_).size(), 9u)
            << "four slots, the fire button, the gun, the flipper, its button and the hoop";
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

}  // namespace
}  // namespace game::testing
