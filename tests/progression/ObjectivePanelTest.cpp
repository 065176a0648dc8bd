// The objectives panel over the model's objectives: the order rows load in, the top-up to three
// showing rows, the two reward slots, collecting with its replacement row, the counters and the
// objectives that pop up by themselves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/ScrollList.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/progression/ProgressionBuilder.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"
#include "tests/progression/ProgressionFixture.h"

namespace game::testing {
namespace {

// Drives a real objectives panel from hand-set objective states and checks its rows, counters,
// rewards and delegates. Most tests set the records' states first and call Build afterwards,
// because the panel reads them when it starts; later changes reach it through taps,
// CompleteObjective or the auto-show delegate. The fixture keeps in ids_ the objectives that have
// a record, in catalogue order, and tests pick them by index. The delegates are static and outlive
// a test, so a test that subscribes a lambda holding its own locals unsubscribes before it ends.
class ObjectivePanel : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        for (const int id : model_->catalogues.allObjectiveIDs) {
            // Ids without a record are left out, so the reference overload of Record can be used
            // on every entry of ids_.
            if (Record(id) != nullptr) ids_.push_back(static_cast<ObjectiveID>(id));
        }
        // The tests index up to ids_[7], so a catalogue with fewer than eight records must stop
        // here rather than be read past its end.
        ASSERT_GE(ids_.size(), 8u);
    }
    // An id of -1 gives null without asking the catalogue.
    ObjectiveInfo* Record(int id) const { return id == -1 ? nullptr : model_->catalogues.FindObjectiveInfo(id); }
    // Dereferences the lookup unchecked, so the id must have a record, as those in ids_ do.
    ObjectiveInfo& Record(ObjectiveID id) const { return *Record(engine::ToInt(id)); }
    /// Every objective in STATE (Collected: nothing left to offer).
    void SetAll(ObjectiveState state) {
        for (const ObjectiveID id : ids_) Record(id).objectiveState = state;
    }
    /// A fresh panel on the model's objectives as they are now (its Start runs on the next frame).
    ObjectivePanelScript& Build() {
        // One panel at a time: the HUD's own would answer the same events.
        if (hud_->objectivePanel) engine::Object::Destroy(hud_->objectivePanel.Get());
        // This frame lets the destroyed panel go before the new one is built; the Run after
        // building starts the new one.
        Run(1);
        engine::GameObject& made = ProgressionBuilder::BuildObjectivePanel(*scene_, PlayScene::instance->hudCamera.Get(), hud_->gameObject());
        Run(1);
        return *made.GetComponent<ObjectivePanelScript>();
    }
    // Reads the ids from index 0, the top of the list, downwards, so the result compares directly
    // with an expected order.
    static std::vector<ObjectiveID> RowOrder(const ObjectivePanelScript& panel) {
        std::vector<ObjectiveID> order;
        for (int i = 0; i < panel.scrollList->Count(); ++i) {
            order.push_back(panel.scrollList->GetItem(i)->GetComponent<ObjectiveMenuItemScript>()->objectiveID());
        }
        return order;
    }
    // Asks the records and not the panel's rows, so it gives an independent figure to hold the
    // panel's counters against.
    int CountIn(ObjectiveState state) const {
        int n = 0;
        for (const ObjectiveID id : ids_) n += Record(id).Is(state) ? 1 : 0;
        return n;
    }
    std::vector<ObjectiveID> ids_;
};

