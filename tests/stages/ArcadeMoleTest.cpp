// The whack-a-mole table: the moles' start delays and rhythm, one hammer a rise, what a hammer
// strikes, and the end of a game.
#include <algorithm>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/stages/arcade/ArcadeMoleHammerScript.h"
#include "game/stages/arcade/ArcadeMoleInsertCoinScript.h"
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"
#include "tests/stages/ArcadeFixture.h"

namespace game::testing {
namespace {

// Plays the mole table from the paid coin to the freed lock. Paying makes one mole for each hole,
// each with its own start delay; a tap on a risen mole drops a hammer, and the hammer's trigger
// scores on moles or hurts the boss. The tests step the scene to moments around these delays and
// read the moles' heights, flags and the saved score. Moles exist only after the coin and a step,
// so First must not be used before that.
class ArcadeMoles : public ArcadeFixture {
protected:
    void SetUp() override {
        ArcadeFixture::SetUp();
        SetCoins(1000.0f);
        slot_ = Prop<ArcadeMoleInsertCoinScript>();
        ASSERT_TRUE(slot_);
    }
    std::vector<ArcadeMoleStageObjectScript*> Moles() const {
        std::vector<ArcadeMoleStageObjectScript*> moles;
        // Skips entries whose mole is gone, so the result is empty once all have left, even if the
        // slot's list still has places for them.
        for (const auto& mole : slot_->moles) {
            if (auto* script = mole ? mole->GetComponent<ArcadeMoleStageObjectScript>() : nullptr) moles.push_back(script);
        }
        return moles;
    }
    /// The mole that rises first (the one of the 5-second delay).
    ArcadeMoleStageObjectScript* First() const {
        for (auto* mole : Moles()) {
            // An exact comparison works because the delays are whole multiples of five, which a
            // float holds exactly.
            if (mole->startDelay == 5.0f) return mole;
        }
        return nullptr;
    }
    static float BodyY(const ArcadeMoleStageObjectScript& mole) { return mole.moleBody->transform().localPosition().y; }
    std::size_t Hammers() const { return scene_->FindObjectsOfType<ArcadeMoleHammerScript>().size(); }
    engine::Ref<ArcadeMoleInsertCoinScript> slot_;
};

TEST_F(ArcadeMoles, EachHoleGetsADifferentDelayOfFiveSecondsApart) {
    // A table of six holes, as well as the prefab's three.
    for (const int holes : {3, 6}) {
        SCOPED_TRACE(holes);
        // Spawning again replaces the stage, so the slot has to be looked up anew; the old one
        // belongs to the earlier stage.
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade));
        slot_ = Prop<ArcadeMoleInsertCoinScript>();
        while (static_cast<int>(slot_->holes.size()) < holes) slot_->holes.push_back(slot_->holes.front());
        slot_->InsertCoinAction();
        Step();
        std::set<float> delays;
        // A set drops duplicates, so a size equal to the number of holes proves that no two moles
        // share a delay.
        for (auto* mole : Moles()) delays.insert(mole->startDelay);
        ASSERT_EQ(static_cast<int>(delays.size()), holes);
        // Three holes need 5, 10 and 15 seconds, six go on to 30. Which hole gets which delay is
        // left open.
        for (int k = 0; k < holes; ++k) EXPECT_EQ(delays.count(5.0f * static_cast<float>(k) + 5.0f), 1u) << k;
    }
}

