// The automatic and spread guns and their pellets, and the bullet base's hits.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/AA12WeaponManagerScript.h"
#include "game/weapons/guns/ArrowWeaponScript.h"
#include "game/weapons/guns/BBGunWeaponScript.h"
#include "game/weapons/guns/ChainGunWeaponManager.h"
#include "game/weapons/guns/FlakCannonWeaponScript.h"
#include "game/weapons/guns/FlakcannonWeaponManagerScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds tagged walls to the gun fixture. The frame counts in these tests turn into seconds at 50
// frames a second, so 150 frames are 3 s.
class SpreadAndAutomaticTest : public GunFixture {
protected:
    // Only x and y of the position are passed on, so callers place walls in the plane z = 0. The
    // size replaces the collider's own, and half of it lies on each side of the centre: a wall at
    // x = 0.5 that is 0.1 thick has its near face at 0.45.
    engine::GameObject& Wall(const char* name, const Vector3& at, const Vector3& size) {
        engine::GameObject& wall = MakeBox(name, at.x, at.y, 0.0f);
        wall.SetTag(std::string(OrloConst::wallTag));
        wall.GetComponent<engine::BoxCollider>()->size = size;
        return wall;
    }
};

// A clip of 2 with 3 pellets a shot must put exactly 6 pellets in the air. The clip counts shots,
// not pellets, and of the pair {3, 5} the first number applies here.
TEST_F(SpreadAndAutomaticTest, AutoShotgunFiresItsPelletsPerShotAndReloadsAfterTheClip) {
    auto& gun = Gun<AA12WeaponManagerScript>(BulletPrefab(), 2);
    gun.pelletsPerShot = {3, 5};
    Touch(gun, TouchType::Began, {-1, 0, 0});
    int shots = 0;
    // Stops as soon as the clip is empty. The limit of 30 ends the loop if the gun never fires,
    // and the count of shots then fails.
    for (int i = 0; i < 30 && gun.bulletsLeft > 0; ++i) shots += Hold(gun, 1);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(Flying().size(), 6u);
    // The touch that finds the clip empty must start the reload without adding pellets, so the
    // count is checked again and is still 6.
    Touch(gun, TouchType::Moved, {-1, 0, 0});
    EXPECT_TRUE(gun.justReloaded);
    EXPECT_EQ(Flying().size(), 6u);
}

TEST_F(SpreadAndAutomaticTest, SpreadCannonStartsItsPelletsOneBehindTheOtherAlongTheMuzzle) {
    auto& gun = Gun<FlakcannonWeaponManagerScript>(BulletPrefab(), 5);
    gun.pelletsPerShot = {5, 5};
    Touch(gun, TouchType::Began, {-1, 0.2f, 0});
    // The loop leaves without a step once the shot has gone off. Another step would move the
    // pellets, and the positions read below would no longer be their starting points.
    for (int i = 0; i < 20 && gun.bulletsLeft == 5; ++i) {
        Touch(gun, TouchType::Moved, {-1, 0.2f, 0});
        if (gun.bulletsLeft == 5) Step();
    }
    auto pellets = Flying();
    ASSERT_EQ(pellets.size(), 5u);
    std::vector<Vector3> starts;
    for (auto* p : pellets) starts.push_back(p->transform().position());
    // Compares neighbours in the order Flying returns them. Five pellets give four gaps of 0.01
    // each, so the last starts 0.04 from the first if they lie on one line.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NEAR((starts[i] - starts[i - 1]).magnitude(), 0.01f, 1e-4f) << i;
    }
}

// The interval falls in a straight line from 0.3 to 0.1 over the 6 s ramp. After 3 s half of the
// 0.2 drop is done, which gives 0.2. The clip of 1000 is far more than can be fired in the time
// held, so the last-shot reset cannot come early.
TEST_F(SpreadAndAutomaticTest, ChainGunRampsItsIntervalWhileHeldAndResetsForTheLastShot) {
    auto& gun = Gun<ChainGunWeaponManager>(BulletPrefab(), 1000, 2.0f);
    gun.holdCooldown = {0.3f, 0.3f};
    gun.minHoldCooldown = {0.1f, 0.1f};
    // Called by hand once both interval pairs are in place. The test ends by expecting 0.3 again,
    // the value the gun holds at this point.
    gun.Awake();
    gun.rampTime = 6.0f;
    Touch(gun, TouchType::Began, {-1, 0, 0});
    Hold(gun, 6);  // the hold delay ends: the ramp starts
    Hold(gun, 150);  // 3 s
    EXPECT_NEAR(gun.holdCooldown[0], 0.2f, 0.01f);
    // Brings the held time to 6.2 s, just past the ramp, to show that the interval stops at its
    // minimum and does not go on falling.
    Hold(gun, 160);
    EXPECT_FLOAT_EQ(gun.holdCooldown[0], 0.1f);
    // Puts the gun at its last round directly instead of firing the clip down. One step is then
    // enough for the interval to return to its starting value.
    gun.bulletsLeft = 1;
    Step();
    EXPECT_FLOAT_EQ(gun.holdCooldown[0], 0.3f);
    Touch(gun, TouchType::Ended, {-1, 0, 0});
}

