// The spinning turret's budgets, firing threshold and spin sounds, its bullets' pay, and the auto
// turret's start, bursts and aim.
#include <algorithm>

#include "engine/render/ParticleEmitter.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/summoned/autoturret/AutoTurretWeaponScript.h"
#include "game/weapons/summoned/turret/SpinningTurretBulletWeaponScript.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponManager.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Checks the two turrets by placing them with touches or from the prefab and then setting what
// drives them: the spinning turret's wheel speed and drag flag, the auto turret's ammo and firing
// flag. Wheel speed decides whether the spinning turret fires and which sounds run, while its
// manager gathers the damage and coins that the bullets pay out. Volleys are judged by the change
// in a SummonedTally counter, the auto turret's shots by its falling ammo. Sounds start and end
// delayed steps, so several waits are there to let such a step come due, or to prove it was
// cancelled.
class TurretsTest : public SummonedFixture {
protected:
    // A press and a release at the same spot place the turret. The last live turret is returned
    // after one more frame, so its wheel has already begun to turn.
    SpinningTurretWeaponScript& PlaceTurret(SpinningTurretWeaponManager& manager, const Vector3& at = {-0.8f, -0.5f, 0}) {
        Touch(manager, TouchType::Began, at);
        Touch(manager, TouchType::Ended, at);
        auto turrets = Live<SpinningTurretWeaponScript>();
        EXPECT_FALSE(turrets.empty());
        Step();
        return *turrets.back();
    }
    // The spinning body belongs to the spinner part, not to the turret's root, so speeds are read
    // and set there.
    static engine::Rigidbody& Wheel(SpinningTurretWeaponScript& turret) {
        return *turret.spinner->GetComponent<engine::Rigidbody>();
    }
    /// Sets the wheel's spin for two frames: a drag's last push lands in the step after it.
    void SpinAt(SpinningTurretWeaponScript& turret, float spin) {
        // The spin is set again before each frame, because the wheel slows by itself.
        for (int i = 0; i < 2; ++i) {
            Wheel(turret).SetAngularVelocity({0, 0, spin});
            Step();
        }
    }
};

