// Strikes from the sky (hammer of dawn, rain of arrows), the small sticking projectiles (knife,
// thumbtack, needle, bottle rocket), paintballs, the first-person flight and the tank's mends.
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/CannonWeaponManager.h"
#include "game/weapons/guns/CannonWeaponScript.h"
#include "game/weapons/guns/CrossbowArrowWeaponScript.h"
#include "game/weapons/guns/FPSWeaponManager.h"
#include "game/weapons/guns/FPSWeaponScript.h"
#include "game/weapons/guns/HammerOfDawnWeaponManager.h"
#include "game/weapons/guns/HammerOfDawnWeaponScript.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/guns/NeedleGunWeaponScript.h"
#include "game/weapons/guns/PaintballGunWeaponScript.h"
#include "game/weapons/guns/PaintballSplatScript.h"
#include "game/weapons/guns/RainArrowsWeaponManager.h"
#include "game/weapons/guns/RainArrowsWeaponScript.h"
#include "game/weapons/guns/RocketWeaponScript.h"
#include "game/weapons/guns/ThrowingKnifeWeaponScript.h"
#include "game/weapons/guns/ThumbtackWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks weapons that strike from above, stick, splash or fly into the scene, often by handing a
// projectile a made-up contact and then letting time run. Shot makes a started projectile, Contact
// describes what it touches, and StillBoss, Wall and Count give targets and a tally of spawned
// effects. The fixtures derived from this class add a hammer, a first-person launcher and a tank,
// which are driven through their managers by touch events and deselection. Loops over cases share
// one scene, so a pass clears away its boss or manager before the next.
class SkyAndStickingTest : public GunFixture {
protected:
    /// A live projectile of type T made from a fresh prefab, started.
    template <class T>
    T& Shot(WeaponID id, const Vector3& at = {3, 3, -0.54f}) {
        GameObject& prefab = BulletPrefab<T>(id);
        GameObject* made = engine::Object::Instantiate(&prefab, at, engine::Quaternion::identity);
        auto* shot = made->GetComponent<T>();
        // Both entries are equal, so a hit is worth 10 whatever the level, which is the base of
        // the health sums in the tests, such as 190 after a rocket.
        shot->damage = {10, 10};
        Step();
        return *shot;
    }
    /// A contact of the receiver with OTHER at POINT.
    static engine::Collision Contact(GameObject& other, const Vector3& point) {
        engine::Collision c;
        c.gameObject = &other;
        c.transform = &other.transform();
        c.collider = other.GetComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = point;
        p.normal = {0, 1, 0};
        c.contacts.push_back(p);
        return c;
    }
    /// A boss held in place (without gravity here, his idle hops would carry him away).
    BossScript& StillBoss(float hp = 200.0f) {
        BossScript& boss = MakeBoss(hp);
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            part->gameObject().AddComponent<DraggableObject>();  // the finger picks draggable parts
        }
        return boss;
    }
    GameObject& Wall(float x = 3, float y = 3) {
        GameObject& wall = MakeBox("Wall", x, y);
        wall.SetTag(std::string(OrloConst::wallTag));
        return wall;
    }
    // Objects already marked for destruction are left out, as the search can still turn them up.
    // Spawned copies carry the suffix (Clone), so counting that name leaves out the prefab itself.
    int Count(const std::string& name) const {
        int n = 0;
        for (engine::Transform* t : scene_->FindObjectsOfType<engine::Transform>()) {
            if (t->gameObject().name() == name && !t->gameObject().IsMarkedForDestroy()) ++n;
        }
        return n;
    }
};

// --- the small sticking projectiles -------------------------------------------------------------

