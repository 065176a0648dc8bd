// The gun manager: placing and aiming, hold and release fire, the clip and its reload, recoil,
// pump, shells, the magazine and the launch of projectiles.
#include <cmath>

#include "engine/base/Mathf.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class GunManagerTest : public GunFixture {};

TEST_F(GunManagerTest, BeganPlacesTheGunTowardTheHeadAndNeverFires) {
    BossScript& boss = MakeBoss();
    GunWeaponManager& gun = Gun(BulletPrefab());
    Touch(gun, TouchType::Began, {-1.0f, 0.35f, 0.0f});
    EXPECT_EQ(gun.bulletsLeft, 10);
    const Vector3 at = gun.transform().position();
    EXPECT_NEAR(at.x, -0.7f, 1e-4f);
    EXPECT_NEAR(at.y, 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, GunWeaponManager::kFrontPlane);
    EXPECT_EQ(gun.facing, 1.0f);

    // The head left of the touch mirrors the gun.
    boss.head->transform().SetPosition({-2.0f, 0.35f, -0.5f});
    Touch(gun, TouchType::Ended, {-1.0f, 0.35f, 0.0f});
    Touch(gun, TouchType::Began, {-1.0f, 0.35f, 0.0f});
    EXPECT_EQ(gun.facing, -1.0f);
    EXPECT_LT(gun.transform().localScale().x, 0.0f);
    EXPECT_NEAR(gun.transform().position().x, -1.3f, 1e-4f);
}

TEST_F(GunManagerTest, HoldFiresAfterTheDelayOncePerCooldownAndReleaseOnlyWithFireOnRelease) {
    GunWeaponManager& gun = Gun(BulletPrefab(), 100);
    Touch(gun, TouchType::Began, {-1, 0, 0});
    EXPECT_EQ(Hold(gun, 4), 0) << "the hold delay has not run down";
    // 0.1 s cooldown at 0.02 s frames: a shot every fifth or sixth frame, never two in one.
    const int shots = Hold(gun, 50);
    EXPECT_GE(shots, 8);
    EXPECT_LE(shots, 10);
    Touch(gun, TouchType::Ended, {-1, 0, 0});
    EXPECT_EQ(gun.transform().position(), OrloConst::offScreenPosition) << "parked";

    // A quick tap: nothing without fireOnRelease, one shot with it.
    const int before = gun.bulletsLeft;
    StepSeconds(0.3f);
    Touch(gun, TouchType::Began, {-1, 0, 0});
    Touch(gun, TouchType::Ended, {-1, 0, 0});
    EXPECT_EQ(gun.bulletsLeft, before);
    gun.fireOnRelease = true;
    Touch(gun, TouchType::Began, {-1, 0, 0});
    Touch(gun, TouchType::Ended, {-1, 0, 0});
    EXPECT_EQ(gun.bulletsLeft, before - 1);
    EXPECT_FLOAT_EQ(gun.cooldownTimer, gun.tapCooldown[0]);
}

TEST_F(GunManagerTest, EmptyClipReloadsAtTheNextEventAndWaitsTheReloadTime) {
    GunWeaponManager& gun = Gun(BulletPrefab(), 3, 0.5f);
    gun.fireOnRelease = true;
    Touch(gun, TouchType::Began, {-1, 0, 0});
    EXPECT_EQ(Hold(gun, 40), 3) << "the clip's three shots, then the reload";
    EXPECT_TRUE(gun.bulletsLeft == 3) << "refilled at once";
    // The release after the emptying shot reloads instead of firing, also with fireOnRelease.
    GunWeaponManager& other = Gun(BulletPrefab(), 1, 0.5f);
    other.fireOnRelease = true;
    Touch(other, TouchType::Began, {-1, 0, 0});
    for (int i = 0; i < 20 && other.bulletsLeft > 0; ++i) Hold(other, 1);
    ASSERT_EQ(other.bulletsLeft, 0);
    Touch(other, TouchType::Ended, {-1, 0, 0});
    EXPECT_EQ(other.bulletsLeft, 1);
    EXPECT_TRUE(other.justReloaded);
    EXPECT_FLOAT_EQ(other.cooldownTimer, 0.5f);
    EXPECT_EQ(other.transform().position(), OrloConst::offScreenPosition);

    // A clip of 0 never fires.
    GunWeaponManager& none = Gun(BulletPrefab(), 0);
    Touch(none, TouchType::Began, {-1, 0, 0});
    EXPECT_EQ(Hold(none, 30), 0);
    EXPECT_TRUE(Flying().size() == 4u) << "only the first two guns' shots";
}

