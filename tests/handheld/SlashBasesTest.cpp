// Slash weapons: the manager's one object (made parked, brought in, parked again), the glide, the
// speed check, the hit rules (cool-down, throw, torso, non-boss bodies) and the claw's loop sound.
#include "engine/physics/SphereCollider.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/ClawWeaponManager.h"
#include "game/weapons/handheld/SlashWeaponManager.h"
#include "game/weapons/handheld/SlashWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Drives slash weapons through their manager with touch events and hands contacts directly to the
// slash object, so that timing, speed and hit effects can be checked apart. The first began
// creates the object far off the screen, held frames bring it nearer, and a later began puts it at
// the finger. A contact counts only while the object is marked as slashing and its cool-down has
// run out. The speed check rewrites that mark as the scene steps, so tests set it again after
// stepping and just before a contact.
class SlashBasesTest : public HandheldFixture {
protected:
    /// A dormant slash object: a kinematic body with a trigger sphere, lasting for good.
    engine::GameObject& SlashPrefab() {
        engine::GameObject& prefab = scene_->CreatePrefab("Slasher");
        prefab.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* sphere = prefab.AddComponent<engine::SphereCollider>();
        sphere->radius = 0.1f;
        sphere->isTrigger = true;
        auto* slash = prefab.AddComponent<SlashWeaponScript>();
        // Both ends of the damage pair are 7, which gives hits a known size that can be told apart
        // from the boss's healing.
        slash->lifetime = 0.0f;
        slash->damage = {7.0f, 7.0f};
        slash->explosionForce = 3.0f;
        return prefab;
    }
    template <typename M = SlashWeaponManager>
    M& Manager(engine::GameObject& prefab) {
        engine::GameObject& go = scene_->CreateGameObject("SlashManager");
        auto* manager = go.AddComponent<M>();
        manager->weaponPrefab = &prefab;
        return *manager;
    }
    /// A slash object made by its manager, brought to P and left there long enough to be still.
    SlashWeaponScript& SlashAt(SlashWeaponManager& manager, const Vector3& p) {
        // The first began only creates the object at its parking place; the second, one step
        // later, takes it to P. The wait of 0.2 s then spans several speed checks, because the
        // jump itself would otherwise count as a fast move.
        manager.WeaponManagerAction(nullptr, p, p, TouchType::Began);
        Step();
        manager.WeaponManagerAction(nullptr, p, p, TouchType::Began);
        StepSeconds(0.2f);
        return *manager.slashWeapon;
    }
    /// Marks the object as moving fast right now.
    static void Fast(SlashWeaponScript& slash) {
        // Both conditions of a hit are met by hand: the mark is set and the timer lies just below
        // zero, where it counts as run out. Call this right before the contact, since a step may
        // clear the mark.
        slash.isSlashing = true;
        slash.hitCooldownTimer = -0.01f;
    }
    static Vector3 Velocity(const BodyPart* part) { return part->GetComponent<engine::Rigidbody>()->velocity(); }
    // Parts of a still boss do not take on a throw until their bodies are made non-kinematic.
    static void Free(BodyPart* part) { part->GetComponent<engine::Rigidbody>()->isKinematic = false; }
};

TEST_F(SlashBasesTest, TheFirstTouchMakesTheObjectParkedAndHeldFramesGlideItIn) {
    auto& manager = Manager(SlashPrefab());
    const Vector3 finger{0.4f, 0.2f, 1.0f};
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    ASSERT_TRUE(manager.slashWeapon);
    SlashWeaponScript& slash = *manager.slashWeapon;
    EXPECT_EQ(slash.transform().position(), (Vector3{1000.0f, 1000.0f, WeaponScript::kFrontDepth}));
    Vector3 gap = slash.transform().position() - finger;
    for (int frame = 0; frame < 3; ++frame) {
        // No step runs between these calls, so the glide is the work of the manager's call itself
        // and not of the object's own update.
        manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
        const Vector3 now = slash.transform().position() - finger;
        // Each held call halves the remaining distance: in x it goes from 999.6 to 499.8, 249.9
        // and 124.95. The tolerance covers float rounding at positions near 1000.
        EXPECT_NEAR(now.x, gap.x / 2.0f, 1e-3f) << frame;
        EXPECT_NEAR(now.y, gap.y / 2.0f, 1e-3f) << frame;
        EXPECT_FLOAT_EQ(slash.transform().position().z, WeaponScript::kFrontDepth) << "the finger's depth is ignored";
        gap = now;
    }
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    EXPECT_EQ(slash.transform().position(), OrloConst::offScreenPosition);
    // Every later touch takes the same object straight to the finger.
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_EQ(manager.slashWeapon.Get(), &slash);
    // A began keeps the finger's own depth of 1, unlike the held frames above, which put the
    // object at the front depth.
    EXPECT_EQ(slash.transform().position(), finger);
    EXPECT_EQ(manager.GetWeaponCount(), 1);
}

