// Stage loading and first visits.
#include "game/play/StageScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

class StageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StageHandler::StageChangedDelegate.Subscribe(*play_scene_, [this](StageID s) { changes_.push_back(s); });
        Step();
    }
    std::vector<StageID> changes_;
};

TEST_F(StageTest, TheClassroomSpawnsOnceAndResetMakesAFreshOne) {
    EXPECT_EQ(play_scene_->GetCurrentStageID(), -1);
    stageHandler_->SelectStage(StageID::Classroom);
    Step();
    ASSERT_NE(play_scene_->GetCurrentStage(), nullptr);
    const engine::Ref<StageScript> first = play_scene_->GetCurrentStage();
    EXPECT_EQ(play_scene_->GetCurrentStageID(), engine::ToInt(StageID::Classroom));
    stageHandler_->SelectStage(StageID::Classroom);  // already shown: only a log line
    EXPECT_EQ(changes_.size(), 1u);
    stageHandler_->ResetStage();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(changes_.size(), 2u);
    StepSeconds(0.6f);
    EXPECT_LT(play_scene_->getStageFloorY(), 0.0f) << "the floor height is known half a second in";
    stageHandler_->RemoveCurrentStage();
    EXPECT_EQ(play_scene_->GetCurrentStageID(), -1);
}

TEST_F(StageTest, AMissingStagePrefabSpawnsNothing) {
    stageHandler_->SpawnStage(StageID::CandyShop);
    EXPECT_EQ(play_scene_->GetCurrentStage(), nullptr);
    EXPECT_TRUE(changes_.empty());
    EXPECT_TRUE(play_scene_->IsStageLoadable(StageID::Hallway));
    EXPECT_FALSE(play_scene_->IsStageBundled(StageID::Hallway));
}

TEST_F(StageTest, AFirstVisitUnlocksTheStageGroupAndMeetsTheHomeBossOnce) {
    play_scene_->SelectStage(StageID::Playground);
    Step();
    ASSERT_EQ(play_.unlockedGroups.size(), 1u);
    EXPECT_EQ(play_.unlockedGroups[0], (std::vector<int>{1, 2, 29, 30, 3, 8, 31, 20, 67, 52}));
    EXPECT_EQ(play_.unlockedBosses, (std::vector<BossID>{BossID::Coach}));
    EXPECT_EQ(play_.GetStageSavedVar(StageID::Playground, 29), 1);
    play_scene_->SelectStage(StageID::Playground);
    Step();
    EXPECT_EQ(play_.unlockedGroups.size(), 1u) << "a visited stage only resets the boss";
    EXPECT_EQ(play_.unlockedBosses.size(), 1u);
}

TEST_F(StageTest, TheClassroomsHomeBossIsTheLastOfItsCatalogueEntries) {
    play_scene_->SelectStage(StageID::Classroom);
    Step();
    EXPECT_TRUE(play_.unlockedGroups.empty()) << "the classroom has no objective group";
    EXPECT_EQ(play_.unlockedBosses, (std::vector<BossID>{BossID::Teacher}));
    EXPECT_NE(play_scene_->GetBoss(), nullptr);
}

}  // namespace
}  // namespace game::testing