TEST_F(ArcadeMoles, AMoleRisesAfterItsDelayStaysAndSinksFasterEachCycle) {
    slot_->InsertCoinAction();
    Step();
    ArcadeMoleStageObjectScript* mole = First();
    ASSERT_NE(mole, nullptr);
    EXPECT_FALSE(mole->isClickable) << "nothing to tap below";
    // 4.8 seconds is just short of the first delay; 0.8 more makes 5.6, enough for the rise as
    // well.
    StepSeconds(4.8f);
    EXPECT_LE(BodyY(*mole), mole->bottomY + 1e-4f);
    StepSeconds(0.8f);
    EXPECT_TRUE(mole->isClickable) << "risen";
    EXPECT_GE(BodyY(*mole), mole->topY - 1e-3f);
    EXPECT_EQ(mole->moveDirection, -1.0f);
    // The stay at the top is 1.4 to 2.4 seconds. The lower bound gives 0.1 away for time already
    // run off since the mole arrived.
    EXPECT_GE(mole->moveTimer, 2.0f * 0.7f - 0.1f);
    EXPECT_LE(mole->moveTimer, 2.0f * 1.2f);
    // The factor grows by a fifth a cycle up to three.
    struct Case {
        int cycles;
        float factor;
    };
    // The factor is 1 + 0.2 for each cycle: 5 cycles give 2.0 and 10 give 3.0. After 25 it would
    // be 6.0, but the cap keeps it at 3.0.
    for (const Case c : {Case{0, 1.0f}, Case{1, 1.2f}, Case{5, 2.0f}, Case{10, 3.0f}, Case{25, 3.0f}}) {
        mole->cyclesDone = c.cycles;
        EXPECT_NEAR(mole->SpeedFactor(), c.factor, 1e-5f) << c.cycles;
    }
    // Put back because the loop left 25, which would spoil both the speed and the count of cycles
    // below.
    mole->cyclesDone = 0;
    // Longer than the longest stay of 2.4 seconds plus the sink.
    StepSeconds(3.5f);
    EXPECT_EQ(mole->cyclesDone, 1) << "one rise and sink";
    EXPECT_FALSE(mole->isClickable);
}

TEST_F(ArcadeMoles, OneHammerARiseThatScoresOnTheMolesItStrikes) {
    slot_->InsertCoinAction();
    // Past the five-second delay and the rise, but before the stay of at least 1.4 seconds is
    // over.
    StepSeconds(5.7f);
    ArcadeMoleStageObjectScript* mole = First();
    ASSERT_TRUE(mole->isClickable);
    Tap(*mole);
    Tap(*mole);
    EXPECT_EQ(mole->hammersDropped, 1) << "one hammer a rise";
    Step();
    EXPECT_EQ(Hammers(), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 1) << "the hammer came down on the mole";
    EXPECT_LE(BodyY(*mole), mole->bottomY + 1e-4f) << "knocked down";
    StepSeconds(0.6f);
    EXPECT_EQ(Hammers(), 0u) << "the hammer is gone after its slam";
    // A hammer that strikes two moles scores two, each once however often it meets its box.
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/Hammer");
    // Made away from the moles, so that the strikes come from the calls below.
    engine::GameObject* hammer = engine::Object::Instantiate(prefab, {5, 5, -0.5f}, engine::Quaternion::identity);
    Step();
    auto* script = hammer->GetComponent<ArcadeMoleHammerScript>();
    // Clears the point of the first hammer, so that only the second one counts.
    SetSaved(arcade::kScoreSlot, 0);
    for (int pass = 0; pass < 2; ++pass) {
        // Two moles are left of the three, met twice each: 4 contacts, but 2 points.
        for (auto* other : Moles()) {
            if (other != mole) script->OnTriggerEnter(*other->GetComponent<engine::Collider>());
        }
    }
    EXPECT_EQ(Saved(arcade::kScoreSlot), 2);
}

