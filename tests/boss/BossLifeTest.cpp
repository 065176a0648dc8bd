// Hit points, damage, the knock-out on the next state update, rewards and events, recovery by
// player level and waking.

#include "tests/boss/BossFixture.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Collider.h"

namespace game::testing {
namespace {

constexpr WeaponID kMachete = static_cast<WeaponID>(2);
// A hit with this id still sets LastAttack, but leaves lastWeapon and lastHitPart as they were.
constexpr WeaponID kNoWeapon = static_cast<WeaponID>(-1);

using BossLife = BossScene;

TEST_F(BossLife, DamageLowersHitPointsAndPaysCoins) {
    struct Case {
        bool lowHealing;
        float damage;
        float hpAfter;
        int coinsDropped;  // the hit's 2, and the knock-out's 8 when the hit knocks it out
    };
    AddPlayScene();
    // The low healing flag takes a fifth off the damage: 10 costs 8 points and leaves 192. The 250
    // hit goes straight through zero to -50.
    for (const Case c : {Case{false, 10.0f, 190.0f, 2}, Case{true, 10.0f, 192.0f, 2}, Case{false, 250.0f, -50.0f, 10}}) {
        SCOPED_TRACE(c.damage);
        // Each case counts its own pickups, so those of the case before must not carry over.
        PlayScene::ClearDropRing();
        model_->playerInfo().isLowHealingRate = c.lowHealing;
        BossScript& boss = MakeBoss();
        boss.AttackBoss(c.damage, 3.0f, WoundID::NoWound, kMachete, boss.body, 2.0f, true);
        // Health is read before CoinsDropped, which runs ten seconds of frames in which the boss
        // heals. Those same frames carry out the knock-out of the third case, which adds its 8
        // coins to the hit's 2.
        EXPECT_FLOAT_EQ(boss.currentHP, c.hpAfter);  // not clamped below zero
        EXPECT_FLOAT_EQ(boss.damageSinceWound, c.damage);  // the full damage, whatever the flag
        EXPECT_EQ(boss.lastWeapon, kMachete);
        EXPECT_EQ(boss.lastHitPart.Get(), boss.body.Get());
        EXPECT_EQ(CoinsDropped(), c.coinsDropped);
    }
    // The second argument of AttackBoss is the pay: three hits at 3 coins make 9. Dropped coins
    // are not part of this sum.
    EXPECT_FLOAT_EQ(CoinsPaid(), 9.0f);
}

TEST_F(BossLife, HitsWithoutAWeaponKeepTheLastRealWeapon) {
    BossScript& boss = MakeBoss();
    boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kMachete, boss.head);
    boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kNoWeapon, boss.body);
    EXPECT_EQ(boss.LastAttack, kNoWeapon);
    EXPECT_EQ(boss.lastWeapon, kMachete);
    EXPECT_EQ(boss.lastHitPart.Get(), boss.head.Get());
}

TEST_F(BossLife, HealingStopsAtMaximumWithinOneStep) {
    // The argument sets the current hit points only; the maximum stays at 200, as the heals below
    // show.
    BossScript& boss = MakeBoss(199.95f);
    // The limit is tested before the step is added: 199.95 is still below 200, so the full 0.1
    // goes on. The next call finds the boss over the maximum and sets it to exactly 200.
    boss.HealBoss(0.1f);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.05f);  // one step past the maximum
    boss.HealBoss(0.1f);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    boss.currentHP = 50.0f;
    boss.HealBoss();
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
}

TEST_F(BossLife, SlowUpdateHealsAtTheHealRate) {
    BossScript& boss = MakeBoss(100.0f);
    Step();  // Start runs, the slow update begins
    const float before = boss.currentHP;
    StepSeconds(2.0f);
    // The rate is about one point per second. The tolerance leaves room for a heal step that falls
    // just inside or outside the two seconds.
    EXPECT_NEAR(boss.currentHP - before, 2.0f, 0.15f);
}

