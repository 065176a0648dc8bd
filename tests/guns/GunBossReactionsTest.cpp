// What the second round's guns do to the boss besides damage: the water gun's fading stream and
// its rated special clips that tint him until the hits stop, the tesla bolt that shocks while
// anything is inside it, and the toilet brush that strikes once and bursts after its hit.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayCounters.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/ColliderDelegate.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/TeslaBoltWeaponManagerScript.h"
#include "game/weapons/guns/ToiletBrushArrowWeaponScript.h"
#include "game/weapons/guns/WaterGunWeaponManager.h"
#include "game/weapons/guns/WaterGunWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives each weapon's hit handling directly and watches the boss's colour, shock state and
// recorded damage. Hits are not left to physics: Contact builds a collision that is passed to
// OnCollisionEnter, and the bolt's trigger callbacks are called by hand, so the tests choose the
// moment and order of each touch. StillBoss supplies a boss whose parts hold still and have
// sprites to tint. Stepping the scene between touches then runs the fades, countdowns and deferred
// destruction that the checks wait for.
class GunBossReactionsTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        // The count of tints is static, so one left over from an earlier test would spoil the
        // checks for 0 and 1.
        GunRunStats::bossTints = 0;
        counters_ = scene_->CreateGameObject("Counters").AddComponent<PlayCounters>();
    }
    void TearDown() override {
        GameModel::isRatedR = true;
        GunFixture::TearDown();
    }
    BossScript& StillBoss(float hp = 1000.0f) {
        BossScript& boss = MakeBoss(hp);
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            // The tint is read from and written to the parts' sprites, so each part needs one.
            part->gameObject().AddComponent<engine::SpriteRenderer>();
        }
        return boss;
    }
    // Fills in one contact point at the other object's own position, so a handler that asks where
    // it struck gets an answer without a real collision.
    static engine::Collision Contact(engine::GameObject& other) {
        engine::Collision c;
        c.gameObject = &other;
        c.collider = other.GetComponent<engine::Collider>();
        c.transform = &other.transform();
        c.rigidbody = other.GetComponent<engine::Rigidbody>();
        engine::ContactPoint point;
        point.point = other.transform().position();
        c.contacts.push_back(point);
        return c;
    }
    /// The speed of the one droplet in flight after its push (it is removed then).
    float LastDropletSpeed() {
        Step();
        // Stays at -1 when nothing is in flight, so a shot that failed to fire cannot pass for a
        // very weak one.
        float speed = -1.0f;
        for (auto* drop : Flying<WaterGunWeaponScript>()) {
            speed = drop->GetComponent<engine::Rigidbody>()->velocity().magnitude();
            engine::Object::Destroy(&drop->gameObject());  // each shot is read alone
        }
        return speed;
    }
    PlayCounters* counters_ = nullptr;
};

TEST_F(GunBossReactionsTest, TheStreamWeakensOverTheClipsLastRoundsAndANewClipStartsFull) {
    auto& gun = Gun<WaterGunWeaponManager>(BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun), 10, 0.2f);
    engine::GameObject& stream = scene_->CreatePrefab("Stream");
    gun.muzzleFlashPrefabs = {&stream, &stream};
    gun.strokeDelay = 0.0f;
    // For a clip of ten the strength is the rounds left divided by three, capped at 1: 3 gives 1,
    // 2 gives 2/3, 1 gives 1/3 and 0 gives nothing.
    EXPECT_FLOAT_EQ(gun.StrengthFor(3, 10), 1.0f);
    EXPECT_NEAR(gun.StrengthFor(2, 10), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(gun.StrengthFor(1, 10), 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(gun.StrengthFor(0, 10), 0.0f);
    // A force that acts for one step on a body of mass 1 adds force times step time to its speed,
    // which is what an unweakened droplet should show.
    const float full = gun.launchForce * kStep;
    std::vector<float> last;
    // The finger below the gun: the droplets fly up through it.
    const Vector3 start{-1, 0, 0};
    const Vector3 finger{-1, -0.5f, 0};
    const auto shoot = [&]() {
        // Both timers are cleared so that each call fires at once, whatever the shot before it
        // left on them.
        gun.cooldownTimer = 0.0f;
        gun.holdTimer = 0.0f;
        gun.WeaponManagerAction(nullptr, start, finger, TouchType::Moved);
        return LastDropletSpeed();
    };
    gun.WeaponManagerAction(nullptr, start, start, TouchType::Began);
    for (int left = 9; left >= 1; --left) {
        // The strength goes by the count after the round is spent, so the clip is set one higher.
        // Index 6 of the results is 10 to 3 rounds counted down, index 7 leaves 2 and index 8
        // leaves 1.
        gun.bulletsLeft = left + 1;
        last.push_back(shoot());
    }
    EXPECT_NEAR(last[6], full, 0.05f) << "three rounds left: full";
    EXPECT_NEAR(last[7], full * 2.0f / 3.0f, 0.05f);
    EXPECT_NEAR(last[8], full / 3.0f, 0.05f);
    // The reload's clip flies full from its first droplet.
    gun.bulletsLeft = 0;
    // With an empty clip this event reloads instead of firing; the shot measured afterwards is the
    // first of the new clip.
    gun.WeaponManagerAction(nullptr, start, finger, TouchType::Moved);
    ASSERT_TRUE(gun.justReloaded);
    EXPECT_NEAR(shoot(), full, 0.05f);
}

TEST_F(GunBossReactionsTest, SpecialClipsComeOnlyInTheRatedEdition) {
    for (const bool rated : {true, false}) {
        GameModel::isRatedR = rated;
        model_->playerInfo().level = 3;  // a low level: the first reload is special when rated
        auto& gun = Gun<WaterGunWeaponManager>(BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun), 5, 0.2f);
        // With the chance at zero no clip turns special by luck, so a special one here can only be
        // the granted one.
        gun.specialChance = 0.0f;
        gun.ReloadGun();
        EXPECT_EQ(gun.specialClip, rated) << rated;
        gun.ReloadGun();
        EXPECT_FALSE(gun.specialClip) << "only the first reload is granted";
    }
}

