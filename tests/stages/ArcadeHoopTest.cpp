// The basketball hoop and ball, and the pinball table that dunks the boss into the hoop.
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/stages/arcade/ArcadeBallStageObjectScript.h"
#include "game/stages/arcade/ArcadeBallWallCollider.h"
#include "game/stages/arcade/ArcadeHoopDetachColliderScript.h"
#include "game/stages/arcade/ArcadeHoopStageObjectScript.h"
#include "game/stages/arcade/ArcadePinballButtonStageScript.h"
#include "game/stages/arcade/ArcadePinballInsertCoinScript.h"
#include "game/stages/arcade/ArcadePinballStageObjectScript.h"
#include "tests/stages/ArcadeFixture.h"

namespace game::testing {
namespace {

// Calls the trigger, swipe and tap handlers of the hoop, ball and pinball table directly, steps
// the headless scene, then reads back joints, masses, the saved score, coins and objective states.
// The hoop tests pin and free the boss by hand. The pinball tests extend the same fixture with a
// paid and raised table, whose tenth flip on the boss ends with him pinned in that same hoop. Many
// waits sit just before or just after a time limit, so a changed limit or wait can move a check to
// the wrong side of it.
class ArcadeHoop : public ArcadeFixture {
protected:
    // The base SetUp comes first because Prop searches the spawned stage. If that spawn failed,
    // Prop gives null and the ASSERT here ends the set-up instead of a test using a null hoop.
    void SetUp() override {
        ArcadeFixture::SetUp();
        boss_ = &MakeBoss(1000.0f);
        hoop_ = Prop<ArcadeHoopStageObjectScript>();
        ASSERT_TRUE(hoop_);
        Step();
    }
    engine::Collider& HeadCollider() const { return *boss_->head->GetComponent<engine::Collider>(); }
    engine::Rigidbody* HeadBody() const { return boss_->head->GetComponent<engine::Rigidbody>(); }
    // Makes a fresh trigger box on each call. These objects differ only in name, so a handler that
    // treats the rim, net and floor differently must go by the name.
    engine::GameObject& Named(const char* name) {
        engine::GameObject& object = scene_->CreateGameObject(name);
        object.AddComponent<engine::BoxCollider>()->isTrigger = true;
        return object;
    }
    /// A ball made from the prefab, its script on its body.
    ArcadeBallStageObjectScript* Ball() {
        // The script sits on a child of the instance, hence the search in children. The instance
        // itself hangs under the stage, which matters when the ball removes itself.
        engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/arcade/Ball");
        engine::GameObject* made = engine::Object::Instantiate(prefab, {-1.0f, 0.5f, -0.5f}, engine::Quaternion::identity);
        made->transform().SetParent(&stage_->transform());
        Step();
        return made->GetComponentInChildren<ArcadeBallStageObjectScript>();
    }
    // The order is the rule: the rim and then the net make a basket, while the net alone scores
    // nothing.
    void Basket(ArcadeBallStageObjectScript& ball) {
        ball.OnTriggerEnter(*Named("HoopRim").GetComponent<engine::Collider>());
        ball.OnTriggerEnter(*Named("HoopNet").GetComponent<engine::Collider>());
    }
    void Floor(ArcadeBallStageObjectScript& ball) { ball.OnTriggerEnter(*Named("FloorLine").GetComponent<engine::Collider>()); }
    BossScript* boss_ = nullptr;
    engine::Ref<ArcadeHoopStageObjectScript> hoop_;
};

TEST_F(ArcadeHoop, AHeadThreeSecondsInTheRingIsPinnedAndLeavingRestartsTheTimer) {
    hoop_->OnTriggerEnter(HeadCollider());
    StepSeconds(2.0f);
    // Without the restart he would be pinned too early: 2.0 + 2.5 = 4.5 seconds in total, but only
    // 2.5 since he came back. The further 0.7 makes 3.2, past the three seconds.
    hoop_->OnTriggerExit(HeadCollider());
    hoop_->OnTriggerEnter(HeadCollider());  // back in: three seconds again
    StepSeconds(2.5f);
    EXPECT_FALSE(hoop_->checkBossInHoop());
    StepSeconds(0.7f);
    ASSERT_TRUE(hoop_->checkBossInHoop());
    // Being pinned shows in three places at once: the joint holds the head's body, the head has
    // the pin's mass, and the net is drawn opaque over him.
    EXPECT_EQ(hoop_->hangJoint->connectedBody.Get(), HeadBody());
    EXPECT_FLOAT_EQ(HeadBody()->mass, ArcadeHoopStageObjectScript::kPinnedMass);
    EXPECT_EQ(hoop_->netOverlay->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
    // Another head-shaped thing (the ball) never starts the timer.
    hoop_->DetachBossFromHoop();
    hoop_->OnTriggerEnter(*Named("Basketball").GetComponent<engine::Collider>());
    StepSeconds(3.5f);
    EXPECT_FALSE(hoop_->checkBossInHoop());
}

TEST_F(ArcadeHoop, AKnockOutOrTheReleaseTriggerLetsHimGoWithHisOwnMass) {
    // Read before the first pin, since pinning overwrites the mass on the head's body.
    const float ownMass = HeadBody()->mass;
    auto* release = Prop<ArcadeHoopDetachColliderScript>();
    ASSERT_NE(release, nullptr);
    for (const bool byKnockOut : {true, false}) {
        SCOPED_TRACE(byKnockOut);
        hoop_->AttachBossToHoop();
        // Pinned once more while he hangs (his head out of the ring and back): his own mass is kept.
        hoop_->AttachBossToHoop();
        // A second pin that stored the present mass would remember the pin's value as his own, and
        // the mass check after the release would fail.
        ASSERT_TRUE(hoop_->checkBossInHoop());
        if (byKnockOut) {
            hoop_->bossDeathHandler(false, boss_->bossID, WeaponID{}, nullptr);
        } else {
            release->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
        }
        EXPECT_FALSE(hoop_->checkBossInHoop());
        EXPECT_FALSE(hoop_->hangJoint->connectedBody);
        EXPECT_FLOAT_EQ(HeadBody()->mass, ownMass) << "not the pin's hundred";
        // Ends the knock-out of the first pass, so that the second pass starts with a boss who is
        // awake.
        hoop_->bossWokeUpHandler(boss_->bossID);
    }
    // The release trigger ignores a boss who does not hang.
    release->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
    EXPECT_FALSE(hoop_->checkBossInHoop());
}

TEST_F(ArcadeHoop, AKnockedOutBossIsNotPinnedUntilHeWakesOrAnotherBossIsChosen) {
    hoop_->bossDeathHandler(false, boss_->bossID, WeaponID{}, nullptr);
    hoop_->OnTriggerEnter(HeadCollider());
    StepSeconds(3.5f);
    // 3.5 seconds would have pinned a standing boss, so only the knock-out holds the hoop back.
    EXPECT_FALSE(hoop_->checkBossInHoop()) << "knocked out";
    // A new boss chosen while he lay there stands: the hoop takes him.
    BossHandler::onSpawnBoss.Invoke(boss_->bossID);
    // The head has to enter again: the entry made during the knock-out is not relied on to start
    // the timer.
    hoop_->OnTriggerEnter(HeadCollider());
    StepSeconds(3.5f);
    EXPECT_TRUE(hoop_->checkBossInHoop());
}

TEST_F(ArcadeHoop, AHangingBossCriesEveryTenSeconds) {
    hoop_->AttachBossToHoop();
    Step();
    // Set by hand after the pin, so that an expression changed by the pinning itself cannot pass
    // for the ten-second cry.
    boss_->currentExpression = BossExpression::Normal;
    StepSeconds(10.2f);
    EXPECT_NE(boss_->currentExpression, BossExpression::Normal) << "crying";
}

TEST_F(ArcadeHoop, ASwipeThrowsHarderBelowHalfStrengthAndEachResetsTheBallsLife) {
    struct Case {
        float strength, thrown;
    };
    // From half strength up the value passes unchanged. Below it is raised, 0.05 to 0.5 and 0.3 to
    // 1.0, so a swipe of 0.3 throws harder than one of 0.6.
    for (const Case c : {Case{0.05f, 0.5f}, Case{0.3f, 1.0f}, Case{0.6f, 0.6f}, Case{1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(ArcadeBallStageObjectScript::ThrowStrength(c.strength), c.thrown) << c.strength;
    }
    ArcadeBallStageObjectScript* ball = Ball();
    ASSERT_NE(ball, nullptr);
    auto* body = ball->ballBody->GetComponent<engine::Rigidbody>();
    // Without gravity the ball does not drop during the long waits below, and the velocity read is
    // that of the throw.
    body->useGravity = false;
    ball->SwipeAction({1.0f, 0.0f}, 0.3f);
    Step();
    // A swipe of 0.3 counts as 1.0, so this is the speed of a full throw.
    EXPECT_NEAR(body->velocity().x, 7.0f, 0.2f);
    // Held as a Ref because it turns false once the object is destroyed; a raw pointer would
    // dangle in the checks below.
    const engine::Ref<engine::GameObject> instance = &ball->transform().parent()->gameObject();
    // Three waits of 8 seconds make 24, far over the ball's ten, but none is longer than ten after
    // the last swipe. Even a swipe of zero strength restarts the time.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(8.0f);
        ASSERT_TRUE(instance) << "a swipe every few seconds keeps it";
        ball->SwipeAction({0.0f, 1.0f}, 0.0f);
    }
    StepSeconds(10.2f);
    EXPECT_FALSE(instance) << "ten seconds alone";
    EXPECT_TRUE(stage_) << "the ball's own instance went, not the stage";
    EXPECT_FALSE(stage_->IsMarkedForDestroy());
}

TEST_F(ArcadeHoop, BasketsScoreTheirStreakPayCoinsAndTheThirdInARowCompletesTheObjective) {
    Show(arcade::kBasketStreakObjective);
    ArcadeBallStageObjectScript* ball = Ball();
    struct Row {
        int points, streakAfter, coins;
    };
    // A basket scores the streak it was thrown with, which then grows by one up to ten. Coins are
    // half the points rounded up: 3 points pay 2 coins, 9 pay 5. The last two rows show that the
    // cap holds.
    const Row rows[] = {{1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {4, 5, 2}, {5, 6, 3}, {6, 7, 3}, {7, 8, 4}, {8, 9, 4},
                        {9, 10, 5}, {10, 10, 5}, {10, 10, 5}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i + 1);
        // Score and coins are compared as differences, so each row stands apart from what earlier
        // baskets paid.
        const int score = Saved(arcade::kScoreSlot);
        const float coins = Coins();
        ball->SwipeAction({0.0f, 1.0f}, 0.6f);
        Basket(*ball);
        Floor(*ball);  // the ball lands after the basket: the streak stays
        EXPECT_EQ(Saved(arcade::kScoreSlot) - score, rows[i].points);
        EXPECT_EQ(ball->streak, rows[i].streakAfter);
        EXPECT_NEAR(Coins() - coins, static_cast<float>(rows[i].coins), 1e-4f);
        // False for the first two baskets, true from the third on: the objective stays completed
        // while the streak continues.
        EXPECT_EQ(StateOf(arcade::kBasketStreakObjective) == ObjectiveState::Completed, i >= 2);
    }
    // A miss that lands ends the streak; the net without the rim first scores nothing.
    ball->SwipeAction({0.0f, 1.0f}, 0.6f);
    Floor(*ball);
    EXPECT_EQ(ball->streak, 1);
    const int score = Saved(arcade::kScoreSlot);
    // The rim was touched in every earlier basket, so this also shows that an old rim touch does
    // not count for a later net.
    ball->OnTriggerEnter(*Named("HoopNet").GetComponent<engine::Collider>());
    EXPECT_EQ(Saved(arcade::kScoreSlot), score);
}

TEST_F(ArcadeHoop, TheBoardGateOpensForTheBallOnly) {
    auto* gate = Prop<ArcadeBallWallCollider>();
    ASSERT_NE(gate, nullptr);
    auto* wall = gate->wallObject->GetComponent<engine::Collider>();
    // The ball goes first so that the head meets an open gate: its entry has to put the wall back,
    // not just leave it alone.
    gate->OnTriggerEnter(*Named("Basketball").GetComponent<engine::Collider>());
    EXPECT_FALSE(wall->enabled);
    gate->OnTriggerEnter(HeadCollider());
    EXPECT_TRUE(wall->enabled);
}

// --- the pinball --------------------------------------------------------------------------------

class ArcadePinball : public ArcadeHoop {
protected:
    // The coins must be there before the game is paid, and the table must be up before a flip. The
    // wait for it already uses 1.1 seconds of the thirty-second game, which the timing tests below
    // count in.
    void SetUp() override {
        ArcadeHoop::SetUp();
        flipper_ = Prop<ArcadePinballStageObjectScript>();
        ASSERT_TRUE(flipper_);
        flipper_->dunkChance = -1.0f;  // only the tenth flip dunks
        SetCoins(1000.0f);
        Prop<ArcadePinballInsertCoinScript>()->InsertCoinAction();
        StepSeconds(1.1f);  // the table is up
        // Kinematic parts stay where a test puts them, so gravity and the flips do not carry the
        // boss off the flipper between two steps.
        for (auto* part : {boss_->body.Get(), boss_->head.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    }
    /// The boss put on the flipper's point and a flip.
    void FlipOnBoss() {
        // The step before the tap lets physics take in the moved parts. The wait after it outlasts
        // the flip, as a tap during a flip is ignored. Ten calls take about 4.5 seconds, well
        // inside one game.
        const engine::Vector3 at = flipper_->flipPoint->position();
        boss_->body->transform().SetPosition({at.x, at.y, -0.5f});
        boss_->head->transform().SetPosition({at.x, at.y + 0.35f, -0.5f});
        Step();
        Tap(*flipper_);
        StepSeconds(0.45f);
    }
    engine::Ref<ArcadePinballStageObjectScript> flipper_;
};

TEST_F(ArcadePinball, AFlipOnTheBossScoresTwoAndAFlipBesideHimNothing) {
    FlipOnBoss();
    EXPECT_EQ(Saved(arcade::kScoreSlot), 2);
    EXPECT_EQ(flipper_->bossHitCount, 1);
    boss_->body->transform().SetPosition({-1.0f, 0.0f, -0.5f});
    boss_->head->transform().SetPosition({-1.0f, 0.35f, -0.5f});
    Step();
    Tap(*flipper_);
    StepSeconds(0.45f);
    EXPECT_EQ(Saved(arcade::kScoreSlot), 2);
    EXPECT_EQ(flipper_->bossHitCount, 1);
    // Flips count whether or not they hit, unlike the boss hits.
    EXPECT_EQ(flipper_->flips, 2);
    // The button works the flipper too; taps during a flip are ignored.
    Prop<ArcadePinballButtonStageScript>()->ClickAction({}, {});
    // This tap comes while the button's flip is still running, so the count goes from 2 to 3 and
    // not to 4.
    Tap(*flipper_);
    StepSeconds(0.45f);
    EXPECT_EQ(flipper_->flips, 3);
}

TEST_F(ArcadePinball, TheTenthFlipDunksHimHeadFirstIntoTheHoopAndHisPartsAreSolidAfter) {
    Show(arcade::kDunkObjective);
    // Undoes the set-up's kinematic parts, so that the check after the dunk can tell a restored
    // value from one left over from the flight.
    for (auto* part : {boss_->body.Get(), boss_->head.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = false;
    for (int i = 0; i < 9; ++i) FlipOnBoss();
    EXPECT_FALSE(flipper_->isDunking());
    EXPECT_EQ(flipper_->bossHitCount, 9);
    // Taken after nine flips, so that only the tenth flip and its dunk count towards the coins.
    const float coins = Coins();
    FlipOnBoss();
    EXPECT_TRUE(flipper_->isDunking());
    EXPECT_EQ(boss_->body->transform().parent(), &boss_->head->transform()) << "the body follows the head";
    EXPECT_TRUE(boss_->body->GetComponent<engine::Collider>()->isTrigger) << "passes through everything";
    StepSeconds(2.0f);
    EXPECT_FALSE(flipper_->isDunking());
    // At most about 2.5 seconds have gone by since the tap, less than the three a head needs in
    // the ring, so the dunk pins him itself.
    EXPECT_TRUE(hoop_->checkBossInHoop());
    EXPECT_EQ(StateOf(arcade::kDunkObjective), ObjectiveState::Completed);
    EXPECT_EQ(flipper_->bossHitCount, 0);
    EXPECT_EQ(boss_->body->transform().parent(), &boss_->transform());
    EXPECT_FALSE(boss_->body->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(boss_->body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_GE(Coins() - coins, 10.0f);
    // Ten hits at two points each and ten for the dunk make 30.
    EXPECT_EQ(Saved(arcade::kScoreSlot), 10 * 2 + 10);
    const engine::Vector3 head = boss_->head->transform().position();
    const engine::Vector3 ring = hoop_->transform().position();
    EXPECT_NEAR(head.x, ring.x, 0.05f);
    EXPECT_NEAR(head.y, ring.y + ArcadeHoopStageObjectScript::kHeadLift, 0.05f);
}

TEST_F(ArcadePinball, ADunkCutOffByTheStageLeavingGivesTheBossBackWholeAndSolid) {
    for (int i = 0; i < 10; ++i) FlipOnBoss();
    ASSERT_TRUE(flipper_->isDunking());
    // Leaves in mid-flight, when the body hangs under the head and both are triggers. The boss
    // outlives the stage, so whatever is not put back now would stay with him.
    stageHandler_->SpawnStage(StageID::Classroom);  // the boss is kept
    Step(2);
    EXPECT_EQ(boss_->body->transform().parent(), &boss_->transform());
    EXPECT_FALSE(boss_->body->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(boss_->head->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_TRUE(boss_->body->GetComponent<engine::Rigidbody>()->isKinematic) << "as it was before the flight";
}

TEST_F(ArcadePinball, TheTableRisesForThirtySecondsAndTheLockComesBack) {
    auto* slot = Prop<ArcadePinballInsertCoinScript>();
    EXPECT_FALSE(stage_->canTurnOnMachine());
    EXPECT_EQ(slot->coverObject->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    // With the set-up's 1.1 seconds this is 29.6 into the game, just short of thirty; one more
    // second ends it. The cover then needs about another second to return.
    StepSeconds(28.5f);
    EXPECT_TRUE(slot->isRunning);
    StepSeconds(1.0f);
    EXPECT_FALSE(slot->isRunning);
    EXPECT_TRUE(stage_->canTurnOnMachine());
    StepSeconds(1.1f);
    EXPECT_EQ(slot->coverObject->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
}

// A game paid as soon as the last one ends, while its table still goes down: the table rises as
// high as ever and uncovered, and after that game it rests where it rested before.
TEST_F(ArcadePinball, AGamePaidWhileTheTableGoesDownRaisesItFullyAndItRestsWhereItWasAfter) {
    auto* slot = Prop<ArcadePinballInsertCoinScript>();
    // The set-up has already raised the table, so this is its full height, and taking the raise
    // off gives the height at rest.
    const engine::Vector3 up = slot->tableObject->transform().localPosition();
    const float rest = up.y - ArcadePinballInsertCoinScript::kRaise.y;
    const auto cover = [slot] { return slot->coverObject->GetComponent<engine::SpriteRenderer>()->color.a; };
    // 1.1 + 29.3 = 30.4 seconds: 0.4 after the end, with the table only part of the way down.
    StepSeconds(29.3f);  // the game is over, the table on its way down
    ASSERT_FALSE(slot->isRunning);
    ASSERT_LT(slot->tableObject->transform().localPosition().y, up.y - 0.05f);
    // A raise added to the present height, which is above the rest, would end too high, and the
    // table would later come to rest too high as well.
    slot->InsertCoinAction();
    ASSERT_TRUE(slot->isRunning);
    StepSeconds(1.2f);
    EXPECT_NEAR(slot->tableObject->transform().localPosition().y, up.y, 1e-3f);
    EXPECT_EQ(cover(), 0.0f) << "the new game's table uncovered";
    // With the 1.2 seconds above this is 31.2 into the second game: thirty of play and time for
    // the table to go down.
    StepSeconds(30.0f);
    EXPECT_FALSE(slot->isRunning);
    EXPECT_NEAR(slot->tableObject->transform().localPosition().y, rest, 1e-3f);
    EXPECT_EQ(cover(), 1.0f);
}

}  // namespace
}  // namespace game::testing
