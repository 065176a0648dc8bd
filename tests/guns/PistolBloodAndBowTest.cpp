// The blood gun, the law pistol and its splitting bullet, the crossbow and its bolt, and the
// sticking projectiles.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/ArrowMultiColouredWeaponScript.h"
#include "game/weapons/guns/ArrowWeaponScript.h"
#include "game/weapons/guns/BloodGunWeaponManager.h"
#include "game/weapons/guns/CrossbowArrowWeaponScript.h"
#include "game/weapons/guns/CrossbowWeaponManagerScript.h"
#include "game/weapons/guns/DreddWeaponManager.h"
#include "game/weapons/guns/DreddWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Fires the blood gun, the law pistol, the crossbow and the arrows inside a small physics scene
// and checks charge, reload, splitting and sticking. Guns are driven by touch events frame by
// frame, while projectiles are mostly tested alone: Launch clones a configured prefab, starts it
// and then gives it its speed. Settings made on a prefab have to come before the clone, since the
// clone is what flies. StillBoss and Wall supply the targets.
class PistolBloodAndBowTest : public GunFixture {
protected:
    /// A boss whose parts stay where they are put, so shots aimed at them arrive.
    BossScript& StillBoss() {
        BossScript& boss = MakeBoss();
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        }
        return boss;
    }
    engine::GameObject& Wall(float x) {
        engine::GameObject& wall = MakeBox("RightWall", x, 0.0f, 0.0f);
        wall.SetTag(std::string(OrloConst::wallTag));
        wall.GetComponent<engine::BoxCollider>()->size = {0.1f, 4, 4};
        return wall;
    }
    /// A projectile of type T made from PREFAB at POINT flying at VELOCITY.
    template <class T>
    T& Launch(engine::GameObject& prefab, const Vector3& point, const Vector3& velocity) {
        engine::GameObject* made = engine::Object::Instantiate(&prefab);
        auto* script = made->GetComponent<T>();
        script->InitWeaponScript(point, 0);
        Step();
        // The speed is set after the first step, so nothing the script does at its start can
        // replace it.
        made->GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
        return *script;
    }
};

