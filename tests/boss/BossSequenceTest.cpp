// The scripted sequences on the real rig on the classroom floor: each ends with the rig whole
// and the boss as it was (gravity, colliders, masses, constraints, scale); electrocution kept on,
// the sound attack's pose, the monster's hands. Then the set pieces: the bonus round, the
// crown, flattening.

#include "tests/boss/BossFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/SpringJoint.h"
#include "game/boss/BossHandler.h"
#include "game/boss/RigGapMeter.h"

namespace game::testing {
namespace {

// 120 is 56 plus 64: a held part keeps the bits of a free one and gains one more. kFree is what
// every part must show once a sequence is over; kHeld is what a hand shows during the sound
// attack.
constexpr auto kFree = static_cast<engine::RigidbodyConstraints>(56);
constexpr auto kHeld = static_cast<engine::RigidbodyConstraints>(120);

// StandingBoss records the masses that ExpectWholeAndRestored later compares, so a test calls the
// first before the second. A test that makes more than one boss has to clear masses_ in between,
// because entries are appended and matched to bodyParts by index.
class BossSequences : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        handler_ = AddClassroomAndRoster();
    }

    /// The Principal standing on the floor, greeting and idling switched off.
    BossScript& StandingBoss() {
        BossScript& boss = *handler_->SpawnBoss(BossID::Principal, BossHandler::kDefaultSpawnPoint);
        boss.StopCoroutine("SayRandomBossTextStartUpSoon");
        // 1000 is far beyond the longest sequence here (8 s), so no idle action can start in the
        // middle of one and spoil the checks.
        boss.idleTime = 1000.0f;
        boss.idleTimer = 1000.0f;
        StepSeconds(1.5f);
        for (const auto& part : boss.bodyParts) masses_.push_back(BodyOf(part).mass);
        return boss;
    }

    /// Every part where a standing rig keeps it, moving by physics again, with its mass back.
    void ExpectWholeAndRestored(const BossScript& boss) {
        for (std::size_t i = 0; i < boss.bodyParts.size(); ++i) {
            const BodyPart& part = *boss.bodyParts[i];
            SCOPED_TRACE(part.gameObject().name());
            const engine::Rigidbody& rb = *part.GetComponent<engine::Rigidbody>();
            EXPECT_TRUE(rb.useGravity);
            EXPECT_FALSE(rb.isKinematic);
            EXPECT_FLOAT_EQ(rb.mass, masses_[i]);
            EXPECT_EQ(rb.constraints, kFree);
            EXPECT_TRUE(part.GetComponent<engine::Collider>()->enabled);
            EXPECT_NEAR(part.transform().localScale().x, 1.0f, 1e-3f);
            const float apart = (part.transform().position() - boss.body->transform().position()).magnitude();
            EXPECT_LT(apart, 0.5f) << "the rig came apart";
        }
        // The anchors are a list of their own: one left out of place would not show in the part
        // checks above unless it had already pulled a part away.
        for (const auto& anchor : boss.jointObjects) {
            const float drift = (anchor->transform().position() - boss.body->transform().position()).magnitude();
            EXPECT_LT(drift, 0.4f) << anchor->name();
        }
    }

    BossHandler* handler_ = nullptr;
    std::vector<float> masses_;
};

