// Projectiles of the second touch-point round: darts that stick by chance and drop once, portals
// taking their slots on landing and passing the boss, a rocket and a disc that burst once however
// many contacts arrive, the disc's bounces and speed, seeds eaten or burst, and the stake ring.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayCounters.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/NerfGunWeaponScript.h"
#include "game/weapons/guns/PortalWeaponScript.h"
#include "game/weapons/guns/PumpkinSeedGunWeaponScript.h"
#include "game/weapons/guns/RPGWeaponScript.h"
#include "game/weapons/guns/SpinfuserWeaponScript.h"
#include "game/weapons/guns/VampireStakeWeaponManagerScript.h"
#include "game/weapons/guns/VampireStakeWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Flight and physics contacts are bypassed here: each test makes a projectile with Made, calls its
// contact or landing handler directly, and reads the outcome from the projectile, the GunRunStats
// counters or the damage totals. Which contacts arrive, and in which order, is therefore fixed by
// the test.
class GunProjectilesTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        // These are statics, so they outlive the scene of one test. Without the reset a portal or
        // count left by an earlier test would change which slot is taken next, or the expected
        // totals. portalTeleports is not reset here, so its test compares a before and an after
        // value.
        PortalWeaponScript::portals = {};
        PortalWeaponScript::lastSlot = 0;
        GunRunStats::dartsDropped = 0;
        GunRunStats::seedsEaten = 0;
        counters_ = scene_->CreateGameObject("Counters").AddComponent<PlayCounters>();
    }
    BossScript& StillBoss(float hp = 200.0f) {
        BossScript& boss = MakeBoss(hp);
        // Kinematic bodies ignore forces and gravity, so the boss stays where MakeBoss put him and
        // the expected positions hold. A test that needs him to move must switch this off again,
        // as the dart test does for the head.
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return boss;
    }
    engine::GameObject& Wall(const char* name, float x, float y, const Vector3& size) {
        engine::GameObject& wall = MakeBox(name, x, y);
        wall.SetTag(std::string(OrloConst::wallTag));
        wall.GetComponent<engine::BoxCollider>()->size = size;
        return wall;
    }
    /// A live projectile of type T made from a fresh bullet prefab, started far from everything
    /// and then put at POINT (the test hands it its contacts).
    template <class T>
    T& Made(const Vector3& point, WeaponID id) {
        // Each call builds its own prefab, so fields changed on one projectile cannot reach the
        // next. The step runs the first frame at the far point; tests set their fields after this
        // returns, so those values are not in force during launch or that first frame.
        engine::GameObject* made = engine::Object::Instantiate(&BulletPrefab<T>(id));
        auto* script = made->GetComponent<T>();
        script->InitWeaponScript({20.0f, 20.0f, 0.0f}, 0);
        Step();
        script->transform().SetPosition(point);
        return *script;
    }
    /// A contact with OTHER as the engine would report it.
    static engine::Collision Contact(engine::GameObject& other) {
        engine::Collision c;
        c.gameObject = &other;
        c.collider = other.GetComponent<engine::Collider>();
        c.transform = &other.transform();
        c.rigidbody = other.GetComponent<engine::Rigidbody>();
        engine::ContactPoint point;
        // The single contact point is the centre of the other object, not a spot on its surface,
        // and fields not set here keep their defaults. A handler that comes to need a normal or a
        // relative velocity needs them filled in here first.
        point.point = other.transform().position();
        c.contacts.push_back(point);
        return c;
    }
    float DamageOf(const char* weapon) const {
        // A weapon that has done no damage has no entry, which reads as 0. Using find keeps the
        // lookup from adding one.
        const auto it = counters_->damageByWeapon.find(weapon);
        return it == counters_->damageByWeapon.end() ? 0.0f : it->second;
    }
    PlayCounters* counters_ = nullptr;
};