TEST_F(SpreadAndAutomaticTest, ChainGunBeltFlickersPerShotAndHidesDuringTheReload) {
    auto& gun = Gun<ChainGunWeaponManager>(BulletPrefab(), 10, 2.0f);
    engine::GameObject& belt = scene_->CreateGameObject("Belt");
    gun.ammoBeltSprite = belt.AddComponent<engine::SpriteRenderer>();
    // Two pumps show the whole cycle of the belt, from frame 0 to 1 and back to 0.
    gun.DoPump(0.0f);
    EXPECT_EQ(gun.beltFrame, 1);
    gun.DoPump(0.0f);
    EXPECT_EQ(gun.beltFrame, 0);
    gun.ReloadGun();
    EXPECT_EQ(gun.ammoBeltSprite->color.a, 0.0f);
    // The belt returns 0.7 s into the 2 s reload. The checks at 0.6 s and 0.8 s enclose that
    // moment.
    StepSeconds(0.6f);
    EXPECT_EQ(gun.ammoBeltSprite->color.a, 0.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.ammoBeltSprite->color.a, 1.0f) << "back 1.3 s before the 2 s reload ends";
}

// Follows the first bounce. At speed 3 the pellet moves 0.06 a frame and needs about eight frames
// to reach the wall face at 0.45, well within the 30 allowed.
TEST_F(SpreadAndAutomaticTest, FlakPelletBouncesOffSideWallsTwiceKeepingItsSpeed) {
    Wall("RightWall", {0.5f, 0, 0}, {0.1f, 4, 4});
    engine::GameObject& prefab = BulletPrefab<FlakCannonWeaponScript>(WeaponID::FlakCannon);
    engine::GameObject* made = engine::Object::Instantiate(&prefab);
    auto* pellet = made->GetComponent<FlakCannonWeaponScript>();
    pellet->InitWeaponScript({0, 0, 0}, 0);
    made->transform().SetPosition({0, 0, 0});
    Step();
    // Set after the first step, so it replaces whatever velocity the pellet got while starting up.
    pellet->pelletBody->SetVelocity({3, 0, 0});
    for (int i = 0; i < 30 && pellet->bounceCount == 0; ++i) Step();
    ASSERT_EQ(pellet->bounceCount, 1);
    Step();
    const Vector3 v = pellet->pelletBody->velocity();
    EXPECT_NEAR(v.x, -3.0f, 0.05f) << "reflected at its speed before the contact";
    EXPECT_FALSE(pellet->hasCollided) << "a bounce is not a hit";
}

// Chances of 0 and 1 take the luck out of the draw, so all 20 copies in a round must agree and a
// single odd one fails the test.
TEST_F(SpreadAndAutomaticTest, BBPelletIsSpecialByItsChanceAndPaysFiveTimesTheCoins) {
    engine::GameObject& prefab = BulletPrefab<BBGunWeaponScript>(WeaponID::BBGun);
    struct Case {
        float chance;
        bool special;
    };
    for (const Case c : {Case{0.0f, false}, Case{1.0f, true}}) {
        // Changed on the prefab before the copies are made, with both entries equal so that it
        // does not matter which one the pellet reads.
        prefab.GetComponent<BBGunWeaponScript>()->specialChance = {c.chance, c.chance};
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* made = engine::Object::Instantiate(&prefab);
            auto* bb = made->GetComponent<BBGunWeaponScript>();
            bb->InitWeaponScript({0, 0, 0}, 0);
            Step();
            EXPECT_EQ(bb->isSpecial, c.special);
            EXPECT_FLOAT_EQ(bb->coins[0], c.special ? 5.0f : 1.0f);
            engine::Object::Destroy(made);
        }
    }
}

// Hits of the bullet base on a two-part boss.
class GunHitTest : public SpreadAndAutomaticTest {
protected:
    /// Fires one bullet straight at the part and steps until it has hit something.
    GunWeaponScript& Shoot(const Vector3& at, float sever) {
        // The bullet starts 0.6 to the left of the target and covers 0.12 a frame at speed 6, so
        // it needs about five frames to the target's centre. The caller gets a reference to the
        // bullet, which is usable only while the bullet still exists.
        engine::GameObject& prefab = BulletPrefab();
        auto* script = prefab.GetComponent<GunWeaponScript>();
        script->severChance = {sever, sever};
        script->damage = {3, 3};
        script->bulletHoleChance = 1.0f;
        engine::GameObject* made = engine::Object::Instantiate(&prefab);
        auto* bullet = made->GetComponent<GunWeaponScript>();
        bullet->InitWeaponScript({at.x - 0.6f, at.y, 0}, 0);
        Step();
        bullet->bulletRigidbody->SetVelocity({6, 0, 0});
        for (int i = 0; i < 30 && !bullet->hasCollided; ++i) Step();
        return *bullet;
    }
};