TEST_F(BossSequences, EverySequenceEndsWithTheRigWholeAndTheBossAsItWas) {
    struct Sequence {
        const char* name;
        std::function<void(BossScript&)> play;
        float seconds;
    };
    // seconds is the time by which the sequence must have undone everything, not its exact length:
    // the run stops there and the checks follow at once.
    const Sequence sequences[] = {
        {"dance 1", [](BossScript& b) { b.PlayDance1Action(); }, 3.0f},
        {"dance 2", [](BossScript& b) { b.PlayDance2Action(); }, 4.0f},
        {"dance 3", [](BossScript& b) { b.PlayDance3Action(); }, 8.0f},
        {"wave left", [](BossScript& b) { b.PlayWaveHandAction(true); }, 1.4f},
        {"wave right", [](BossScript& b) { b.PlayWaveHandAction(false); }, 1.4f},
        {"flap", [](BossScript& b) { b.PlayHandFlappingAction(5); }, 2.0f},
        {"fly", [](BossScript& b) { b.PlayFlyAction(); }, 2.3f},
        {"twitch", [](BossScript& b) { b.PlayTwitchingAction(); }, 1.5f},
        {"slicing shake", [](BossScript& b) { b.PlayFruitNinjaAction(); }, 1.5f},
        {"electrified", [](BossScript& b) { b.PlayElectrifiedAction(false); }, 2.2f},
        {"kick", [](BossScript& b) { b.PlayBossKickInTheNutsAction(1.0f); }, 1.3f},
        {"sound attack", [](BossScript& b) { b.PlaySoundAttackAction(); }, 2.3f},
        {"possessed", [](BossScript& b) { b.PlayPossessedAction(); }, 2.3f},
        {"head explodes", [](BossScript& b) { b.HeadExplode(); }, 4.5f},
        {"hidden with guts", [](BossScript& b) { b.PlayHideBossAndCreateGutsAction(); }, 3.5f},
        {"buried", [](BossScript& b) { b.PlayGettingBuriedAnimation(); }, 1.8f},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // Without this the second boss's parts would be compared with the first boss's masses,
        // since masses_[i] would still be the old entries.
        masses_.clear();
        BossScript& boss = StandingBoss();
        s.play(boss);
        StepSeconds(s.seconds);
        EXPECT_FALSE(boss.isPlayingAction);
        EXPECT_EQ(boss.bossState, BossState::Alive);
        EXPECT_NEAR(boss.head->transform().localScale().x, 1.0f, 1e-3f);
        // Covers the sequences that hide or fade him: a sprite left transparent would not show in
        // the physics checks.
        for (auto* sprite : boss.gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            EXPECT_NEAR(sprite->GetColor().a, 1.0f, 1e-3f) << sprite->gameObject().name();
        }
        ExpectWholeAndRestored(boss);
        engine::Object::Destroy(boss.gameObject());
        // The step lets the destruction go through before the next boss is spawned on the same
        // spot.
        Step();
    }
}

// Pulled under the floor he is frozen while his hands turn: they turn at the wrists and stay on.
TEST_F(BossSequences, AFrozenBossBeingBuriedKeepsHisHandsOn) {
    BossScript& boss = StandingBoss();
    boss.LockBoss(false);
    const engine::Quaternion before = boss.leftHand->transform().rotation();
    boss.PlayGettingBuriedAnimation();
    float widest = 0.0f, turn = 0.0f;
    // Stepped one at a time rather than with StepSeconds, because a hand that parts from the wrist
    // midway and comes back would look fine at the end. The 1.8 s is the time given to the same
    // sequence in the table above.
    for (int i = 0; i < static_cast<int>(1.8f / kStep); ++i) {
        Step();
        widest = std::max(widest, RigGapMeter::WidestGap(boss));
        turn = std::max(turn, engine::Quaternion::Angle(before, boss.leftHand->transform().rotation()));
    }
    EXPECT_LT(widest, 0.005f);
    EXPECT_NEAR(turn, 45.0f, 1.0f) << "the hands still turn";
    boss.UnlockBoss();
}

TEST_F(BossSequences, FlappingWithNoFlapsOnlyLaughsForTwoSeconds) {
    BossScript& boss = StandingBoss();
    boss.PlayHandFlappingAction(0);
    EXPECT_EQ(boss.currentExpression, BossExpression::Laughing);
    StepSeconds(1.9f);
    EXPECT_EQ(boss.currentExpression, BossExpression::Laughing);
    StepSeconds(0.2f);
    EXPECT_EQ(boss.currentExpression, BossExpression::Normal);
}

