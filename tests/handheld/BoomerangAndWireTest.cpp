// The boomerang's two passes through the head and its looks; the fibre wire's chain of posts,
// its cut and sever rule, and that a full ring keeps the live count true.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenPath.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/weapons/handheld/BoomerangWeaponManagerScript.h"
#include "game/weapons/handheld/BoomerangWeaponScript.h"
#include "game/weapons/handheld/FibreWireWeaponManagerPrefab.h"
#include "game/weapons/handheld/FibreWireWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// Launches boomerangs and fibre wire posts through their managers, as a finished touch would, and
// checks the flight, the looks, the wiring between posts and the cutting. Boomerangs() and Wires()
// each build a prefab and a manager by hand, and Launch() sends one weapon off at a point. The
// boomerang's path and the list of posts live outside the scene, so both are cleared after each
// test. The cutting test calls the trigger handlers itself and does not wait for physics contacts.
class BoomerangAndWireTest : public ThrownHandheldFixture {
protected:
    // Both the post list and the named path are shared by the whole process and would outlive the
    // scene. Left in place, old posts would be counted by the next test's checks on the size of
    // the list.
    void TearDown() override {
        FibreWireWeaponManagerPrefab::points.clear();
        engine::TweenPath::Remove("boomerang");
        ThrownHandheldFixture::TearDown();
    }
    BoomerangWeaponManagerScript& Boomerangs(WeaponLevel level = WeaponLevel::Owned, int markers = 6) {
        auto& prefab = TriggerPrefab<BoomerangWeaponScript>("Boomerang", WeaponID::Boomerang);
        prefab.gameObject().AddComponent<AutoRotateScript>()->isRotating = false;
        for (int i = 0; i < markers; ++i) {
            engine::GameObject& marker = scene_->CreatePrefab("Marker");
            marker.transform().SetParent(&prefab.transform(), false);
            // Lays the markers out in three columns, each one higher than the last: marker 4 sits
            // at x = 0.3 x 1 - 0.3 = 0 and y = 0.4 x 4 = 1.6.
            marker.transform().SetLocalPosition({0.3f * static_cast<float>(i % 3) - 0.3f, 0.4f * static_cast<float>(i), 0.0f});
            prefab.flightMarkers.push_back(&marker);
        }
        auto* manager = scene_->CreateGameObject("BoomerangManager").AddComponent<BoomerangWeaponManagerScript>();
        manager->weaponPrefab = &prefab.gameObject();
        manager->weaponID = WeaponID::Boomerang;
        manager->weaponLevel = level;
        manager->maxWeaponCount = {5, 5};
        handler_->currentWeaponID = WeaponID::Boomerang;
        engine::TweenPath::Set("boomerang", {{1.2f, 0.2f, -0.5f}, {0.7f, -0.2f, -0.5f}, {-0.3f, -0.3f, -0.5f},
                                             {-1.1f, 0.0f, -0.5f}, {-1.1f, 0.4f, -0.5f}, {-0.3f, 0.7f, -0.5f},
                                             {0.7f, 0.6f, -0.5f}, {1.6f, 0.2f, -0.5f}});
        Step();
        return *manager;
    }
    FibreWireWeaponManagerPrefab& Wires(int cap) {
        auto& prefab = TriggerPrefab<FibreWireWeaponScript>("Post", WeaponID::FibreWire);
        engine::GameObject& rope = scene_->CreatePrefab("Rope");
        rope.transform().SetParent(&prefab.transform(), false);
        auto* wire = rope.AddComponent<OrloScaledRopeScript>();
        // The rope starts at its own post and its end stays empty; the end is filled in when the
        // next post is launched.
        wire->ropeStart = &prefab.gameObject();
        prefab.rope = &rope;
        auto* manager = scene_->CreateGameObject("WireManager").AddComponent<FibreWireWeaponManagerPrefab>();
        manager->weaponPrefab = &prefab.gameObject();
        manager->weaponID = WeaponID::FibreWire;
        // The same cap for both levels, so the tests that use it do not depend on the weapon
        // level.
        manager->maxWeaponCount = {cap, cap};
        handler_->currentWeaponID = WeaponID::FibreWire;
        Step();
        return *manager;
    }
    static WeaponScript* Launch(WeaponManager& manager, float x, float y) {
        return manager.CreateWeapon(nullptr, {x, y, 0}, {x, y, 0}, 0.0f, TouchType::Ended);
    }
};