TEST_F(BossLife, KnockOutComesOnTheNextStateUpdateNotInsideTheHit) {
    BossScript& boss = MakeBoss(15.0f);
    Step();
    int deaths = 0;
    const auto token = BossScript::onBossDeath.Subscribe([&](bool, BossID, WeaponID, engine::Ref<BodyPart>) { ++deaths; });
    // The first hit leaves 5 points and the second -5, yet nothing happens until the state update.
    // The second hit therefore still counts and pays its coin.
    boss.AttackBoss(10.0f, 1.0f, WoundID::NoWound, kMachete, boss.head);
    boss.AttackBoss(10.0f, 1.0f, WoundID::NoWound, kMachete, boss.head);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    EXPECT_EQ(deaths, 0);
    EXPECT_FLOAT_EQ(CoinsPaid(), 2.0f);  // both hits pay
    boss.UpdateBossState(kStep);
    // The second update shows that the knock-out and its event happen once, not on each update
    // spent at zero or below.
    boss.UpdateBossState(kStep);
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_TRUE(boss.IsBossDead());
    EXPECT_EQ(deaths, 1);
    // A knocked-out boss ignores hits entirely.
    boss.AttackBoss(10.0f, 5.0f, WoundID::Cut, kMachete, boss.body);
    // The knock-out raised the -5 to 0, and the hit after it took nothing off.
    EXPECT_FLOAT_EQ(boss.currentHP, 0.0f);
    EXPECT_FLOAT_EQ(CoinsPaid(), 2.0f);
    // The event is static and outlives the test, while the handler refers to a local variable, so
    // it has to be removed before the test returns.
    BossScript::onBossDeath.Unsubscribe(token);
}

TEST_F(BossLife, KnockOutPaysRewardsAndReportsTheLastWeaponAndPart) {
    BossScript& boss = MakeBoss(5.0f);
    Step();
    struct Seen {
        // The starting values all differ from the expected ones, so an event that never comes
        // fails the checks.
        bool special = true;
        BossID id = BossID::Teacher;
        WeaponID weapon = WeaponID::NoWeapon;
        BodyPart* part = nullptr;
    } seen;
    const auto token = BossScript::onBossDeath.Subscribe([&](bool special, BossID id, WeaponID w, engine::Ref<BodyPart> p) {
        seen = {special, id, w, p.Get()};
    });
    // The armed hit leaves 2 points and the weaponless one takes the boss to -1. The event must
    // still credit the machete and the foot, not the hit that finished the boss.
    boss.AttackBoss(3.0f, 0.0f, WoundID::NoWound, kMachete, boss.leftFoot);
    boss.AttackBoss(3.0f, 0.0f, WoundID::NoWound, kNoWeapon, boss.head);
    // The play scene has to be there before the next step, because that step knocks the boss out
    // and drops the coins.
    AddPlayScene();
    const float xp = model_->playerInfo().xp;
    Step();
    EXPECT_FALSE(seen.special);
    EXPECT_EQ(seen.id, BossID::Principal);
    EXPECT_EQ(seen.weapon, kMachete);
    EXPECT_EQ(seen.part, boss.leftFoot.Get());
    EXPECT_FLOAT_EQ(model_->playerInfo().xp - xp, 25.0f);
    EXPECT_FALSE(boss.isHealing);
    // Loose hands: wide swing, no hand collisions.
    EXPECT_FLOAT_EQ(boss.leftHand->GetComponent<engine::ConfigurableJoint>()->angularZLimit().limit, 180.0f);
    EXPECT_FALSE(boss.rightHand->GetComponent<engine::Collider>()->enabled);
    EXPECT_EQ(CoinsDropped(), 8);
    BossScript::onBossDeath.Unsubscribe(token);
}