// A hammer comes down from the top of the view on every screen shape, the 4:3 one's larger view
// included: on its first frame it has come at most a frame's fall from there.
TEST_F(ArcadeMoles, AHammerComesDownFromTheTopOfTheViewOnEveryScreenShape) {
    struct Shape {
        ScreenLayout layout;
        float aspect;
    };
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/Hammer");
    for (const Shape shape : {Shape{ScreenLayout::Normal, 1.5f}, Shape{ScreenLayout::Wide, 21.0f / 9.0f},
                              Shape{ScreenLayout::FourByThree, 4.0f / 3.0f}}) {
        SCOPED_TRACE(shape.aspect);
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade, shape.layout, shape.aspect));
        ASSERT_TRUE(stage_);
        // The orthographic size is half the height of the view, so adding it to the camera's
        // height gives the top edge.
        const float top = mainCamera_->transform().position().y + mainCamera_->orthographicSize;
        const engine::Vector3 hole = stage_->transform().Find("WhackTable/Hole1")->position();
        // Made at the hole, so a height near the top can only come from the hammer placing itself
        // there.
        engine::GameObject* hammer = engine::Object::Instantiate(prefab, hole, engine::Quaternion::identity);
        Step();
        const float y = hammer->transform().position().y;
        EXPECT_LE(y, top + 1e-3f);
        EXPECT_GT(y, top - 0.3f) << "made at the top of the view, a frame of its fall below";
        // The step carries out the destruction before the next shape's stage is spawned.
        engine::Object::Destroy(hammer);
        Step();
    }
}

TEST_F(ArcadeMoles, AMoleStruckWhileRisingStaysDownForTheGame) {
    slot_->InsertCoinAction();
    // 0.1 seconds into the rise, so the mole is struck on its way up, not at the top.
    StepSeconds(5.1f);
    ArcadeMoleStageObjectScript* mole = First();
    ASSERT_TRUE(mole->isMoving);
    EXPECT_EQ(mole->moveDirection, 1.0f);
    mole->setHit();
    // Long enough for several more cycles. The count stays at 0 because a rise that was cut off is
    // not a finished one.
    StepSeconds(20.0f);
    EXPECT_LE(BodyY(*mole), mole->bottomY + 1e-4f);
    EXPECT_EQ(mole->cyclesDone, 0);
}

TEST_F(ArcadeMoles, AHammerThrowsTheBossOnceAndHurtsHim) {
    BossScript& boss = MakeBoss(1000.0f);
    Step();
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/Hammer");
    engine::GameObject* hammer = engine::Object::Instantiate(prefab, {5, 5, -0.5f}, engine::Quaternion::identity);
    Step();
    auto* script = hammer->GetComponent<ArcadeMoleHammerScript>();
    const float hp = boss.currentHP;
    // Body and head are two contacts with the same boss, so a hammer that counted each would take
    // 20 instead of 10.
    script->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    script->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    Step();
    EXPECT_NEAR(hp - boss.currentHP, 10.0f, 1e-3f) << "once";
    EXPECT_GT(boss.body->GetComponent<engine::Rigidbody>()->velocity().y, 5.0f);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 0) << "the boss is no mole";
}

TEST_F(ArcadeMoles, AfterAMinuteTheMolesSinkLeaveAndTheLockIsFreeThreeSecondsLater) {
    slot_->InsertCoinAction();
    EXPECT_FALSE(stage_->canTurnOnMachine());
    // Just over the minute: the moles are told to end, but the slot goes on running and keeps the
    // lock. 2.6 more make 62.8, still short of 63, and the next 0.5 passes it.
    StepSeconds(60.2f);
    for (auto* mole : Moles()) EXPECT_TRUE(mole->isEnding);
    EXPECT_TRUE(slot_->isRunning);
    StepSeconds(2.6f);
    EXPECT_TRUE(slot_->isRunning) << "not before three seconds";
    StepSeconds(0.5f);
    EXPECT_FALSE(slot_->isRunning);
    EXPECT_TRUE(stage_->canTurnOnMachine());
    StepSeconds(2.2f);
    EXPECT_TRUE(Moles().empty()) << "every mole has left";
}

TEST_F(ArcadeMoles, ATableWithoutHolesRunsItsMinuteAndFreesTheLock) {
    // With no holes there are no moles to wait for, so the end has to come from the clock alone:
    // 60 seconds and then three.
    slot_->holes.clear();
    slot_->InsertCoinAction();
    StepSeconds(63.2f);
    EXPECT_FALSE(slot_->isRunning);
    EXPECT_TRUE(stage_->canTurnOnMachine());
}

}  // namespace
}  // namespace game::testing