TEST_F(GunProjectilesTest, DartsStickToTheBossByTheirChanceAlwaysToWallsAndDropOnce) {
    BossScript& boss = StillBoss();
    engine::GameObject& wall = Wall("RightWall", 1.0f, 0.0f, {0.1f, 2, 2});
    struct Case {
        float chance;
        bool onBoss;
        bool sticks;
    };
    // Chance 0 on the boss bounces off and chance 1 sticks; chance 0 on the wall sticks all the
    // same, which shows that the roll applies to the boss alone. The last two darts stay stuck and
    // are counted again below.
    for (const Case c : {Case{0.0f, true, false}, Case{1.0f, true, true}, Case{0.0f, false, true}}) {
        auto& dart = Made<NerfGunWeaponScript>({3, 3, -0.5f}, WeaponID::NerfGun);
        dart.destroyAfterHit = false;
        dart.stickChance = c.chance;
        dart.OnCollisionEnter(Contact(c.onBoss ? boss.body->gameObject() : wall));
        EXPECT_EQ(dart.isStuck, c.sticks) << c.chance << " " << c.onBoss;
    }
    // Stuck darts fall once when the head moves fast, however long it keeps moving.
    auto& dart = Made<NerfGunWeaponScript>({3, 3, -0.5f}, WeaponID::NerfGun);
    dart.destroyAfterHit = false;
    dart.stickChance = 1.0f;
    dart.OnCollisionEnter(Contact(boss.body->gameObject()));
    ASSERT_TRUE(dart.isStuck);
    const int before = GunRunStats::dartsDropped;
    auto* head = boss.head->GetComponent<engine::Rigidbody>();
    // StillBoss made the head kinematic, and its speed has to be real for the darts to react. The
    // velocity is set again before each of the ten frames so that nothing slows it in between,
    // giving a dart ten chances to be counted twice.
    head->isKinematic = false;
    for (int i = 0; i < 10; ++i) {
        head->SetVelocity({10.0f, 0.0f, 0.0f});
        Step();
    }
    EXPECT_EQ(GunRunStats::dartsDropped - before, 3) << "the three stuck darts (two on him, one in the wall), each once";
    EXPECT_FALSE(dart.isStuck);
    EXPECT_EQ(dart.transform().parent(), nullptr);
}

class PortalTest : public GunProjectilesTest {
protected:
    // Returns a portal still in flight. It holds no slot until the test lands it with
    // LineUpWithWall, which takes the size and then the centre of the wall.
    PortalWeaponScript& Portal(const Vector3& at) {
        auto& portal = Made<PortalWeaponScript>(at, WeaponID::PortalGun);
        portal.transform().SetPosition(at);
        return portal;
    }
};

TEST_F(PortalTest, PortalsTakeSlotsOnLandingSoTwoInFlightNeverShareOne) {
    // Both fired before either lands: neither holds a slot yet.
    auto& a = Portal({-1.0f, -0.7f, -0.5f});
    auto& b = Portal({1.0f, -0.7f, -0.5f});
    EXPECT_FALSE(a.Landed());
    EXPECT_FALSE(b.Landed());
    a.LineUpWithWall({8, 0.3f, 4}, {0, -0.85f, 0});
    // The wall's shape decides the side: 0.3 wide by 4 high is a side wall, while the 8 by 0.3
    // slab above is a floor or ceiling.
    b.LineUpWithWall({0.3f, 4, 4}, {1.9f, 0.4f, 0});
    EXPECT_NE(a.slot, b.slot);
    EXPECT_EQ(a.GetOtherPortal(), &b);
    EXPECT_EQ(b.GetOtherPortal(), &a);
    EXPECT_TRUE(b.onSideWall);
    EXPECT_FALSE(a.onSideWall);
    // A third replaces the first, a fourth the second.
    engine::Ref<PortalWeaponScript> first = &a;
    // A Ref turns false once its object is destroyed, so it can be tested after the replacement; a
    // and b themselves must not be touched from then on. The step after each landing lets the
    // destruction complete.
    engine::Ref<PortalWeaponScript> second = &b;
    auto& c = Portal({0.0f, 1.0f, -0.5f});
    c.LineUpWithWall({8, 0.3f, 4}, {0, 1.15f, 0});
    Step();
    EXPECT_FALSE(first) << "the third took the first's slot";
    EXPECT_TRUE(second);
    auto& d = Portal({-1.5f, 0.0f, -0.5f});
    d.LineUpWithWall({0.3f, 4, 4}, {-1.9f, 0.4f, 0});
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(c.GetOtherPortal(), &d);
}

