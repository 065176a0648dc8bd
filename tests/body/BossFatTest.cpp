// Fatness growing and draining with the rig's shape, the cap, overfeeding's puke and burst.

#include "tests/boss/BossFixture.h"

#include <set>

#include "game/boss/RigGapMeter.h"

namespace game::testing {
namespace {

class BossFat : public BossScene {
protected:
    // The swelling of the head is applied to its sprite's scale, not to its transform, so the head
    // needs a sprite renderer for the tests to read. The step at the end lets the boss and the
    // floor run one frame before a test feeds him.
    BossScript& MakeFeedableBoss() {
        BossScript& boss = MakeBoss();
        boss.head->gameObject().AddComponent<engine::SpriteRenderer>();
        AddFloor();
        Step();
        return boss;
    }
    static void ExpectScale(const engine::Vector3& got, const engine::Vector3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
    // Every anchor held to the body by exactly one live fixed joint.
    static void ExpectAnchorsHeld(const BossScript& boss) {
        // ASSERT_EQ returns from this helper alone, not from the calling test. It stands before
        // joints[0] so that an empty list is not indexed.
        for (const auto& anchor : boss.jointObjects) {
            const auto joints = anchor->GetComponents<engine::FixedJoint>();
            ASSERT_EQ(joints.size(), 1u) << anchor->name();
            EXPECT_EQ(joints[0]->connectedBody.Get(), boss.body->GetComponent<engine::Rigidbody>()) << anchor->name();
        }
    }
};

TEST_F(BossFat, HalfFatWidensTheBodyGrowsTheLimbsSwellsTheHeadAndMovesTheAnchorsOut) {
    BossScript& boss = MakeFeedableBoss();
    // Each anchor moves by its shift times the fatness: the left foot's by 0.02 * 0.5 = 0.01 to
    // the left, the right hand's by 0.04 * 0.5 = 0.02 to the right. Slot 3 is the left foot and
    // slot 2 the right hand.
    boss.fatJointShift1 = 0.02f;
    boss.fatJointShift2 = 0.04f;
    const engine::Vector3 leftFootAnchor = boss.jointLocalPositions[3], rightHandAnchor = boss.jointLocalPositions[2];
    boss.AdjustBossBodyFatness(0.5f);
    ExpectScale(boss.body->transform().localScale(), {1.5f, 1.35f, 1.0f});
    ExpectScale(boss.leftFoot->transform().localScale(), {1.25f, 1.0f, 1.0f});
    ExpectScale(boss.rightHand->transform().localScale(), {1.0f, 1.15f, 1.0f});
    ExpectScale(boss.head->GetBodyPartSprite()->scale, {1.1f, 1.05f, 1.0f});
    // The head's transform stays at 1 while its sprite grows, so whatever hangs on the head is not
    // stretched with it.
    ExpectScale(boss.head->transform().localScale(), engine::Vector3::one);
    EXPECT_NEAR(boss.jointObjects[3]->transform().localPosition().x, leftFootAnchor.x - 0.01f, 1e-5f);
    EXPECT_NEAR(boss.jointObjects[2]->transform().localPosition().x, rightHandAnchor.x + 0.02f, 1e-5f);
    Step();
    ExpectAnchorsHeld(boss);
    // A fatness outside 0 to 1 is ignored, not clamped: clamping would give the lean or the full
    // shape, but the half-fat one stays.
    for (const float outside : {-0.1f, 1.5f}) {
        boss.AdjustBossBodyFatness(outside);
        ExpectScale(boss.body->transform().localScale(), {1.5f, 1.35f, 1.0f});
    }
    boss.RevertBossBodySize();
    ExpectScale(boss.body->transform().localScale(), engine::Vector3::one);
    ExpectScale(boss.leftFoot->transform().localScale(), engine::Vector3::one);
    EXPECT_NEAR(boss.jointObjects[3]->transform().localPosition().x, leftFootAnchor.x, 1e-6f);
    Step();
    ExpectAnchorsHeld(boss);
}

TEST_F(BossFat, AFeedingFromLeanGrowsThenDrainsBackToTheNormalShape) {
    struct Case {
        int amount;
        int target;
    };
    // 200 is cut to the cap of 100; it must drain all the same.
    for (const Case c : {Case{10, 10}, Case{200, 100}}) {
        SCOPED_TRACE(c.amount);
        BossScript& boss = MakeFeedableBoss();
        boss.MakeBossFat(c.amount);
        EXPECT_EQ(boss.targetFat, c.target);
        EXPECT_TRUE(boss.isGrowingFat);
        // Growth shows about one level each 0.1 s, so at least 4 levels are up after 0.55 s.
        StepSeconds(0.55f);
        EXPECT_GE(boss.shownFat, 4);
        EXPECT_GT(boss.body->transform().localScale().x, 1.03f);
        // The target drains first, one level per 0.5 s: 5 s for a target of 10 and 50 s for 100,
        // with 2 s to spare. The shown shape then gets 0.1 s a level to follow it down.
        StepSeconds(0.5f * static_cast<float>(c.target) + 2.0f);
        EXPECT_EQ(boss.targetFat, 0);
        StepSeconds(0.1f * static_cast<float>(c.target) + 1.0f);
        EXPECT_LE(boss.shownFat, 0);
        EXPECT_FALSE(boss.isGrowingFat);
        ExpectScale(boss.body->transform().localScale(), engine::Vector3::one);
        ExpectScale(boss.head->GetBodyPartSprite()->scale, engine::Vector3::one);
        ExpectAnchorsHeld(boss);
        StepSeconds(1.0f);
        EXPECT_LT(RigGapMeter::WidestGap(boss), 0.01f);
        // Each case starts from a fresh boss, so the old one is destroyed and a frame run before
        // the next is made.
        engine::Object::Destroy(boss.gameObject());
        Step();
    }
}

TEST_F(BossFat, AtASteadyTargetTheShapeStepsBetweenTheLastTwoLevels) {
    BossScript& boss = MakeFeedableBoss();
    boss.MakeBossFat(5, 0.1f, 0.0f, 0.5f);  // no draining
    StepSeconds(1.0f);
    std::set<int> seen;
    // The shape does not rest on its target but swings between it and the level below. Twenty
    // samples 0.1 s apart catch both.
    for (int i = 0; i < 20; ++i) {
        StepSeconds(0.1f);
        seen.insert(boss.shownFat);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5}));
    EXPECT_EQ(boss.targetFat, 5);
}

TEST_F(BossFat, OverfeedingFillsTheOverflowPukesInItsBandAndDrains) {
    BossScript& boss = MakeFeedableBoss();
    // With the target already at its cap of 100, a feeding goes into the overflow instead. The
    // first 25 brings no puke; the second reaches 50 and starts one.
    boss.targetFat = 100;
    boss.MakeBossFatWithChanceToPukeAndExplode(25);
    EXPECT_EQ(boss.overflowFat, 25);
    EXPECT_FALSE(boss.isPukingFromFat);
    boss.MakeBossFatWithChanceToPukeAndExplode(25);
    EXPECT_EQ(boss.overflowFat, 50);
    EXPECT_TRUE(boss.isPukingFromFat);
    EXPECT_EQ(boss.targetFat, 100);
    StepSeconds(2.1f);
    EXPECT_FALSE(boss.isPukingFromFat);
    // Four overflow drain steps of 0.5 s went meanwhile; the target, set rather than fed, has
    // no draining of its own.
    EXPECT_EQ(boss.overflowFat, 50 - 20 - 4);
    EXPECT_EQ(boss.targetFat, 100 - 20);
    // The remaining 26 need 13 s at one per 0.5 s, so 20 s is enough to empty the overflow.
    StepSeconds(20.0f);
    EXPECT_EQ(boss.overflowFat, 0);
}

TEST_F(BossFat, PastTwoHundredFiftyTheBossBurstsAndIsKnockedOut) {
    BossScript& boss = MakeFeedableBoss();
    // burstCount is static and carries over between tests, so only its growth is compared.
    const int bursts = BossScript::burstCount;
    boss.targetFat = 100;
    // 240 + 20 = 260 passes the limit of 250. No more fat can be taken on while the burst runs,
    // and 2.5 s later it is over and feeding is allowed again.
    boss.overflowFat = 240;
    boss.MakeBossFatWithChanceToPukeAndExplode(20);
    EXPECT_EQ(boss.overflowFat, 260);
    EXPECT_FALSE(boss.canGetFat) << "the burst swells the boss";
    StepSeconds(2.5f);
    EXPECT_EQ(BossScript::burstCount, bursts + 1);
    EXPECT_TRUE(boss.IsBossDead());
    EXPECT_TRUE(boss.canGetFat);
    EXPECT_EQ(boss.overflowFat, 1) << "the burst leaves the counter at 1";
}

}  // namespace
}  // namespace game::testing