TEST_F(SkyAndStickingTest, AKnifeSticksInTheBossAtOnceButInAWallOnlyAfterItMayCollideAndWithoutAHit) {
    BossScript& boss = StillBoss();
    auto& knife = Shot<ThrowingKnifeWeaponScript>(WeaponID::ThrowingKnives);
    knife.destroyAfterHit = false;
    GameObject& wall = Wall();
    // Shot has run one step, which is not enough for canCollide, while 0.04 s more is. The same
    // wall contact is ignored before that and holds the knife after it.
    EXPECT_FALSE(knife.canCollide) << "not yet 0.02 s old";
    knife.OnCollisionEnter(Contact(wall, {3, 3, -0.5f}));
    EXPECT_FALSE(knife.isStuck);
    StepSeconds(0.04f);
    knife.OnCollisionEnter(Contact(wall, {3, 3, -0.5f}));
    EXPECT_TRUE(knife.isStuck);
    EXPECT_EQ(knife.transform().parent(), &wall.transform());
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f) << "a wall takes no hit";

    // This knife gets its contact straight after its first step, when a wall would still be
    // ignored, so the boss is shown to be exempt from the wait.
    auto& second = Shot<ThrowingKnifeWeaponScript>(WeaponID::ThrowingKnives, {-3, -3, -0.54f});
    second.destroyAfterHit = false;
    second.OnCollisionEnter(Contact(boss.body->gameObject(), boss.body->transform().position()));
    EXPECT_TRUE(second.isStuckToBoss) << "the boss holds it at once";
    EXPECT_LT(boss.currentHP, 200.0f);
}

TEST_F(SkyAndStickingTest, AThumbtackHitsWallsToo) {
    auto& tack = Shot<ThumbtackWeaponScript>(WeaponID::ThumbtackGun);
    tack.destroyAfterHit = false;
    GameObject& dust = scene_->CreatePrefab("Dust");
    tack.explosionPrefabsOnWall = {&dust, &dust};
    StepSeconds(0.04f);
    tack.OnCollisionEnter(Contact(Wall(), {3, 3, -0.5f}));
    EXPECT_TRUE(tack.isStuck);
    // For the knife a wall contact means sticking and no more. Here hasCollided shows that the
    // wall goes through the weapon's hit as well.
    EXPECT_TRUE(tack.hasCollided) << "the wall got the weapon's hit";
}

