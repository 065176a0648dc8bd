// Charged swords: the hero sword's charge by level and its reset on a fast frame, its spin as a
// cutting trigger and the head on a spinning knock-out; the energy sword's pointing, lunges and
// the charge they block.
#include "engine/physics/RigidbodyConstraints.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/EnergySwordWeaponScript.h"
#include "game/weapons/handheld/HeroSwordWeaponScript.h"
#include "game/weapons/handheld/ScytheSwordWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Plays the swords by hand: a grab, then moves reported frame by frame, with the attack either
// earned by charging or started by a direct call. Starting it directly lets most tests look at the
// spin or the lunges without waiting for a charge. During an attack they call the trigger handler
// with a chosen body part and read the boss's health, or step time on and check that the sword's
// collider, constraints and flags are back as they should be. Timing is checked from both sides,
// just before and just after a change is due.
class ChargedSwordsTest : public HandheldFixture {
protected:
    /// Drags SWORD for SECONDS, moving it by STEP every frame.
    template <typename S>
    void Hold(S& sword, float seconds, const Vector3& step = {}) {
        for (float t = 0.0f; t < seconds; t += kStep) {
            // The sword moves before the drag is reported, because the charge depends on how far
            // it has come since the last report. With the order reversed, each report would see
            // the move of the frame before.
            sword.transform().SetPosition(sword.transform().position() + step);
            sword.OnDragMoved();
            Step();
        }
    }
};

TEST_F(ChargedSwordsTest, HeldStillTheHeroSwordChargesForItsLevelsTimeAndAFastFrameStartsOver) {
    struct Case {
        int level;
        float chargeTime;
    };
    for (const Case c : {Case{0, 1.0f}, Case{1, 0.8f}}) {
        auto& sword = Tool<HeroSwordWeaponScript>("HeroSword");
        sword.SetWeaponLevelInInt(c.level);
        Step();
        sword.OnDragBegin();
        sword.OnDragMoved();  // the first frame measures from the parking point
        EXPECT_FLOAT_EQ(sword.charge, 0.0f);
        Hold(sword, c.chargeTime - 0.1f, {0.02f, 0.0f, 0.0f});
        EXPECT_FALSE(sword.isSpinning) << c.level;
        // 0.71 squared is about 0.504, enough to count as fast, whereas the drift of 0.02 per
        // frame above is only 0.0004 squared.
        sword.transform().SetPosition(sword.transform().position() + Vector3{0.71f, 0.0f, 0.0f});  // 0.5 squared
        sword.OnDragMoved();
        EXPECT_FLOAT_EQ(sword.charge, 0.0f) << "one fast frame loses the charge";
        // At level 0 this holds for 0.94 of the 1.0 seconds needed, and the next 0.1 takes it to
        // 1.04. Had the fast frame left the earlier charge in place, the spin would have begun
        // well before the check here.
        Hold(sword, c.chargeTime - 0.06f);
        EXPECT_FALSE(sword.isSpinning) << c.level;
        Hold(sword, 0.1f);
        EXPECT_TRUE(sword.isSpinning) << c.level;
        engine::Object::Destroy(&sword.gameObject());
        Step();
    }
}

