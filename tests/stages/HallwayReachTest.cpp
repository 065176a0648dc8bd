// Every hallway prop can be reached by a weapon: a blade swept over the hallway on both weapon
// planes touches each locker, the nerd out of his, the key and the bell shown in theirs, the bell's
// mount, the door and the fountain, on every screen shape.
#include "tests/stages/HallwayFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

class HallwayReach : public HallwayFixture {};

TEST_F(HallwayReach, ABladeSweptOverTheHallwayTouchesEveryPropOnEveryScreenShape) {
    for (const float aspect : {16.0f / 9.0f, 4.0f / 3.0f, 21.0f / 9.0f}) {
        SCOPED_TRACE(aspect);
        ASSERT_TRUE(SpawnHallwayAt(aspect));
        EXPECT_EQ(stage_->transform().localPosition(), engine::Vector3::zero) << "the hallway moves nothing";
        for (auto* locker : Lockers()) {
            locker->nerdChancePerMille = 0;  // one nerd
            locker->Unlock();
        }
        StepSeconds(1.1f);
        for (auto* locker : Lockers()) locker->Open(0.1f);
        StepSeconds(0.5f);
        ASSERT_TRUE(NerdLocker()->nerd);
        EXPECT_EQ(StageReach::Props(*stage_).size(), 14u * 2 + 3 + 1 + 2)
            << "fourteen spots and their lockers, the mount, door and fountain, the nerd, the key and the bell";
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

}  // namespace
}  // namespace game::testing