TEST_F(PortalTest, ABossEnteringOneOfTwoPortalsComesOutOfTheOtherUnlessHeIsDragged) {
    BossScript& boss = StillBoss();
    auto& floor = Portal({-1.0f, -0.7f, -0.5f});
    floor.LineUpWithWall({8, 0.3f, 4}, {0, -0.85f, 0});
    auto& wall = Portal({1.6f, 0.0f, -0.5f});
    wall.LineUpWithWall({0.3f, 4, 4}, {1.9f, 0.4f, 0});
    // Fixed exits make the result predictable: entering the floor portal must put the body at the
    // wall portal's x of 1.3.
    floor.exitPosition = {-1.0f, -0.4f};
    wall.exitPosition = {1.3f, 0.0f};
    auto* collider = boss.body->GetComponent<engine::Collider>();
    // The refused entry comes first, while the body is still at x 0, so a teleport would show at
    // once.
    boss.SetBeingDragged(true);
    floor.OnTriggerEnter(*collider);
    StepSeconds(0.1f);
    EXPECT_NEAR(boss.body->transform().position().x, 0.0f, 1e-4f) << "a dragged boss stays";
    boss.SetBeingDragged(false);
    const int before = GunRunStats::portalTeleports;
    floor.OnTriggerEnter(*collider);
    // The exit is still busy 0.1 s after the entry and free by 0.6 s, so the closing time may be
    // tuned between those two.
    StepSeconds(0.1f);
    EXPECT_EQ(GunRunStats::portalTeleports - before, 1);
    EXPECT_NEAR(boss.body->transform().position().x, 1.3f, 0.05f);
    EXPECT_TRUE(wall.busy) << "the exit stays closed for a moment";
    StepSeconds(0.5f);
    EXPECT_FALSE(wall.busy);
    EXPECT_GT(DamageOf("PortalGun"), 0.0f);
}

TEST_F(PortalTest, TheSpeedIntoOneFaceComesOutOfTheOthersFace) {
    const Vector3 v{1.0f, -2.0f, 0.5f};
    struct Case {
        float a, b;
        Vector3 out;
    };
    // Between faces on the same axis the speed along that axis is mirrored: 180 to 180 turns y
    // from -2 to 2 and keeps x. Between different axes just the speed into the first face is
    // carried over: 180 to 90 turns the 2 downward into x 2 and drops the sideways 1. An angle of
    // -90 is a side face like 270, 45 is no face and leaves the velocity unchanged, and z passes
    // through.
    for (const Case c : {Case{180, 180, {1, 2, 0.5f}}, Case{180, 90, {2, 0, 0.5f}}, Case{0, 0, {1, 2, 0.5f}},
                         Case{90, 90, {-1, -2, 0.5f}}, Case{270, 180, {0, 1, 0.5f}}, Case{-90, 0, {0, -1, 0.5f}},
                         Case{45, 90, {1, -2, 0.5f}}}) {
        const Vector3 out = PortalWeaponScript::TurnVelocity(c.a, c.b, v);
        EXPECT_FLOAT_EQ(out.x, c.out.x) << c.a << " to " << c.b;
        EXPECT_FLOAT_EQ(out.y, c.out.y) << c.a << " to " << c.b;
        EXPECT_FLOAT_EQ(out.z, c.out.z);
    }
}

TEST_F(GunProjectilesTest, RocketsAndDiscsBurstOnceWhenTwoContactsArriveInOneStep) {
    BossScript& boss = StillBoss(1000.0f);
    auto& rocket = Made<RPGWeaponScript>(boss.body->transform().position(), WeaponID::RocketLauncher);
    // With both ends of the range equal the damage is exactly 10, so a second burst would show as
    // a total of 20.
    rocket.damage = {10.0f, 10.0f};
    rocket.explosionForce = 50.0f;
    rocket.explosionRadius = 1.0f;
    rocket.OnCollisionEnter(Contact(boss.body->gameObject()));
    // No step runs between the two calls, so the rocket still exists when the second contact
    // arrives and has to refuse it by itself.
    rocket.OnCollisionEnter(Contact(boss.head->gameObject()));
    EXPECT_FLOAT_EQ(DamageOf("RocketLauncher"), 10.0f);
    auto& disc = Made<SpinfuserWeaponScript>({0, 2, -0.5f}, WeaponID::Spinfuser);
    disc.held = false;
    // With this on, the first boss contact would be a harmless bounce, as in the next test, and
    // the burst would come from the second.
    disc.bounceOffBossFirst = false;
    disc.damage = {8.0f, 8.0f};
    disc.OnCollisionEnter(Contact(boss.body->gameObject()));
    disc.OnCollisionEnter(Contact(boss.head->gameObject()));
    EXPECT_FLOAT_EQ(DamageOf("Spinfuser"), 8.0f);
}