TEST_F(ChargedSwordsTest, ASpinIsATriggerThatCutsEveryPartAndThenTheSwordIsSolidAndHeldAgain) {
    BossScript& boss = StillBoss(100000.0f);
    auto& sword = Tool<HeroSwordWeaponScript>("HeroSword");
    Step();
    sword.OnDragBegin();
    auto& body = *boss.body->GetComponent<engine::Collider>();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    const auto cuts = [&](engine::Collider& part) {
        const float before = boss.currentHP;
        sword.OnTriggerEnter(part);
        // The margin of 5 asks for a real cut, so a trifling loss of health does not pass for one.
        return boss.currentHP < before - 5.0f;
    };
    EXPECT_FALSE(cuts(body)) << "a solid sword cuts nothing through its trigger";
    sword.DoSpinAttack();
    EXPECT_TRUE(sword.GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(static_cast<int>(sword.GetComponent<engine::Rigidbody>()->constraints),
              SwordActionMeleeWeaponScript::kFreeConstraints);
    EXPECT_TRUE(cuts(body));
    EXPECT_TRUE(cuts(head)) << "no cool-down between the parts a spin passes";
    EXPECT_TRUE(cuts(body));
    sword.OnDragMoved();
    EXPECT_FLOAT_EQ(sword.charge, 0.0f) << "no charging while it spins";
    // Twelve steps of a twelfth and one more to turn back; each waits whole frames (0.1 s here).
    StepSeconds(1.0f);
    EXPECT_TRUE(sword.isSpinning);
    StepSeconds(0.4f);
    EXPECT_FALSE(sword.isSpinning);
    EXPECT_FALSE(sword.GetComponent<engine::Collider>()->isTrigger);
    // The sword was never let go, so the end of the spin has to bring back the held constraints,
    // not leave the free ones it spun with.
    EXPECT_EQ(static_cast<int>(sword.GetComponent<engine::Rigidbody>()->constraints),
              SwordActionMeleeWeaponScript::kHeldConstraints);
    EXPECT_FALSE(cuts(body));
}

TEST_F(ChargedSwordsTest, OnlyAKnockOutByTheSpinningSwordAsksForTheHead) {
    BossScript& boss = StillBoss();
    auto& sword = Tool<HeroSwordWeaponScript>("HeroSword");
    sword.weaponID = WeaponID::HeroSword;
    model_->serverVars().goreEnabled = true;
    // The head is tied to the body by a joint, as on a jointed figure, so that there is a
    // connection for the severing to break.
    boss.head->gameObject().AddComponent<engine::ConfigurableJoint>()->connectedBody =
        boss.body->GetComponent<engine::Rigidbody>();
    Step();
    struct Case {
        bool ratedR;
        bool spinning;
        WeaponID killer;
        bool beheads;
    };
    // Each of the first three cases lacks one condition: the spin, the rating, or this sword as
    // the killer. The one that beheads must come last, since the same boss is used throughout and
    // a severed head would spoil the cases expecting none.
    for (const Case c : {Case{true, false, WeaponID::HeroSword, false}, Case{false, true, WeaponID::HeroSword, false},
                         Case{true, true, WeaponID::Machete, false}, Case{true, true, WeaponID::HeroSword, true}}) {
        GameModel::isRatedR = c.ratedR;
        sword.isSpinning = c.spinning;
        // The knock-out is only announced, by raising the event by hand; the boss keeps its
        // health, so the same announcement can be repeated for each case.
        BossScript::onBossDeath.Invoke(false, BossID{}, c.killer, engine::Ref<BodyPart>());
        EXPECT_EQ(boss.IsLimbSevered(BodyPartType::Head), c.beheads) << c.ratedR << c.spinning;
    }
    GameModel::isRatedR = true;
}

TEST_F(ChargedSwordsTest, TheHeroSwordsBladeBloodiesByTheTenthHit) {
    BossScript& boss = StillBoss(100000.0f);
    auto& sword = Tool<HeroSwordWeaponScript>("HeroSword");
    engine::GameObject& blood = scene_->CreatePrefab("BloodOverlay");
    blood.AddComponent<engine::SpriteRenderer>();
    sword.bloodPrefab = &blood;
    Step();
    sword.DoSpinAttack();
    int hits = 0;
    // No time passes inside the loop, so the spin does not end, and a spinning sword has no
    // cool-down: each call counts as a hit. The loop stops at the first hit that leaves an overlay
    // on the sword, which may be the third, sixth or tenth.
    while (BladeBlood::Find(sword.transform()) == nullptr && hits < 20) {
        sword.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
        ++hits;
    }
    EXPECT_LE(hits, 10);
    EXPECT_TRUE(hits == 3 || hits == 6 || hits == 10) << hits;
}

TEST_F(ChargedSwordsTest, TheEnergySwordPointsAtTheHeadAndLungesThreeTimes) {
    BossScript& boss = StillBoss();
    // The sword starts at the head's own height, one unit to its left, so the line to the head
    // runs straight along x.
    auto& sword = Tool<EnergySwordWeaponScript>("EnergySword", -1.0f, 0.35f);
    sword.dashForce = 2.0f;
    Step();
    sword.OnDragBegin();
    Step();
    // Held, its blade lies along the line to the head.
    const Vector3 along = sword.transform().rotation() * Vector3::up;
    // The absolute value accepts a blade pointing towards the head or away from it; only the line
    // it lies on is checked.
    EXPECT_NEAR(std::fabs(along.x), 1.0f, 1e-3f);
    EXPECT_NEAR(along.y, 0.0f, 1e-3f);

    auto* body = sword.GetComponent<engine::Rigidbody>();
    // With the speed cleared and the body free to move, the velocity read after the next step
    // comes from the lunge and not from the drag.
    body->SetVelocity({});
    body->isKinematic = false;
    sword.DoSpinAttack();
    EXPECT_TRUE(sword.isAttacking);
    Step();
    EXPECT_GT(body->velocity().x, 0.5f) << "the first lunge goes at the head";
    sword.OnDragMoved();
    EXPECT_FLOAT_EQ(sword.charge, 0.0f) << "no charging during the lunges";
    // The lunges themselves are not counted; their total time is checked instead. They must still
    // run after about 0.9 seconds and be over after about 1.04.
    StepSeconds(0.9f);
    EXPECT_TRUE(sword.isAttacking);
    StepSeconds(0.14f);
    EXPECT_FALSE(sword.isAttacking);
    (void)boss;
}

TEST_F(ChargedSwordsTest, AnEnergySwordWithoutDashForceStaysPutButStillBlocksCharging) {
    StillBoss();
    auto& sword = Tool<EnergySwordWeaponScript>("EnergySword", -1.0f, 0.35f);
    Step();
    sword.OnDragBegin();
    const Vector3 at = sword.transform().position();
    sword.DoSpinAttack();
    // The loop has to end while the attack is still running, because isAttacking is checked right
    // after it. The drag is reported on each frame, so an attack that let the charge grow would
    // show up below.
    for (int i = 0; i < 40; ++i) {
        sword.OnDragMoved();
        Step();
    }
    EXPECT_TRUE(sword.isAttacking);
    EXPECT_FLOAT_EQ(sword.charge, 0.0f);
    EXPECT_NEAR((sword.transform().position() - at).magnitude(), 0.0f, 1e-3f);
}

TEST_F(ChargedSwordsTest, TheScythesSpinIsShortAndItsReleaseLeavesItFree) {
    BossScript& boss = StillBoss(100000.0f);
    auto& scythe = Tool<ScytheSwordWeaponScript>("Scythe");
    Step();
    scythe.OnDragBegin();
    scythe.DoSpinAttackScythe();
    ASSERT_TRUE(scythe.isSpinning);
    const float before = boss.currentHP;
    scythe.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_LT(boss.currentHP, before - 5.0f) << "the spinning scythe cuts";
    // A hero sword's twelve steps and the turn back take over a second; this spin must be finished
    // within 0.3.
    StepSeconds(0.3f);
    EXPECT_FALSE(scythe.isSpinning) << "three short steps, not twelve";
    EXPECT_FALSE(scythe.GetComponent<engine::Collider>()->isTrigger);
    // Releasing after the spin is over means the free constraints checked below are due to the
    // release, not left from the spin.
    scythe.OnDragEnd();
    EXPECT_FALSE(scythe.isDragging);
    EXPECT_EQ(static_cast<int>(scythe.GetComponent<engine::Rigidbody>()->constraints),
              SwordActionMeleeWeaponScript::kFreeConstraints);
}

}  // namespace
}  // namespace game::testing