// Every gun of the game, from its prefab: a clip's worth of shots, a reload, and the first shot
// after it only once the reload time has passed.
TEST_F(GunManagerTest, EveryGunPrefabFiresItsClipAndReloads) {
    MakeBoss();
    for (const char* name : {"ChainGun", "AutoShotgun", "Flamethrower", "FlakCannon", "BBGun", "BloodGun", "LawPistol",
                             "RainbowArrows", "CrayonGun", "DartGun"}) {
        SCOPED_TRACE(name);
        GunWeaponManager& gun = GunFromData(name);
        const int clip = gun.clipSize[0];
        const float reload = gun.reloadTime[0];
        ASSERT_GT(clip, 0);
        ASSERT_TRUE(gun.weaponPrefab);
        ASSERT_TRUE(gun.muzzle);
        Touch(gun, TouchType::Began, {-1.2f, 0.3f, 0});
        int shots = 0;
        int frames = 0;
        while (shots < clip && frames < 5000) {
            shots += Hold(gun, 1, {-1.3f, 0.3f, 0});
            ++frames;
        }
        EXPECT_EQ(shots, clip);
        Hold(gun, 1, {-1.3f, 0.3f, 0});  // the reloading event
        EXPECT_EQ(gun.bulletsLeft, clip);
        int wait = 0;
        while (Hold(gun, 1, {-1.3f, 0.3f, 0}) == 0 && wait < 1000) ++wait;
        EXPECT_NEAR(wait * kStep, reload, 3 * kStep);
        Touch(gun, TouchType::Ended, {-1.3f, 0.3f, 0});
        StepSeconds(0.3f);
        engine::Object::Destroy(&gun.gameObject());
        Step();
    }
}

TEST_F(GunManagerTest, ProjectilesLeaveTheMuzzleAlongTheFingerToGunLineAtForceTimesStep) {
    GunWeaponManager& gun = Gun(BulletPrefab(), 100);
    gun.launchForce = 500.0f;
    Touch(gun, TouchType::Began, {-1, 0, 0});
    Hold(gun, 6, {-1.0f, -0.5f, 0});  // the finger below-left: the shot goes up-right
    auto bullets = Flying();
    ASSERT_EQ(bullets.size(), 1u);
    const Vector3 v = bullets[0]->GetComponent<engine::Rigidbody>()->velocity();
    Vector3 line = gun.transform().position() - Vector3{-1.0f, -0.5f, 0};
    line.z = 0.0f;
    line = line.normalized();
    EXPECT_NEAR(v.magnitude(), 500.0f * kStep, 0.05f);
    EXPECT_NEAR(Vector3::Dot(v.normalized(), {line.x, line.y, 0}), 1.0f, 1e-3f);

    // A spread of 10 degrees keeps every shot within 5 degrees of that line.
    gun.spreadAngle = {10.0f, 10.0f};
    for (int i = 0; i < 30; ++i) {
        const Vector3 d = gun.Spread({1, 0, 0});
        EXPECT_LE(std::fabs(std::atan2(d.y, d.x)) * engine::Mathf::Rad2Deg, 5.0f + 1e-3f);
    }
}

TEST_F(GunManagerTest, KickGoesOutOverFortyPercentAndBackAndRestartsFromRest) {
    GunWeaponManager& gun = Gun(BulletPrefab(), 100);
    gun.kickTime = {0.1f, 0.1f};
    gun.kickDistance = {0.05f, 0.05f};
    Touch(gun, TouchType::Began, {-1, 0, 0});
    const Vector3 rest = gun.transform().localPosition();
    gun.DoKick({-1, 0, 0});
    Step(2);  // 0.04 s
    EXPECT_NEAR((gun.transform().localPosition() - rest).magnitude(), 0.05f, 0.002f);
    EXPECT_LT(gun.transform().localPosition().x, rest.x) << "toward the finger";
    gun.DoKick({-1, 0, 0});  // a second shot mid-kick starts again from the rest position
    EXPECT_EQ(gun.kickRestPosition, rest);
    Step(6);
    EXPECT_EQ(gun.transform().localPosition(), rest);
    EXPECT_EQ(gun.kickStartTime, -1.0f);

    // The finger lifted during a kick: parked when it ends.
    gun.DoKick({-1, 0, 0});
    gun.isTouching = false;
    Step(7);
    EXPECT_EQ(gun.transform().position(), OrloConst::offScreenPosition);
}