TEST_F(SlashBasesTest, APrefabWithoutASlashObjectLeavesTheManagerEmpty) {
    engine::GameObject& plain = MakeWeaponPrefab("Plain", static_cast<WeaponID>(0), 0.0f);
    auto& manager = Manager(plain);
    const Vector3 finger{0.2f, 0.0f, 1.0f};
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_FALSE(manager.slashWeapon);
    // Held and ended touches have to cope with a manager that holds no object.
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    Step();
    // Fixed by the next began once the prefab is right.
    manager.weaponPrefab = &SlashPrefab();
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_TRUE(manager.slashWeapon);
}

TEST_F(SlashBasesTest, TheSpeedCheckComparesMovesPerIntervalWithTheThreshold) {
    auto& manager = Manager(SlashPrefab());
    // The object has to be at rest first, or its arrival would still be part of the first interval
    // measured.
    SlashWeaponScript& slash = SlashAt(manager, {0.5f, 0.0f, 1.0f});
    EXPECT_FALSE(slash.isSlashing) << "still for a while";
    struct Case {
        float stepPerFrame;  // the object moves this far along x every frame of 0.02 s
        bool slashing;
    };
    // 0.05 s holds two or three frames: 0.08 per frame is at most 0.24 (squared 0.058), 0.25 at least 0.5.
    for (const Case c : {Case{0.08f, false}, Case{0.25f, true}}) {
        bool seen = false;
        for (int frame = 0; frame < 10; ++frame) {
            slash.transform().SetPosition(slash.transform().position() + Vector3{c.stepPerFrame, 0.0f, 0.0f});
            Step();
            // The mark is renewed per interval and not per frame, so it is collected over ten
            // frames, or 0.2 s, which hold several checks.
            seen = seen || slash.isSlashing;
        }
        EXPECT_EQ(seen, c.slashing) << c.stepPerFrame;
        // The pause lets the mark fall back to false, so one case cannot leak into the next.
        StepSeconds(0.2f);
    }
    EXPECT_FALSE(slash.isSlashing);
}

TEST_F(SlashBasesTest, AFreshObjectAwayFromTheOriginCountsAsSlashingAtFirst) {
    auto& manager = Manager(SlashPrefab());
    const Vector3 finger{0.1f, 0.1f, 1.0f};
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    Step();
    // The object is still parked near (1000, 1000), so its first measured move is more than 1400
    // units long, far above the threshold.
    EXPECT_TRUE(manager.slashWeapon->isSlashing) << "the first check measures from (0, 0, 0)";
}

TEST_F(SlashBasesTest, OnlyAFastObjectHitsAndOnlyOnceWithinTheCoolDown) {
    BossScript& boss = StillBoss(1000.0f);
    auto& manager = Manager(SlashPrefab());
    SlashWeaponScript& slash = SlashAt(manager, {0.0f, 0.0f, 1.0f});
    auto& body = *boss.body->GetComponent<engine::Collider>();
    auto& head = *boss.head->GetComponent<engine::Collider>();

    // Healing runs between hits: a hit takes the weapon's 7 off, a miss nearly nothing.
    const auto hits = [&](engine::Collider& part) {
        const float before = boss.currentHP;
        slash.OnTriggerEnter(part);
        // The limit of 5 lies between the 7 a hit takes off and the little that healing puts back.
        return boss.currentHP < before - 5.0f;
    };
    EXPECT_FALSE(hits(body)) << "a slow object does not hit";
    EXPECT_LE(slash.hitCooldownTimer, 0.0f) << "and starts no cool-down";

    Fast(slash);
    EXPECT_TRUE(hits(body));
    // The object is still marked as slashing here, so it is the cool-down that turns the second
    // part away.
    EXPECT_FALSE(hits(head)) << "the second part within 0.3 s";
    StepSeconds(0.1f);
    // The object stood still while time passed, which clears the mark. Setting it again makes sure
    // that a refusal comes from the cool-down and not from a lack of speed.
    slash.isSlashing = true;
    EXPECT_FALSE(hits(head)) << "still cooling down after 0.1 s";
    // Together with the 0.1 s before, 0.34 s have passed, just beyond the cool-down of 0.3 s.
    StepSeconds(0.24f);
    slash.isSlashing = true;
    EXPECT_TRUE(hits(head));
}

