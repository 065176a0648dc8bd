// The tank: drives, aims, shots and magazine in each of its states, the turret's forbidden
// sector, the recoil, the side swap, deselection from every state and the hull's hit cool-down.
#include <functional>

#include "game/weapons/summoned/tank/TankWeaponManager.h"
#include "game/weapons/summoned/tank/TankWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Plays the tank through touches handed to its manager and judges the outcome from the tank
// script's own fields and from the counters in SummonedTally. Manager() builds the manager and
// runs a frame, TankOf() follows its vehicle to the script, and Arrive() and SpendMagazine() carry
// a waiting tank to its standing and its emptied state, in that order. Time passes only through
// simulated steps, so the waits are chosen to outlast a drive, a shot interval or a reload. The
// tally runs on within a test, so the looping tests compare it with a reading taken just before
// the touch.
class TankTest : public SummonedFixture {
public:
    // The case lambdas capture nothing, so they let time run through the fixture reference they
    // are handed.
    void Wait(float seconds) { StepSeconds(seconds); }

    // The step gives the new manager its first frame before the callers read its vehicle, which
    // they do at once.
    TankWeaponManager& Manager() {
        auto& manager = FromData<TankWeaponManager>("Tank");
        Step();
        return manager;
    }
    // Dereferences the vehicle and its component unchecked, so the manager must have a live tank.
    // After a tank is destroyed, a touch or a reselection has to bring the next one first.
    static TankWeaponScript& TankOf(TankWeaponManager& manager) {
        return *manager.vehicle->GetComponent<TankWeaponScript>();
    }
    /// A finger above the stage's middle: never in the forbidden sector.
    static constexpr Vector3 kFinger{0.0f, 0.6f, 0.0f};

    // Expects a loaded tank waiting off the stage. The touch starts the drive and fires nothing,
    // and 1.6 s outlasts the drive, so the tank ends standing in position with a full magazine.
    void Arrive(TankWeaponManager& manager) {
        Touch(manager, TouchType::Began, kFinger);
        StepSeconds(1.6f);
    }
    // Needs a tank in position: elsewhere a touch fires nothing, ammo would not fall and the loop
    // would not end. The wait of 1.02 s is just over the one-second shot interval, so each pass
    // spends one shell. It stops with ammo at 0 and the tank still standing; driving out takes one
    // more touch.
    void SpendMagazine(TankWeaponManager& manager) {
        TankWeaponScript& tank = TankOf(manager);
        while (tank.ammo > 0) {
            Touch(manager, TouchType::Moved, kFinger);
            StepSeconds(1.02f);
        }
    }
};

