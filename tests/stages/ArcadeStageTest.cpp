// The arcade's room and layouts, its saved score and counter, the objectives of the score and of
// the four machines, the coin rule every slot shares and the minute's ball.
#include "engine/render/TextMesh.h"
#include "game/boss/BossScript.h"
#include "game/play/StageRoom.h"
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"
#include "game/stages/arcade/ArcadeLaserGunInsertCoinScript.h"
#include "game/stages/arcade/ArcadeMoleInsertCoinScript.h"
#include "game/stages/arcade/ArcadePinballInsertCoinScript.h"
#include "game/toolkit/CameraFollowScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/stages/ArcadeFixture.h"

namespace game::testing {
namespace {

// Drives the arcade stage through direct calls, such as adding score, inserting coins and stepping
// time, and then reads back saved slots, objective states, the counter's text and the coins held.
// The first fixture looks at the stage itself. The second adds a boss, whose laughing expression
// tells a coin refused for lack of cash from one ignored in silence. Saved slots outlive a stage,
// so tests that respawn or repeat cases set the slot first. Whoever spawns anew must put the
// result in stage_ and fetch the props again.
class ArcadeStage : public ArcadeFixture {
protected:
    std::string Counter() const {
        auto* mesh = stage_->scoreDisplay ? stage_->scoreDisplay->GetComponent<engine::TextMesh>() : nullptr;
        return mesh != nullptr ? mesh->text : std::string("<none>");
    }
};

TEST_F(ArcadeStage, TheArcadeHasAScenePlacedAroundTheBossSpawnWithEveryMachine) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::Arcade));
    EXPECT_EQ(play_scene_->GetCurrentStageID(), engine::ToInt(StageID::Arcade));
    const std::optional<StageRoom> room = StageRoom::Of(*stage_);
    ASSERT_TRUE(room.has_value());
    // The check goes through the optional, which is why the line before must be an ASSERT: an
    // empty room would be read otherwise.
    EXPECT_TRUE(room->Contains(stage_->bossSpawnPosition));
    EXPECT_NE(Prop<ArcadeHadokenInsertCoinScript>(), nullptr);
    EXPECT_NE(Prop<ArcadeLaserGunInsertCoinScript>(), nullptr);
    EXPECT_NE(Prop<ArcadeMoleInsertCoinScript>(), nullptr);
    EXPECT_NE(Prop<ArcadePinballInsertCoinScript>(), nullptr);
    EXPECT_TRUE(stage_->ballPrefab);
    // A price above zero matters to the coin tests as well, since they recognise a payment by the
    // coins going down.
    for (auto* slot : stage_->GetComponentsInChildren<ArcadeMachineInsertCoinScript>()) {
        EXPECT_GT(slot->coinPrice, 0.0f) << slot->gameObject().name();
    }
}

TEST_F(ArcadeStage, OnlyThe43ScreenLowersTheHallAndWidensTheCameraBounds) {
    struct Case {
        ScreenLayout layout;
        float rootY, minY, maxY;
    };
    // On 4:3 the hall sinks by 0.333 and both camera bounds move out by the same amount: -1 -
    // 0.333 = -1.333 and 1 + 0.333 = 1.333.
    for (const Case c : {Case{ScreenLayout::Normal, 0.0f, -1.0f, 1.0f}, Case{ScreenLayout::Wide, 0.0f, -1.0f, 1.0f},
                         Case{ScreenLayout::FourByThree, -0.333f, -1.333f, 1.333f}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // Each layout needs its own spawn, and stage_ must point at the new stage before the root
        // and the camera are read.
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade, c.layout));
        ASSERT_TRUE(stage_);
        EXPECT_NEAR(stage_->transform().localPosition().y, c.rootY, 1e-5f);
        const auto* follow = stage_->GetComponent<CameraFollowScript>();
        ASSERT_NE(follow, nullptr);
        EXPECT_NEAR(follow->minY, c.minY, 1e-4f);
        EXPECT_NEAR(follow->maxY, c.maxY, 1e-4f);
    }
}

TEST_F(ArcadeStage, TheScoreIsSavedAndShownOnSixDigitsUntilItIsFull) {
    EXPECT_EQ(Counter(), "000000") << "a first visit";
    struct Case {
        int before, points, after;
        const char* shown;
    };
    // The order of the rows counts. 999990 + 10 is still added and gives seven digits, so the sum
    // is not cut to 999999. From 999999 on nothing is added: the last row keeps its saved 999999,
    // while the text is still the "1000000" left by the rows before it.
    for (const Case c : {Case{0, 1234, 1234, "001234"}, Case{999990, 10, 1000000, "1000000"},
                         Case{1000000, 1, 1000000, "1000000"}, Case{999999, 5, 999999, "1000000"}}) {
        SCOPED_TRACE(c.before);
        // Writes the slot alone; the counter's text stays as it was until an addition redraws it.
        SetSaved(arcade::kScoreSlot, c.before);
        stage_->arcadeUpdateScore(c.points);
        EXPECT_EQ(Saved(arcade::kScoreSlot), c.after);
        EXPECT_EQ(Counter(), c.shown) << "a full counter is not shown anew";
    }
    // Points arrive through the kit from every scoring prop; on another stage they are dropped.
    SetSaved(arcade::kScoreSlot, 7);
    // No stage is passed here, so the kit has to find the running one itself: 7 + 3 = 10.
    arcade::AddScore(3);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 10);
    stageHandler_->SpawnStage(StageID::Classroom);
    Step(2);
    // With the classroom in place the same call must leave 10, not 13. The arcade has been
    // replaced by now, so the check goes through the saved slot and not through stage_.
    arcade::AddScore(3);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 10);
}

