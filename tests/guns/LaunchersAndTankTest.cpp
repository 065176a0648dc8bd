// The first-person launchers (bag of balls, chalk brush, cerebral bore) and the tank.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/BagOfBallsWeaponManager.h"
#include "game/weapons/guns/BagOfBallsWeaponScript.h"
#include "game/weapons/guns/CannonWeaponManager.h"
#include "game/weapons/guns/CannonWeaponScript.h"
#include "game/weapons/guns/CerebralBoreSidewaysScript.h"
#include "game/weapons/guns/ChalkBrushWeaponScript.h"
#include "game/weapons/guns/FPSWeaponManager.h"
#include "game/weapons/guns/FPSWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Works first-person launchers and the tank mostly through their managers, as touches would, and
// checks aiming, flight, hits, live counts and timed endings. A manager gets its prefab and
// limits, is initialised, and then turns touches into shots; stepping time carries those shots to
// their targets or to their end. The tank differs in that its manager creates it during
// initialisation, after which touches bring it in, fire it and send it off. The bore is copied and
// started without a manager. Objects that may vanish while a test runs are held through a Ref.
class LaunchersAndTankTest : public GunFixture {
protected:
    /// A first-person launcher of type T at the bottom of the screen.
    template <class T = FPSWeaponManager>
    T& Launcher(engine::GameObject& prefab, int cap = -1) {
        engine::GameObject& go = scene_->CreateGameObject("Launcher");
        auto* launcher = go.AddComponent<T>();
        launcher->weaponPrefab = &prefab;
        // Both entries get the same cap, so it does not matter which applies. With the default of
        // -1 a second shot does not push out the first.
        launcher->maxWeaponCount = {cap, cap};
        launcher->restPosition = {0, -0.8f, -0.6f};
        // Both screen shapes share one rest position, so the expected height of -0.8 does not
        // depend on the display.
        launcher->restPosition4by3 = launcher->restPosition;
        // Initialised only once the prefab, cap and rest position are set; the step that follows
        // gives the manager a frame before the first touch.
        launcher->InitWeaponManager(WeaponID::BagOfBalls);
        Step();
        return *launcher;
    }
    // The default lifetime of 30 s is longer than the tests that use it run, so a shot does not
    // time out while it is being checked. One hit costs 4, taking the boss from 200 to 196.
    engine::GameObject& FlyingPrefab(float lifetime = 30.0f) {
        engine::GameObject& prefab = scene_->CreatePrefab("Shot");
        auto* shot = prefab.AddComponent<FPSWeaponScript>();
        shot->weaponID = WeaponID::BagOfBalls;
        shot->lifetime = lifetime;
        shot->damage = {4, 4};
        return prefab;
    }
    // Passes no object with the touch, so a shot that ends up with a target got it from the
    // launcher's own look at that point. Both phases arrive in the same frame.
    static void Tap(WeaponManager& launcher, const Vector3& at) {
        launcher.WeaponManagerAction(nullptr, at, at, TouchType::Began);
        launcher.WeaponManagerAction(nullptr, at, at, TouchType::Ended);
    }
    /// A boss held in place whose parts the finger can pick, as in the game.
    BossScript& StillBoss() {
        BossScript& boss = MakeBoss();
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            part->gameObject().AddComponent<DraggableObject>();
        }
        return boss;
    }
};

TEST_F(LaunchersAndTankTest, AShotFliesToTheTouchShrinkingAndHitsWhatWasUnderTheFinger) {
    BossScript& boss = StillBoss();
    engine::GameObject& prefab = FlyingPrefab();
    prefab.GetComponent<FPSWeaponScript>()->destroyAfterAttack = false;  // stays where it landed
    auto& launcher = Launcher(prefab);
    const Vector3 body = boss.body->transform().position();
    Tap(launcher, body);
    auto shots = Flying<FPSWeaponScript>();
    ASSERT_EQ(shots.size(), 1u);
    engine::Ref<FPSWeaponScript> shot = shots[0];
    // Tap gave no object, so the body was found from the touch position alone.
    EXPECT_EQ(shot->targetObject.Get(), &boss.body->gameObject());
    // Long enough for the flight to end: scale, parent and damage are all read after landing.
    StepSeconds(0.3f);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->transform().localScale().y, 0.2f, 1e-3f) << "shrunk to its end scale";
    EXPECT_EQ(shot->transform().parent(), &boss.body->transform()) << "stuck to its target";
    EXPECT_NEAR(boss.currentHP, 196.0f, 0.5f);

    // On empty stage: no target, no damage, and it stays where the flight ended, unparented.
    Tap(launcher, {0.9f, 0.8f, 0});
    StepSeconds(0.3f);
    engine::Ref<FPSWeaponScript> miss;
    // The first shot is still stuck to the boss, so the miss is picked out as the one that is not
    // it.
    for (auto* s : Flying<FPSWeaponScript>()) {
        if (s != shot.Get()) miss = s;
    }
    ASSERT_TRUE(miss);
    EXPECT_FALSE(miss->targetObject);
    EXPECT_EQ(miss->transform().parent(), nullptr);
    EXPECT_NEAR(miss->transform().position().x, 0.9f, 1e-3f);
    EXPECT_NEAR(boss.currentHP, 196.0f, 0.5f);
}