TEST_F(SkyAndStickingTest, ANeedleBurstsThreeSecondsAfterStickingAndIsInertOnAnythingElse) {
    struct Case {
        const char* what;
        bool boss, wall, bursts;
    };
    // A boss part, a wall and a plain box: the first two start the fuse, the third does not.
    for (const Case c : {Case{"boss part", true, false, true}, Case{"wall", false, true, true},
                         Case{"another weapon", false, false, false}}) {
        SCOPED_TRACE(c.what);
        BossScript& boss = StillBoss();
        // The counter is static and runs on from case to case, so only the difference is compared.
        const int blastsBefore = LauncherRunStats::needleBlasts;
        GameObject& other = c.boss ? boss.body->gameObject() : c.wall ? Wall() : MakeBox("Knife", 3, 3);
        // Beside what it touches, as a needle is when it strikes.
        auto& needle = Shot<NeedleGunWeaponScript>(WeaponID::NeedleGun, other.transform().position() + Vector3{0.16f, 0, 0});
        // The burst takes 10 times 1.5, or 15 from 200, and only when the needle sits in the boss.
        needle.needleDamage = {1.5f, 1.5f};
        engine::Ref<NeedleGunWeaponScript> ref = &needle;
        needle.OnCollisionEnter(Contact(other, other.transform().position()));
        // This second contact is with the boss in all three cases. Were it accepted, the needle in
        // the wall or beside the box would take hold of the boss and the later health check would
        // show it.
        needle.OnCollisionEnter(Contact(boss.head->gameObject(), boss.head->transform().position()));
        EXPECT_FLOAT_EQ(boss.currentHP, 200.0f) << "no hit at the contact, and a second contact is ignored";
        // The checks at 2.9 s and 3.1 s bracket the three-second fuse.
        StepSeconds(2.9f);
        EXPECT_TRUE(ref);
        StepSeconds(0.2f);
        EXPECT_EQ(!ref, c.bursts);
        EXPECT_EQ(LauncherRunStats::needleBlasts - blastsBefore, c.bursts ? 1 : 0);
        EXPECT_NEAR(boss.currentHP, c.boss ? 200.0f - 15.0f : 200.0f, 0.5f) << "damage x needle damage, in the boss only";
        // A needle that did not burst is removed along with its boss, and the step carries out
        // both removals before the next case begins.
        if (ref) engine::Object::Destroy(&ref->gameObject());
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(SkyAndStickingTest, ARocketBurstsOnceForTwoContactsInOneStep) {
    BossScript& boss = StillBoss();
    const Vector3 head = boss.head->transform().position();
    // A distance of 0.3 from the head is inside the blast radius of 0.5 set below, so the burst
    // reaches it.
    auto& rocket = Shot<RocketWeaponScript>(WeaponID::Rockets, head + Vector3{0.3f, 0, 0});
    GameObject& blast = scene_->CreatePrefab("Blast");
    rocket.rocketBlastPrefabs = {&blast, &blast};
    rocket.explosionForce = 50.0f;
    rocket.explosionRadius = 0.5f;
    rocket.OnCollisionEnter(Contact(boss.head->gameObject(), head));
    // No step lies between the two contacts, as when physics reports two in one step. The second
    // finds the rocket already spent: one blast, and 200 less 10, not less 20.
    rocket.OnCollisionEnter(Contact(boss.body->gameObject(), head));
    EXPECT_EQ(Count("Blast(Clone)"), 1);
    EXPECT_FLOAT_EQ(boss.currentHP, 190.0f) << "the head is hurt once";
    EXPECT_TRUE(rocket.isDestroyed);
}

TEST_F(SkyAndStickingTest, ARocketWithoutABlastForItsLevelOnlyGoes) {
    BossScript& boss = StillBoss();
    auto& rocket = Shot<RocketWeaponScript>(WeaponID::Rockets, boss.head->transform().position() + Vector3{0.3f, 0, 0});
    // An explosion force is set but no blast prefab. The rocket still goes at its contact, and
    // with no blast the boss keeps all 200.
    rocket.explosionForce = 50.0f;
    rocket.OnCollisionEnter(Contact(boss.head->gameObject(), boss.head->transform().position()));
    EXPECT_TRUE(rocket.isDestroyed);
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
}

TEST_F(SkyAndStickingTest, ABoltWithNoCountdownBlastsTheFrameAfterItsFirstContact) {
    auto& bolt = Shot<CrossbowArrowWeaponScript>(WeaponID::Crossbow);
    // A fuse of 0 still does not blast inside the contact call: the bolt is alive right after both
    // contacts and gone two steps later.
    bolt.fuseTime = 0.0f;
    engine::Ref<CrossbowArrowWeaponScript> ref = &bolt;
    GameObject& wall = Wall();
    bolt.OnCollisionEnter(Contact(wall, {3, 3, -0.5f}));
    bolt.OnCollisionEnter(Contact(wall, {3, 3, -0.5f}));
    EXPECT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

// --- the hammer of dawn -------------------------------------------------------------------------

class HammerTest : public SkyAndStickingTest {
protected:
    // Four charges, no tap cool-down and a reload of 1 s let a test send events back to back and
    // count what they cost. The launch force is 0, so a bolt's speed is not owed to it. All of
    // this is set before InitWeaponManager and the first step.
    HammerOfDawnWeaponManager& Hammer(GameObject& bolt) {
        GameObject& go = scene_->CreateGameObject("Hammer");
        auto* hammer = go.AddComponent<HammerOfDawnWeaponManager>();
        hammer->weaponPrefab = &bolt;
        hammer->chargesByLevel = {4, 4};
        hammer->reloadTime = {1.0f, 1.0f};
        hammer->tapCooldown = {0.0f, 0.0f};
        hammer->launchForce = 0.0f;
        hammer->InitWeaponManager(WeaponID::HammerOfDawn);
        Step();
        return *hammer;
    }
};

TEST_F(HammerTest, ATapCostsTwoChargesAndOnlyItsEndCallsDownABolt) {
    GameObject& bolt = BulletPrefab<HammerOfDawnWeaponScript>(WeaponID::HammerOfDawn);
    auto& hammer = Hammer(bolt);
    const Vector3 finger{2, -0.5f, 0};
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    // The touch and its end take one charge apiece, 4 to 3 to 2, but only the end makes a bolt.
    EXPECT_EQ(hammer.chargesLeft, 3);
    EXPECT_TRUE(Flying<HammerOfDawnWeaponScript>().empty());
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    EXPECT_EQ(hammer.chargesLeft, 2);
    ASSERT_EQ(Flying<HammerOfDawnWeaponScript>().size(), 1u);
    Step();
    HammerOfDawnWeaponScript* made = Flying<HammerOfDawnWeaponScript>()[0];
    // The bolt starts 0.1 below the roof, and one step of 0.02 s at speed 10 takes off another
    // 0.2, which gives -0.3.
    EXPECT_NEAR(made->transform().position().y, -0.1f - 0.2f, 1e-4f) << "just below the roof (0 without a stage), one step of its fall down";
    EXPECT_NEAR(made->transform().position().x, 2.0f, 0.08f + 1e-4f);
    EXPECT_NEAR(made->GetComponent<engine::Rigidbody>()->velocity().y, -10.0f, 1e-3f);

    // Two more events spend the load; the next refills it and blocks touches for the reload.
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    EXPECT_EQ(hammer.chargesLeft, 0);
    // With no charges left this event refills to 4 instead of spending one. The touch after it
    // falls in the reload, so neither the charges nor the number of bolts changes.
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_EQ(hammer.chargesLeft, 4);
    const auto bolts = Flying<HammerOfDawnWeaponScript>().size();
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    EXPECT_EQ(hammer.chargesLeft, 4) << "the reload cool-down takes no charge";
    EXPECT_EQ(Flying<HammerOfDawnWeaponScript>().size(), bolts);
}

TEST_F(HammerTest, ABoltEndsThroughItsWeaponEndOnItsFirstContact) {
    BossScript& boss = StillBoss();
    GameObject& bolt = BulletPrefab<HammerOfDawnWeaponScript>(WeaponID::HammerOfDawn);
    GameObject& flash = scene_->CreatePrefab("EndFlash");
    bolt.GetComponent<HammerOfDawnWeaponScript>()->destroyEffectPrefab = &flash;
    auto& hammer = Hammer(bolt);
    const Vector3 finger{2, -0.5f, 0};  // away from the boss: the contact below is the first
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    hammer.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    Step();
    ASSERT_EQ(Flying<HammerOfDawnWeaponScript>().size(), 1u);
    HammerOfDawnWeaponScript* made = Flying<HammerOfDawnWeaponScript>()[0];
    made->OnCollisionEnter(Contact(boss.head->gameObject(), boss.head->transform().position()));
    EXPECT_TRUE(made->isDestroyed);
    EXPECT_EQ(Count("EndFlash(Clone)"), 1) << "the weapon's own end, with its effect";
    EXPECT_LT(boss.currentHP, 200.0f);
    // A manager nobody selected goes with its last bolt, so it is read through a handle.
    const engine::Ref<HammerOfDawnWeaponManager> kept = &hammer;
    Step();
    // Either outcome is right: the manager has gone with the bolt, or it remains and counts no
    // bolts.
    EXPECT_TRUE(!kept || kept->weaponCount == 0);
}

// --- the rain of arrows -------------------------------------------------------------------------

TEST_F(SkyAndStickingTest, ARainVolleyIsATenthOfTheCountOrTheWholeCountSpreadNearAKnockOut) {
    mainCamera_->transform().SetPosition({6, 0, -10});  // the arrows fall far from the boss
    struct Case {
        float hp;
        int volley;
        bool spread;
    };
    // A tenth of 50 gives a volley of 5. At 30 health that still holds, while at 29 the full 50 is
    // used, so the limit is strictly below 30.
    for (const Case c : {Case{200, 5, false}, Case{30, 5, false}, Case{29, 50, true}}) {
        SCOPED_TRACE(c.hp);
        BossScript& boss = StillBoss(c.hp);
        GameObject& arrow = BulletPrefab<RainArrowsWeaponScript>(WeaponID::RainOfArrows);
        GameObject& go = scene_->CreateGameObject("Rain");
        auto* rain = go.AddComponent<RainArrowsWeaponManager>();
        rain->weaponPrefab = &arrow;
        rain->maxWeaponCount = {50, 50};
        rain->InitWeaponManager(WeaponID::RainOfArrows);
        // Boss and manager might be destroyed while the six seconds run, so they are kept as
        // handles and asked before they are cleaned up.
        engine::Ref<RainArrowsWeaponManager> rainRef = rain;
        engine::Ref<BossScript> bossRef = &boss;
        Step();
        rain->WeaponManagerAction(nullptr, {6, 0, 0}, {6, 0, 0}, TouchType::Began);
        EXPECT_EQ(rain->volleySize, c.volley);
        StepSeconds(6.0f);
        const int live = static_cast<int>(Flying<RainArrowsWeaponScript>().size());
        // One arrow more than the volley falls: 5 gives 6, while 50 would give 51 and is held at
        // the cap of 50.
        EXPECT_EQ(live, std::min(c.volley + 1, 50)) << "volley + 1 arrows, within the live cap";
        for (RainArrowsWeaponScript* a : Flying<RainArrowsWeaponScript>()) engine::Object::Destroy(&a->gameObject());
        EXPECT_TRUE(rainRef) << "the manager outlives its arrows";
        EXPECT_TRUE(bossRef);
        if (rainRef) engine::Object::Destroy(&go);
        if (bossRef) engine::Object::Destroy(&boss.gameObject());
        Step();
    }
    // The offset grows by one unit per arrow and changes sides: 0, then 0.03, -0.06 and 0.09, so
    // the arrows spread outward around the middle.
    EXPECT_FLOAT_EQ(RainArrowsWeaponManager::SpreadOffset(0, 0.03f), 0.0f);
    EXPECT_FLOAT_EQ(RainArrowsWeaponManager::SpreadOffset(1, 0.03f), 0.03f);
    EXPECT_FLOAT_EQ(RainArrowsWeaponManager::SpreadOffset(2, 0.03f), -0.06f);
    EXPECT_FLOAT_EQ(RainArrowsWeaponManager::SpreadOffset(3, 0.03f), 0.09f);
}

TEST_F(SkyAndStickingTest, ARainArrowFallsFromTheRoofAndSticksAboveAWallContactWithItsStuckPicture) {
    auto& arrow = Shot<RainArrowsWeaponScript>(WeaponID::RainOfArrows, {1, -0.3f, -0.54f});
    // The height given to Shot is replaced at the start: from 0, one step of 0.02 s at speed 5
    // gives -0.1.
    EXPECT_NEAR(arrow.transform().position().y, -0.1f, 1e-3f) << "from the roof (0 without a stage), one step down";
    EXPECT_NEAR(arrow.GetComponent<engine::Rigidbody>()->velocity().y, -5.0f, 0.01f);
    arrow.destroyAfterHit = false;
    StepSeconds(0.04f);
    GameObject& wall = Wall(1, -0.5f);
    const int stuck = LauncherRunStats::arrowsStuck;
    arrow.OnCollisionEnter(Contact(wall, {1, -0.5f, -0.5f}));
    EXPECT_TRUE(arrow.isStuck);
    EXPECT_EQ(LauncherRunStats::arrowsStuck, stuck + 1);
    const Vector3 at = arrow.transform().position();
    // The height is only known as a range, 0.05 to 0.14 above the contact at -0.5, with a little
    // room for rounding.
    EXPECT_GE(at.y, -0.5f + 0.05f - 1e-4f);
    EXPECT_LE(at.y, -0.5f + 0.14f + 1e-4f);
    EXPECT_NEAR(at.z, -0.47f, 1e-4f);
    EXPECT_EQ(arrow.transform().parent(), &wall.transform());
}

// --- paintballs and the first-person flight -------------------------------------------------

TEST_F(SkyAndStickingTest, APaintballLeavesASplatOfItsColourOnWhatItHit) {
    BossScript& boss = StillBoss();
    // The gun comes from the game's prefab, so its real palette, splat pictures and links are what
    // is tested.
    GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/PaintballGunManager");
    ASSERT_NE(prefab, nullptr);
    auto* gun = engine::Object::Instantiate(prefab)->GetComponent<FPSWeaponManager>();
    ASSERT_NE(gun, nullptr);
    gun->InitWeaponManager(WeaponID::PaintballGun);
    Step();
    const Vector3 body = boss.body->transform().position();
    gun->WeaponManagerAction(nullptr, body, body, TouchType::Began);
    gun->WeaponManagerAction(nullptr, body, body, TouchType::Ended);
    Step();
    auto balls = Flying<PaintballGunWeaponScript>();
    ASSERT_EQ(balls.size(), 1u);
    // The colour is copied while the ball exists, because the ball may be gone by the time the
    // splat is checked.
    const engine::Color colour = balls[0]->paintColour;
    const auto& palette = balls[0]->paintColours;
    EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end());
    StepSeconds(0.3f);
    auto splats = scene_->FindObjectsOfType<PaintballSplatScript>();
    ASSERT_EQ(splats.size(), 1u);
    auto* sprite = splats[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color, colour);
    const float s = splats[0]->transform().localScale().x;
    EXPECT_GE(s, 0.2f);
    EXPECT_LE(s, 0.8f);
    const std::string name = sprite->spriteName();
    EXPECT_TRUE(name == "PaintSplat0" || name == "PaintSplat1" || name == "PaintSplat2" || name == "PaintSplat3") << name;
    EXPECT_EQ(splats[0]->transform().parent(), &boss.body->transform());
}

class ThrowerTest : public SkyAndStickingTest {
protected:
    // The 4:3 rest position equals the normal one, so the test does not depend on the screen
    // shape. The x lets a test put the launcher away from the camera's middle.
    FPSWeaponManager& Launcher(GameObject& prefab, float x = 0.0f) {
        GameObject& go = scene_->CreateGameObject("Launcher");
        auto* launcher = go.AddComponent<FPSWeaponManager>();
        launcher->weaponPrefab = &prefab;
        launcher->maxWeaponCount = {4, 4};
        launcher->restPosition = {x, -0.8f, -0.6f};
        launcher->restPosition4by3 = launcher->restPosition;
        launcher->InitWeaponManager(WeaponID::PaintballGun);
        Step();
        return *launcher;
    }
    GameObject& FlyingPrefab(bool mirror) {
        GameObject& prefab = scene_->CreatePrefab("Shot");
        auto* shot = prefab.AddComponent<FPSWeaponScript>();
        shot->weaponID = WeaponID::PaintballGun;
        shot->mirrorTowardsTarget = mirror;
        // The shot stays after landing, so its scale and place can be read, and the looping tests
        // have to destroy it themselves.
        shot->destroyAfterAttack = false;
        return prefab;
    }
};

TEST_F(ThrowerTest, AShotIsMirroredWhenItsTargetLiesAtOrRightOfTheCamera) {
    struct Case {
        bool mirror;
        float target;
        bool mirrored;
    };
    // The launcher sits right of the camera, so the side is the camera's, not the shot's.
    for (const Case c : {Case{true, 0.0f, true}, Case{true, 0.2f, true}, Case{true, -0.1f, false},
                         Case{false, 0.5f, false}}) {
        SCOPED_TRACE(c.target);
        auto& launcher = Launcher(FlyingPrefab(c.mirror), 0.5f);
        const Vector3 finger{c.target, 0.3f, 0};
        launcher.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
        launcher.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
        auto shots = Flying<FPSWeaponScript>();
        ASSERT_EQ(shots.size(), 1u);
        Step(3);
        // A negative x scale is a mirrored picture. With the launcher at 0.5, a target at 0.2 lies
        // left of it but right of the camera and is still mirrored, so the camera's side decides.
        EXPECT_EQ(shots[0]->transform().localScale().x < 0.0f, c.mirrored);
        engine::Object::Destroy(&shots[0]->gameObject());
        engine::Object::Destroy(&launcher.gameObject());
        Step();
    }
}

TEST_F(ThrowerTest, TheShrinkTakesTheFlightLessOneFrameAndEndsWithTheMove) {
    auto& launcher = Launcher(FlyingPrefab(false));
    launcher.WeaponManagerAction(nullptr, {0.4f, 0.3f, 0}, {0.4f, 0.3f, 0}, TouchType::Began);
    launcher.WeaponManagerAction(nullptr, {0.4f, 0.3f, 0}, {0.4f, 0.3f, 0}, TouchType::Ended);
    FPSWeaponScript* shot = Flying<FPSWeaponScript>()[0];
    Step();  // the start: full size at once
    EXPECT_FLOAT_EQ(shot->transform().localScale().y, 1.0f);
    // At 0.1 s the shrink is under way, so the size lies between the full 1.0 and the final 0.2.
    // The following 0.2 s carry it to the end, where the shot has also reached the finger's x.
    StepSeconds(0.1f);
    const float mid = shot->transform().localScale().y;
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 1.0f);
    StepSeconds(0.2f);
    EXPECT_NEAR(shot->transform().localScale().y, 0.2f, 1e-3f);
    EXPECT_NEAR(shot->transform().position().x, 0.4f, 1e-3f);
}

TEST_F(ThrowerTest, ALauncherSelectedAgainWithinTheLingerIsNotParked) {
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again);
        auto& launcher = Launcher(FlyingPrefab(false));
        launcher.WeaponManagerAction(nullptr, {0.4f, 0.3f, 0}, {0.4f, 0.3f, 0}, TouchType::Began);
        launcher.WeaponManagerAction(nullptr, {0.4f, 0.3f, 0}, {0.4f, 0.3f, 0}, TouchType::Ended);
        StepSeconds(0.3f);  // the shot stays where it landed: the manager outlives the deselection
        // The handler is switched to another weapon before the deselection, since its
        // currentWeaponID decides whether the launcher is parked once the linger ends.
        handler_->currentWeaponID = WeaponID::Machete;
        launcher.DeselectWeaponManager();
        StepSeconds(0.5f);
        // Half a second after the deselection the linger is still running. Putting the id back now
        // is enough to keep the launcher at its rest height. Otherwise it stands at the off-screen
        // position by 1.2 s.
        if (again) handler_->currentWeaponID = WeaponID::PaintballGun;
        StepSeconds(0.7f);
        const Vector3 at = launcher.transform().position();
        if (again) {
            EXPECT_NEAR(at.y, -0.8f, 1e-3f);
        } else {
            EXPECT_EQ(at, OrloConst::offScreenPosition);
        }
        for (FPSWeaponScript* s : Flying<FPSWeaponScript>()) engine::Object::Destroy(&s->gameObject());
        engine::Object::Destroy(&launcher.gameObject());
        Step();
    }
}

