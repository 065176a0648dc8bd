// Every playground prop can be reached by a weapon: a blade swept over the yard on both weapon
// planes touches each one, with the sand piles out and the truck, its sign and cone in place.
#include "game/stages/playground/PlaygroundBucketScript.h"
#include "game/stages/playground/PlaygroundTruckInsertCoinScript.h"
#include "game/stages/playground/PlaygroundTruckScript.h"
#include "game/stages/playground/WaypointMovingScript.h"
#include "tests/stages/PlaygroundFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

class PlaygroundReach : public PlaygroundFixture {};

TEST_F(PlaygroundReach, ABladeSweptOverTheYardTouchesEveryPropOnEveryLayout) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<PlaygroundStageScript*>(Spawn(StageID::Playground, layout));
        ASSERT_TRUE(stage_);
        auto* bucket = Prop<PlaygroundBucketScript>();
        for (int i = 0; i < 5; ++i) bucket->ClickAction({}, {});
        auto* truck = Prop<PlaygroundTruckScript>();
        truck->transform().SetPosition(truck->mover->waypoints.back()->position());  // arrived
        truck->ShowIceCreamSign();
        model_->playerInfo().SetCoins(1000.0f);
        Prop<PlaygroundTruckInsertCoinScript>()->InsertCoinAction();
        Step(2);
        EXPECT_EQ(StageReach::Props(*stage_).size(), 11u) << "pylon, truck, cone, bucket, four piles, seesaw, tire, maker";
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

}  // namespace
}  // namespace game::testing