TEST_F(BoomerangAndWireTest, ABoomerangPassesThroughTheHeadTwiceWhereverTheHeadIs) {
    BossScript& boss = StillBoss();
    BoomerangWeaponManagerScript& manager = Boomerangs();
    // Two head positions show that the path is fitted to the head: a fixed flight that happened to
    // cross the first would miss the second, 0.4 to the left, by far more than the 0.03 allowed.
    for (const float headX : {0.0f, -0.4f}) {
        boss.head->transform().SetPosition({headX, 0.35f, -0.5f});
        WeaponScript* boomerang = Launch(manager, 1.0f, -0.6f);
        ASSERT_NE(boomerang, nullptr);
        EXPECT_TRUE(boomerang->GetComponent<AutoRotateScript>()->isRotating) << "it spins while it flies";
        // The closest approach to the head in each half of the flight.
        float nearest[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            const engine::Vector3 d = boomerang->transform().position() - boss.head->transform().position();
            // Frames 0 to 74 belong to the first pass and 75 to 149 to the second. Without the
            // split, one close pass would satisfy both checks.
            float& half = nearest[frame < 75 ? 0 : 1];
            // Depth is left out: a pass counts as through the head when it meets it in x and y.
            half = std::min(half, std::hypot(d.x, d.y));
        }
        EXPECT_LT(nearest[0], 0.03f) << headX;
        EXPECT_LT(nearest[1], 0.03f) << headX;
        engine::Object::Destroy(&boomerang->gameObject());
        Step();
    }
}

TEST_F(BoomerangAndWireTest, BoomerangLooksCycleByLevel) {
    StillBoss();
    struct Case {
        WeaponLevel level;
        const char* names[4];
    };
    // Four names are enough to show the wrap: two looks run 1, 2, 1, 2 and three run 1, 2, 3, 1.
    // Each case has a manager of its own, so the cycle starts from the first look again.
    for (const Case& c : {Case{WeaponLevel::Owned, {"Boomerang1", "Boomerang2", "Boomerang1", "Boomerang2"}},
                          Case{WeaponLevel::Upgraded, {"Boomerang1", "Boomerang2", "Boomerang3", "Boomerang1"}}}) {
        BoomerangWeaponManagerScript& manager = Boomerangs(c.level);
        for (const char* name : c.names) EXPECT_EQ(manager.NextSpriteName(), name);
    }
}

TEST_F(BoomerangAndWireTest, ALaunchWithoutBossOrWithATooShortPathMakesNothing) {
    BoomerangWeaponManagerScript& manager = Boomerangs();
    // Must come before StillBoss(), while the scene has no boss. The path is still the full one of
    // eight nodes here, so the missing boss is the sole reason for the refusal.
    EXPECT_EQ(Launch(manager, 1.0f, 0.0f), nullptr) << "no boss";
    StillBoss();
    engine::TweenPath::Set("boomerang", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}});
    EXPECT_EQ(Launch(manager, 1.0f, 0.0f), nullptr) << "six nodes";
    // Neither refused launch may leave its mark on the live count, or the ring would fill up with
    // weapons that do not exist.
    EXPECT_EQ(manager.weaponCount, 0);
}