TEST_F(ObjectivePanel, LoadsCompletedRowsOnTopInReverseOrderThenShowingOnes) {
    // With the rest collected, only the five records set below can give rows or be fetched.
    SetAll(ObjectiveState::Collected);
    for (const int i : {0, 1}) Record(ids_[static_cast<std::size_t>(i)]).objectiveState = ObjectiveState::Completed;
    for (const int i : {2, 3}) Record(ids_[static_cast<std::size_t>(i)]).objectiveState = ObjectiveState::Showing;
    Record(ids_[4]).objectiveState = ObjectiveState::Unlocked;  // would be fetched if a row were missing
    ObjectivePanelScript& panel = Build();
    // Completed 0 and 1 come out reversed as 1, 0; showing 2 and 3 follow in catalogue order.
    EXPECT_EQ(RowOrder(panel), (std::vector<ObjectiveID>{ids_[1], ids_[0], ids_[2], ids_[3]}));
    // Two completed and two showing make four rows, already past three, so nothing is fetched and
    // ids_[4] stays unlocked.
    EXPECT_EQ(panel.objectiveRowCount, 4);
    EXPECT_TRUE(Record(ids_[4]).Is(ObjectiveState::Unlocked));
    // Collected objectives count as completed too: of n objectives, n - 5 collected and 2
    // completed give n - 3.
    EXPECT_EQ(panel.completedCountText->Text(), std::to_string(CountIn(ObjectiveState::Completed) + CountIn(ObjectiveState::Collected)));
    // The total comes from the enum, less one enumerator, and not from the number of records.
    EXPECT_EQ(panel.totalCountText->Text(), std::to_string(engine::EnumCount<ObjectiveID>() - 1));
    EXPECT_EQ(panel.Row(ids_[0])->collectNowButton->controlIsEnabled, true);
    EXPECT_EQ(panel.Row(ids_[2])->collectNowButton->controlIsEnabled, false);
    EXPECT_EQ(panel.Row(ids_[0])->gameObject().name(), std::string(engine::EnumName(ids_[0])));
}

TEST_F(ObjectivePanel, TopsUpToThreeShowingRowsFromTheNextObjective) {
    struct Case {
        int unlocked;
        int rows;
    };
    // One row is showing already. With three unlocked, two are fetched and the third is left, 1 +
    // 2 = 3; with one unlocked the supply runs out at 1 + 1 = 2.
    for (const Case c : {Case{3, 3}, Case{1, 2}}) {
        SCOPED_TRACE(c.unlocked);
        // Undoes what the previous case's panel did to the states, so the cases don't depend on
        // each other.
        SetAll(ObjectiveState::Collected);
        Record(ids_[0]).objectiveState = ObjectiveState::Showing;
        for (int i = 0; i < c.unlocked; ++i) Record(ids_[static_cast<std::size_t>(5 + i)]).objectiveState = ObjectiveState::Unlocked;
        ObjectivePanelScript& panel = Build();
        EXPECT_EQ(panel.objectiveRowCount, c.rows);
        // The sum accepts a fetched objective in either state, Showing or already Completed.
        EXPECT_EQ(CountIn(ObjectiveState::Showing) + CountIn(ObjectiveState::Completed), c.rows);
    }
}