TEST_F(ArcadeStage, TheScoreObjectiveCompletesOnlyOnAnAdditionWhileItShows) {
    stage_->arcadeUpdateScore(250);  // past the target while locked
    EXPECT_EQ(StateOf(arcade::kScoreObjective), ObjectiveState::Locked);
    Show(arcade::kScoreObjective);
    EXPECT_EQ(StateOf(arcade::kScoreObjective), ObjectiveState::Showing) << "showing alone completes nothing";
    // One point is enough because the total is compared with the target, not the points just
    // added: 250 + 1 is already past it.
    stage_->arcadeUpdateScore(1);
    EXPECT_EQ(StateOf(arcade::kScoreObjective), ObjectiveState::Completed);
}

TEST_F(ArcadeStage, TheScoreAndTheMachineFlagsSurviveASaveAndALoad) {
    SetSaved(arcade::kScoreSlot, 4321);
    SetSaved(arcade::kLaserSlot, 1);
    // The save must come before the scene closes. Scene and model are then built afresh, so the
    // values read below can come from the save alone. No stage is spawned again, so nothing after
    // this may use stage_.
    model_->SaveGame();
    scene_->Close();
    scene_ = std::make_unique<engine::Scene>();
    scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    model_ = GameModel::CreateInScene().Get();
    Step();
    EXPECT_EQ(Saved(arcade::kScoreSlot), 4321);
    EXPECT_EQ(Saved(arcade::kLaserSlot), 1);
    // This slot was not set above; its 0 shows that loading does not simply mark each machine as
    // played.
    EXPECT_EQ(Saved(arcade::kFireballSlot), 0);
}

TEST_F(ArcadeStage, TheFirstBallComesAtAMinuteAndALostOneAtTheNextMinutesCheck) {
    StepSeconds(59.5f);
    EXPECT_FALSE(stage_->currentBall) << "no ball in the first minute";
    StepSeconds(1.0f);
    ASSERT_TRUE(stage_->currentBall);
    EXPECT_EQ(stage_->currentBall->transform().parent(), &stage_->transform());
    // Lost at about 60.5 s. At 90.5 s there is still none, since losing a ball starts no timer of
    // its own; at 121.5 s the check at 120 s has brought the next.
    engine::Object::Destroy(stage_->currentBall.Get());
    StepSeconds(30.0f);
    EXPECT_FALSE(stage_->currentBall) << "never earlier than the next check";
    StepSeconds(31.0f);
    EXPECT_TRUE(stage_->currentBall);
    // Two spawns in all, at 60 s and 120 s: the counter goes up with each ball and does not fall
    // when one is lost.
    EXPECT_EQ(stage_->ballsSpawned, 2);
}

// --- the coin rule ------------------------------------------------------------------------------

class ArcadeCoins : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        boss_ = &MakeBoss();
        Step();
    }
    // The laugh stays on the boss until something changes it, so Calm() has to run before an
    // insertion whose answer is to be read here.
    bool AskedForCash() const { return boss_->currentExpression == BossExpression::Laughing; }
    void Calm() { boss_->currentExpression = BossExpression::Normal; }
    // Found once in SetUp and kept while the tests respawn the stage; the fixture does not own it.
    BossScript* boss_ = nullptr;
};

