// Stage loading and first visits.
#include <map>
#include <set>

#include "game/play/StageScript.h"
#include "game/state/BossInfo.h"
#include "game/state/ObjectiveInfo.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Selects stages through the handler and the play scene, then checks what was spawned, announced
// and unlocked. SetUp notes which bosses count as owned before a stage is chosen and starts
// recording stage changes. The tests compare later snapshots of objectives and bosses with that
// starting point, so what they report are gains, not totals. Stage effects are read after a Step.
class StageTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        for (const auto& [id, info] : model_->catalogues.bossInfoDict) {
            if (info && info->bossPurchaseState == 1) ownedAtStart_.insert(id);
        }
        StageHandler::StageChangedDelegate.Subscribe(*play_scene_, [this](StageID s) { changes_.push_back(s); });
        Step();
    }
    /// Every objective's state by id.
    std::map<int, ObjectiveState> ObjectiveStates() const {
        std::map<int, ObjectiveState> states;
        for (const auto& [id, info] : model_->catalogues.objectiveInfoDict) {
            // Null records are left out of the snapshot. A later lookup with at() therefore needs
            // the same ids to be filled in both snapshots, or it throws.
            if (info) states[engine::ToInt(id)] = info->objectiveState;
        }
        return states;
    }
    /// Bosses the player came to own since the set-up.
    std::vector<BossID> OwnedBosses() const {
        std::vector<BossID> owned;
        for (const auto& [id, info] : model_->catalogues.bossInfoDict) {
            // Purchase state 1 is what counts as owned here; setting it back to 0 takes a boss off
            // this list again.
            if (info && info->bossPurchaseState == 1 && !ownedAtStart_.contains(id)) owned.push_back(id);
        }
        return owned;
    }
    std::set<BossID> ownedAtStart_;
    std::vector<StageID> changes_;
};

TEST_F(StageTest, TheClassroomSpawnsOnceAndResetMakesAFreshOne) {
    EXPECT_EQ(play_scene_->GetCurrentStageID(), -1);
    stageHandler_->SelectStage(StageID::Classroom);
    Step();
    ASSERT_NE(play_scene_->GetCurrentStage(), nullptr);
    // The Ref turns false once the stage object is destroyed, which is how the reset is shown to
    // replace the stage and not reuse it.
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
    stageHandler_->SpawnStage(StageID::ReservedStage5);
    EXPECT_EQ(play_scene_->GetCurrentStage(), nullptr);
    EXPECT_TRUE(changes_.empty());
    // Loadable and bundled are separate answers: the hallway is the first without being the
    // second.
    EXPECT_TRUE(play_scene_->IsStageLoadable(StageID::Hallway));
    EXPECT_FALSE(play_scene_->IsStageBundled(StageID::Hallway));
}

TEST_F(StageTest, AFirstVisitUnlocksTheStageGroupAndMeetsTheHomeBossOnce) {
    const std::vector<int> group{1, 2, 29, 30, 3, 8, 31, 20, 67, 52};
    const auto before = ObjectiveStates();
    play_scene_->SelectStage(StageID::Playground);
    Step();
    // Collecting every difference, not just the expected ids, makes the map comparison fail on an
    // extra unlock as well as on a missing one.
    std::map<int, ObjectiveState> changed;
    for (const auto& [id, state] : ObjectiveStates()) {
        if (before.at(id) != state) changed[id] = state;
    }
    std::map<int, ObjectiveState> unlocked;
    for (const int id : group) unlocked[id] = ObjectiveState::Unlocked;
    EXPECT_EQ(changed, unlocked);
    EXPECT_EQ(OwnedBosses(), (std::vector<BossID>{BossID::Coach}));
    EXPECT_EQ(model_->GetStageSavedVar(engine::ToInt(StageID::Playground), 29), 1);
    // Put the first visit's gains back: a second visit must not grant them again.
    for (const int id : group) model_->catalogues.FindObjectiveInfo(id)->objectiveState = before.at(id);
    // The saved variable checked above is not put back, so the second selection still finds the
    // stage visited.
    model_->catalogues.GetBossInfo(BossID::Coach)->bossPurchaseState = 0;
    play_scene_->SelectStage(StageID::Playground);
    Step();
    EXPECT_EQ(ObjectiveStates(), before) << "a visited stage only resets the boss";
    EXPECT_TRUE(OwnedBosses().empty());
}

TEST_F(StageTest, TheClassroomsHomeBossIsTheLastOfItsCatalogueEntries) {
    const auto before = ObjectiveStates();
    play_scene_->SelectStage(StageID::Classroom);
    Step();
    EXPECT_EQ(ObjectiveStates(), before) << "the classroom has no objective group";
    EXPECT_EQ(OwnedBosses(), (std::vector<BossID>{BossID::Teacher}));
    EXPECT_NE(play_scene_->GetBoss(), nullptr);
}

}  // namespace
}  // namespace game::testing