// --- the tank -----------------------------------------------------------------------------------

class TankTest : public SkyAndStickingTest {
protected:
    // Builds a tank prefab with turret, barrel and muzzle nested in that order, then lets the
    // manager create the tank from it. The live tank is returned, not the prefab, and the manager
    // comes back through the reference. The ball may be null.
    CannonWeaponScript& Tank(CannonWeaponManager*& manager, GameObject* ball, int ammo) {
        GameObject& tankPrefab = scene_->CreatePrefab("Tank");
        auto* cannon = tankPrefab.AddComponent<CannonWeaponScript>();
        cannon->weaponID = WeaponID::TankCannon;
        cannon->lifetime = 0.0f;
        cannon->cannonballPrefab = ball;
        cannon->ammoPerLoad = {ammo, ammo};
        cannon->shotIntervals = {0.4f, 0.4f};
        cannon->reloadTimes = {0.5f, 0.5f};
        cannon->driveTime = 0.3f;
        cannon->driveDirection = {-2.0f, -0.6f, 0};
        // All four offsets agree, so the tank's place does not depend on the screen shape.
        cannon->offsetNormal = cannon->offsetWide = cannon->offsetOther = cannon->offset4by3 = {-1.0f, -0.6f, 0};
        GameObject& turret = scene_->CreatePrefab("Turret");
        turret.transform().SetParent(&tankPrefab.transform(), false);
        GameObject& barrel = scene_->CreatePrefab("Barrel");
        barrel.transform().SetParent(&turret.transform(), false);
        GameObject& muzzle = scene_->CreatePrefab("Muzzle");
        muzzle.transform().SetParent(&barrel.transform(), false);
        GameObject& go = scene_->CreateGameObject("TankManager");
        manager = go.AddComponent<CannonWeaponManager>();
        manager->weaponPrefab = &tankPrefab;
        manager->InitWeaponManager(WeaponID::TankCannon);
        return *manager->tank->GetComponent<CannonWeaponScript>();
    }
};

