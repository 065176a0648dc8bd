// Clips and reloads of the second touch-point round: the shotgun's pellets, shell-by-shell
// reload and pump, the nutcracker that never reloads, and the mirrored pair's late second shot.
#include "engine/physics/BoxCollider.h"
#include "game/weapons/guns/MirroredGunWeaponManager.h"
#include "game/weapons/guns/MirroredGunWeaponScript.h"
#include "game/weapons/guns/NutcrackerWeaponManagerScript.h"
#include "game/weapons/guns/ShotgunWeaponManager.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Fires the shotgun, the nutcracker and the mirrored pair through touch events and checks their
// clip counts, timers and moving parts as the scene steps. The first two use the fixture's Gun,
// Touch and Hold helpers; the pair has two muzzles, so MirroredPairTest builds it by hand and
// sends it touch events itself. Firing and the start of a reload need a touch event, while a
// shell-by-shell reload, a pump, a trigger's return and the pair's second shot go on with time
// alone. A step is 0.02 s, and most checks sit just before or just after a due time.
class GunClipsTest : public GunFixture {};

TEST_F(GunClipsTest, EveryShotgunShotMakesItsPellets) {
    for (const int pellets : {1, 4, 6}) {
        auto& gun = Gun<ShotgunWeaponManager>(BulletPrefab(WeaponID::Shotgun), 5);
        gun.pelletsPerShot = pellets;
        const std::size_t before = Flying().size();
        Touch(gun, TouchType::Began, {-1, 0, 0});
        int shots = 0;
        // Goes one step at a time and stops at the first shot, so the bullets counted afterwards
        // belong to that shot alone.
        for (int i = 0; i < 30 && shots == 0; ++i) shots += Hold(gun, 1);
        ASSERT_EQ(shots, 1) << pellets;
        EXPECT_EQ(Flying().size() - before, static_cast<std::size_t>(pellets)) << pellets;
        Touch(gun, TouchType::Ended, {-1, 0, 0});
        // Clears the pellets so that they do not linger into the next case; the step after it
        // carries the destruction out.
        for (auto* b : Flying()) engine::Object::Destroy(&b->gameObject());
        Step();
    }
}

TEST_F(GunClipsTest, AnEmptyShotgunTakesItsFirstShellAfterTheReloadTimeThenOnePerLoadTime) {
    auto& gun = Gun<ShotgunWeaponManager>(BulletPrefab(WeaponID::Shotgun), 3, 0.5f);
    gun.shellLoadTime = {0.2f, 0.2f};
    // A short cooldown empties the three-round clip well within the 60 steps, which are 1.2 s.
    gun.holdCooldown = {0.04f, 0.04f};
    Touch(gun, TouchType::Began, {-1, 0, 0});
    for (int i = 0; i < 60 && gun.bulletsLeft > 0; ++i) Hold(gun, 1);
    ASSERT_EQ(gun.bulletsLeft, 0);
    Hold(gun, 1);  // the next event starts the reload
    ASSERT_TRUE(gun.reloading);
    EXPECT_EQ(Hold(gun, 5), 0) << "nothing fires while reloading";
    StepSeconds(0.3f);
    EXPECT_EQ(gun.bulletsLeft, 0) << "still waiting for the first shell";
    StepSeconds(0.15f);  // 0.54 s after the reload began
    // The first shell is due 0.5 s after the reload began, the second at 0.7 s and the third at
    // 0.9 s. The checks fall a few hundredths later each time, so a shell that came a whole load
    // time early or late would be noticed.
    EXPECT_EQ(gun.bulletsLeft, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.bulletsLeft, 2);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.bulletsLeft, 3);
    StepSeconds(0.3f);
    EXPECT_FALSE(gun.reloading) << "the reload ends once the clip is full";
    EXPECT_GT(Hold(gun, 10), 0);
}