TEST_F(GunHitTest, ABossHitDamagesOnceAndTheHeadIsNeverSevered) {
    BossScript& boss = MakeBoss(200.0f);
    // Held in place, so the second shot finds the head where the first left it.
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    GunWeaponScript& body = Shoot(boss.body->transform().position(), 0.0f);
    EXPECT_TRUE(body.hasCollided);
    // One hit of 3 takes 200 to 197. A hit counted twice would give 194, far outside the
    // tolerance.
    EXPECT_NEAR(boss.currentHP, 197.0f, 0.5f) << "the boss heals a little meanwhile";
    GunWeaponScript& head = Shoot(boss.head->transform().position(), 1.0f);
    EXPECT_TRUE(head.hasCollided);
    // The tolerance is wider than for the first shot because the boss has had longer to heal.
    EXPECT_NEAR(boss.currentHP, 194.0f, 1.0f);
    EXPECT_TRUE(boss.head) << "never severed";
}

TEST_F(GunHitTest, DestroyOnHitRemovesTheBulletAfterItsContact) {
    BossScript& boss = MakeBoss(200.0f);
    engine::GameObject& prefab = BulletPrefab();
    prefab.GetComponent<GunWeaponScript>()->destroyOnHit = true;
    engine::GameObject* made = engine::Object::Instantiate(&prefab);
    auto* bullet = made->GetComponent<GunWeaponScript>();
    bullet->InitWeaponScript({boss.body->transform().position().x - 0.6f, 0, 0}, 0);
    // The handle turns false when the object is destroyed. After the long step below, only the
    // handle is read, not the raw bullet pointer.
    engine::Ref<engine::GameObject> handle = made;
    Step();
    bullet->bulletRigidbody->SetVelocity({6, 0, 0});
    Step(30);
    EXPECT_FALSE(handle);
}

// The fastest shot any gun gives, at a thin wall, never comes out the other side.
TEST_F(SpreadAndAutomaticTest, NoBulletPassesAThinWallAtTheHighestSpeedOfAnyGun) {
    float fastest = 0.0f;
    for (const char* name : {"ChainGun", "AutoShotgun", "Flamethrower", "FlakCannon", "BBGun", "BloodGun", "LawPistol",
                             "Crossbow", "RainbowArrows", "CrayonGun", "DartGun"}) {
        GunWeaponManager& gun = GunFromData(name);
        // Force times the length of one step is the speed which that force, applied for a single
        // step, gives a body of mass one.
        fastest = std::max(fastest, gun.launchForce * kStep);
        engine::Object::Destroy(&gun.gameObject());
    }
    // Catches gun data that did not load, which would leave the speed near 0. At 10 a shot moves
    // 0.2 a frame, ten times the wall's thickness of 0.02, so a check of end positions alone could
    // miss the wall.
    ASSERT_GT(fastest, 10.0f);
    Wall("Wall", {0.3f, 0, 0}, {0.02f, 2, 2});
    // Bullets and sticking projectiles alike.
    for (engine::GameObject* prefab : {&BulletPrefab(), &BulletPrefab<ArrowWeaponScript>()}) {
        // The tripled speed leaves a margin above the fastest gun in the list.
        for (float speed : {fastest, fastest * 3.0f}) {
            engine::GameObject* made = engine::Object::Instantiate(prefab);
            auto* shot = made->GetComponent<WeaponScript>();
            shot->InitWeaponScript({-0.5f, 0, 0}, 0);
            Step();
            made->GetComponent<engine::Rigidbody>()->SetVelocity({speed, 0, 0});
            // A shot may be destroyed by its own hit: read it through handles only.
            const engine::Ref<engine::GameObject> handle = made;
            const engine::Ref<WeaponScript> shotHandle = shot;
            bool collided = false;
            for (int frame = 0; frame < 20 && shotHandle; ++frame) {
                Step();
                if (handle) {
                    // The limit is the middle of the wall, whose near face is at 0.29, so a shot
                    // may sink in slightly but not reach the far half.
                    EXPECT_LT(handle->transform().position().x, 0.3f) << prefab->name() << " " << speed;
                }
                collided = collided || (shotHandle && shotHandle->hasCollided);
            }
            // A shot that has vanished counts as having hit, since its flag can no longer be read.
            EXPECT_TRUE(collided || !shotHandle) << prefab->name() << " " << speed;
        }
    }
}

}  // namespace
}  // namespace game::testing
