// The floor hatch: the hint one knock-out early, the warning, ten seconds open, the torso pulled
// in, the hold below the floor and the ejection (at once when awake, else at the wake-up), the
// boss that comes next, and a stage change during the hold.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/stages/spaceship/SpaceshipEjectBossScript.h"
#include "tests/spaceship/SpaceshipFixture.h"

namespace game::testing {
namespace {

// Drives the floor hatch of a really spawned ship with a boss already floating aboard. Knock-outs
// are raised as bare events, the torso is handed straight to the hatch's trigger handler, and
// stepping the scene lets the hatch's timers run from there. Results are read from the hatch's
// fields and from the shared tally, which the base fixture zeroes before each test. The boss and
// the hatch are kept as Refs, which turn false once their object is gone; several checks depend on
// that.
class SpaceshipHatch : public SpaceshipFixture {
protected:
    void SetUp() override {
        SpaceshipFixture::SetUp();
        // No ship exists yet, so the boss appears at the fixture's fallback point (0, 0, -0.5) and
        // not at the stage's bossSpawnPosition.
        boss_ = SpawnBoss();
        ASSERT_TRUE(boss_);
        ASSERT_NE(SpawnShip(), nullptr);
        StepSeconds(0.6f);  // floating, the floor's height recorded
        hatch_ = Hatch();
        ASSERT_TRUE(hatch_);
    }
    // Raises the death event without calling KillBoss, so the hatch's count can be driven to any
    // number while boss_ himself is not knocked out.
    static void KnockOut(BossID id = BossID::Robot) { BossScript::onBossDeath.Invoke(false, id, WeaponID::Machete, {}); }
    float WarningAlpha() const { return hatch_->warningSprite->color.a; }
    // Reads the torso's rigidbody alone and lets it stand for the whole rig.
    bool Kinematic(BossScript& boss) const { return boss.body->GetComponent<engine::Rigidbody>()->isKinematic; }
    /// Opens the hatch and takes the boss's torso in.
    void TakeIn(BossScript& boss) {
        hatch_->OpenHatch();
        // A torso is ignored while the hatch is shut, so the opening gets a frame before the torso
        // is offered.
        Step();
        TorsoIn(boss);
    }