TEST_F(LaunchersAndTankTest, AFingerRestingOnAnObjectDoesNotFireButTheLauncherStillAims) {
    BossScript& boss = StillBoss();
    auto& launcher = Launcher(FlyingPrefab());
    launcher.aimMode = 1;
    // Lets a moving finger launch, so the null result below comes from the object under the finger
    // and not from holding being switched off.
    launcher.holdLaunchEnabled = true;
    EXPECT_EQ(launcher.CreateWeapon(&boss.body->gameObject(), {}, {0, 0, 0}, 1.0f, TouchType::Moved), nullptr);
    // The same kind of touch goes through the manager's full action this time, which must still
    // aim although it may not fire.
    launcher.WeaponManagerAction(&boss.body->gameObject(), {0.5f, 0.3f, 0}, {0.5f, 0.3f, 0}, TouchType::Moved);
    StepSeconds(0.2f);
    // Only a turn away from zero is required; its size and direction are left open.
    EXPECT_NE(launcher.transform().eulerAngles().z, 0.0f) << "turned toward the finger";
}

TEST_F(LaunchersAndTankTest, SlideModesMoveAgainstOrWithTheFingerAndRiseWithTilt) {
    auto& launcher = Launcher(FlyingPrefab());
    launcher.aimMode = 2;
    // Mode 2 mirrors the finger: 0.5 to the right sends the launcher 0.5 to the left.
    EXPECT_FLOAT_EQ(launcher.SlideTarget({0.5f, 0, 0}).x, -0.5f);
    EXPECT_FLOAT_EQ(launcher.SlideTarget({0.5f, 0, 0}).y, -0.8f) << "no tilt: the rest height";
    launcher.transform().SetEulerAngles({0, 0, 30});
    // SlideTarget reads the launcher's current tilt, so 30 degrees lifts the target by 0.002 *
    // 0.25 * 30 = 0.015, from -0.8 to -0.785.
    EXPECT_NEAR(launcher.SlideTarget({0.5f, 0, 0}).y, -0.8f + 0.002f * 0.25f * 30.0f, 1e-4f);
    // The tilt is taken away again so that mode 3 is read from a level launcher. That mode stays
    // on the finger's side but moves less far, 0.3 for 0.5.
    launcher.transform().SetEulerAngles({0, 0, 0});
    launcher.aimMode = 3;
    EXPECT_FLOAT_EQ(launcher.SlideTarget({0.5f, 0, 0}).x, 0.3f);
}

// The live count falls once per object that goes, however it goes, so the manager neither
// drifts below its objects nor destroys itself while they still report to it.
TEST_F(LaunchersAndTankTest, EvictedShotsLowerTheCountOnceAndTheManagerOutlivesItsShots) {
    auto& launcher = Launcher(FlyingPrefab(0.0f), 2);
    engine::Ref<FPSWeaponManager> alive = &launcher;
    // Six shots against a cap of 2 force evictions. The step after each shot lets those that ended
    // report before the count is compared; a shot counted off twice would leave the count below
    // the objects still there.
    for (int i = 0; i < 6; ++i) {
        launcher.CreateWeapon(nullptr, {}, {0.5f, 0.5f, 0}, 1.0f, TouchType::Ended);
        Step();
        EXPECT_EQ(launcher.weaponCount, static_cast<int>(Flying<FPSWeaponScript>().size())) << i;
    }
    // Deselected with shots still out: it stays until they are gone.
    launcher.managerDestroyDelay = 0.0f;
    // The destroy delay is 0 here, so only the shots still out can be what keeps the manager alive
    // over the next two steps.
    launcher.DeselectWeaponManager();
    Step(2);
    EXPECT_TRUE(alive);
}