TEST_F(BossLife, DramaticKnockOutDropsItsOwnCoinsAndIsReportedAsSpecial) {
    model_->serverVars().dramaticKillChance = 1.1f;  // every draw is below it
    BossScript& boss = MakeBoss(1.0f);
    Step();
    bool special = false;
    const auto token = BossScript::onBossDeath.Subscribe([&](bool s, BossID, WeaponID, engine::Ref<BodyPart>) { special = s; });
    boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
    AddPlayScene();
    Step();
    EXPECT_TRUE(special);
    // The 15 coins take the place of the ordinary 8; both together would make 23.
    EXPECT_EQ(CoinsDropped(), 15);
    BossScript::onBossDeath.Unsubscribe(token);
}

TEST_F(BossLife, BonusCountStartsAtLevelFifteenAndArmsOnTheEighth) {
    struct Case {
        int level;
        int countBefore;
        bool armedBefore;
        int countAfter;
        bool armedAfter;
    };
    for (const Case c : {Case{14, 7, false, 7, false}, Case{15, 7, false, 8, true}, Case{15, 8, true, 9, true}}) {
        // Packs level and count into one number for the trace: 1507 is level 15 with 7 knock-outs
        // before.
        SCOPED_TRACE(c.level * 100 + c.countBefore);
        model_->playerInfo().level = c.level;
        BossScript& boss = MakeBoss();
        Step();
        boss.fnKillCount = c.countBefore;
        boss.isFNArmed = c.armedBefore;
        boss.KillBoss();
        EXPECT_EQ(boss.fnKillCount, c.countAfter);
        EXPECT_EQ(boss.isFNArmed, c.armedAfter);
    }
}

