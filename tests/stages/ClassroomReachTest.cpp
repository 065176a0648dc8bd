// Every classroom prop can be reached by a weapon, on every screen layout: with the can open (its
// lid then takes touches) and the vice-principal stepped in through the open door.
#include "engine/tween/TweenSystem.h"
#include "game/stages/classroom/HighSchoolCanScript.h"
#include "game/stages/classroom/HighSchoolVPScript.h"
#include "tests/stages/StageFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

class ClassroomReachTest : public StageFixture, public ::testing::WithParamInterface<ScreenLayout> {};

TEST_P(ClassroomReachTest, ABladeSweptOverTheRoomTouchesEveryProp) {
    scene_->AddSystem(std::make_unique<engine::TweenSystem>());
    model_->SetStageSavedVar(1, 0, 2);  // the door stands open
    StageScript* stage = Spawn(StageID::Classroom, GetParam());
    ASSERT_NE(stage, nullptr);
    auto* vp = stage->transform().Find("VicePrincipal")->gameObject().GetComponent<HighSchoolVPScript>();
    vp->walkInDelayMin = 0.1f;
    vp->walkInDelayRange = 0.0f;
    vp->resetTheVP();
    stage->transform().Find("TrashCan")->gameObject().GetComponent<HighSchoolCanScript>()->clickCan();
    StepSeconds(1.3f);
    ASSERT_TRUE(vp->isIn);
    EXPECT_GE(StageReach::Props(*stage).size(), 11u) << "all but the used key";
    EXPECT_EQ(StageReach::Untouched(*stage), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Layouts, ClassroomReachTest,
                         ::testing::Values(ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree));

}  // namespace
}  // namespace game::testing