TEST_F(LaunchersAndTankTest, BallsArmAfterTheBagAndTheFloorEndsThemBeforeTheBoss) {
    BossScript& boss = StillBoss();
    engine::GameObject& ball = scene_->CreatePrefab("Ball");
    // Without gravity, the upward speed checked below comes from the throw alone.
    ball.AddComponent<engine::Rigidbody>()->useGravity = false;
    ball.AddComponent<engine::SphereCollider>()->radius = 0.03f;
    auto* proto = ball.AddComponent<BagOfBallsWeaponScript>();
    proto->weaponID = WeaponID::BagOfBalls;
    proto->damage = {5, 5};
    auto& bag = Launcher<BagOfBallsWeaponManager>(ball);
    // Assigned after initialisation, so the bag has to read this list when it throws, not when it
    // starts.
    bag.ballPrefabs = {&ball};
    // Asserted because the next line takes the first flying ball, which would not exist after a
    // failed throw.
    ASSERT_NE(bag.CreateWeapon(nullptr, {}, {0.2f, 0.4f, 0}, 1, TouchType::Ended), nullptr);
    auto* thrown = Flying<BagOfBallsWeaponScript>()[0];
    Step();
    EXPECT_EQ(thrown->targetPoint.x, 0.2f);
    EXPECT_FALSE(thrown->GetComponent<engine::Collider>()->enabled) << "still in the bag";
    EXPECT_GT(thrown->GetComponent<engine::Rigidbody>()->velocity().y, 0.0f) << "thrown upward";

    // Unarmed, a boss contact does nothing; armed, the floor ends it; then the boss cannot.
    engine::Collision onBoss;
    onBoss.gameObject = &boss.body->gameObject();
    // The same contact is sent twice in this test and refused for different reasons: here because
    // the ball is not armed, later because the floor has already finished it.
    thrown->OnCollisionEnter(onBoss);
    EXPECT_NEAR(boss.currentHP, 200.0f, 0.5f);
    StepSeconds(0.52f);
    // Shows that the ball could hurt by now, so the unchanged HP at the end is due to the floor
    // contact.
    EXPECT_TRUE(thrown->canHit);
    engine::GameObject& floor = MakeBox("Floor", 0, -1);
    engine::Collision onFloor;
    onFloor.gameObject = &floor;
    thrown->OnCollisionEnter(onFloor);
    EXPECT_TRUE(thrown->isDone);
    thrown->OnCollisionEnter(onBoss);
    EXPECT_NEAR(boss.currentHP, 200.0f, 0.5f);
}

TEST_F(LaunchersAndTankTest, ABallDropsOutOfTheStageAfterItsTime) {
    engine::GameObject& ball = scene_->CreatePrefab("Ball");
    ball.AddComponent<engine::Rigidbody>()->useGravity = false;
    ball.AddComponent<engine::SphereCollider>()->radius = 0.03f;
    // Shortens the wait: the collider is gone by 1.1 s and the ball itself by 3.1 s.
    ball.AddComponent<BagOfBallsWeaponScript>()->dropOffDelay = 1.0f;
    auto& bag = Launcher<BagOfBallsWeaponManager>(ball);
    bag.ballPrefabs = {&ball};
    bag.CreateWeapon(nullptr, {}, {0.2f, 0.4f, 0}, 1, TouchType::Ended);
    engine::Ref<BagOfBallsWeaponScript> thrown = Flying<BagOfBallsWeaponScript>()[0];
    StepSeconds(1.1f);
    EXPECT_EQ(thrown->GetComponent<engine::Collider>(), nullptr) << "falls through the floor";
    StepSeconds(2.0f);
    EXPECT_FALSE(thrown);
}