TEST_F(PistolBloodAndBowTest, BloodGunChargeFallsOnTheLastRoundsAndANewClipStartsAtFullStrength) {
    auto& gun = Gun<BloodGunWeaponManager>(BulletPrefab(WeaponID::BloodGun), 10, 0.5f);
    // Charge is full with 3 rounds of 10 left and falls from there: 2 left gives 2/3, none gives
    // 0.
    EXPECT_FLOAT_EQ(gun.ChargeFor(3, 10), 1.0f);
    EXPECT_NEAR(gun.ChargeFor(2, 10), 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(gun.ChargeFor(0, 10), 0.0f);
    // Empty the clip, reload, and fire the first shot of the new clip: it flies at full speed.
    Touch(gun, TouchType::Began, {-1, 0, 0});
    // The frame limit makes a gun that never empties fail at the assert below instead of hanging
    // the test.
    for (int i = 0; i < 200 && gun.bulletsLeft > 0; ++i) Hold(gun, 1);
    ASSERT_EQ(gun.bulletsLeft, 0);
    Hold(gun, 1);  // reload
    ASSERT_EQ(gun.bulletsLeft, 10);
    // The squirts still in flight are remembered as handles, so the new clip's first shot can be
    // found by exclusion.
    std::vector<engine::Ref<GunWeaponScript>> old;
    for (auto* b : Flying()) old.emplace_back(b);
    for (int i = 0; i < 60 && gun.bulletsLeft == 10; ++i) Hold(gun, 1, {-1.0f, -0.5f, 0});
    GunWeaponScript* fresh = nullptr;
    for (auto* b : Flying()) {
        if (std::find(old.begin(), old.end(), engine::Ref<GunWeaponScript>(b)) == old.end()) fresh = b;
    }
    ASSERT_NE(fresh, nullptr);
    const float speed = fresh->GetComponent<engine::Rigidbody>()->velocity().magnitude();
    // A force applied for one step to a body of mass one gives force times step as speed, so this
    // value means a charge of 1. The old clip's last charge of 0 would give no speed.
    EXPECT_NEAR(speed, gun.launchForce * kStep, 0.05f) << "not the last squirt's zero charge";
}

TEST_F(PistolBloodAndBowTest, BloodTankBlinksFourTimesAndIsFullFromTheLastFadeIn) {
    auto& gun = Gun<BloodGunWeaponManager>(BulletPrefab(WeaponID::BloodGun), 10, 3.0f);
    engine::GameObject& tank = scene_->CreateGameObject("Tank");
    tank.AddComponent<engine::SpriteRenderer>();
    tank.transform().SetLocalScale({1, 3, 1});
    // The tank is assigned before the first step because the step size is worked out from it
    // there.
    gun.bloodTank = &tank;
    Step();  // Start: the tank's step per shot
    EXPECT_FLOAT_EQ(gun.tankStep, 0.2f);
    // The tank is lowered to 1.4, eight steps of 0.2 below its full height of 3, so the refill
    // shows as a change of scale.
    tank.transform().SetLocalScale({1, 1.4f, 1});
    gun.ReloadGun();
    int fadeIns = 0;
    bool wasHidden = false;
    int fullAfter = -1;
    float firstFade = -1.0f;
    for (int frame = 1; frame <= 170; ++frame) {
        Step();
        if (firstFade < 0.0f && gun.tankHidden) firstFade = frame * kStep;
        // A fade-in is the change from hidden to shown. It is counted before the fullness check
        // below, so a tank filled in the very frame of the fourth fade-in is recorded as 4.
        if (wasHidden && !gun.tankHidden) ++fadeIns;
        wasHidden = gun.tankHidden;
        if (fullAfter < 0 && tank.transform().localScale().y == 3.0f) fullAfter = fadeIns;
    }
    EXPECT_NEAR(firstFade, 1.0f, 0.05f) << "the blink delay";
    EXPECT_EQ(fadeIns, 4);
    EXPECT_EQ(fullAfter, 4) << "full again from the fourth fade-in";
    EXPECT_FALSE(gun.isBlinking);
}

TEST_F(PistolBloodAndBowTest, LawPistolLightsFillFromThreeTenthsOfTheReloadAfterATouch) {
    auto& gun = Gun<DreddWeaponManager>(BulletPrefab(WeaponID::LawPistol), 10, 2.0f);
    for (int i = 0; i < DreddWeaponManager::kLightCount; ++i) {
        engine::GameObject& light = scene_->CreateGameObject("Light");
        gun.indicatorLights[static_cast<std::size_t>(i)] = &light;
    }
    gun.Awake();
    EXPECT_EQ(gun.LitCount(), 0);
    Touch(gun, TouchType::Began, {-1, 0, 0});
    // Three tenths of the 2 s reload is 0.6 s: the reading at 0.56 s is just before it, the next
    // at 0.66 s just after. The last, at 2.06 s, lies past the reload.
    StepSeconds(0.56f);
    EXPECT_EQ(gun.LitCount(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(gun.LitCount(), 1);
    StepSeconds(1.2f);  // 1.86 s
    EXPECT_EQ(gun.LitCount(), 6);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.LitCount(), 0) << "dark after the reload time";
}

TEST_F(PistolBloodAndBowTest, LawBulletSplitsIntoAnUnevenFanOfChildrenThatDoNotSplit) {
    // The fan starts at minus half the spread. With 30 and 3 it goes up in steps of 10, so -15,
    // -5, 5, and +15 is not reached. A count of 2 gives just one angle, so there can be fewer
    // children than the count says.
    EXPECT_EQ(DreddWeaponScript::SplitAngles(30.0f, 3), (std::vector<float>{-15.0f, -5.0f, 5.0f}));
    EXPECT_EQ(DreddWeaponScript::SplitAngles(30.0f, 2), (std::vector<float>{-15.0f}));
    EXPECT_TRUE(DreddWeaponScript::SplitAngles(30.0f, 0).empty());

    engine::GameObject& child = BulletPrefab<DreddWeaponScript>(WeaponID::LawPistol);
    engine::GameObject& parent = BulletPrefab<DreddWeaponScript>(WeaponID::LawPistol);
    auto* script = parent.GetComponent<DreddWeaponScript>();
    script->splitBulletPrefab = &child;
    script->splitSpread = {30, 30};
    script->splitCount = {3, 3};
    script->splitDelay = {0.1f, 0.1f};
    Launch<DreddWeaponScript>(parent, {-1, 0, 0}, {2, 0, 0});
    StepSeconds(0.2f);
    auto bullets = Flying<DreddWeaponScript>();
    ASSERT_EQ(bullets.size(), 4u) << "the parent and three children";
    int children = 0;
    for (auto* b : bullets) {
        // The parent keeps canSplit and the children have it off, which is how the two are told
        // apart here.
        if (b->canSplit) continue;
        ++children;
        const Vector3 v = b->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_NEAR(v.magnitude(), 2.0f, 0.05f);
    }
    EXPECT_EQ(children, 3);
    StepSeconds(0.3f);
    EXPECT_EQ(Flying<DreddWeaponScript>().size(), 4u) << "children never split";
}

TEST_F(PistolBloodAndBowTest, LawBulletStaysLiveOffAWallAndHitsTheBossOnce) {
    BossScript& boss = StillBoss();
    engine::GameObject& prefab = BulletPrefab<DreddWeaponScript>(WeaponID::LawPistol);
    // Splitting is switched off so that only one bullet can do damage: 200 less 4 is 196, and a
    // second hit would read 192.
    prefab.GetComponent<DreddWeaponScript>()->canSplit = false;
    prefab.GetComponent<DreddWeaponScript>()->damage = {4, 4};
    Wall(-0.5f);
    auto& bullet = Launch<DreddWeaponScript>(prefab, {-0.8f, 0, 0}, {4, 0, 0});
    Step(15);
    EXPECT_FALSE(bullet.hasCollided) << "a wall contact leaves it flying";
    // The bullet is set down past the wall and given its speed again, since the wall stands
    // between its starting point and the boss.
    bullet.bulletRigidbody->SetPosition({-0.35f, 0, -0.54f});
    bullet.bulletRigidbody->SetVelocity({4, 0, 0});
    Step(20);
    EXPECT_TRUE(bullet.hasCollided);
    EXPECT_NEAR(boss.currentHP, 196.0f, 0.5f);
    EXPECT_LE(bullet.fadeStartTime, engine::Time::time()) << "fades at once after the boss hit";
}

TEST_F(PistolBloodAndBowTest, CrossbowLaysABoltLoosesItNextEventAndThrowsItAwayOnRelease) {
    engine::GameObject& bolt = BulletPrefab<CrossbowArrowWeaponScript>(WeaponID::Crossbow);
    auto& bow = Gun<CrossbowWeaponManagerScript>(bolt, 5);
    Touch(bow, TouchType::Began, {-1, 0, 0});
    // The loop stops without a step once a bolt is laid, so the handle below is taken before that
    // bolt's next frame.
    for (int i = 0; i < 20 && !bow.loadedBolt; ++i) {
        Touch(bow, TouchType::Moved, {-1, 0, 0});
        if (!bow.loadedBolt) Step();
    }
    ASSERT_TRUE(bow.loadedBolt);
    engine::Ref<WeaponScript> laid = bow.loadedBolt;
    Step();
    EXPECT_EQ(laid->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.0f) << "lies on the bow";
    Touch(bow, TouchType::Moved, {-1, 0, 0});  // looses it
    EXPECT_FALSE(bow.loadedBolt && bow.loadedBolt == laid);
    Step();
    EXPECT_GT(laid->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 1.0f);

    // Lifting the finger right after a bolt was laid throws that bolt away.
    for (int i = 0; i < 20 && (!bow.loadedBolt || bow.loadedBolt == laid); ++i) {
        Step();
        if (bow.cooldownTimer <= 0.0f) Touch(bow, TouchType::Moved, {-1, 0, 0});
    }
    ASSERT_TRUE(bow.loadedBolt);
    engine::Ref<WeaponScript> dropped = bow.loadedBolt;
    Touch(bow, TouchType::Ended, {-1, 0, 0});
    EXPECT_TRUE(dropped->isDestroyed);
}

TEST_F(PistolBloodAndBowTest, CrossbowBoltSticksWithoutBodyAndBlowsUpAfterItsFuse) {
    BossScript& boss = StillBoss();
    engine::GameObject& prefab = BulletPrefab<CrossbowArrowWeaponScript>(WeaponID::Crossbow);
    auto* proto = prefab.GetComponent<CrossbowArrowWeaponScript>();
    proto->fuseTime = 0.5f;
    proto->damage = {5, 5};
    proto->explosionForce = 50.0f;
    proto->explosionRadius = 1.0f;
    engine::GameObject& blast = scene_->CreatePrefab("Blast");
    proto->boomEffectPrefabs = {&blast, &blast};
    auto& bolt = Launch<CrossbowArrowWeaponScript>(prefab, {-0.5f, 0, 0}, {4, 0, 0});
    // After the fuse the bolt is destroyed and the reference to it is dead, so its end is read
    // through this handle.
    engine::Ref<engine::GameObject> handle = &bolt.gameObject();
    for (int i = 0; i < 30 && !bolt.isStuck; ++i) Step();
    ASSERT_TRUE(bolt.isStuck);
    Step();
    EXPECT_EQ(bolt.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(bolt.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(bolt.transform().parent(), &boss.body->transform());
    // The health is read between hit and blast: the hit takes 5 from 200, and the blast's own
    // damage is measured from there.
    const float afterHit = boss.currentHP;
    EXPECT_NEAR(afterHit, 195.0f, 0.5f);
    StepSeconds(0.3f);
    EXPECT_TRUE(handle) << "the fuse is still burning";
    StepSeconds(0.3f);
    EXPECT_FALSE(handle);
    EXPECT_LT(boss.currentHP, afterHit - 4.0f) << "the blast damaged the head in its radius";
}

TEST_F(PistolBloodAndBowTest, ArrowsStickToTheBossAtOnceAndToWallsOnlyOnceTheyMayCollide) {
    MakeBoss();
    engine::GameObject& prefab = BulletPrefab<ArrowWeaponScript>(WeaponID::RainbowArrows);
    prefab.GetComponent<ArrowWeaponScript>()->destroyAfterHit = false;
    auto& arrow = Launch<ArrowWeaponScript>(prefab, {-0.5f, 0, 0}, {5, 0, 0});
    for (int i = 0; i < 30 && !arrow.isStuck; ++i) Step();
    ASSERT_TRUE(arrow.isStuckToBoss);
    Step();
    EXPECT_EQ(arrow.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(arrow.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(arrow.transform().localPosition().z, -ArrowWeaponScript::kStuckDepth);
    // The collider stays on the arrow but is switched off, unlike the crossbow bolt, which loses
    // its collider.
    EXPECT_FALSE(arrow.GetComponent<engine::Collider>()->enabled);

    // A wall touched before canCollide does not hold the arrow.
    engine::GameObject& wall = Wall(1.0f);
    engine::GameObject* made = engine::Object::Instantiate(&prefab);
    auto* early = made->GetComponent<ArrowWeaponScript>();
    // No step is taken before the contact, so the arrow is not yet allowed to collide. Three steps
    // later the same contact holds it.
    early->InitWeaponScript({0.9f, 0.8f, 0}, 0);
    made->transform().SetPosition({0.9f, 0.8f, -0.54f});
    engine::Collision touch;
    touch.gameObject = &wall;
    early->OnCollisionEnter(touch);
    EXPECT_FALSE(early->isStuck);
    Step(3);
    early->OnCollisionEnter(touch);
    EXPECT_TRUE(early->isStuck);
}

TEST_F(PistolBloodAndBowTest, TheNormalLevelDrawsFromTheFirstPartOfTheColours) {
    engine::GameObject& prefab = BulletPrefab<ArrowMultiColouredWeaponScript>(WeaponID::CrayonGun);
    auto* arrow = prefab.GetComponent<ArrowMultiColouredWeaponScript>();
    arrow->colours.assign(7, engine::Color::white);
    arrow->limitColoursAtNormalLevel = true;
    EXPECT_EQ(arrow->ColourChoices(), 4);
    arrow->SetWeaponLevelInInt(1);
    EXPECT_EQ(arrow->ColourChoices(), 7);
}

}  // namespace
}  // namespace game::testing