TEST_F(GunClipsTest, TheReloadsClosingPumpNeitherHidesTheCoverNorDropsShells) {
    struct Case {
        float delay;
        bool coverHides;
        bool dropsShells;
    };
    // A delay of zero is the pump that closes a reload; the delayed one stands for the pump after
    // a shot, which does hide the cover and drop shells.
    for (const Case c : {Case{0.0f, false, false}, Case{0.1f, true, true}}) {
        auto& gun = Gun<ShotgunWeaponManager>(BulletPrefab(WeaponID::Shotgun), 5);
        engine::GameObject& pump = scene_->CreateGameObject("Pump");
        engine::GameObject& cover = scene_->CreateGameObject("Cover");
        engine::GameObject& eject = scene_->CreateGameObject("Eject");
        engine::GameObject& shell = scene_->CreatePrefab("Shell");
        shell.AddComponent<engine::Rigidbody>()->useGravity = false;
        gun.pumpObject = &pump;
        gun.cover = &cover;
        gun.shellPrefab = &shell;
        gun.shellEjectPoint = &eject.transform();
        gun.pumpTime = {0.2f, 0.2f};
        gun.Awake();
        gun.SetCoverDraw(true);
        // Shells are counted by their rigidbodies. The count is taken after the setup, so what is
        // already in the scene cancels out.
        const std::size_t shellsBefore = scene_->FindObjectsOfType<engine::Rigidbody>().size();
        gun.DoPump(c.delay);
        bool hidden = false;
        // 25 steps are 0.5 s, enough for the 0.1 s delay and the 0.2 s pump together.
        for (int i = 0; i < 25; ++i) {
            Step();
            // The cover is hidden for only part of the pump, so this is looked at after every step
            // and remembered.
            hidden = hidden || cover.transform().localPosition().z == ShotgunWeaponManager::kCoverHidden;
        }
        const std::size_t shells = scene_->FindObjectsOfType<engine::Rigidbody>().size() - shellsBefore;
        EXPECT_EQ(hidden, c.coverHides) << c.delay;
        EXPECT_EQ(shells > 0, c.dropsShells) << c.delay;
        // A negative start time marks a pump that is not running.
        EXPECT_LT(gun.pumpStartTime, 0.0f) << "the pump is idle again";
        EXPECT_NE(cover.transform().localPosition().z, ShotgunWeaponManager::kCoverHidden);
    }
}

TEST_F(GunClipsTest, TheNutcrackerNeverReloadsAndItsNutComesBackWithTheTrigger) {
    // A clip of 2 with a five-second reload: a gun that did reload could fire only twice in the
    // two seconds below.
    auto& gun = Gun<NutcrackerWeaponManagerScript>(BulletPrefab(WeaponID::Nutcracker), 2, 5.0f);
    engine::GameObject& trigger = scene_->CreateGameObject("Trigger");
    engine::GameObject& nut = scene_->CreateGameObject("Nut");
    gun.hammer = &trigger;
    gun.hammerAngle = 20.0f;
    gun.loadedNut = &nut;
    gun.holdCooldown = {0.2f, 0.2f};
    Touch(gun, TouchType::Began, {-1, 0, 0});
    int shots = 0;
    bool nutHiddenAfterShot = false;
    for (int i = 0; i < 100; ++i) {
        const int before = gun.bulletsLeft;
        Touch(gun, TouchType::Moved, {-1, 0, 0});
        Step();
        // A drop in the count is the sign of a shot, and it works below zero too, where this gun's
        // count goes on falling.
        if (gun.bulletsLeft < before) {
            ++shots;
            nutHiddenAfterShot = nutHiddenAfterShot || !nut.activeSelf();
        }
    }
    // 2 s at 0.2 s a shot allows about ten; asking for eight leaves room for the cooldown being
    // rounded up to whole steps.
    EXPECT_GE(shots, 8) << "two seconds of holding at 0.2 s a shot, whatever the clip";
    EXPECT_LT(gun.bulletsLeft, 0);
    EXPECT_FALSE(gun.justReloaded);
    EXPECT_TRUE(nutHiddenAfterShot);
    // Half the interval is 0.1 s, so 0.15 s is enough even if the last shot fell on the loop's
    // final step.
    StepSeconds(0.15f);
    EXPECT_FALSE(gun.hammerDown) << "the trigger snaps back half an interval after the shot";
    EXPECT_TRUE(nut.activeSelf());
}