TEST_F(LaunchersAndTankTest, BoreLatchesOnTheHeadAndDrillsThreePassesThenEndsOnce) {
    BossScript& boss = StillBoss();
    engine::GameObject& prefab = scene_->CreatePrefab("Bore");
    prefab.AddComponent<engine::Rigidbody>()->useGravity = false;
    prefab.AddComponent<engine::SphereCollider>()->radius = 0.03f;
    prefab.AddComponent<AutoShakeScript>();
    auto* proto = prefab.AddComponent<CerebralBoreSidewaysScript>();
    proto->weaponID = WeaponID::CerebralBore;
    proto->damage = {2, 2};
    // This chance runs to 100, unlike the stakes' chances, where 1 is certain. At 100 the latch
    // does not depend on luck.
    proto->latchChance = 100.0f;
    engine::GameObject* made = engine::Object::Instantiate(&prefab);
    auto* bore = made->GetComponent<CerebralBoreSidewaysScript>();
    bore->InitWeaponScript({-0.4f, 0.35f, 0}, 0);
    // Watches the object itself, since the bore pointer may no longer be used once the object is
    // destroyed.
    engine::Ref<engine::GameObject> handle = made;
    Step();
    engine::Collision onHead;
    onHead.gameObject = &boss.head->gameObject();
    // A single contact does three things: it starts the drilling, parents the bore to the head and
    // deals the first 2 damage.
    bore->OnCollisionEnter(onHead);
    EXPECT_TRUE(bore->isDrilling);
    EXPECT_EQ(bore->transform().parent(), &boss.head->transform());
    EXPECT_NEAR(boss.currentHP, 198.0f, 0.3f) << "the contact's hit";
    StepSeconds(1.0f);
    // Three passes of 2; the boss heals about 1 over the second.
    EXPECT_NEAR(boss.currentHP, 193.0f, 0.5f) << "three drilling passes";
    // Its lifetime and a ring eviction may both end it: the second call changes nothing.
    bore->DestroyWeapon();
    EXPECT_TRUE(bore->isSelfDestructing);
    // The end comes in two stages: the flag is up at once, while the object may linger and is only
    // required to be gone after this wait.
    StepSeconds(1.6f);
    EXPECT_FALSE(handle);
}

TEST_F(LaunchersAndTankTest, TankDrivesInAimsFiresReloadsAndDrivesOut) {
    engine::GameObject& ball = BulletPrefab(WeaponID::TankCannon);
    engine::GameObject& tankPrefab = scene_->CreatePrefab("Tank");
    auto* cannon = tankPrefab.AddComponent<CannonWeaponScript>();
    cannon->weaponID = WeaponID::TankCannon;
    cannon->lifetime = 0.0f;
    cannon->cannonballPrefab = &ball;
    // Two shots per load, 0.4 s apart, with a reload of 0.5 s. These short times are what the
    // waits below are measured against.
    cannon->ammoPerLoad = {2, 2};
    cannon->shotIntervals = {0.4f, 0.4f};
    cannon->reloadTimes = {0.5f, 0.5f};
    cannon->driveTime = 0.3f;
    cannon->driveDirection = {-2.0f, -0.6f, 0};
    // The firing spot is the same for every screen layout here.
    cannon->offsetNormal = cannon->offsetWide = cannon->offsetOther = cannon->offset4by3 = {-1.0f, -0.6f, 0};
    engine::GameObject& turret = scene_->CreatePrefab("Turret");
    // Tank, turret, barrel and muzzle form one chain, each child keeping its local pose, so
    // turning a parent carries the muzzle along.
    turret.transform().SetParent(&tankPrefab.transform(), false);
    engine::GameObject& barrel = scene_->CreatePrefab("Barrel");
    barrel.transform().SetParent(&turret.transform(), false);
    engine::GameObject& muzzle = scene_->CreatePrefab("Muzzle");
    muzzle.transform().SetParent(&barrel.transform(), false);
    muzzle.transform().SetLocalPosition({-0.1f, 0, 0});

    engine::GameObject& go = scene_->CreateGameObject("TankManager");
    auto* manager = go.AddComponent<CannonWeaponManager>();
    manager->weaponPrefab = &tankPrefab;
    manager->InitWeaponManager(WeaponID::TankCannon);
    // The manager makes the tank during initialisation, before any touch; without it the rest of
    // the test has nothing to read.
    ASSERT_TRUE(manager->tank);
    auto* tank = manager->tank->GetComponent<CannonWeaponScript>();
    // The tank may start on either side, so distances are checked without their sign and the far
    // side is written as -side.
    const float side = tank->transform().position().x;
    EXPECT_NEAR(std::fabs(side), 2.0f, 1e-4f) << "starts off screen on either side";

    // A touch drives it in; holding fires once per interval while the load lasts.
    const Vector3 finger{0.0f, 0.5f, 0};
    // This first touch only starts the drive; firing is left to the held touches once the tank is
    // in position.
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_TRUE(tank->isDriving);
    // Longer than the drive time of 0.3 s, so the tank has reached its firing spot, 1.0 from the
    // middle.
    StepSeconds(0.4f);
    EXPECT_TRUE(tank->isInPosition);
    EXPECT_NEAR(std::fabs(tank->transform().position().x), 1.0f, 0.01f);
    // Sixty touches give only two cannonballs: the shot interval sets the pace, not the number of
    // calls, and the empty load stops a third shot.
    for (int i = 0; i < 60; ++i) {
        manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
        Step();
    }
    EXPECT_EQ(tank->ammo, 0);
    EXPECT_EQ(Flying().size(), 2u) << "two cannonballs, one per interval";
    // The next touch after the last recoil drives it off; it turns about and reloads.
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
    StepSeconds(0.5f);
    EXPECT_FALSE(tank->isInPosition);
    // The tank crosses the stage instead of backing out: one that came in from 2 parks at -2.
    EXPECT_NEAR(tank->transform().position().x, -side, 0.05f) << "parked on the other side";
    // Outlasts the 0.5 s reload, after which the load is back at 2.
    StepSeconds(0.6f);
    EXPECT_EQ(tank->ammo, 2);
}