TEST_F(BossSequences, KeptElectrifiedShakesUntilReleasedWhileTheLockFreesEarly) {
    BossScript& boss = StandingBoss();
    boss.PlayElectrifiedAction(true);
    // Counts the parts that carry the overlay as a child. childCount is tested first, so Find is
    // not called on a part without children.
    const auto overlays = [&] {
        int count = 0;
        for (const auto& part : boss.bodyParts) count += part->transform().childCount() > 0 && part->transform().Find("ElectrifiedHead(Clone)") != nullptr;
        return count;
    };
    EXPECT_EQ(overlays(), 1);
    StepSeconds(1.8f);
    EXPECT_FALSE(boss.isPlayingAction);  // the face's revert frees other reactions
    StepSeconds(3.0f);
    EXPECT_TRUE(boss.isElectrified);
    EXPECT_EQ(overlays(), 1);  // still blinking
    boss.StopElectrifiedAction();
    StepSeconds(0.5f);
    EXPECT_EQ(overlays(), 0);
    ExpectWholeAndRestored(boss);
}

TEST_F(BossSequences, TwoSoundAttacksPoseTheHandsOnceAndReleaseTwoSecondsAfterTheLast) {
    BossScript& boss = StandingBoss();
    // Read before the first attack, as the value the hand must return to. Had the second attack
    // posed it again, z would be handZ - 0.2 rather than handZ - 0.1.
    const float handZ = boss.leftHand->transform().localPosition().z;
    boss.PlaySoundAttackAction();
    StepSeconds(1.0f);
    boss.PlaySoundAttackAction();
    EXPECT_NEAR(boss.leftHand->transform().localPosition().z, handZ - 0.1f, 1e-4f);  // posed once
    EXPECT_EQ(BodyOf(boss.leftHand).constraints, kHeld);
    // Now 2.5 s after the first attack and 1.5 s after the second: a release still due from the
    // first would have come at 2 s. The next wait reaches 3.1 s, just past the second's release at
    // 3 s.
    StepSeconds(1.5f);
    EXPECT_TRUE(boss.isSoundAttacked);  // the first attack's release was replaced
    StepSeconds(0.6f);
    EXPECT_FALSE(boss.isSoundAttacked);
    EXPECT_NEAR(boss.leftHand->transform().localPosition().z, handZ, 1e-4f);
    EXPECT_EQ(BodyOf(boss.rightHand).constraints, kFree);
}