TEST_F(SlashBasesTest, TheThrowLiftsThePartAndTheTorsoFliesTwiceAsFast) {
    BossScript& boss = StillBoss(1000.0f);
    BodyPart* arm = StillPart(boss, "LeftArm", BodyPartType::LeftHand, {0.3f, 0.1f, -0.5f});
    auto& manager = Manager(SlashPrefab());
    SlashWeaponScript& slash = SlashAt(manager, {0.0f, 0.0f, 1.0f});
    // All three parts are freed, because the torso takes on the thrown part's velocity even when
    // another part was hit.
    for (BodyPart* part : {boss.body.Get(), boss.head.Get(), arm}) Free(part);
    struct Case {
        BodyPart* part;
        Vector3 before;   // the part's velocity before the hit
        Vector3 thrown;   // the part's velocity after it
        Vector3 torso;    // the torso's velocity after it
    };
    // With a force of 3, rising speeds of -2 and 1 both become 3, while 5 grows to 8; the sideways
    // speed is kept. The torso then gets the same velocity. When it is itself the part hit, the
    // result is doubled: (1, -2) becomes (1, 3) and then (2, 6).
    const Case cases[] = {
        {boss.body.Get(), {1.0f, -2.0f, 0.0f}, {2.0f, 6.0f, 0.0f}, {2.0f, 6.0f, 0.0f}},
        {boss.head.Get(), {0.5f, 5.0f, 0.0f}, {0.5f, 8.0f, 0.0f}, {0.5f, 8.0f, 0.0f}},
        {arm, {0.0f, 1.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Clearing all three first keeps the torso from carrying its speed over from the case
        // before.
        for (BodyPart* part : {boss.body.Get(), boss.head.Get(), arm}) {
            part->GetComponent<engine::Rigidbody>()->SetVelocity({});
        }
        c.part->GetComponent<engine::Rigidbody>()->SetVelocity(c.before);
        Fast(slash);
        // The velocities are read without a step in between, so neither gravity nor joints have
        // altered them and exact comparison works.
        slash.OnTriggerEnter(*c.part->GetComponent<engine::Collider>());
        EXPECT_EQ(Velocity(c.part), c.thrown) << c.part->gameObject().name();
        EXPECT_EQ(Velocity(boss.body.Get()), c.torso) << c.part->gameObject().name();
    }
}

TEST_F(SlashBasesTest, ABodyThatIsNoBossPartIsThrownOnlyWhenAllowedAndNeverDamages) {
    BossScript& boss = StillBoss();
    const float hp = boss.currentHP;
    engine::GameObject& crate = MakeBox("Crate", 0.2f, 0.0f);
    auto* crateBody = crate.AddComponent<engine::Rigidbody>();
    // Without gravity the crate's vertical speed comes from the throw alone.
    crateBody->useGravity = false;
    auto& manager = Manager(SlashPrefab());
    SlashWeaponScript& slash = SlashAt(manager, {0.0f, 0.0f, 1.0f});
    engine::GameObject& effect = scene_->CreatePrefab("Spark");
    effect.SetTag("Spark");
    // Both entries are the same prefab, so whichever is picked, one more object with the tag
    // appears.
    slash.explosionPrefabsOnBoss = {&effect, &effect};
    for (const bool bossPartsOnly : {true, false}) {
        crateBody->SetVelocity({});
        slash.hitsBossPartsOnly = bossPartsOnly;
        // Counted anew for each case, so that sparks already in the scene do not enter the
        // difference.
        const int sparks = static_cast<int>(scene_->FindGameObjectsWithTag("Spark").size());
        Fast(slash);
        slash.OnTriggerEnter(*crate.GetComponent<engine::Collider>());
        EXPECT_FLOAT_EQ(crateBody->velocity().y, bossPartsOnly ? 0.0f : 3.0f) << bossPartsOnly;
        EXPECT_EQ(static_cast<int>(scene_->FindGameObjectsWithTag("Spark").size()) - sparks, bossPartsOnly ? 0 : 1);
        EXPECT_GT(slash.hitCooldownTimer, 0.0f) << "the cool-down starts either way";
    }
    // The boss may have healed in the meantime, so its health can be higher than before but not
    // lower.
    EXPECT_GE(boss.currentHP, hp);
}

TEST_F(SlashBasesTest, TheClawLoopRunsFromEveryBeganToEnded) {
    // The prefab has no slash object on purpose: the loop sound must follow the touches even when
    // the manager has nothing to move.
    auto& manager = Manager<ClawWeaponManager>(MakeWeaponPrefab("Plain", static_cast<WeaponID>(0), 0.0f));
    auto* loop = manager.gameObject().AddComponent<AudioRepeatScript>();
    manager.loopSoundIntervals = {0.3f, 0.15f};
    const Vector3 finger{0.2f, 0.0f, 1.0f};
    // An ended touch without a began before it must leave the sound off.
    manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    EXPECT_FALSE(loop->IsPlaying());
    for (const WeaponLevel level : {WeaponLevel::Owned, WeaponLevel::Upgraded}) {
        manager.weaponLevel = level;
        manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
        EXPECT_TRUE(loop->IsPlaying());
        // The first interval belongs to the owned level and the second to the upgraded one, whose
        // loop repeats twice as often.
        EXPECT_FLOAT_EQ(loop->repeatInterval, level == WeaponLevel::Upgraded ? 0.15f : 0.3f);
        manager.WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
        EXPECT_FALSE(loop->IsPlaying()) << "stops although no slash object exists";
    }
}

}  // namespace
}  // namespace game::testing
