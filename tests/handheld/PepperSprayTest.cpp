// The pepper spray: its burst rhythm (first burst on the first held frame), the red tint of its
// hits while spraying, nothing between bursts, and one mirroring per cool-down at the head.
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/handheld/PepperSprayWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// A spray built in code and a boss with pinned parts are driven by stepping scene time or by
// calling the trigger handler directly. Spray() lets one frame run before it returns; the rhythm
// test then starts a press with DoSlash, while the tint test calls Ready and sends contacts
// itself. The isSpraying flag links them: one test reads it over time, the other sets it by hand.
class PepperSprayTest : public ThrownHandheldFixture {
protected:
    PepperSprayWeaponScript& Spray(float x = 1.0f) {
        engine::GameObject& go = MakeBox("Spray", x, 0.2f);
        auto* spray = go.AddComponent<PepperSprayWeaponScript>();
        spray->damage = {3.0f, 3.0f};
        spray->lifetime = 0.0f;
        Step();
        return *spray;
    }
    /// A slash fast enough to hit, cooled down.
    static void Ready(PepperSprayWeaponScript& spray) {
        // With both fields set, isSpraying is the only thing that differs between the tint test's
        // two contacts.
        spray.isSlashing = true;
        spray.hitCooldownTimer = 0.0f;
    }
};

TEST_F(PepperSprayTest, BurstsStartOnTheFirstHeldFrameAndKeepTheirRhythm) {
    StillBoss();
    auto& spray = Spray();
    StepSeconds(1.0f);
    EXPECT_FALSE(spray.isSpraying) << "nothing before the first held frame";
    spray.DoSlash(nullptr, {}, {1.0f, 0.2f, 0.0f});
    // Counted from DoSlash, the burst runs from 0.2 s to 2.2 s and the next starts at 3.0 s. The
    // checks fall at 0.25, 2.3, 2.75 and 3.15 s.
    StepSeconds(0.25f);
    EXPECT_TRUE(spray.isSpraying) << "after the 0.2 s press";
    StepSeconds(2.05f);
    EXPECT_FALSE(spray.isSpraying) << "a normal burst lasts 2 s";
    StepSeconds(0.45f);
    EXPECT_FALSE(spray.isSpraying) << "then it pauses 0.8 s";
    StepSeconds(0.4f);
    EXPECT_TRUE(spray.isSpraying) << "even parked or held still";
}

TEST_F(PepperSprayTest, OnlyASprayingHitTintsTheBossRed) {
    BossScript& boss = StillBoss(100000.0f);
    auto* face = boss.head->gameObject().AddComponent<engine::SpriteRenderer>();
    auto& spray = Spray();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    Ready(spray);
    const float before = boss.currentHP;
    spray.OnTriggerEnter(head);
    EXPECT_FLOAT_EQ(boss.currentHP, before) << "between bursts: no hit";
    EXPECT_FLOAT_EQ(spray.hitCooldownTimer, 0.0f) << "and no cool-down";
    EXPECT_FLOAT_EQ(face->color.g, 1.0f);
    // Ready is not called again: the refused contact left the cool-down at 0, so this one can
    // land.
    spray.isSpraying = true;
    spray.OnTriggerEnter(head);
    EXPECT_LT(boss.currentHP, before);
    EXPECT_LT(face->color.g, 1.0f) << "toward red";
    EXPECT_FLOAT_EQ(face->color.r, 1.0f);
}

TEST_F(PepperSprayTest, CrossingTheHeadTwiceWithinTheCooldownMirrorsOnce) {
    StillBoss();  // head at (0, 0.35)
    auto& spray = Spray(-1.0f);
    Step();
    EXPECT_TRUE(spray.isLeftOfHead);
    EXPECT_LT(spray.transform().localScale().x, 0.0f);
    spray.transform().SetPosition({1.0f, 0.2f, -0.54f});
    Step();
    EXPECT_TRUE(spray.isLeftOfHead) << "within 0.3 s of the last mirroring";
    // The spray stays at x = 1, so the postponed crossing is picked up without another move.
    StepSeconds(0.3f);
    EXPECT_FALSE(spray.isLeftOfHead);
    EXPECT_GT(spray.transform().localScale().x, 0.0f);
}

}  // namespace
}  // namespace game::testing