TEST_F(BoomerangAndWireTest, EachPostStretchesTheWireOfThePreviousOneToItself) {
    FibreWireWeaponManagerPrefab& manager = Wires(5);
    WeaponScript* first = Launch(manager, -0.6f, 0.0f);
    auto* firstRope = first->GetComponent<FibreWireWeaponScript>()->rope->GetComponent<OrloScaledRopeScript>();
    // Longer than the 0.3 s after which a wire is stretched, so the empty end means that there is
    // no earlier post to join and not that the wire is still to come.
    StepSeconds(0.5f);
    EXPECT_FALSE(firstRope->ropeEnd) << "the first post stretches no wire";
    Launch(manager, 0.6f, 0.0f);
    // The two waits of 0.2 s lie on either side of the 0.3 s delay: at 0.2 s the end is still
    // empty, at 0.4 s it is set.
    StepSeconds(0.2f);
    EXPECT_FALSE(firstRope->ropeEnd) << "not before 0.3 s";
    StepSeconds(0.2f);
    ASSERT_TRUE(firstRope->ropeEnd);
    // A post's local up is the direction of its wire. Both posts stand at the same height, so
    // after the turn it must point along +x.
    const engine::Vector3 towards = first->transform().rotation() * engine::Vector3::up;
    EXPECT_NEAR(towards.x, 1.0f, 1e-3f) << "the older post turns to the new one";
    // The posts are 0.6 - (-0.6) = 1.2 apart. That distance times the rope's scale per unit, plus
    // its extra length, gives the expected stretch.
    EXPECT_NEAR(firstRope->transform().localScale().y, 1.2f * OrloScaledRopeScript::scalePerUnit + firstRope->extraLength, 0.5f);
    EXPECT_EQ(FibreWireWeaponManagerPrefab::points.size(), 2u);
}

TEST_F(BoomerangAndWireTest, AFullRingOfPostsKeepsItsCountAndItsList) {
    FibreWireWeaponManagerPrefab& manager = Wires(3);
    // Seven posts go into a ring of three, so the count runs 1, 2, 3, 3, 3, 3, 3: from the fourth
    // on, each new post pushes out an old one, and the count must go down for that one as it goes
    // up for the new.
    for (int i = 0; i < 7; ++i) {
        Launch(manager, -0.9f + 0.3f * static_cast<float>(i), -0.5f);
        Step();
        EXPECT_EQ(manager.weaponCount, std::min(i + 1, 3)) << "post " << i;
    }
    EXPECT_EQ(FibreWireWeaponManagerPrefab::points.size(), 3u);
    // The ID goes on counting launches and is not taken back when a post leaves the ring: seven
    // launches give 7 although three posts are left.
    EXPECT_EQ(manager.nextPostID, 7);
}

TEST_F(BoomerangAndWireTest, TheWireCutsEveryPartButSeversNoHeadAndStaysOffTheHead) {
    BossScript& boss = StillBoss(100000.0f);
    BodyPart* hand = OwnHand(boss);
    FibreWireWeaponManagerPrefab& manager = Wires(5);
    // The post stands well off to the side and the test passes it the colliders directly, so where
    // the parts are does not matter.
    auto* wire = Launch(manager, 2.0f, 0.0f)->GetComponent<FibreWireWeaponScript>();
    wire->hitCoolDown = 0.0f;
    wire->damageOnStay = true;
    struct Case {
        BodyPart* part;
        bool severs;
        bool stayHits;
    };
    // SeverAsked() looks at the whole boss and not at one part, so the head goes first, before the
    // hand's sever could be counted against it.
    for (const Case c : {Case{boss.head.Get(), false, false}, Case{hand, true, true}}) {
        auto& collider = *c.part->GetComponent<engine::Collider>();
        bool severed = false;
        // The head has to take all 200 cuts without a sever being asked for; the hand has to bring
        // one about within them, and its loop ends there.
        for (int i = 0; i < 200 && !severed; ++i) {
            // No step runs inside the loop, so the flag is cleared by hand before each contact;
            // otherwise the cool-down could hold back the cuts after the first.
            wire->isHitCoolingDown = false;
            const float before = boss.currentHP;
            wire->OnTriggerEnter(collider);
            EXPECT_LT(boss.currentHP, before) << "every cooled contact cuts";
            severed = SeverAsked(boss);
        }
        EXPECT_EQ(severed, c.severs) << c.part->name();
        wire->isHitCoolingDown = false;
        const float before = boss.currentHP;
        wire->OnTriggerStay(collider);
        EXPECT_EQ(boss.currentHP < before, c.stayHits) << c.part->name();
    }
}

}  // namespace
}  // namespace game::testing