TEST_F(LaunchersAndTankTest, TankBarrelNeverDipsBelowItsRangeForATouchBelowTheTurret) {
    engine::GameObject& tankPrefab = scene_->CreatePrefab("Tank");
    // Asked directly on the prefab's component; the angle needs no instance, manager or frame.
    auto* cannon = tankPrefab.AddComponent<CannonWeaponScript>();
    // Aiming right and almost level is about 0.6 degrees and is raised to 15; the same to the left
    // is about 179.4 and is brought back to 160. Straight up lies between these limits and stays
    // 90.
    for (const auto& [aim, expected] : std::vector<std::pair<Vector3, float>>{
             {{1, 0.01f, 0}, 15.0f}, {{-1, 0.01f, 0}, 160.0f}, {{0, 1, 0}, 90.0f}, {{1, -1, 0}, -45.0f}}) {
        EXPECT_NEAR(cannon->BarrelAngleFor(aim), expected, 1e-3f) << aim.x << "," << aim.y;
    }
}

TEST_F(LaunchersAndTankTest, AnIdleTankDrivesOffAndTheNextTouchBringsItBack) {
    engine::GameObject& tankPrefab = scene_->CreatePrefab("Tank");
    auto* cannon = tankPrefab.AddComponent<CannonWeaponScript>();
    cannon->lifetime = 0.0f;
    cannon->driveTime = 0.2f;
    cannon->reloadTimes = {0.2f, 0.2f};
    engine::GameObject& go = scene_->CreateGameObject("TankManager");
    auto* manager = go.AddComponent<CannonWeaponManager>();
    manager->weaponPrefab = &tankPrefab;
    // Short enough to reach in the test, yet longer than the drive in, so the tank arrives before
    // it can idle out.
    manager->idleLimit = 2.0f;
    manager->InitWeaponManager(WeaponID::TankCannon);
    auto* tank = manager->tank->GetComponent<CannonWeaponScript>();
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Began);
    StepSeconds(0.5f);
    ASSERT_TRUE(tank->isInPosition);
    // 0.5 + 1.6 is 2.1 s since the touch, just past the idle limit of 2.
    StepSeconds(1.6f);
    EXPECT_TRUE(manager->idledOut);
    // Covers the 0.2 s drive off and the 0.2 s reload, so the next touch finds a tank that is out
    // and ready to return.
    StepSeconds(0.6f);
    EXPECT_FALSE(tank->isInPosition);
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Began);
    // The touch itself clears the idle flag, before any frame passes; the tank's return takes the
    // drive time after that.
    EXPECT_FALSE(manager->idledOut);
    StepSeconds(0.5f);
    EXPECT_TRUE(tank->isInPosition);
}

}  // namespace
}  // namespace game::testing