class MirroredPairTest : public GunFixture {
protected:
    // Places the guns half a unit left and right of the root, the first on the left, each with its
    // muzzle 0.15 above it. Awake and InitWeaponManager come last, once the guns, muzzles and
    // timings are set.
    MirroredGunWeaponManager& Pair(engine::GameObject& bullet, int clip = 4) {
        engine::GameObject& root = scene_->CreateGameObject("Pair");
        auto* pair = root.AddComponent<MirroredGunWeaponManager>();
        for (const int side : {-1, 1}) {
            engine::GameObject& gun = scene_->CreateGameObject(side < 0 ? "First" : "Second");
            gun.transform().SetParent(&root.transform(), false);
            gun.transform().SetLocalPosition({0.5f * static_cast<float>(side), 0.0f, 0.0f});
            engine::GameObject& muzzle = scene_->CreateGameObject("Muzzle");
            muzzle.transform().SetParent(&gun.transform(), false);
            muzzle.transform().SetLocalPosition({0.0f, 0.15f, 0.0f});
            (side < 0 ? pair->firstGun : pair->secondGun) = &gun;
            (side < 0 ? pair->firstMuzzle : pair->secondMuzzle) = &muzzle.transform();
        }
        pair->weaponPrefab = &bullet;
        pair->holdLaunchEnabled = true;
        pair->holdDelay = 0.0f;
        pair->holdCooldown = {0.2f, 0.2f};
        pair->clipSize = {clip, clip};
        pair->reloadTime = {1.0f, 1.0f};
        pair->launchForce = 300.0f;
        pair->Awake();
        pair->InitWeaponManager(WeaponID::MirroredGun);
        return *pair;
    }
};

TEST_F(MirroredPairTest, TheSecondGunFiresHalfAnIntervalAfterTheFirstAlongItsOwnAxis) {
    auto& pair = Pair(BulletPrefab<MirroredGunWeaponScript>(WeaponID::MirroredGun));
    const Vector3 finger{-1.0f, -0.6f, 0.0f};
    pair.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    pair.WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
    Step();
    auto first = Flying<MirroredGunWeaponScript>();
    ASSERT_EQ(first.size(), 1u) << "the first gun fires at once";
    Vector3 toward = finger - pair.firstMuzzle->position();
    // Depth is dropped because the flight is compared in the plane of the screen only.
    toward.z = 0.0f;
    toward = toward.normalized();
    const Vector3 flight = first[0]->GetComponent<engine::Rigidbody>()->velocity().normalized();
    EXPECT_NEAR(flight.x, toward.x, 0.02f);
    EXPECT_NEAR(flight.y, toward.y, 0.02f);
    // This makes 0.08 s since the first shot, just short of half the 0.2 s cooldown; the next wait
    // makes it 0.16 s, past it.
    StepSeconds(0.06f);
    EXPECT_EQ(Flying<MirroredGunWeaponScript>().size(), 1u);
    StepSeconds(0.08f);
    ASSERT_EQ(Flying<MirroredGunWeaponScript>().size(), 2u) << "the second fires 0.1 s later";
    EXPECT_EQ(pair.ammo, 3) << "the volley counts as one shot";
}

TEST_F(MirroredPairTest, AnEmptyPairReloadsInsteadOfFiringAndAShovedPartGoesTowardTheMiddle) {
    auto& pair = Pair(BulletPrefab<MirroredGunWeaponScript>(WeaponID::MirroredGun), 1);
    const Vector3 finger{-1.0f, 0.0f, 0.0f};
    pair.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    pair.WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
    // Outlasts both the second gun's late shot at 0.1 s and the 0.2 s cooldown, so the next event
    // finds the pair ready but empty.
    StepSeconds(0.3f);
    pair.WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
    EXPECT_TRUE(pair.reloadedThisTouch);
    // The clip is refilled at once, and the reload time is served as a cooldown before the pair
    // can fire again.
    EXPECT_EQ(pair.ammo, 1);
    EXPECT_FLOAT_EQ(pair.cooldownTimer, 1.0f);
    struct Case {
        float x, vx, expected;
    };
    // Speed away from the middle is dropped, speed toward it is kept, and 3 toward the middle is
    // added. At x = 0.5, 2 becomes 0 and then -3, while -5 becomes -8; the left side mirrors this,
    // with 4 becoming 7. A part exactly at 0 is treated as being on the right and goes to -3.
    for (const Case c : {Case{0.5f, 2.0f, -3.0f}, Case{0.5f, -5.0f, -8.0f}, Case{-0.5f, -2.0f, 3.0f},
                         Case{-0.5f, 4.0f, 7.0f}, Case{0.0f, 0.0f, -3.0f}}) {
        EXPECT_FLOAT_EQ(MirroredGunWeaponScript::ShovedSpeed(c.x, c.vx), c.expected) << c.x << " " << c.vx;
    }
}

}  // namespace
}  // namespace game::testing