TEST_F(GunManagerTest, PumpWaitsItsDelayThenStrokesDownAndBack) {
    GunWeaponManager& gun = Gun(BulletPrefab());
    engine::GameObject& pump = scene_->CreateGameObject("Pump");
    pump.transform().SetParent(&gun.transform(), false);
    gun.pumpObject = &pump;
    gun.pumpTransform = &pump.transform();
    gun.pumpTime = {0.4f, 0.4f};
    gun.pumpDistance = 0.01f;
    gun.DoPump(0.2f);
    Step(10);  // 0.2 s: not yet
    EXPECT_EQ(pump.transform().localPosition(), Vector3::zero);
    Step(10);  // at the bottom of the stroke
    EXPECT_NEAR(pump.transform().localPosition().y, -0.01f, 0.0011f);
    Step(11);
    EXPECT_EQ(pump.transform().localPosition(), Vector3::zero);
    EXPECT_EQ(gun.pumpStartTime, -1.0f);
}

TEST_F(GunManagerTest, ShellsFlyAgainstTheGunsAxisAndAChamberedShellIsTheOneThrown) {
    GunWeaponManager& gun = Gun(BulletPrefab());
    engine::GameObject& shell = scene_->CreatePrefab("Shell");
    shell.AddComponent<engine::Rigidbody>()->useGravity = false;
    shell.AddComponent<engine::SphereCollider>()->radius = 0.01f;
    gun.shellPrefab = &shell;
    gun.shellEjectForce = 10.0f;
    // No turn: the axis is +x for an unmirrored gun, -x for a mirrored one.
    float side[2] = {};
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        gun.facing = mirrored ? -1.0f : 1.0f;
        engine::GameObject* thrown = gun.PopBulletShell({0, 0, 0});
        ASSERT_NE(thrown, nullptr);
        Step();
        side[mirrored] = thrown->GetComponent<engine::Rigidbody>()->velocity().x;
    }
    EXPECT_LT(side[0], 0.0f);
    EXPECT_GT(side[1], 0.0f);

    engine::GameObject* held = gun.PopStationaryBulletShell({0.1f, 0, 0});
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->GetComponent<engine::Rigidbody>()->useGravity);
    const auto count = scene_->FindObjectsOfType<engine::Rigidbody>().size();
    EXPECT_EQ(gun.PopBulletShell({0, 0, 0}), held);
    EXPECT_TRUE(held->GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_FALSE(gun.heldShell);
    EXPECT_EQ(scene_->FindObjectsOfType<engine::Rigidbody>().size(), count) << "no new shell";
}

TEST_F(GunManagerTest, ReloadDropsAMagazineCopyAndPutsTheMagazineBackAtSevenTenths) {
    GunWeaponManager& gun = Gun(BulletPrefab(), 1, 1.0f);
    engine::GameObject& magazine = scene_->CreateGameObject("Magazine");
    magazine.transform().SetParent(&gun.transform(), false);
    magazine.transform().SetLocalPosition({0.02f, -0.05f, 0});
    gun.magazine = &magazine;
    gun.ReloadGun();
    EXPECT_EQ(magazine.transform().position(), OrloConst::offScreenPosition);
    StepSeconds(0.3f);
    auto drops = scene_->FindObjectsOfType<destroyThisTimed>();
    ASSERT_EQ(drops.size(), 1u) << "the loose copy";
    EXPECT_EQ(drops[0]->gameObject().transform().parent(), nullptr);
    EXPECT_NE(drops[0]->GetComponent<engine::Rigidbody>(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(magazine.transform().localPosition(), Vector3(0.02f, -0.05f, 0));
}

}  // namespace
}  // namespace game::testing