// Until the bonus round exists, an armed boss must still go down: the window only disarms it
// (counter -1, so the next knock-out counts 0) and warns once about the missing round.
TEST_F(BossLife, ArmedBossIsKnockedOutTheOrdinaryWayWhenTheBonusRoundIsOff) {
    struct Case {
        int level;
        int countAfter;
    };
    // At level 15 the first eight knock-outs count up to 8. In round nine the window sets the
    // count to -1 and the knock-out makes it 0, then round ten makes it 1. Level 14 never counts,
    // so it ends at 0.
    for (const Case c : {Case{14, 0}, Case{15, 1}, Case{30, 1}}) {
        SCOPED_TRACE(c.level);
        model_->playerInfo().level = c.level;
        BossScript& boss = MakeBoss();
        Step();
        for (int round = 1; round <= 10; ++round) {  // the 8th arms the mode, the 9th meets the window
            SCOPED_TRACE(round);
            boss.AttackBoss(180.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);  // 20 left: the window
            Step();
            // The bound sits a little over 20 because the boss may heal slightly during the step.
            EXPECT_LT(boss.currentHP, 21.0f);  // not refilled
            EXPECT_FALSE(boss.isFruitNinjaKill);
            boss.AttackBoss(25.0f, 0.0f, WoundID::NoWound, kMachete, boss.head);
            Step();
            ASSERT_EQ(boss.bossState, BossState::KnockedOut);
            // Reviving restores all 200 points, so the 180 hit of the next round leaves 20 again.
            boss.ReviveBoss();
            Step();
            ASSERT_EQ(boss.bossState, BossState::Alive);
        }
        EXPECT_EQ(boss.fnKillCount, c.countAfter);
        EXPECT_FALSE(boss.isFNArmed);
        // Bosses of earlier cases stay in the scene; switching this one off keeps it from running
        // beside the next.
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossLife, ArmedBossIsRefilledForTheBonusRoundOnceItExists) {
    // This flag is static; the fixture's SetUp puts it back to false before each test.
    BossScript::bonusSequenceBuilt = true;
    model_->playerInfo().level = 15;
    BossScript& boss = MakeBoss();
    Step();
    boss.fnKillCount = 8;
    boss.isFNArmed = true;
    // 200 - 175 leaves 25 points, which is inside the window, so the step refills the boss instead
    // of leaving it there.
    boss.AttackBoss(175.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
    Step();
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    EXPECT_TRUE(boss.isFruitNinjaKill);
    EXPECT_EQ(boss.fnKillCount, -1);
    EXPECT_FALSE(boss.isFNArmed);
    EXPECT_EQ(boss.bossState, BossState::Alive);
}

TEST_F(BossLife, RecoveryTimeFollowsThePlayerLevel) {
    struct Case {
        int level;
        float seconds;
    };
    for (const Case c : {Case{1, 15.0f}, Case{10, 15.0f}, Case{20, 20.0f}, Case{40, 25.0f}}) {
        SCOPED_TRACE(c.level);
        model_->playerInfo().level = c.level;
        BossScript& boss = MakeBoss(1.0f);
        EXPECT_FLOAT_EQ(boss.GetCurrentWakeUpTime(), c.seconds);
        Step();
        boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
        Step();
        ASSERT_EQ(boss.bossState, BossState::KnockedOut);
        // Stops a tenth of a second short, then goes a tenth past: at level 20 the boss is still
        // down at 19.9 s and no longer at 20.1 s.
        StepSeconds(c.seconds - 0.1f);
        EXPECT_EQ(boss.bossState, BossState::KnockedOut);
        StepSeconds(0.2f);
        EXPECT_NE(boss.bossState, BossState::KnockedOut);  // recovering, and awake a frame later
        boss.gameObject().SetActive(false);
    }
}

TEST_F(BossLife, RecoveringBossWakesOnTheNextUpdateAndRaisesTheEvent) {
    model_->playerInfo().level = 15;
    BossScript& boss = MakeBoss(1.0f);
    Step();
    std::vector<BossID> woke;
    const auto token = BossScript::onBossWokeUp.Subscribe([&](BossID id) { woke.push_back(id); });
    boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
    Step();
    // Puts the boss by hand where the end of the recovery wait would leave it, refilled and
    // recovering, so a single update must wake it.
    boss.bossState = BossState::Recovering;
    boss.currentHP = boss.maxHP;
    boss.UpdateBossState(kStep);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    EXPECT_TRUE(boss.isHealing);
    // Comparing the whole list checks the number of events as well as the id.
    EXPECT_EQ(woke, std::vector<BossID>{BossID::Principal});
    // Waking undoes the loose hands: the limit returns from 180 to the fixture's 40, and the
    // collider is on again.
    EXPECT_FLOAT_EQ(boss.leftHand->GetComponent<engine::ConfigurableJoint>()->angularZLimit().limit, 40.0f);
    EXPECT_TRUE(boss.leftHand->GetComponent<engine::Collider>()->enabled);
    BossScript::onBossWokeUp.Unsubscribe(token);
}

TEST_F(BossLife, ReviveWakesAtOnceAndTheWaitingRecoveryDoesNothing) {
    BossScript& boss = MakeBoss(1.0f);
    Step();
    boss.AttackBoss(5.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
    Step();
    boss.ReviveBoss();
    EXPECT_EQ(boss.bossState, BossState::Alive);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    // Leaves 150 points. Sixteen seconds at about one point per second bring that to roughly 166,
    // so a value of 200 could only come from the old timer.
    boss.AttackBoss(50.0f, 0.0f, WoundID::NoWound, kMachete, boss.body);
    StepSeconds(16.0f);  // the old recovery timer ends: it must not refill a living boss
    EXPECT_EQ(boss.bossState, BossState::Alive);
    EXPECT_LT(boss.currentHP, 200.0f);
}

TEST_F(BossLife, ReplaceOnWakeUpAsksTheSceneForAFreshBoss) {
    // The waking boss asks the play scene for its successor, so the scene must exist first.
    PlayScene& play = AddPlayScene();
    BossScript& boss = MakeBoss(1.0f);
    boss.replaceOnWakeUp = true;
    Step();
    boss.KillBoss();
    // Called directly, without waiting out the recovery; with replaceOnWakeUp set, the call spawns
    // another boss and this one stays down.
    boss.WakeUpBoss(false);
    const BossScript* successor = play.GetBoss();
    ASSERT_NE(successor, nullptr);
    EXPECT_NE(successor, &boss);
    EXPECT_EQ(successor->bossID, BossID::Principal);
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);  // its successor starts fresh
}

}  // namespace
}  // namespace game::testing