TEST_F(GunBossReactionsTest, TheTintGoesThreeToFourSecondsAfterTheLastSpecialHitOrWhenTheGunGoes) {
    BossScript& boss = StillBoss();
    auto& gun = Gun<WaterGunWeaponManager>(BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun), 5, 0.2f);
    // Each call makes a new special droplet tied to this gun and lets it strike the body straight
    // away, without any flight.
    const auto hit = [&]() {
        engine::GameObject* made = engine::Object::Instantiate(&BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun));
        auto* drop = made->GetComponent<WaterGunWeaponScript>();
        drop->isSpecial = true;
        drop->manager = &gun;
        drop->OnCollisionEnter(Contact(boss.body->gameObject()));
    };
    hit();
    EXPECT_TRUE(gun.colorHasChanged());
    StepSeconds(2.0f);
    hit();  // a hit under three seconds later keeps him tinted
    StepSeconds(2.9f);
    // By now 4.9 s have passed since the first hit, longer than a tint lasts. It is still there
    // because the second hit, 2.9 s ago, started the wait again.
    EXPECT_TRUE(gun.colorHasChanged());
    StepSeconds(1.7f);  // 4.6 s after the last hit
    EXPECT_FALSE(gun.colorHasChanged());
    EXPECT_EQ(GunRunStats::bossTints, 0);
    // Tinted again, then the gun goes: the tint goes with it.
    hit();
    StepSeconds(1.2f);  // past the tint's own fade
    ASSERT_EQ(GunRunStats::bossTints, 1);
    engine::Object::Destroy(&gun.gameObject());
    StepSeconds(1.0f);
    EXPECT_EQ(GunRunStats::bossTints, 0);
    // The tint takes green out of the sprite, so a green value back near 1 shows that the colour
    // was restored.
    const engine::Color head = boss.head->GetBodyPartSprite()->color;
    EXPECT_NEAR(head.g, 1.0f, 0.02f) << "his colour is back";
}

TEST_F(GunBossReactionsTest, TheGunGoingWhileTheTintStillFadesInGivesHisWholeColourBack) {
    BossScript& boss = StillBoss();
    auto& gun = Gun<WaterGunWeaponManager>(BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun), 5, 0.2f);
    engine::GameObject* made = engine::Object::Instantiate(&BulletPrefab<WaterGunWeaponScript>(WeaponID::WaterGun));
    auto* drop = made->GetComponent<WaterGunWeaponScript>();
    drop->isSpecial = true;
    drop->manager = &gun;
    drop->OnCollisionEnter(Contact(boss.head->gameObject()));
    StepSeconds(0.3f);  // the second-long fade to the tint has most of its way to go
    ASSERT_LT(boss.head->GetBodyPartSprite()->color.g, 0.99f) << "the tint is on its way";
    engine::Object::Destroy(&gun.gameObject());
    // Long enough for the rest of the one-second fade to have run. A fade that went on after the
    // gun was gone would paint over the restored colour and show up here.
    StepSeconds(2.0f);
    // Only the head was struck, but the tint is the whole boss's, so both parts are checked.
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
        const engine::Color colour = part->GetBodyPartSprite()->color;
        EXPECT_NEAR(colour.g, 1.0f, 0.02f) << part->gameObject().name();
        EXPECT_NEAR(colour.b, 1.0f, 0.02f) << part->gameObject().name();
    }
    EXPECT_EQ(GunRunStats::bossTints, 0);
}

