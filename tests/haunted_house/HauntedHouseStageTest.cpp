// The haunted house's root script: entered from the map, its pieces placed by screen shape, the
// camera's vertical bounds stretched on the 4:3 screen only, every resident within reach.
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"
#include "game/toolkit/CameraFollowScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/haunted_house/HauntedHouseFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;

class HauntedHouseStage : public HauntedHouseFixture {};

bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-4f; }

TEST_F(HauntedHouseStage, PiecesAndCameraBoundsFollowTheLayoutKind) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::HauntedHouse));
    struct Case {
        ScreenLayout layout;
        bool normalMoved, fourThreeMoved;
    };
    for (const Case c : {Case{ScreenLayout::Normal, true, false}, Case{ScreenLayout::Wide, false, false},
                         Case{ScreenLayout::FourByThree, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        stage_ = dynamic_cast<HauntedHouseStageScript*>(Spawn(StageID::HauntedHouse, c.layout));
        ASSERT_TRUE(stage_);
        const HauntedHouseStageScript& s = *stage_;
        ASSERT_TRUE(s.layoutObject1 && s.layoutObject2 && s.layoutObject3 && s.layoutObject4);
        EXPECT_EQ(Near(s.transform().localPosition(), s.rootPosition43), c.fourThreeMoved);
        EXPECT_EQ(Near(s.layoutObject1->transform().localPosition(), s.object1PositionNormal), c.normalMoved);
        EXPECT_EQ(Near(s.layoutObject2->transform().localPosition(), s.object2PositionNormal), c.normalMoved);
        EXPECT_EQ(Near(s.layoutObject3->transform().localPosition(), s.object3Position43), c.fourThreeMoved);
        // Objects 1 and 4 are the same perch: on 4:3 it takes object 4's place, on normal object 1's.
        EXPECT_EQ(Near(s.layoutObject4->transform().localPosition(), s.object4Position43), c.fourThreeMoved);
        const auto* follow = s.GetComponent<CameraFollowScript>();
        ASSERT_NE(follow, nullptr);
        EXPECT_NEAR(follow->minY, c.fourThreeMoved ? -1.333f : -1.0f, 1e-5f);
        EXPECT_NEAR(follow->maxY, c.fourThreeMoved ? 1.333f : 1.0f, 1e-5f);
    }
}

TEST_F(HauntedHouseStage, WithoutAFollowScriptOr43PiecesThe43LayoutStillPlacesTheRoot) {
    // A stage root without its pieces or its camera settings: logged, nothing else moves.
    engine::GameObject& root = scene_->CreateGameObject("BareHouse");
    auto* bare = root.AddComponent<HauntedHouseStageScript>();
    GameModel::screenRatio = static_cast<int>(ScreenLayout::FourByThree);
    bare->Start();
    EXPECT_TRUE(Near(root.transform().localPosition(), bare->rootPosition43));
    EXPECT_EQ(root.GetComponent<CameraFollowScript>(), nullptr);
}

TEST_F(HauntedHouseStage, EveryResidentIsWithinReachOfAWeapon) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<HauntedHouseStageScript*>(Spawn(StageID::HauntedHouse, layout));
        ASSERT_TRUE(stage_);
        // The skeleton hand takes touches only while it is up: it is sent up at once.
        auto* hand = stage_->GetComponentInChildren<HauntedHouseSkeletonHandScript>();
        ASSERT_NE(hand, nullptr);
        hand->hiddenTimeBase = hand->hiddenTimeJitter = 0.0f;
        hand->StopAllCoroutines();
        hand->StartCoroutine("MoveHandUp");
        StepSeconds(0.6f);
        ASSERT_FALSE(hand->isDown);
        EXPECT_EQ(StageReach::Untouched(*stage_), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game::testing