TEST_F(ArcadeCoins, ACoinPaysOnlyBelowTheCoinsHeldAndOnlyAnIdleMachineWhoseLockIsFree) {
    // NeedCash means the boss laughs and nothing is taken; Silent means neither a payment nor a
    // laugh.
    enum class Outcome { Paid, NeedCash, Silent };
    struct Case {
        const char* what;
        float coinsOverPrice;
        bool running, otherLockerRunning;
        Outcome outcome;
    };
    // The price must be strictly below the coins: price + 1 pays, the exact price is refused. The
    // state of the machine is looked at before the purse, so a running machine stays silent even
    // for a player who is 5 short.
    const Case cases[] = {
        {"price below the coins", 1.0f, false, false, Outcome::Paid},
        {"price equal to the coins", 0.0f, false, false, Outcome::NeedCash},
        {"price above the coins", -5.0f, false, false, Outcome::NeedCash},
        {"machine running", 100.0f, true, false, Outcome::Silent},
        {"running and too poor", -5.0f, true, false, Outcome::Silent},
        {"other locking machine running", 100.0f, false, true, Outcome::Silent},
    };
    for (const bool locking : {false, true}) {
        for (const Case& c : cases) {
            // The lock concerns locking machines alone, so the fireball skips this row; a free
            // machine beside a locked one has its own test below.
            if (!locking && c.otherLockerRunning) continue;
            SCOPED_TRACE(std::string(c.what) + (locking ? " (moles)" : " (fireball)"));
            stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade));
            ArcadeMachineInsertCoinScript* slot =
                locking ? static_cast<ArcadeMachineInsertCoinScript*>(Prop<ArcadeMoleInsertCoinScript>())
                        : static_cast<ArcadeMachineInsertCoinScript*>(Prop<ArcadeHadokenInsertCoinScript>());
            ASSERT_NE(slot, nullptr);
            // The flag is saved data and survives the respawn. Left at 1 by the paid row, it would
            // spoil the check of the unpaid rows after it.
            SetSaved(locking ? arcade::kMoleSlot : arcade::kFireballSlot, 0);
            slot->isRunning = c.running;
            // Takes the lock as another locking machine would, without having to start one.
            if (c.otherLockerRunning) stage_->disableMachine();
            SetCoins(slot->coinPrice + c.coinsOverPrice);
            Calm();
            const float before = Coins();
            slot->InsertCoinAction();
            const bool paid = Coins() < before;
            EXPECT_EQ(paid, c.outcome == Outcome::Paid);
            EXPECT_EQ(AskedForCash(), c.outcome == Outcome::NeedCash);
            EXPECT_EQ(Saved(locking ? arcade::kMoleSlot : arcade::kFireballSlot), paid ? 1 : 0);
            if (paid) {
                EXPECT_TRUE(slot->isRunning);
                // The moles take the lock when paid, the fireball leaves it free, hence the
                // negated flag.
                EXPECT_EQ(stage_->canTurnOnMachine(), !locking) << "a locking machine takes the lock";
            }
        }
    }
}

TEST_F(ArcadeCoins, TheFreeMachinesRunBesideALockingOneAndTheFourthPlayedCompletesTheObjective) {
    Show(arcade::kAllMachinesObjective);
    SetCoins(1000.0f);
    Prop<ArcadeMoleInsertCoinScript>()->InsertCoinAction();
    EXPECT_FALSE(stage_->canTurnOnMachine());
    const float before = Coins();
    Prop<ArcadePinballInsertCoinScript>()->InsertCoinAction();
    // The player still has plenty of coins, so it is the lock that stops the pinball here, not the
    // price.
    EXPECT_EQ(Coins(), before) << "the pinball waits for the moles";
    EXPECT_FALSE(Prop<ArcadePinballInsertCoinScript>()->isRunning);
    Prop<ArcadeHadokenInsertCoinScript>()->InsertCoinAction();
    Prop<ArcadeLaserGunInsertCoinScript>()->InsertCoinAction();
    EXPECT_TRUE(Prop<ArcadeHadokenInsertCoinScript>()->isRunning);
    EXPECT_TRUE(Prop<ArcadeLaserGunInsertCoinScript>()->isRunning);
    EXPECT_EQ(StateOf(arcade::kAllMachinesObjective), ObjectiveState::Showing) << "three played";
    // Playing one again changes nothing; the fourth, once the lock is free, completes it.
    Prop<ArcadeHadokenInsertCoinScript>()->isRunning = false;
    // The running state is cleared by hand so that this coin is accepted again. The fireball's
    // flag is already 1, so the machines played stay at three.
    Prop<ArcadeHadokenInsertCoinScript>()->InsertCoinAction();
    EXPECT_EQ(StateOf(arcade::kAllMachinesObjective), ObjectiveState::Showing);
    // Long enough for the moles' round to end and give the lock back, without which the pinball
    // would refuse again.
    StepSeconds(63.2f);
    EXPECT_TRUE(stage_->canTurnOnMachine()) << "the moles have left";
    Prop<ArcadePinballInsertCoinScript>()->InsertCoinAction();
    EXPECT_TRUE(Prop<ArcadePinballInsertCoinScript>()->isRunning);
    EXPECT_EQ(StateOf(arcade::kAllMachinesObjective), ObjectiveState::Completed);
    for (const int slot : {arcade::kFireballSlot, arcade::kLaserSlot, arcade::kMoleSlot, arcade::kPinballSlot}) {
        EXPECT_EQ(Saved(slot), 1) << slot;
    }
}

TEST_F(ArcadeCoins, AFlagOtherThanOneKeepsTheObjectiveOpen) {
    Show(arcade::kAllMachinesObjective);
    // A flag counts as played only when it is exactly 1; a test for "not zero" would take this 2
    // and complete too early.
    SetSaved(arcade::kFireballSlot, 2);
    SetSaved(arcade::kLaserSlot, 1);
    SetSaved(arcade::kMoleSlot, 1);
    SetSaved(arcade::kPinballSlot, 1);
    // Writing the slots does not trigger the check, so it is called by hand after each change.
    stage_->checkAllMech();
    EXPECT_EQ(StateOf(arcade::kAllMachinesObjective), ObjectiveState::Showing);
    SetSaved(arcade::kFireballSlot, 1);
    stage_->checkAllMech();
    EXPECT_EQ(StateOf(arcade::kAllMachinesObjective), ObjectiveState::Completed);
}

}  // namespace
}  // namespace game::testing