TEST_F(BossSequences, TheMonstersHandsStayBigUntilTheKnockOut) {
    BossScript& boss = StandingBoss();
    engine::GameObject& monster = scene_->CreatePrefab("Monster");
    boss.PlayBossTurnsIntoMonsterAction(&monster);
    StepSeconds(3.0f);
    EXPECT_NEAR(boss.leftHand->transform().localScale().x, 1.7f, 1e-3f);
    EXPECT_NE(boss.head->transform().Find("Monster(Clone)"), nullptr);
    boss.AttackBoss(500.0f, 0.0f, WoundID::NoWound, static_cast<WeaponID>(2), boss.body);
    StepSeconds(1.6f);
    EXPECT_NEAR(boss.leftHand->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(boss.head->transform().Find("Monster(Clone)"), nullptr);
    boss.ReviveBoss();
    StepSeconds(2.0f);
    ExpectWholeAndRestored(boss);
}

// Turned into a monster again and again (a coffin in a long stay), he wears one look, not a pile
// of them, and one knock-out still takes it off and shrinks his hands.
TEST_F(BossSequences, ATurnIntoAMonsterAgainReplacesTheLookRatherThanStackingIt) {
    BossScript& boss = StandingBoss();
    engine::GameObject& monster = scene_->CreatePrefab("Monster");
    const auto looks = [&boss] {
        int n = 0;
        // A replaced look may still hang on the head until its destruction goes through, so those
        // marked for it are left out of the count.
        for (const engine::Transform* child : boss.head->transform().children()) n += child->gameObject().name() == "Monster(Clone)" && !child->gameObject().IsMarkedForDestroy();
        return n;
    };
    for (int i = 0; i < 3; ++i) {
        boss.PlayBossTurnsIntoMonsterAction(&monster);
        StepSeconds(1.0f);
        EXPECT_EQ(looks(), 1) << "after turn " << i + 1;
    }
    boss.AttackBoss(500.0f, 0.0f, WoundID::NoWound, static_cast<WeaponID>(2), boss.body);
    // One knock-out has to undo all three turns. If each turn multiplied the hands by 1.7, three
    // would give about 4.9, and taking back one of them would leave 2.89 instead of 1.
    StepSeconds(1.6f);
    EXPECT_EQ(looks(), 0);
    EXPECT_NEAR(boss.leftHand->transform().localScale().x, 1.0f, 1e-3f);
    boss.ReviveBoss();
    StepSeconds(2.0f);
    ExpectWholeAndRestored(boss);
}

TEST_F(BossSequences, TheFatFoodBurstKnocksOutHidesAndBringsTheBossBack) {
    BossScript& boss = StandingBoss();
    boss.PlayFatFoodExplosionAction();
    EXPECT_FALSE(boss.canGetFat);
    StepSeconds(2.1f);
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_TRUE(boss.canGetFat);
    EXPECT_EQ(boss.overflowFat, 1);
    EXPECT_LT(boss.head->GetBodyPartSprite()->GetColor().a, 0.05f);  // hidden
    StepSeconds(3.3f);
    EXPECT_NEAR(boss.head->GetBodyPartSprite()->GetColor().a, 1.0f, 1e-3f);
}

// --- set pieces ----------------------------------------------------------------------------------

TEST_F(BossSequences, TheBonusRoundHoldsTheBossThenKnocksItOutAndResetsTheCount) {
    BossScript::bonusSequenceBuilt = true;
    model_->playerInfo().level = 15;
    BossScript& boss = StandingBoss();
    std::vector<float> countDowns;
    std::vector<int> counts;
    // The events are static and these handlers write to local vectors, so both must be
    // unsubscribed before the test returns. The checks in between are EXPECTs, which carry on
    // after a failure and so still reach the Unsubscribe calls.
    const auto down = BossScript::onFNCountDown.Subscribe([&](float s) { countDowns.push_back(s); });
    const auto count = BossScript::onFNKillCount.Subscribe([&](int n) { counts.push_back(n); });
    boss.fnKillCount = 8;
    boss.isFNArmed = true;
    boss.currentHP = 20.0f;  // inside the bonus window
    // One step starts the round: the health jumps from 20 to 200 and the count-down is announced
    // once, with 4.6 s.
    Step();
    EXPECT_TRUE(boss.isFruitNinjaKill);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    EXPECT_EQ(countDowns, std::vector<float>{4.6f});
    StepSeconds(1.0f);
    EXPECT_FALSE(BodyOf(boss.body).useGravity);
    EXPECT_NE(boss.body->GetComponent<engine::SpringJoint>(), nullptr);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    // This ends 5 s after the round began, past its 4.6 s. The knock-out must follow from the
    // count-down running out, as nothing here attacks him.
    StepSeconds(4.0f);
    EXPECT_FALSE(boss.isFruitNinjaKill);
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_TRUE(BodyOf(boss.body).useGravity);
    EXPECT_EQ(counts, std::vector<int>{0});  // -1 during the round, 0 after its knock-out
    EXPECT_FALSE(boss.isFNArmed);
    BossScript::onFNCountDown.Unsubscribe(down);
    BossScript::onFNKillCount.Unsubscribe(count);
}

TEST_F(BossSequences, ACrownRefillsRidesTheHeadAndFliesOffAtTheKnockOut) {
    BossScript& boss = StandingBoss();
    boss.currentHP = 50.0f;
    boss.AddCrownToBoss(100.0f, 2.0f);
    boss.AddCrownToBoss(50.0f, 1.0f);  // a second grant adds up and replaces the crown
    // The step lets the first crown go, so the count of Crown(Clone) children below finds just the
    // second.
    Step();
    EXPECT_TRUE(boss.hasCrown);
    EXPECT_FLOAT_EQ(boss.crownCoins, 150.0f);
    EXPECT_FLOAT_EQ(boss.crownDiamonds, 3.0f);
    EXPECT_FLOAT_EQ(boss.currentHP, boss.maxHP);
    ASSERT_TRUE(boss.crownObject);
    EXPECT_EQ(boss.crownObject->transform().parent(), &boss.head->transform());
    int crowns = 0;
    for (engine::Transform* child : boss.head->transform().children()) crowns += child->name() == "Crown(Clone)";
    EXPECT_EQ(crowns, 1);
    // Kept apart from boss.crownObject so the crown can be followed after it leaves the head; the
    // Ref turns false once the object is destroyed.
    const engine::Ref<engine::GameObject> crown = boss.crownObject;
    AddPlayScene();
    boss.AttackBoss(500.0f, 0.0f, WoundID::NoWound, static_cast<WeaponID>(2), boss.body);
    Step();
    EXPECT_FALSE(boss.hasCrown);
    EXPECT_FLOAT_EQ(boss.crownCoins, 0.0f);
    EXPECT_EQ(crown->transform().parent(), nullptr);
    StepSeconds(1.1f);
    EXPECT_FALSE(crown);
    // On the ground: the crown's share (10 of its coins, all 3 diamonds), no knock-out coins.
    EXPECT_EQ(CoinsDropped(), 13);
    boss.RemoveCrownFromBoss();  // without a crown: only the amounts
}

TEST_F(BossSequences, FlatteningNeedsALowFreeBossAndUndoesItself) {
    BossScript& boss = StandingBoss();
    boss.MoveBossTo({0.0f, 0.6f, -0.5f});  // lifted off the floor: the left foot is not low enough
    boss.FlattenBoss(1.0f);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    // Time to drop back to the floor, so that the next refusal comes from isBusy and not from the
    // height.
    StepSeconds(1.5f);
    boss.isBusy = true;
    boss.FlattenBoss(1.0f);  // held by a prop
    EXPECT_EQ(boss.bossState, BossState::Alive);
    boss.isBusy = false;
    // The foot's height decides whether flattening is possible; if he had not come down, the
    // checks below would fail for that reason alone.
    ASSERT_LT(boss.leftFoot->transform().position().y, -0.6f);
    boss.FlattenBoss(1.0f);
    EXPECT_EQ(boss.bossState, BossState::Flattened);
    EXPECT_TRUE(boss.isBusy);
    EXPECT_TRUE(BodyOf(boss.body).isKinematic);
    EXPECT_NEAR(boss.transform().eulerAngles().x, 80.0f, 0.5f);
    boss.FlattenBoss(1.0f);  // already flat
    // Both calls asked for 1 s. Had the second added its time, he would still be flat after 1.1 s.
    StepSeconds(1.1f);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    EXPECT_FALSE(boss.isBusy);
    EXPECT_NEAR(boss.transform().position().y, 0.0f, 1e-4f);
    StepSeconds(2.0f);
    ExpectWholeAndRestored(boss);
}

TEST_F(BossSequences, AKnockOutWhileFlatLeavesTheBossKnockedOut) {
    BossScript& boss = StandingBoss();
    boss.MoveBossTo({0.0f, -0.45f, -0.5f});
    boss.FlattenBoss(1.0f);
    // The state is set directly, without an attack, so it changes alone while the 1 s of flatness
    // is still running.
    boss.bossState = BossState::KnockedOut;
    StepSeconds(1.1f);
    // Undoing the flattening sets him upright and gives him back to physics, but must leave the
    // state alone, or a knocked-out boss would wake as Alive.
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_NEAR(boss.transform().eulerAngles().x, 0.0f, 0.5f);
    EXPECT_FALSE(BodyOf(boss.body).isKinematic);
}

}  // namespace
}  // namespace game::testing
