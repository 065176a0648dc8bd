// The grenade-launching and the grapple chainsaws: a re-grab during the run-on never leaves them
// unable to hurt, the launcher's range and reload, the grapple saw's cutting and the hook's shot,
// catch and release.
#include "engine/physics/FixedJoint.h"
#include "game/weapons/handheld/ChainsawGrenadeLauncherWeaponScript.h"
#include "game/weapons/handheld/GrappleChainsawHookScript.h"
#include "game/weapons/handheld/GrappleChainsawSawScript.h"
#include "game/weapons/handheld/GrappleChainsawWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Builds each saw as a small tree of objects and plays it by calling its drag, collision and
// trigger handlers directly, with stepped time in between for revving, cool-downs, reloads and the
// hook's flight. Launcher() adds a grenade prefab and a muzzle; Grapple() adds a cutting blade, a
// hook and the point the hook returns to. The tests step once after building, before the first
// grab. Results are read from the boss's health, the grenades in the scene and the saw's own
// state, so the waits between calls matter as much as the calls.
class ChainsawVariantsTest : public HandheldFixture {
protected:
    ChainsawGrenadeLauncherWeaponScript& Launcher(float x, float y) {
        auto& saw = Tool<ChainsawGrenadeLauncherWeaponScript>("Launcher", x, y);
        saw.grenadePrefab = &MakeWeaponPrefab("Grenade", WeaponID::ChainsawLauncher);
        saw.muzzle = &Child(saw.gameObject(), "Muzzle", {0.0f, 0.3f, 0.0f}).transform();
        return saw;
    }
    GrappleChainsawWeaponScript& Grapple(float x, float y) {
        auto& saw = Tool<GrappleChainsawWeaponScript>("Grapple", x, y);
        engine::GameObject& blade = Child(saw.gameObject(), "Saw", {0.0f, 0.3f, 0.0f});
        blade.AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* cutter = blade.AddComponent<GrappleChainsawSawScript>();
        cutter->damage = {10.0f, 10.0f};
        cutter->lifetime = 0.0f;
        // The cutter is a separate object with its own trigger; this link leads it back to the saw
        // it belongs to, whose running blades, hit count and blood the tests check after a cut.
        cutter->chainsawObject = &saw.gameObject();
        saw.saw = &blade;
        saw.hookHome = &Child(saw.gameObject(), "HookHome", {0.0f, 0.2f, 0.0f});
        // The hook starts at the same local point as hookHome, so it counts as at home until it is
        // shot. Its body is kinematic, so physics forces do not move it.
        engine::GameObject& hook = Child(saw.gameObject(), "Hook", {0.0f, 0.2f, 0.0f});
        auto* hookBody = hook.AddComponent<engine::Rigidbody>();
        hookBody->isKinematic = true;
        hook.AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* grab = hook.AddComponent<GrappleChainsawHookScript>();
        grab->damage = {4.0f, 4.0f};
        grab->lifetime = 0.0f;
        saw.hook = &hook;
        return saw;
    }
    int Grenades() const {
        int count = 0;
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) {
            // The name picks out launched copies; the prefab is plain "Grenade" and the saw is a
            // weapon too. Only grenades present at this moment are counted, so callers compare two
            // readings.
            count += weapon->gameObject().name() == "Grenade(Clone)" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ChainsawVariantsTest, BothStillHurtAfterTenRegrabsDuringTheRunOn) {
    BossScript& boss = StillBoss();
    // The launcher cuts with its own contacts; the grapple's body hits like any held weapon.
    auto& launcher = Launcher(1.0f, -1.5f);
    auto& grapple = Grapple(-1.0f, -1.5f);
    Step();
    const auto hurts = [&](ChainsawWeaponScript& saw) {
        // Health is put back before each hit, so the earlier hits of both saws cannot add up to a
        // knock-out, which would end the test early.
        boss.currentHP = 150.0f;  // twenty hits would knock the boss out
        const float before = boss.currentHP;
        SetSpeed(saw, 6.0f);
        saw.OnCollisionEnter(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        return boss.currentHP < before;
    };
    // Both pointers are cast to the shared base because a braced list needs one element type.
    for (ChainsawWeaponScript* saw : {static_cast<ChainsawWeaponScript*>(&launcher), static_cast<ChainsawWeaponScript*>(&grapple)}) {
        saw->OnDragBegin();
        StepSeconds(0.6f);
        for (int grab = 0; grab < 10; ++grab) {
            // From the second pass on, this hit comes straight after a re-grab and only 0.1
            // seconds after the last one. If cancelling the run-on also left the cool-down set for
            // good, the saw would stop hurting here.
            ASSERT_TRUE(hurts(*saw)) << saw->gameObject().name() << " grab " << grab;
            saw->OnDragEnd();
            StepSeconds(0.1f);  // the hit cool-down is still running
            saw->OnDragBegin();
            EXPECT_TRUE(saw->isRevved) << "the run-on was cancelled, the blades keep going";
        }
        // The loop ends with a re-grab, so this eleventh hit is what tests the tenth one.
        EXPECT_TRUE(hurts(*saw)) << saw->gameObject().name();
        saw->OnDragEnd();
    }
}

TEST_F(ChainsawVariantsTest, TheLauncherFiresOnlyFarFromTheHeadAndOncePerReload) {
    StillBoss();  // head at (0, 0.35)
    struct Case {
        int level;
        float y;  // the launcher held at (0.5, y)
        int shots;  // in 1.9 s
    };
    // At (0.5, 0.35) the launcher is 0.5 from the head and must hold its fire. At (0.5, -1.0) the
    // distance is the root of 0.25 + 1.8225, about 1.44, which is far enough; level 1 then fits
    // one more shot into the same time than level 0.
    for (const Case c : {Case{0, 0.35f, 0}, Case{0, -1.0f, 4}, Case{1, -1.0f, 5}}) {
        auto& saw = Launcher(0.5f, c.y);
        saw.SetWeaponLevelInInt(c.level);
        Step();
        saw.OnDragBegin();
        const int before = Grenades();
        for (float t = 0.0f; t < 1.9f; t += kStep) {
            // The drag is reported on each frame, as it would be for a finger holding the saw, and
            // time moves on by one step after it.
            saw.OnDragMoved();
            Step();
        }
        EXPECT_EQ(Grenades() - before, c.shots) << c.level << " at " << c.y;
        // The old launcher goes before the next one is built; the step lets the removal finish, so
        // two launchers never fire in the same case.
        engine::Object::Destroy(&saw.gameObject());
        Step();
    }
}

TEST_F(ChainsawVariantsTest, TheGrappleSawCutsWhileTheBladesRunAndBloodiesTheBlade) {
    BossScript& boss = StillBoss(100000.0f);
    auto& saw = Grapple(-1.0f, -1.5f);
    Step();
    auto* cutter = saw.saw->GetComponent<GrappleChainsawSawScript>();
    auto& part = *boss.body->GetComponent<engine::Collider>();
    // Entering cuts count toward the blood; staying ones only hurt.
    const auto cuts = [&] {
        const float before = boss.currentHP;
        cutter->OnTriggerEnter(part);
        return boss.currentHP < before;
    };
    EXPECT_FALSE(cuts()) << "blades off";
    saw.OnDragBegin();
    EXPECT_TRUE(cuts()) << "the saw runs from the grab on";
    EXPECT_FALSE(cuts()) << "within its cool-down";
    // The wait is just longer than the saw's cool-down, so the next contact can cut again.
    StepSeconds(0.52f);
    const float before = boss.currentHP;
    cutter->OnTriggerStay(part);
    EXPECT_LT(boss.currentHP, before) << "a part staying on the saw is cut again after the cool-down";
    // Two cuts have hurt the boss by now, but only the entering one was counted; the staying one
    // leaves hitCount at 1.
    EXPECT_EQ(saw.hitCount, 1);
    // Starts at 1 for the entering cut made above, so that the limit of nine covers all counted
    // cuts. The cap of 20 ends the loop if blood never shows.
    int hits = 1;
    while (saw.bloodStage == 0 && hits < 20) {
        StepSeconds(0.52f);
        if (cuts()) ++hits;
    }
    EXPECT_LE(hits, 9);
    EXPECT_EQ(saw.bloodClearCount, GrappleChainsawWeaponScript::kBloodClearTime);
    saw.OnDragEnd();
    StepSeconds(2.1f);
    EXPECT_FALSE(cuts()) << "stopped after the run-on";
    StepSeconds(15.0f);
    EXPECT_EQ(saw.bloodStage, 0) << "clean again 15 s after the last blood, though the release cut the wait";
}

TEST_F(ChainsawVariantsTest, TheHookFliesOnlyAfterASecondAndOnlyAtAMiddleDistance) {
    BossScript& boss = StillBoss();
    struct Case {
        float y;      // the saw held at (0, y); the head is at (0, 0.35)
        bool shoots;
    };
    // The head is at height 0.35, so the distances are 0.35, 1.0 and 3.35. With limits of 0.7 and
    // 2.5 only the middle one lies in range.
    for (const Case c : {Case{0.0f, false}, Case{-0.65f, true}, Case{-3.0f, false}}) {
        auto& saw = Grapple(0.0f, c.y);
        saw.minGrappleDistance = 0.7f;
        saw.maxGrappleDistance = 2.5f;
        Step();
        saw.OnDragBegin();
        StepSeconds(0.9f);
        EXPECT_FALSE(saw.isGrappling) << "not armed yet";
        // This brings the hold to 1.3 seconds, past the first second in which even a saw in range
        // must not shoot, and early enough to find the hook still out.
        StepSeconds(0.4f);
        EXPECT_EQ(saw.isGrappling, c.shoots) << c.y;
        if (c.shoots) {
            EXPECT_NEAR(saw.hook->transform().position().y, 0.35f, 1e-3f) << "the hook is at the head";
            EXPECT_TRUE(saw.hook->GetComponent<GrappleChainsawHookScript>()->isArmed);
            // Out for a second, then home; still in range, it flies again at a later check.
            int frames = 0;
            // The count starts at the check above, when the hook is already out, so the rest of
            // its flight may not exceed a second plus one step. The cap of 100 stops the loop if
            // the hook stays out.
            for (; saw.isGrappling && frames < 100; ++frames) Step();
            EXPECT_LE(frames * kStep, 1.0f + kStep);
            EXPECT_NEAR(saw.hook->transform().position().y, saw.hookHome->transform().position().y, 1e-3f);
            EXPECT_FALSE(saw.hook->GetComponent<GrappleChainsawHookScript>()->isArmed);
        }
        engine::Object::Destroy(&saw.gameObject());
        Step();
    }
    (void)boss;
}

TEST_F(ChainsawVariantsTest, TheHookHoldsTheFirstPartItHurtsForTwoSeconds) {
    BossScript& boss = StillBoss(100000.0f);
    auto& saw = Grapple(-1.0f, -1.5f);
    Step();
    auto* hook = saw.hook->GetComponent<GrappleChainsawHookScript>();
    const float before = boss.currentHP;
    hook->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(boss.currentHP, before) << "a hook at home is not armed";
    // Arming by hand skips the flight, so the catch is tested apart from the timing and range of a
    // shot.
    hook->isArmed = true;
    hook->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    // The second contact comes while the head is already held. It must neither move the joint to
    // the body nor add another, hence the check for exactly one FixedJoint.
    hook->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_LT(boss.currentHP, before);
    ASSERT_TRUE(hook->joint);
    EXPECT_EQ(hook->joint->connectedBody.Get(), boss.head->GetComponent<engine::Rigidbody>()) << "the first part";
    EXPECT_EQ(saw.hook->GetComponents<engine::FixedJoint>().size(), 1u);
    StepSeconds(2.05f);
    EXPECT_FALSE(hook->joint);
}

}  // namespace
}  // namespace game::testing