TEST_F(TankTest, ATankWithNoCannonballStillLeavesWhenItsLoadIsSpent) {
    CannonWeaponManager* manager = nullptr;
    CannonWeaponScript& tank = Tank(manager, nullptr, 1);
    // The parked x is kept, since leaving by the other side shows as the same distance with the
    // opposite sign.
    const float side = tank.transform().position().x;
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Began);
    // The drive in takes 0.3 s, so half a second is enough for the tank to arrive before the event
    // that is meant to fire.
    StepSeconds(0.5f);
    ASSERT_TRUE(tank.isInPosition);
    // The single round of the load is spent although there is no ball to fire, and isFiring must
    // not stay set because of it.
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Moved);
    EXPECT_EQ(tank.ammo, 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(tank.isFiring) << "no shot, so nothing keeps the shot under way";
    // With the load at 0 this event sends the tank off, and 0.6 s cover the 0.3 s drive out.
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Moved);
    StepSeconds(0.6f);
    EXPECT_FALSE(tank.isInPosition);
    EXPECT_NEAR(tank.transform().position().x, -side, 0.05f) << "gone, turned about";
}

TEST_F(TankTest, DeselectingWhileTheTankDrivesInDrivesItOutAndNothingElse) {
    GameObject& ball = BulletPrefab(WeaponID::TankCannon);
    CannonWeaponManager* manager = nullptr;
    CannonWeaponScript& tank = Tank(manager, &ball, 5);
    const float side = tank.transform().position().x;
    manager->WeaponManagerAction(nullptr, {}, {}, TouchType::Began);
    // At 0.1 s into a 0.3 s drive the tank is still coming in when it is deselected.
    StepSeconds(0.1f);
    ASSERT_TRUE(tank.isDriving);
    manager->DeselectWeaponManager();
    // Two seconds are far more than a drive in and a drive out take together, which leaves time
    // for a stray further drive to show.
    StepSeconds(2.0f);
    EXPECT_FALSE(tank.isDriving) << "one drive, ended";
    EXPECT_FALSE(tank.isInPosition);
    EXPECT_NEAR(tank.transform().position().x, -side, 0.05f) << "parked off screen on the other side";
}

}  // namespace
}  // namespace game::testing