    engine::Ref<BossScript> boss_;
    engine::Ref<SpaceshipHatchScript> hatch_;
};

TEST_F(SpaceshipHatch, TheHintFadesInAtTheKnockOutBeforeTheOneThatOpens) {
    // These are the limits of the range that a newly drawn knockOutsNeeded must fall in, checked
    // further down, with both ends included.
    for (const int needed : {3, 4, 5, 6}) {
        SCOPED_TRACE(needed);
        // Each opening draws a new threshold, so count, threshold and light are all set by hand to
        // make the round independent of the one before.
        hatch_->knockOutCount = 0;
        hatch_->knockOutsNeeded = needed;
        hatch_->warningSprite->color = {1, 1, 1, 0};
        // Stops two short of the threshold. With 3 needed this raises one knock-out, the next one
        // brings the hint and the third starts the opening; with 6 needed four pass without a
        // hint.
        for (int k = 1; k < needed - 1; ++k) KnockOut();
        StepSeconds(1.1f);
        EXPECT_LT(WarningAlpha(), 0.01f) << "no hint before the knock-out before";
        KnockOut();
        StepSeconds(1.1f);
        EXPECT_GT(WarningAlpha(), 0.99f) << "one knock-out left";
        EXPECT_FALSE(hatch_->isOpen);
        KnockOut();
        // The count restarts and the next threshold is drawn at the knock-out itself, well before
        // the door opens.
        EXPECT_EQ(hatch_->knockOutCount, 0);
        EXPECT_GE(hatch_->knockOutsNeeded, 3);
        EXPECT_LE(hatch_->knockOutsNeeded, 6);
        // The warning lasts 2 + 6 x 0.8 = 6.8 s. This stops at 6.7 s, and the 0.2 s added below
        // carries the clock past the opening.
        StepSeconds(2.0f + 4.7f);
        EXPECT_FALSE(hatch_->isOpen) << "2 s, then six blinks of 0.8 s";
        StepSeconds(0.2f);
        EXPECT_TRUE(hatch_->isOpen);
        EXPECT_LT(WarningAlpha(), 0.01f) << "the light goes out as it opens";
        // Shut by hand, then left for longer than the ten seconds of an opening, so that no timer
        // of this round reaches into the next.
        hatch_->CloseHatch();
        StepSeconds(10.5f);
    }
    EXPECT_EQ(spaceship::tally.hatchOpenings, 4);
}

TEST_F(SpaceshipHatch, SirensSoundOnlyWithTheSoundOnButTheHatchOpensEitherWay) {
    for (const float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        GameModel::gameVolume = volume;
        hatch_->knockOutCount = 0;
        // With a threshold of one the first knock-out starts the warning, with no hint before it.
        hatch_->knockOutsNeeded = 1;
        KnockOut();
        // At 2.5 s the two-second wait is over and the blinking has begun. The next 4.5 s lead to
        // 7.0 s, just past the opening at 6.8 s, and 10.1 s more to 17.1 s, past the closing at
        // about 16.8 s.
        StepSeconds(2.5f);
        // One comparison covers both rounds: the siren must play at volume 1 and must be silent at
        // volume 0.
        EXPECT_EQ(hatch_->warningSiren->isPlaying(), volume == 1.0f);
        StepSeconds(4.5f);
        ASSERT_TRUE(hatch_->isOpen);
        EXPECT_FALSE(hatch_->warningSiren->isPlaying());
        EXPECT_EQ(hatch_->alarmSiren->isPlaying(), volume == 1.0f);
        StepSeconds(10.1f);
        EXPECT_FALSE(hatch_->isOpen);
        EXPECT_FALSE(hatch_->alarmSiren->isPlaying());
    }
}

TEST_F(SpaceshipHatch, OpenTenSecondsWithTheDoorPassableAndTheShaftSolid) {
    bossHandler_->RemoveAllBosses();  // nobody drifts in and shuts it early
    Step();
    hatch_->OpenHatch();
    Step();
    // The colliders swap roles. An open door is a trigger that bodies pass through while the two
    // side colliders turn solid as the shaft's walls; shut, the door is solid again and the sides
    // are triggers.
    EXPECT_TRUE(hatch_->hatchCollider->isTrigger);
    EXPECT_FALSE(hatch_->sideColliderA->isTrigger);
    EXPECT_FALSE(hatch_->sideColliderB->isTrigger);
    EXPECT_TRUE(hatch_->suctionParticles->enableEmission);
    EXPECT_EQ(hatch_->openSprite1->color, engine::Color(1, 1, 1, 1));
    StepSeconds(9.9f);
    EXPECT_TRUE(hatch_->isOpen);
    StepSeconds(0.2f);
    EXPECT_FALSE(hatch_->isOpen);
    EXPECT_FALSE(hatch_->hatchCollider->isTrigger);
    EXPECT_TRUE(hatch_->sideColliderA->isTrigger);
    EXPECT_TRUE(hatch_->sideColliderB->isTrigger);
    EXPECT_FALSE(hatch_->suctionParticles->enableEmission);
    // Both sprites end up invisible but with different colours: the first is cleared to zero in
    // every channel, the second stays white with zero alpha, so they need separate expected
    // values.
    EXPECT_EQ(hatch_->openSprite1->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(hatch_->openSprite2->color, engine::Color(1, 1, 1, 0));
}

// Without the restart by name the first opening's timer shut the second after four seconds.
TEST_F(SpaceshipHatch, AnEarlierOpeningsTimerNeverShutsALaterOne) {
    // With nobody aboard no torso can enter, and only the timers and the calls below change the
    // hatch.
    bossHandler_->RemoveAllBosses();
    Step();
    hatch_->OpenHatch();
    StepSeconds(5.0f);
    hatch_->CloseHatch();
    StepSeconds(1.0f);
    hatch_->OpenHatch();
    // The first opening's ten seconds would end at 10 s on this clock. The second begins at 6 s,
    // so at 11 s it must still be open, and it ends at about 16 s.
    StepSeconds(5.0f);
    EXPECT_TRUE(hatch_->isOpen) << "11 s after the first opening, 5 s into the second";
    StepSeconds(5.2f);
    EXPECT_FALSE(hatch_->isOpen);
}

TEST_F(SpaceshipHatch, TheOpenHatchPullsTheHeadTowardIt) {
    BodyPart& head = *boss_->head;
    const engine::Vector3 at = boss_->body->transform().position();
    // Puts the torso at x 0.8, y 0.3 by moving the whole rig by the difference, so the joints are
    // not stretched. The hatch lies to the left and below, hence the two negative speeds expected.
    Shift(*boss_, {0.8f - at.x, 0.3f - at.y, 0.0f});
    // Clears what is left of earlier motion. Gravity is off by now, so the speed measured later
    // comes from the hatch's pull and not from a fall.
    for (const auto& part : boss_->bodyParts) part->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vector3::zero);
    Step();
    hatch_->OpenHatch();
    StepSeconds(0.3f);
    const engine::Vector3 v = head.GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LT(v.x, -0.2f);
    EXPECT_LT(v.y, -0.2f);
}

TEST_F(SpaceshipHatch, OnlyTheTorsoTakesTheBossInAndOnlyWhileOpen) {
    TorsoIn(*boss_);
    EXPECT_FALSE(hatch_->bossEntered) << "shut";
    hatch_->OpenHatch();
    Step();
    // The hatch is open for these two calls, so it is the kind of body part that makes them fail.
    hatch_->OnTriggerEnter(*ColliderOf(*boss_, BodyPartType::Head));
    hatch_->OnTriggerEnter(*ColliderOf(*boss_, BodyPartType::LeftFoot));
    EXPECT_FALSE(hatch_->bossEntered);
    TorsoIn(*boss_);
    EXPECT_TRUE(hatch_->bossEntered);
}

TEST_F(SpaceshipHatch, AnAwakeBossIsHeldBelowTheFloorASecondAndThenEjected) {
    // The set owned decides who follows: after Robot the next owned id is Clown.
    Own({BossID::Principal, BossID::Robot, BossID::Clown});
    TakeIn(*boss_);
    // He is drawn down for about a second and then held for another. At 1.05 s he is in place, at
    // 1.95 s he is still held, and at 2.05 s he has been ejected.
    StepSeconds(1.05f);
    ASSERT_TRUE(boss_);
    EXPECT_NEAR(boss_->body->transform().position().y, stage_->floorY() - 3.0f, 0.05f);
    EXPECT_TRUE(Kinematic(*boss_));
    EXPECT_FALSE(hatch_->isOpen) << "shut behind him";
    StepSeconds(0.9f);
    EXPECT_TRUE(boss_) << "still held";
    // The figure has to be fetched while the boss script exists, since boss_ is empty after the
    // ejection. The Ref beside the plain pointer tells whether the object itself survived.
    engine::GameObject* figure = &boss_->gameObject();
    const engine::Ref<engine::GameObject> figureRef = figure;
    StepSeconds(0.1f);
    EXPECT_FALSE(boss_) << "the boss script goes, the rag doll stays";
    ASSERT_TRUE(figureRef);
    EXPECT_NE(figure->GetComponent<SpaceshipEjectBossScript>(), nullptr);
    EXPECT_NEAR(figure->transform().localScale().x, 0.6f, 1e-5f);
    EXPECT_EQ(figure->transform().parent(), &hatch_->transform());
    BossScript* next = bossHandler_->GetCurrentBoss();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->bossID, BossID::Clown) << "the next owned boss in id order";
    EXPECT_EQ(bossHandler_->bosses.size(), 1u) << "the figure is off the boss list";
    // bossInHatch already names the newcomer although he has not gone in; bossEntered is the field
    // that says whether a torso was taken.
    EXPECT_EQ(hatch_->bossInHatch.Get(), next);
    EXPECT_FALSE(hatch_->bossEntered);
    EXPECT_EQ(spaceship::tally.bossesEjected, 1);
    // Nothing may reach the gone boss through the figure's parts, which keep their tag.
    for (BodyPart* part : figure->GetComponentsInChildren<BodyPart>()) {
        EXPECT_FALSE(part->boss);
        EXPECT_TRUE(part->gameObject().CompareTag(OrloConst::bossTag));
    }
}

// The torso slipping out and back in while drawn down started a second run, which after the
// first ejection found the new boss in the hatch and ejected him too.
TEST_F(SpaceshipHatch, ATorsoEnteringTwiceEjectsOneBossOnce) {
    TakeIn(*boss_);
    StepSeconds(0.3f);
    // Both repeated entries, at about 0.3 s and 0.6 s, fall within the second in which he is drawn
    // down. The 3 s that follow are enough for a second run, had one started, to reach its own
    // ejection.
    TorsoIn(*boss_);
    StepSeconds(0.3f);
    TorsoIn(*boss_);
    StepSeconds(3.0f);
    EXPECT_EQ(spaceship::tally.bossesEjected, 1);
    BossScript* next = bossHandler_->GetCurrentBoss();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(InBossList(next));
    EXPECT_GT(next->body->transform().position().y, stage_->floorY()) << "the new boss stays aboard";
}

TEST_F(SpaceshipHatch, AKnockedOutBossWaitsBelowAndGoesAtHisWakeUpOnlyIfStillBelow) {
    for (const bool stillBelow : {true, false}) {
        SCOPED_TRACE(stillBelow);
        // Fetched anew each round, because the first round ejects its boss and the second has to
        // work with his successor.
        BossScript* boss = bossHandler_->GetCurrentBoss();
        ASSERT_NE(boss, nullptr);
        const int ejected = spaceship::tally.bossesEjected;
        boss->KillBoss(false);
        Step();
        ASSERT_TRUE(boss->IsBossDead());
        TakeIn(*boss);
        // Longer than the two seconds or so after which an awake boss is ejected, so a count that
        // has not moved shows that the ejection is waiting for the wake-up.
        StepSeconds(2.2f);
        EXPECT_EQ(spaceship::tally.bossesEjected, ejected) << "not while knocked out";
        EXPECT_FALSE(Kinematic(*boss));
        // Lifts him back aboard while he is still knocked out. The hatch took him in earlier, but
        // his place at the wake-up decides.
        if (!stillBelow) bossHandler_->MoveBossTo(boss, {0.0f, 0.0f, -0.5f});
        boss->WakeUpBoss(false);
        Step();
        EXPECT_EQ(spaceship::tally.bossesEjected, ejected + (stillBelow ? 1 : 0));
        StepSeconds(0.5f);
    }
}

TEST_F(SpaceshipHatch, AStageChangeFreesAHeldBoss) {
    TakeIn(*boss_);
    // In the middle of the hold, which runs from about one to two seconds after the torso enters.
    StepSeconds(1.3f);
    ASSERT_TRUE(Kinematic(*boss_));
    stageHandler_->SpawnStage(StageID::Classroom);
    Step(2);
    ASSERT_TRUE(boss_);
    // The hatch made him kinematic, so he has to be released as the stage goes; otherwise he would
    // stay frozen in the new stage.
    EXPECT_FALSE(Kinematic(*boss_));
    // Goes well past the moment when the ejection would have come, 3.3 s after the entry in all.
    StepSeconds(2.0f);
    EXPECT_EQ(spaceship::tally.bossesEjected, 0) << "no ejection from a hatch that is gone";
}

// One row of the succession table. The ejected boss need not be among those owned.
struct Owned {
    std::vector<BossID> owned;
    BossID ejected;
    BossID next;
};

TEST_F(SpaceshipHatch, TheNextBossIsTheNextOwnedInIdOrderNeverTheEditorsAndTheSearchEnds) {
    // The search goes upward in id order and wraps round: with Principal and Robot owned, Robot is
    // followed by Principal. A sole owned boss follows himself, and BossEditor is passed over even
    // when owned.
    const Owned cases[] = {
        {{BossID::Robot}, BossID::Robot, BossID::Robot},
        {{BossID::Principal, BossID::Robot, BossID::Clown}, BossID::Robot, BossID::Clown},
        {{BossID::Principal, BossID::Robot}, BossID::Robot, BossID::Principal},
        {{BossID::BossEditor, BossID::Robot}, BossID::Robot, BossID::Robot},
        {{BossID::PhotoBoss}, BossID::Clown, BossID::PhotoBoss},
        {{BossID::Teacher}, BossID::PhotoBoss, BossID::Teacher},
        // Nobody qualifies (the ejected boss was never bought): his kind comes back, and it ends.
        {{}, BossID::Zombie, BossID::Zombie},
        {{BossID::BossEditor}, BossID::BossEditor, BossID::BossEditor},
    };
    for (const Owned& c : cases) {
        // Own takes an initializer list, which a vector cannot be turned into, so its loop is
        // repeated here for the table's rows.
        for (BossInfo* info : model_->catalogues.bossInfoList) {
            if (info == nullptr) continue;
            info->bossPurchaseState = std::find(c.owned.begin(), c.owned.end(), info->bossID) != c.owned.end() ? 1 : 0;
        }
        EXPECT_EQ(SpaceshipHatchScript::NextBossAfter(c.ejected), c.next) << engine::EnumName(c.ejected);
    }
}

}  // namespace
}  // namespace game::testing