TEST_F(GunProjectilesTest, ADiscBouncesOffTheBossOnceAndTheStageTenTimesAndKeepsItsSpeed) {
    BossScript& boss = StillBoss(1000.0f);
    engine::GameObject& wall = Wall("Floor", 0.0f, -1.0f, {4, 0.1f, 2});
    auto& disc = Made<SpinfuserWeaponScript>({0, 2, -0.5f}, WeaponID::Spinfuser);
    disc.held = false;
    disc.OnCollisionEnter(Contact(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(DamageOf("Spinfuser"), 0.0f) << "the first boss contact is a bounce";
    // The bounce off the boss counts too: 1 + 9 gives 10, and the next wall contact is the
    // eleventh.
    for (int i = 0; i < 9; ++i) disc.OnCollisionEnter(Contact(wall));
    EXPECT_EQ(disc.bounceCount, 10);
    EXPECT_FALSE(disc.isDestroyed);
    disc.OnCollisionEnter(Contact(wall));
    EXPECT_TRUE(disc.isDestroyed) << "the eleventh contact bursts it";
    // A slow disc is sped back up on its next frame.
    auto& slow = Made<SpinfuserWeaponScript>({2, 0.5f, -0.5f}, WeaponID::Spinfuser);
    slow.held = false;
    slow.GetComponent<engine::Rigidbody>()->SetVelocity({0.5f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(slow.GetComponent<engine::Rigidbody>()->velocity().magnitude(), 5.0f, 0.05f);
}

TEST_F(GunProjectilesTest, ASeedHurtsAtOnceIsEatenTwoSecondsLaterOrBurstsAfterOneSecond) {
    BossScript& boss = StillBoss(1000.0f);
    engine::GameObject& wall = Wall("LeftWall", -1.0f, 0.0f, {0.1f, 2, 2});
    auto& eaten = Made<PumpkinSeedGunWeaponScript>({1.5f, 1.5f, -0.5f}, WeaponID::PumpkinSeedGun);
    engine::Ref<PumpkinSeedGunWeaponScript> seed = &eaten;
    eaten.damage = {2.0f, 2.0f};
    eaten.OnCollisionEnter(Contact(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(DamageOf("PumpkinSeedGun"), 2.0f) << "damage at the contact";
    auto& burst = Made<PumpkinSeedGunWeaponScript>({1.5f, -1.5f, -0.5f}, WeaponID::PumpkinSeedGun);
    engine::Ref<PumpkinSeedGunWeaponScript> other = &burst;
    burst.OnCollisionEnter(Contact(wall));
    // Times run from the contacts, and the eaten seed is one frame ahead because Made steps once.
    // The wall seed is checked at 0.9 and 1.1 s, around its one second; the eaten one at about
    // 1.87 and 2.07 s, around its two.
    StepSeconds(0.9f);
    EXPECT_TRUE(other);
    StepSeconds(0.2f);
    EXPECT_FALSE(other) << "a seed in the wall bursts after one second";
    StepSeconds(0.75f);
    EXPECT_TRUE(seed);
    // The seed that burst in the wall has not been counted as eaten.
    EXPECT_EQ(GunRunStats::seedsEaten, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(seed) << "eaten two seconds after the hit";
    EXPECT_EQ(GunRunStats::seedsEaten, 1);
}

TEST_F(GunProjectilesTest, TheSixteenthStakeRemovesTheFirstAndTheGunNeverReloads) {
    // A clip of 1 would make an ordinary gun reload after each shot. At the default 1 s, or 50
    // frames, fifteen reloads take 750 frames, so the loop's limit of 400 would end it before the
    // sixteenth stake.
    auto& gun = Gun<VampireStakeWeaponManagerScript>(BulletPrefab<VampireStakeWeaponScript>(WeaponID::VampireStakeGun), 1);
    gun.holdCooldown = {0.04f, 0.04f};
    Step();  // Start: the ring
    Touch(gun, TouchType::Began, {-1, 0, 0});
    engine::Ref<engine::GameObject> firstStake;
    int shots = 0;
    for (int i = 0; i < 400 && shots < 16; ++i) {
        // A shot is recognised by the ring index moving on, not by bulletsLeft falling as in Hold,
        // so the count does not depend on how this gun treats its clip.
        const int index = gun.stakeRingIndex;
        Touch(gun, TouchType::Moved, {-1, 0, 0});
        if (gun.stakeRingIndex != index) ++shots;
        // Taken right after the first shot, because the sixteenth stake later overwrites this same
        // entry.
        if (shots == 1 && !firstStake) firstStake = gun.stakeRing[0];
        Step();
    }
    ASSERT_EQ(shots, 16);
    Step();
    EXPECT_EQ(gun.LiveStakes(), 15);
    EXPECT_FALSE(firstStake) << "the sixteenth stake took the first one's place";
    EXPECT_LE(GunRunStats::stakesAlive, 15);
    EXPECT_FALSE(gun.justReloaded);
}

}  // namespace
}  // namespace game::testing