TEST_F(GunBossReactionsTest, TheBoltSpendsNoRoundsAndShocksWhileAnythingIsInside) {
    BossScript& boss = StillBoss();
    auto& gun = Gun<TeslaBoltWeaponManagerScript>(BulletPrefab(WeaponID::TeslaBolt), 1);
    engine::GameObject& boltObject = scene_->CreateGameObject("Bolt");
    gun.bolt = &boltObject;
    // The relay is assigned before the first step because Start hooks the gun's handlers onto it,
    // and the test calls those handlers directly.
    gun.shockRelay = boltObject.AddComponent<ColliderDelegate>();
    Step();  // Start: the relays
    Touch(gun, TouchType::Began, {-1, 0, 0});
    // With a clip of one, a single spent round would already leave 0 after these twenty steps.
    Hold(gun, 20);
    EXPECT_EQ(gun.bulletsLeft, 1) << "no round is ever spent";
    auto* body = boss.body->GetComponent<engine::Collider>();
    auto* head = boss.head->GetComponent<engine::Collider>();
    // The gun counts colliders inside the bolt: body and head make 2, the body's exit leaves 1 and
    // the shock goes on, and the head's exit brings it to 0 and ends the shock.
    gun.shockRelay->onTriggerEnter(*body);
    gun.shockRelay->onTriggerEnter(*head);
    EXPECT_TRUE(boss.isElectrified);
    gun.shockRelay->onTriggerExit(*body);
    EXPECT_TRUE(boss.isElectrified) << "the head is still inside";
    gun.shockRelay->onTriggerExit(*head);
    EXPECT_FALSE(boss.isElectrified);
    StepSeconds(3.0f);  // the reaction plays out before he can be shocked again
    gun.shockRelay->onTriggerEnter(*body);
    ASSERT_TRUE(boss.isElectrified);
    // No exit is sent for the body this time, so lifting the finger must itself clear the count
    // and end the shock.
    Touch(gun, TouchType::Ended, {-1, 0, 0});
    EXPECT_FALSE(boss.isElectrified) << "parked, nothing is inside any more";
    EXPECT_EQ(gun.collidersInside, 0);
}

TEST_F(GunBossReactionsTest, ABrushStrikesOnceAndBurstsItsCountdownAfterTheHit) {
    BossScript& boss = StillBoss();
    engine::GameObject& prefab = BulletPrefab<ToiletBrushArrowWeaponScript>(WeaponID::ToiletBrushLauncher);
    engine::GameObject& blast = scene_->CreatePrefab("Blast");
    auto* brush = engine::Object::Instantiate(&prefab)->GetComponent<ToiletBrushArrowWeaponScript>();
    brush->explosionPrefabs = {&blast, &blast};
    brush->countdownTime = 0.3f;
    brush->damage = {5.0f, 5.0f};
    brush->InitWeaponScript(boss.body->transform().position(), 0);
    engine::Ref<ToiletBrushArrowWeaponScript> alive = brush;
    Step();
    brush->OnCollisionEnter(Contact(boss.body->gameObject()));
    // A second contact in the same step, before the collider is seen to be gone. If it struck as
    // well, the weapon's total would be 10 and not 5.
    brush->OnCollisionEnter(Contact(boss.head->gameObject()));
    const auto it = counters_->damageByWeapon.find("ToiletBrushLauncher");
    ASSERT_NE(it, counters_->damageByWeapon.end());
    EXPECT_FLOAT_EQ(it->second, 5.0f) << "one strike";
    Step();
    EXPECT_EQ(brush->GetComponent<engine::Collider>(), nullptr) << "it flies on without a collider";
    // With the step above, 0.22 s have passed since the hit, short of the 0.3 s countdown; the
    // next wait brings it to 0.42 s, past it.
    StepSeconds(0.2f);
    EXPECT_TRUE(alive);
    StepSeconds(0.2f);
    EXPECT_FALSE(alive) << "the countdown started at the hit ends in the burst";
}

}  // namespace
}  // namespace game::testing