// The pools grow by about 13 damage and 5 coins a second while the boss is up, and one hit takes
// at most 13 and 10. After 2 s the damage pool holds 26, so a hit takes 13 and leaves 13. After
// 0.04 s it holds about 0.5, and the hit is raised to 1. Coins have no such minimum, so a
// knocked-out or absent boss yields 0.
TEST_F(TurretsTest, TheBudgetsFillOnlyWhileTheBossIsUpAndPayInChunks) {
    struct Case {
        const char* boss;
        float seconds;
        float damage;  // first hit
        float coins;
        float damageLeft;
    };
    const Case cases[] = {
        {"up for 2 s: full chunks", 2.0f, 13.0f, 10.0f, 13.0f},
        {"up for 0.5 s: what has gathered", 0.5f, 6.5f, 2.5f, 0.0f},
        {"up for a moment: at least 1 damage", 0.04f, 1.0f, 0.2f, 0.0f},
        {"knocked out", 2.0f, 1.0f, 0.0f, 0.0f},
        {"absent", 2.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        // The case's name also selects the setup, so "absent" and "knocked out" must match the
        // strings compared here.
        const std::string kind = c.boss;
        BossScript* boss = kind == "absent" ? nullptr : &StillBoss();
        if (kind == "knocked out") boss->bossState = BossState::KnockedOut;
        auto& manager = FromData<SpinningTurretWeaponManager>("SpinningTurret");
        // Both pools start from zero, so that what they hold later comes from the timed wait
        // alone.
        manager.damagePool = manager.coinPool = 0.0f;
        StepSeconds(c.seconds);
        EXPECT_NEAR(manager.getDamage(), c.damage, 0.15f);
        EXPECT_NEAR(manager.getCoin(), c.coins, 0.15f);
        // Read after getDamage, which takes its chunk out of the pool; this is what remains.
        EXPECT_NEAR(manager.damagePool, c.damageLeft, 0.15f);
        engine::Object::Destroy(&manager.gameObject());
        if (boss != nullptr) engine::Object::Destroy(&boss->gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// Dragging is simulated by the flag alone. Once the wheel is up to speed, one bullet's hit is
// checked against the budget, and then a bullet whose turret is gone.
TEST_F(TurretsTest, ADraggedTurretFiresFromEveryMuzzleAndItsBulletsArePaidFromTheBudget) {
    BossScript& boss = StillBoss();
    auto& manager = FromData<SpinningTurretWeaponManager>("SpinningTurret");
    SpinningTurretWeaponScript& turret = PlaceTurret(manager);
    // The tolerance allows for the little speed lost in the frame since the turret was placed.
    EXPECT_NEAR(Wheel(turret).angularVelocity().z, SpinningTurretWeaponScript::kStartSpin, 0.3f);
    StepSeconds(0.5f);
    EXPECT_EQ(SummonedTally::Get().turretVolleys, 0) << "a new turret spins too slowly to fire";
    turret.draggable->isBeingDragged = true;
    StepSeconds(3.0f);
    EXPECT_GE(Wheel(turret).angularVelocity().z, turret.minFiringSpin);
    EXPECT_GT(SummonedTally::Get().turretVolleys, 2);
    // At least one bullet for each of the four muzzles must be in flight.
    EXPECT_GE(Live<SpinningTurretBulletWeaponScript>().size(), turret.muzzles.size());
    EXPECT_EQ(turret.muzzles.size(), 4u);

    // A bullet's hit takes its pay from the budget (never drops coins on the floor) ...
    auto* bullet = Live<SpinningTurretBulletWeaponScript>().front();
    // The pools filled during the drag, so they are set to known values here. No frame runs before
    // the checks, so nothing is added: 20 - 13 leaves 7 and 12 - 10 leaves 2.
    manager.damagePool = 20.0f;
    manager.coinPool = 12.0f;
    const float hp = boss.currentHP;
    // The list may hold references to pickups that are gone, so the live ones are counted instead
    // of taking its size.
    const auto pickups = [] {
        return std::count_if(PlayScene::dropItems.begin(), PlayScene::dropItems.end(), [](const auto& p) { return static_cast<bool>(p); });
    };
    const auto pickupsBefore = pickups();
    bullet->SendBossDamage(boss.body.Get(), true);
    EXPECT_NEAR(hp - boss.currentHP, 13.0f, 1e-3f);
    EXPECT_NEAR(manager.damagePool, 7.0f, 1e-3f);
    EXPECT_NEAR(manager.coinPool, 2.0f, 1e-3f);
    EXPECT_EQ(pickups(), pickupsBefore);
    // ... and one that outlives its turret pays by its own values.
    engine::Object::Destroy(&turret.gameObject());
    Step();
    // Fetched anew from the live bullets, since a frame has run since the first was taken.
    auto* orphan = Live<SpinningTurretBulletWeaponScript>().front();
    const float before = boss.currentHP;
    orphan->SendBossDamage(boss.body.Get(), true);
    EXPECT_NEAR(before - boss.currentHP, orphan->damage[0], 1e-3f);
}

// Two limits show here. At 6.5 the wheel still fires, at 5 it is too slow to fire but counts as
// spinning, and at 2.9 it counts as stopped and the sound loop ends.
TEST_F(TurretsTest, ReleasedItFiresAboveTheThresholdAndWindsDownWithItsSounds) {
    auto& manager = FromData<SpinningTurretWeaponManager>("SpinningTurret");
    SpinningTurretWeaponScript& turret = PlaceTurret(manager);
    auto* loop = turret.GetComponent<AudioRepeatScript>();
    turret.draggable->isBeingDragged = true;
    StepSeconds(3.0f);
    EXPECT_TRUE(loop->isLooping) << "the loop follows the spin-up sound";
    turret.draggable->isBeingDragged = false;
    // Holds the speed against the wheel's own slowing for the whole time, so each check concerns
    // one speed.
    const auto spinFor = [&](float spin, float seconds) {
        for (int frame = 0; frame * kStep < seconds; ++frame) {
            Wheel(turret).SetAngularVelocity({0, 0, spin});
            Step();
        }
    };
    int volleys = SummonedTally::Get().turretVolleys;
    spinFor(6.5f, 0.5f);
    EXPECT_GT(SummonedTally::Get().turretVolleys, volleys) << "still fast enough";
    // The first half second at this speed lets a volley already under way finish. The baseline is
    // taken after it, and the next half second must add none.
    spinFor(5.0f, 0.5f);
    volleys = SummonedTally::Get().turretVolleys;
    spinFor(5.0f, 0.5f);
    EXPECT_EQ(SummonedTally::Get().turretVolleys, volleys) << "too slow";
    EXPECT_TRUE(turret.isSpinning);
    SpinAt(turret, 2.9f);
    EXPECT_FALSE(turret.isSpinning);
    EXPECT_FALSE(loop->isLooping);
    // The wheel is not halted at once: the stop follows the spin-down sound, and one second
    // outlasts it.
    StepSeconds(1.0f);
    EXPECT_NEAR(Wheel(turret).angularVelocity().z, 0.0f, 1e-3f) << "stopped dead after the spin-down sound";
}

// Speeding up leaves a loop start waiting for its sound, and slowing down leaves a halt waiting.
// Each must be dropped when the opposite change comes first.
TEST_F(TurretsTest, EachSpinChangeCancelsTheOppositeDelayedStep) {
    auto& manager = FromData<SpinningTurretWeaponManager>("SpinningTurret");
    SpinningTurretWeaponScript& turret = PlaceTurret(manager);
    auto* loop = turret.GetComponent<AudioRepeatScript>();
    // A spin shorter than the spin-up sound: the loop must not start after the wind-down.
    turret.draggable->isBeingDragged = true;
    // One dragged frame is enough to begin the spin-up and leave its loop start pending.
    Step();
    turret.draggable->isBeingDragged = false;
    SpinAt(turret, 1.0f);
    ASSERT_FALSE(turret.isSpinning);
    // Long enough for a loop start left over from the short drag to show itself.
    StepSeconds(1.5f);
    EXPECT_FALSE(loop->isLooping);
    // Dragged again while the spin-down sound plays: its stop must not halt the wheel.
    turret.draggable->isBeingDragged = true;
    StepSeconds(0.2f);
    turret.draggable->isBeingDragged = false;
    SpinAt(turret, 1.0f);
    ASSERT_FALSE(turret.isSpinning);  // its stop now waits for the spin-down sound
    turret.draggable->isBeingDragged = true;
    Step();
    turret.draggable->isBeingDragged = false;
    // The same one-second wait brings the wheel to a dead stop when nothing interrupts the halt,
    // so a wheel still above 3 shows that the halt was dropped.
    StepSeconds(1.0f);
    EXPECT_GT(Wheel(turret).angularVelocity().z, 3.0f) << "spinning on, slowing by itself";
}

// Watches one turret for 16 s after placing and records when it fires. From these times come the
// start delay, the length of the rests and the number of shots.
TEST_F(TurretsTest, TheAutoTurretStartsAfterTwoSecondsAndRestsBetweenBursts) {
    StillBoss(0.8f, 0.0f);
    // Time runs before the turret exists, so a delay counted from the start of the scene instead
    // of from the placing would show as a wrong first shot.
    StepSeconds(2.0f);  // well into the fight
    auto& manager = FromData<WeaponManager>("AutoTurret");
    Step();
    Touch(manager, TouchType::Began, {-0.8f, -0.5f, 0});
    Touch(manager, TouchType::Ended, {-0.8f, -0.5f, 0});
    auto turrets = Live<AutoTurretWeaponScript>();
    ASSERT_EQ(turrets.size(), 1u);
    AutoTurretWeaponScript& turret = *turrets[0];
    const float placed = engine::Time::time();
    // The loop also ends if the turret disappears, and the assertion after it stops the test
    // before the plain reference is used again.
    const engine::Ref<AutoTurretWeaponScript> kept = &turret;
    std::vector<float> shots;
    bool idleWhileResting = true;
    while (kept && engine::Time::time() - placed < 16.0f) {
        const int ammo = turret.ammo;
        Step();
        const float now = engine::Time::time() - placed;
        // A shot is an ammo count lower by exactly one after a frame; a reload raises it and is
        // not taken for a shot.
        if (turret.ammo == ammo - 1) {
            shots.push_back(now);
        } else if (!shots.empty() && now - shots.back() > 0.5f) {
            // Checked only when half a second has passed since the last shot. Shots in a burst
            // follow much closer than that, so such a gap belongs to a rest.
            idleWhileResting &= !turret.muzzle->GetComponent<engine::ParticleEmitter>()->emit;
        }
    }
    ASSERT_TRUE(kept) << "its own bullets never push the turret out";
    ASSERT_FALSE(shots.empty());
    EXPECT_NEAR(shots.front(), 2.0f, 0.1f);
    float longest = 0.0f;
    // Gaps inside a burst are short, so the longest gap between two shots is the rest between
    // bursts.
    for (std::size_t i = 1; i < shots.size(); ++i) longest = std::max(longest, shots[i] - shots[i - 1]);
    EXPECT_NEAR(longest, 2.0f, 0.15f) << "a two-second rest between bursts";
    EXPECT_GE(SummonedTally::Get().autoTurretBursts, 2);
    EXPECT_GE(shots.size(), 200u);
    EXPECT_TRUE(idleWhileResting) << "no muzzle flash while it reloads";
    EXPECT_TRUE(turret.facingRight) << "turned toward the boss on its right";
}

// One shot must turn the gun a fifth of the remaining way: 50 degrees off the target, it would
// still be 40 off afterwards.
TEST_F(TurretsTest, TheAutoTurretsGunEasesAFifthOfTheWayPerShot) {
    BossScript& boss = StillBoss(0.9f, 0.6f);
    engine::GameObject* made = engine::Object::Instantiate(Prefab("AutoTurretWeapon"));
    made->transform().SetPosition({-0.5f, -0.5f, -0.54f});
    auto& turret = *made->GetComponent<AutoTurretWeaponScript>();
    made->GetComponent<engine::Rigidbody>()->isKinematic = true;
    Step();
    // Ammo and the firing flag are set directly, which skips the two-second start, so the next
    // frame fires.
    turret.ammo = 50;
    turret.isFiring = true;
    // Read after the settling frame and right before the firing one, so the difference is the work
    // of a single shot.
    const engine::Quaternion before = turret.gun->transform().rotation();
    Step();
    const engine::Quaternion target = summoned::FlatLook(boss.headTransform()->position() -
                                                         turret.turretBase->transform().position());
    const engine::Quaternion expected = engine::Quaternion::Slerp(before, target, 0.2f);
    const engine::Quaternion now = turret.gun->transform().rotation();
    // A quaternion and its negative describe the same rotation, so the components are compared
    // without their signs.
    EXPECT_NEAR(std::fabs(now.z), std::fabs(expected.z), 1e-3f);
    EXPECT_NEAR(std::fabs(now.w), std::fabs(expected.w), 1e-3f);
    EXPECT_GT(engine::Quaternion::Angle(now, target), 1.0f) << "not there at once";
}

}  // namespace
}  // namespace game::testing