TEST_F(ObjectivePanel, ShowsAtMostTwoRewardsInTheirOrderAndPlaces) {
    // No states are set here: any row will do, since ShowRewards is handed its own records.
    ObjectivePanelScript& panel = Build();
    ObjectiveMenuItemScript* row = panel.scrollList->GetItem(0)->GetComponent<ObjectiveMenuItemScript>();
    ASSERT_NE(row, nullptr);
    struct Case {
        int coin, diamond, heart, xp;
        int count;
        const char* first;
        const char* second;
    };
    // Slots fill in the order coin, diamond, heart, and experience gets one only when the other
    // three are zero. The same row shows the cases in turn, so each also checks that the previous
    // one is cleared: the second case must empty the "+2" left by the first.
    const Case cases[] = {
        {50, 0, 2, 30, 2, "+50", "+2"},  // coins and hearts; experience is not shown
        {0, 0, 0, 40, 1, "+40", ""},     // experience alone, in slot 0 at the single place
        {0, 5, 0, 0, 1, "+5", ""},
        {0, 0, 0, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ObjectiveInfo record;
        record.rewardCoin = c.coin;
        record.rewardDiamond = c.diamond;
        record.rewardHeart = c.heart;
        record.rewardXP = c.xp;
        row->ShowRewards(record);
        EXPECT_EQ(row->rewardCount, c.count);
        EXPECT_EQ(static_cast<bool>(row->firstRewardIcon), c.count >= 1);
        EXPECT_EQ(static_cast<bool>(row->secondRewardIcon), c.count == 2);
        // The empty case has null expected texts, which must not reach a string comparison.
        if (c.count == 0) continue;
        EXPECT_EQ(row->rewardTexts[0]->Text(), c.first);
        EXPECT_EQ(row->rewardTexts[1]->Text(), c.second);
        if (c.count == 1) {
            // A lone reward moves to the height of the single place, and the unused second icon is
            // made fully transparent.
            EXPECT_FLOAT_EQ(row->rewardTexts[0]->transform().localPosition().y, row->singleRewardPosition.y);
            EXPECT_FLOAT_EQ(row->rewardIcons[1]->color.a, 0.0f);
        }
    }
    // The last case left no reward showing, so experience is shown again to check that its text
    // takes its own colour.
    ObjectiveInfo xpOnly;
    xpOnly.rewardXP = 40;
    row->ShowRewards(xpOnly);
    EXPECT_EQ(row->rewardTexts[0]->color.g, OrloConst::xpRewardColor.g);
}

TEST_F(ObjectivePanel, CollectingPaysRemovesTheRowAndBringsInTheNext) {
    SetAll(ObjectiveState::Collected);
    Record(ids_[0]).objectiveState = ObjectiveState::Completed;
    Record(ids_[0]).rewardCoin = 70;
    Record(ids_[0]).rewardXP = 10;
    Record(ids_[1]).objectiveState = ObjectiveState::Showing;
    Record(ids_[6]).objectiveState = ObjectiveState::Unlocked;
    // Locked during the load, ids_[7] can't be fetched then; unlocking it after Build makes it the
    // one candidate for the replacement row.
    Record(ids_[7]).objectiveState = ObjectiveState::Locked;
    ObjectivePanelScript& panel = Build();
    ASSERT_EQ(panel.objectiveRowCount, 3);  // ids_[6] was fetched at load
    Record(ids_[7]).objectiveState = ObjectiveState::Unlocked;
    std::vector<ObjectiveID> added;
    // Subscribed after Build, so rows fetched during the load are not recorded.
    auto token = ObjectivePanelScript::NewEventInObjectivePanelDelegate.Subscribe([&added](ObjectiveID id) { added.push_back(id); });
    const float coins = player().coins;
    const std::string counted = panel.completedCountText->Text();
    ObjectiveMenuItemScript* row = panel.Row(ids_[0]);
    Tap(row->collectNowButton);
    EXPECT_FLOAT_EQ(player().coins, coins + 70.0f);
    EXPECT_TRUE(Record(ids_[0]).Is(ObjectiveState::Collected));
    // No frame has run since the first tap, so the row still stands and its button can be tapped
    // again.
    Tap(row->collectNowButton);  // collected: a second tap pays nothing
    EXPECT_FLOAT_EQ(player().coins, coins + 70.0f);
    // After half a second the row is gone and nothing has replaced it yet; the new one is there by
    // 1.2 seconds in all.
    RunSeconds(0.5f);
    EXPECT_EQ(panel.objectiveRowCount, 2);
    EXPECT_EQ(panel.scrollList->Count(), 2);
    RunSeconds(0.7f);
    EXPECT_EQ(added, (std::vector<ObjectiveID>{ids_[7]}));
    EXPECT_EQ(panel.objectiveRowCount, 3);
    EXPECT_EQ(panel.completedCountText->Text(), counted);  // completed + collected keeps its sum
    EXPECT_EQ(panel.objectivesCollected, 1);
    ObjectivePanelScript::NewEventInObjectivePanelDelegate.Unsubscribe(token);
}

TEST_F(ObjectivePanel, CompletionShowsTheCollectButtonAndPopUpsAddRowsBeyondThree) {
    SetAll(ObjectiveState::Collected);
    for (const int i : {0, 1, 2}) Record(ids_[static_cast<std::size_t>(i)]).objectiveState = ObjectiveState::Showing;
    ObjectivePanelScript& panel = Build();
    ASSERT_EQ(panel.objectiveRowCount, 3);
    // The row must follow the model within this call, as no frame runs before the button is
    // checked.
    model_->objectives.CompleteObjective(ids_[1]);
    EXPECT_TRUE(panel.Row(ids_[1])->collectNowButton->controlIsEnabled);
    Record(ids_[5]).objectiveState = ObjectiveState::Unlocked;
    // The limit of three governs the top-up only: a pop-up adds its row although three are there
    // already.
    Objectives::AutoShowObjectiveDelegate.Invoke(ids_[5]);
    EXPECT_EQ(panel.objectiveRowCount, 4);
    EXPECT_TRUE(Record(ids_[5]).Is(ObjectiveState::Showing));
    model_->objectives.CompleteObjective(ids_[6]);  // no row: a warning, nothing else
    EXPECT_EQ(panel.objectiveRowCount, 4);
}

TEST_F(ObjectivePanel, RowsOfALoadedSaveAndPopUpsShowTheirObjectiveOnce) {
    // A reach-level objective popping up when its level is already reached completes once, in
    // its own row, and counts once.
    SetAll(ObjectiveState::Collected);
    for (const int i : {0, 1}) Record(ids_[static_cast<std::size_t>(i)]).objectiveState = ObjectiveState::Showing;
    ObjectivePanelScript& panel = Build();
    // This objective is picked by number and not from ids_, so its record is asserted before the
    // reference overload is used on it.
    const auto customBoss = static_cast<ObjectiveID>(77);
    ASSERT_NE(Record(77), nullptr);
    Record(customBoss).objectiveState = ObjectiveState::Unlocked;
    // Raised after the load and before the pop-up, so the level is already reached when the
    // objective appears.
    player().level = 8;
    int completions = 0;
    auto token = ObjectiveInfo::CompletedObjectiveDelegate.Subscribe([&](ObjectiveID id) { completions += id == customBoss ? 1 : 0; });
    const int counted = player().objectivesCompleted;
    // Capturing starts before the pop-up, so the warning count at the end covers both the pop-up
    // and the second Build.
    engine::LogCapture log;
    Objectives::AutoShowObjectiveDelegate.Invoke(customBoss);
    // Unsubscribed before the next assertion that can leave the test early, as the lambda refers
    // to locals.
    ObjectiveInfo::CompletedObjectiveDelegate.Unsubscribe(token);
    EXPECT_TRUE(Record(customBoss).Is(ObjectiveState::Completed));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(player().objectivesCompleted, counted + 1);
    ASSERT_NE(panel.Row(customBoss), nullptr);
    EXPECT_TRUE(panel.Row(customBoss)->collectNowButton->controlIsEnabled);
    // The next start loads the showing ones as they are, with nothing to warn of.
    Build();
    EXPECT_TRUE(Record(ids_[0]).Is(ObjectiveState::Showing));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ObjectivePanel, TheObjectiveButtonShowsThePanelAndClosingParksIt) {
    // Takes the HUD's own panel and not one from Build, because the HUD's button is what opens it.
    ObjectivePanelScript& panel = *hud_->objectivePanel->GetComponent<ObjectivePanelScript>();
    Tap(hud_->objectiveButton);
    EXPECT_LT(std::abs(panel.transform().localPosition().x), 1.0f);
    int closed = 0;
    auto token = ObjectivePanelScript::ClosedObjectivePanelDelegate.Subscribe([&closed] { ++closed; });
    Tap(panel.darkScreenButton);
    EXPECT_EQ(closed, 1);
    // Closing moves the panel to world x 1000 instead of destroying it, so the reference is still
    // valid here.
    EXPECT_FLOAT_EQ(panel.transform().position().x, 1000.0f);
    ObjectivePanelScript::ClosedObjectivePanelDelegate.Unsubscribe(token);
}

}  // namespace
}  // namespace game::testing