// Each case brings a new tank into one state, sends a single touch, runs one frame and checks what
// changed. The same touch may start a drive, fire or do neither, but the turret must turn in every
// state.
TEST_F(TankTest, ATouchDoesWhatTheTanksStateAllows) {
    struct Case {
        const char* state;
        std::function<void(TankTest&, TankWeaponManager&)> bring;
        bool movingAfter;
        // Signed difference over the one touch: -1 is a shell fired, 0 an untouched magazine.
        int ammoChange;
        int shells;
    };
    const Case cases[] = {
        {"waiting loaded: drives in without firing", [](TankTest&, TankWeaponManager&) {}, true, 0, 0},
        {"driving in: only aims", [](TankTest& t, TankWeaponManager& m) {
             Touch(m, TouchType::Began, kFinger);
             // Half a second is well inside the drive, so the tested touch meets a moving tank.
             t.Wait(0.5f);
         }, true, 0, 0},
        {"in position: fires", [](TankTest& t, TankWeaponManager& m) { t.Arrive(m); }, false, -1, 1},
        {"in position, empty: drives out", [](TankTest& t, TankWeaponManager& m) {
             t.Arrive(m);
             t.SpendMagazine(m);
         }, true, 0, 0},
        {"reloading off the stage: only aims", [](TankTest& t, TankWeaponManager& m) {
             t.Arrive(m);
             t.SpendMagazine(m);
             Touch(m, TouchType::Moved, kFinger);
             // Ends the drive out but not the reload, so the tested touch finds a parked tank with
             // no shells and must not start it.
             t.Wait(1.6f);
         }, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TankWeaponManager& manager = Manager();
        TankWeaponScript& tank = TankOf(manager);
        c.bring(*this, manager);
        // Baselines are read after the state is set up. In the emptied cases five shells are
        // already in the tally, and the difference leaves them out.
        const int ammo = tank.ammo;
        const int shots = SummonedTally::Get().tankShots;
        const float turretBefore = tank.turret->transform().eulerAngles().z;
        // The finger is placed 0.3 beside the tank and higher than kFinger, so the wanted angle
        // differs from the one earlier touches left. Repeating kFinger could leave the turret
        // where it was and fail the aim check.
        Touch(manager, TouchType::Moved, {tank.transform().position().x + 0.3f, 0.9f, 0.0f});
        Step();
        EXPECT_EQ(tank.isMoving, c.movingAfter);
        EXPECT_EQ(tank.ammo - ammo, c.ammoChange);
        EXPECT_EQ(SummonedTally::Get().tankShots - shots, c.shells);
        EXPECT_NE(tank.turret->transform().eulerAngles().z, turretBefore) << "every touch aims";
        // Manager and tank are separate objects, so both are destroyed, with a frame run before
        // the next case builds its own pair.
        engine::Object::Destroy(&manager.gameObject());
        engine::Object::Destroy(&tank.gameObject());
        Step();
    }
}

// A held finger is one Moved event per frame. The shot interval, not the number of events, sets
// the rate of fire, and the first event after the fifth shell starts the drive out.
TEST_F(TankTest, AHeldFingerFiresOncePerIntervalAndTheSixthEventSendsTheTankOut) {
    TankWeaponManager& manager = Manager();
    TankWeaponScript& tank = TankOf(manager);
    Arrive(manager);
    int events = 0;
    // The cap of 400 events ends the loop even if the tank stays put; the checks below then report
    // it.
    while (!tank.isMoving && events < 400) {
        Touch(manager, TouchType::Moved, kFinger);
        Step();
        ++events;
    }
    EXPECT_EQ(SummonedTally::Get().tankShots, 5);
    // The first shell leaves on the first event, so five shells span four intervals: 0, 1, 2, 3
    // and 4 s. The drive out does not wait for a fifth interval.
    EXPECT_NEAR(events * kStep, 4.0f + kStep, 0.12f) << "five shells, a second apart, then one more event";
    EXPECT_EQ(SummonedTally::Get().tankDrivesOut, 1);
}

// The angle is that of the vector from finger to pivot, in degrees. Facing one way, (1, 0.1) gives
// 5.71 and is kept, while (0, 1) gives 90 and is held at 15. Mirrored, the same 90 is held at 160,
// and (-1, 0.2) gives 168.69, past that edge, so it is followed.
TEST_F(TankTest, AFingerBelowTheTurretPinsTheBarrelToTheSectorsEdge) {
    TankWeaponManager& manager = Manager();
    TankWeaponScript& live = TankOf(manager);
    // The table overwrites the live tank's side, so the real one is kept and put back before the
    // played part, whose expected angle depends on it.
    const bool wasMirrored = live.isMirrored;
    struct Case {
        bool mirrored;
        Vector3 d;  // pivot minus finger
        float angle;
    };
    const Case cases[] = {
        {false, {0, 1, 0}, 15.0f},     // straight below
        {false, {-0.2f, 1, 0}, 15.0f},  // below, a little ahead
        {false, {1, 0.1f, 0}, 5.71f},   // ahead and a little below: outside the sector, followed
        {false, {1, -1, 0}, -45.0f},    // above: followed
        {true, {0, 1, 0}, 160.0f},
        {true, {-1, 0.2f, 0}, 168.69f},
        {true, {-1, -1, 0}, -135.0f},
    };
    for (const Case& c : cases) {
        live.isMirrored = c.mirrored;
        EXPECT_NEAR(live.TurretAngleFor(c.d), c.angle, 0.01f) << c.mirrored << " " << c.d.x << "," << c.d.y;
    }
    live.isMirrored = wasMirrored;

    // In play: the turret turns to the pinned angle for a finger under the tank.
    const Vector3 pivot = live.turretPivot->transform().position();
    // Half a unit straight below the pivot makes the difference (0, 0.5), an angle of 90, inside
    // the sector for both sides. The angle is read with no frame between, as the touch itself
    // turns the turret.
    Touch(manager, TouchType::Moved, {pivot.x, pivot.y - 0.5f, 0.0f});
    const float expected = live.isMirrored ? 160.0f : 15.0f;
    EXPECT_NEAR(live.turret->transform().eulerAngles().z, expected, 0.05f);
}

// Rest positions are taken once the tank stands still, so that a later shift comes from the recoil
// and not from the drive.
TEST_F(TankTest, AShotKicksBarrelAndHullBackAndTheyReturn) {
    TankWeaponManager& manager = Manager();
    TankWeaponScript& tank = TankOf(manager);
    Arrive(manager);
    const Vector3 barrel = tank.barrel->transform().localPosition();
    const Vector3 hull = tank.transform().position();
    Touch(manager, TouchType::Moved, kFinger);
    StepSeconds(0.1f);
    const float back = tank.recoilOffset.x;
    EXPECT_NEAR(tank.barrel->transform().localPosition().x - barrel.x, back, 1e-3f);
    // The barrel is measured in local space, where the kick has one sign for both sides. The hull
    // is measured in the world, where a mirrored tank moves the opposite way.
    EXPECT_NEAR(tank.transform().position().x - hull.x, tank.isMirrored ? -back : back, 1e-3f)
        << "the hull moves away from where it faces";
    StepSeconds(0.5f);
    EXPECT_NEAR(tank.barrel->transform().localPosition().x, barrel.x, 1e-3f);
    EXPECT_NEAR(tank.transform().position().x, hull.x, 1e-3f);
}

// Follows one full round: stand, empty the magazine, drive out, swap, reload, drive in. The order
// matters, because the touch during the reload has to come before the wait that completes it.
TEST_F(TankTest, ASpentTankSwapsSidesReloadsAndComesBackFromTheOtherSide) {
    TankWeaponManager& manager = Manager();
    TankWeaponScript& tank = TankOf(manager);
    Arrive(manager);
    const float standX = tank.transform().position().x;
    const bool mirrored = tank.isMirrored;
    SpendMagazine(manager);
    Touch(manager, TouchType::Moved, kFinger);
    StepSeconds(1.6f);
    EXPECT_NE(tank.isMirrored, mirrored);
    EXPECT_NEAR(tank.transform().position().x, tank.startPosition.x, 1e-3f);
    // The product of the two positions is negative only when they lie on opposite sides of the
    // middle.
    EXPECT_LT(tank.transform().position().x * standX, 0.0f) << "parked off the other side";
    EXPECT_EQ(tank.ammo, 0);
    Touch(manager, TouchType::Moved, kFinger);
    Step();
    EXPECT_FALSE(tank.isMoving) << "no drive in before the reload";
    // The reload was already running before this wait, so one full reload time from here is enough
    // to fill the magazine.
    StepSeconds(tank.reloadTime[0]);
    EXPECT_EQ(tank.ammo, tank.clipSize[0]);
    Arrive(manager);
    EXPECT_TRUE(tank.isInPosition());
    EXPECT_NEAR(tank.transform().position().x, -standX, 1e-3f) << "in from the other side";
}

// Whatever the tank was doing, a deselection must leave it parked, reloaded and swapped exactly
// once. Even the waiting tank, already off the stage, changes sides.
TEST_F(TankTest, DeselectionDrivesTheTankOffFromEveryStateWithOneSwap) {
    struct Case {
        const char* state;
        std::function<void(TankTest&, TankWeaponManager&)> bring;
    };
    // Deselected once more in each case: from a drive out, that second deselection changes nothing.
    const Case cases[] = {
        {"waiting", [](TankTest&, TankWeaponManager&) {}},
        {"driving in", [](TankTest& t, TankWeaponManager& m) {
             Touch(m, TouchType::Began, kFinger);
             t.Wait(0.7f);
         }},
        {"in position", [](TankTest& t, TankWeaponManager& m) { t.Arrive(m); }},
        {"driving out", [](TankTest& t, TankWeaponManager& m) {
             t.Arrive(m);
             // This first deselection starts the drive out; the one in the loop below then arrives
             // in the middle of it.
             m.DeselectWeaponManager();
             t.Wait(0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TankWeaponManager& manager = Manager();
        TankWeaponScript& tank = TankOf(manager);
        const bool mirrored = tank.isMirrored;
        c.bring(*this, manager);
        manager.DeselectWeaponManager();
        // Long enough for the way off the stage and the reload, both of which the checks below
        // rely on.
        StepSeconds(3.5f);
        EXPECT_FALSE(tank.isInPosition());
        EXPECT_FALSE(tank.isMoving);
        EXPECT_NEAR(tank.transform().position().x, tank.startPosition.x, 1e-3f) << "off the stage";
        // Also catches a second swap, since two would bring isMirrored back to its old value.
        EXPECT_NE(tank.isMirrored, mirrored) << "one swap to the other side";
        EXPECT_EQ(tank.ammo, tank.clipSize[0]) << "reloaded";
        const int shots = SummonedTally::Get().tankShots;
        Touch(manager, TouchType::Moved, kFinger);
        Step();
        EXPECT_EQ(SummonedTally::Get().tankShots, shots) << "an off-stage tank does not fire";
        EXPECT_TRUE(tank.isMoving) << "it drives in again";
        manager.ReselectWeaponManager();
        EXPECT_EQ(manager.vehicle.Get(), &tank.gameObject()) << "reselection reuses the tank";
        engine::Object::Destroy(&manager.gameObject());
        engine::Object::Destroy(&tank.gameObject());
        Step();
    }
}

// The tank is destroyed twice and replaced by two different routes: first by a touch, then by a
// reselection.
TEST_F(TankTest, AGoneTankComesBackFreshAndTheManagerHearsLevelChangesOnce) {
    TankWeaponManager& manager = Manager();
    const engine::Ref<engine::GameObject> first = manager.vehicle;
    engine::Object::Destroy(first.Get());
    Step();
    Touch(manager, TouchType::Began, kFinger);
    ASSERT_TRUE(manager.vehicle);
    EXPECT_NE(manager.vehicle.Get(), first.Get());
    EXPECT_EQ(TankOf(manager).ammo, 5);
    engine::Object::Destroy(manager.vehicle.Get());
    Step();
    manager.ReselectWeaponManager();
    ASSERT_TRUE(manager.vehicle);
    WeaponInfo* info = model_->catalogues.GetWeaponInfo(WeaponID::Tank);
    ASSERT_NE(info, nullptr);
    // The first tank, the one made by the touch and the one made by the reselection share one
    // listener, so replacing a tank must not subscribe again.
    EXPECT_EQ(info->UpdatedWeaponLevelDelegate.ListenerCount(), 1u) << "three tanks, one subscription";
}

// Contacts are handed straight to the collision callback, so their timing is exact and no real
// fall is needed. The three bumps within one frame must cost the boss a single hit.
TEST_F(TankTest, TheHullHurtsABossThatFallsOnItAtMostOncePerCoolDown) {
    BossScript& boss = StillBoss();
    TankWeaponManager& manager = Manager();
    TankWeaponScript& tank = TankOf(manager);
    const auto bump = [&](engine::GameObject& part) { tank.OnCollisionEnter(Contact(part)); };
    EXPECT_NEAR(Damage(boss, [&] {
                    for (int i = 0; i < 3; ++i) bump(boss.body->gameObject());
                }),
                tank.damage[0], 1e-3f);
    StepSeconds(0.1f);
    EXPECT_NEAR(Damage(boss, [&] { bump(boss.head->gameObject()); }), 0.0f, 1e-3f) << "within 0.2 s";
    // Now 0.22 s after the hit that counted. The refused bump at 0.1 s must not have restarted the
    // clock, or this one, 0.12 s later, would be refused too.
    StepSeconds(0.12f);
    EXPECT_NEAR(Damage(boss, [&] { bump(boss.head->gameObject()); }), tank.damage[0], 1e-3f);
    engine::GameObject& crate = MakeBox("Crate", 3.0f, 0.0f);
    // Lets the cool-down from the last hit run out, so the crate's contact is accepted and starts
    // a new one.
    StepSeconds(0.22f);
    EXPECT_NEAR(Damage(boss, [&] { bump(crate); }), 0.0f, 1e-3f) << "only the boss is hurt";
    EXPECT_LE(tank.hitTimer, tank.hitCooldown) << "yet the crate's contact took the cool-down";
    StepSeconds(0.1f);
    EXPECT_NEAR(Damage(boss, [&] { bump(boss.head->gameObject()); }), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
