// Tools that point at the boss: the aim threshold, mirroring and its cool-down; the chainsaw's
// rev-up, run-on, cutting cool-down, blood and severing, and that re-grabbing never leaves it
// unable to cut.
#include <algorithm>

#include "game/state/GameModel.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/ChainsawWeaponScript.h"
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

// Tools are placed by hand, and their drag and contact handlers are called directly, with scene
// time stepped in between. The aiming tests move a tool and send OnDragMoved. The chainsaw tests
// follow a cycle: a grab starts the blades, about half a second later they are revved and can cut,
// and a release starts a run-on after which the cord must be pulled again. The contacts they send
// carry no speed, so a cut depends on the revving and the cool-down flag, not on how fast the saw
// moves.
class PointAndChainsawTest : public HandheldFixture {
protected:
    /// z turn of the tool in degrees, 0 to 360.
    static float Turn(const engine::Transform& t) { return t.rotation().eulerAngles().z; }
    // Only direct children with the overlay's name are counted, so a result above 1 would mean
    // overlays pile up on the blade.
    static int BloodOverlays(const WeaponScript& weapon) {
        int count = 0;
        for (engine::Transform* child : weapon.transform().children()) {
            count += child->gameObject().name() == BladeBlood::kObjectName ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PointAndChainsawTest, AToolTurnsAndMirrorsOnlyBeyondTheAimDistance) {
    StillBoss();  // head at (0, 0.35): the aim point is (0, -0.05)
    struct Case {
        float x;  // the tool stands at (x, -0.05)
        bool rotateWithDrag;
        bool canFlip;
        bool turns;
        bool mirrors;
    };
    // The threshold is a squared distance of 0.3, about 0.548 units. The tool stands level with
    // the aim point, so its distance is just |x|: exactly on the edge nothing happens, and 0.01
    // further out it turns.
    const float edge = std::sqrt(0.3f);
    // Switching rotateWithDrag off stops turning and mirroring alike, while canFlip off stops only
    // the mirroring. A tool on the right turns but needs no mirroring.
    for (const Case c : {Case{-edge, true, true, false, false}, Case{-edge - 0.01f, true, true, true, true},
                         Case{-1.0f, false, true, false, false}, Case{-1.0f, true, false, true, false},
                         Case{1.0f, true, true, true, false}}) {
        auto& tool = Tool<PointTowardsBossActionMeleeWeapon>("Tool", c.x, -0.05f);
        // The start angle is far from both results: a top pointing right is a z turn of 270
        // degrees, and one pointing left is 90.
        tool.transform().SetEulerAngles({0.0f, 0.0f, 33.0f});
        tool.rotateWithDrag = c.rotateWithDrag;
        tool.canFlip = c.canFlip;
        Step();
        tool.OnDragMoved();
        EXPECT_EQ(std::fabs(Turn(tool.transform()) - 33.0f) > 0.5f, c.turns) << c.x;
        EXPECT_EQ(tool.isFlipped, c.mirrors) << c.x;
        EXPECT_EQ(tool.transform().localScale().x < 0.0f, c.mirrors) << c.x;
        engine::Object::Destroy(&tool.gameObject());
        Step();
    }
}

TEST_F(PointAndChainsawTest, AToolPointsItsTopAtTheAimPoint) {
    StillBoss();
    auto& tool = Tool<PointTowardsBossActionMeleeWeapon>("Tool", -1.0f, -0.05f);
    tool.canFlip = false;
    Step();
    tool.OnDragMoved();
    // The aim point lies straight to the right; the tool turns about the view axis only.
    const engine::Vector3 top = tool.transform().rotation() * engine::Vector3::up;
    EXPECT_NEAR(top.x, 1.0f, 1e-3f);
    EXPECT_NEAR(top.z, 0.0f, 1e-3f);
    tool.transform().SetPosition({0.0f, -1.05f, -0.5f});
    tool.OnDragMoved();
    EXPECT_NEAR((tool.transform().rotation() * engine::Vector3::up).y, 1.0f, 1e-3f) << "below: the top points up";
}

TEST_F(PointAndChainsawTest, TwoCrossingsWithinOneTickMirrorOnce) {
    StillBoss();
    auto& tool = Tool<PointTowardsBossActionMeleeWeapon>("Tool", -1.0f, 0.0f);
    Step();
    tool.OnDragMoved();
    ASSERT_TRUE(tool.isFlipped);
    tool.transform().SetPosition({1.0f, 0.0f, -0.5f});
    tool.OnDragMoved();
    EXPECT_TRUE(tool.isFlipped) << "the second crossing waits for the tick";
    // After 0.32 s the tick has lifted the block, and the next drag move mirrors the tool back.
    StepSeconds(0.32f);
    tool.OnDragMoved();
    EXPECT_FALSE(tool.isFlipped);
    EXPECT_GT(tool.transform().localScale().x, 0.0f);
}

TEST_F(PointAndChainsawTest, TheChainsawCutsOnlyOnceRevvedAndAtMostEveryHalfSecond) {
    BossScript& boss = StillBoss(1000.0f);
    auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
    Step();
    saw.OnDragBegin();
    // The cord counts as pulled at once, but isRevved follows only after the rev-up, so the
    // contact below comes too early to cut.
    EXPECT_FALSE(saw.needsCordPull);
    const float untouched = boss.currentHP;
    saw.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(boss.currentHP, untouched) << "blades spin but are not revved yet";
    StepSeconds(0.52f);
    ASSERT_TRUE(saw.isRevved);
    // Held in the body: a stay contact every step for two seconds cuts four or five times.
    int cuts = 0;
    // The 100 frames cover two seconds. With half a second between cuts they fall at about 0, 0.5,
    // 1.0 and 1.5 s, and the upper bound leaves room for one more.
    for (int i = 0; i < 100; ++i) {
        const float before = boss.currentHP;
        saw.OnCollisionStay(Touch(boss.body->gameObject()));
        // A cut takes far more than 1 from the boss, since the tool's damage is set to 10, so
        // smaller changes are not counted.
        if (boss.currentHP < before - 1.0f) ++cuts;
        Step();
    }
    EXPECT_GE(cuts, 4);
    EXPECT_LE(cuts, 5);
}

TEST_F(PointAndChainsawTest, TheBladesRunOnByLevelAndARegrabKeepsThemGoing) {
    StillBoss();
    struct Case {
        int level;
        float runOn;
    };
    for (const Case c : {Case{0, 2.0f}, Case{1, 4.5f}}) {
        auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
        saw.SetWeaponLevelInInt(c.level);
        Step();
        saw.OnDragBegin();
        StepSeconds(0.6f);
        saw.OnDragEnd();
        // The checks sit 0.1 s on either side of the end of the run-on: 1.9 and 2.1 s for level 0,
        // 4.4 and 4.6 s for level 1.
        StepSeconds(c.runOn - 0.1f);
        EXPECT_TRUE(saw.isRevved) << c.level;
        StepSeconds(0.2f);
        EXPECT_FALSE(saw.isRevved) << c.level;
        EXPECT_TRUE(saw.needsCordPull) << c.level;
        engine::Object::Destroy(&saw.gameObject());
        Step();
    }
    // A grab during the run-on uses the run-on up: the blades keep going.
    auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
    Step();
    saw.OnDragBegin();
    StepSeconds(0.6f);
    saw.OnDragEnd();
    StepSeconds(1.0f);
    saw.OnDragBegin();
    // This is 2.5 s after the release, past the point where the 2 s run-on would have stopped the
    // blades. The flag that remembers the grab must be down again by then.
    StepSeconds(1.5f);
    EXPECT_TRUE(saw.isRevved);
    EXPECT_FALSE(saw.grabbedDuringRevDown);
}

TEST_F(PointAndChainsawTest, TheChainsawStillCutsAfterTenRegrabs) {
    BossScript& boss = StillBoss(100000.0f);
    auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
    Step();
    for (int grab = 0; grab < 10; ++grab) {
        saw.OnDragBegin();
        StepSeconds(0.6f);
        const float before = boss.currentHP;
        saw.OnCollisionEnter(Touch(boss.body->gameObject()));
        EXPECT_LT(boss.currentHP, before - 1.0f) << "grab " << grab;
        // Let go while the cut's cool-down runs; the run-on ends and the next grab pulls the cord,
        // cancelling every pending timer of the saw.
        saw.OnDragEnd();
        StepSeconds(0.1f);
        saw.isHitCoolingDown = true;
        StepSeconds(2.0f);
        ASSERT_TRUE(saw.needsCordPull);
        // The flag is up and its timer is pending when the next OnDragBegin cancels it. If only
        // that timer could lower the flag, the saw would never cut again, so the grab itself has
        // to leave it able to cut.
        saw.StartCoroutine("RunHitCoolDownTimer");
    }
    saw.OnDragBegin();
    StepSeconds(0.6f);
    const float before = boss.currentHP;
    saw.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_LT(boss.currentHP, before - 1.0f);
    EXPECT_TRUE(saw.isHitCoolingDown) << "the cut starts a fresh cool-down";
    StepSeconds(0.6f);
    EXPECT_FALSE(saw.isHitCoolingDown);
}

TEST_F(PointAndChainsawTest, TheNinthCutAlwaysBloodiesTheBladeAndTheSuffixFollowsTheStage) {
    BossScript& boss = StillBoss(100000.0f);
    auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
    engine::GameObject& blood = scene_->CreatePrefab("BloodOverlay");
    blood.AddComponent<engine::SpriteRenderer>();
    saw.bloodPrefab = &blood;
    Step();
    saw.OnDragBegin();
    StepSeconds(0.6f);
    int cuts = 0;
    // The limit of 20 only ends the loop if no blood appears at all; the check after it still
    // demands nine cuts or fewer.
    while (BloodOverlays(saw) == 0 && cuts < 20) {
        saw.isHitCoolingDown = false;
        saw.OnCollisionEnter(Touch(boss.body->gameObject()));
        ++cuts;
    }
    EXPECT_LE(cuts, 9);
    EXPECT_EQ(BloodOverlays(saw), 1);
    struct Case {
        int stage;
        bool upgraded;
        std::string_view suffix;
    };
    // The suffix comes from a static function, so these cases do not depend on the saw above.
    // Stages 0 and 1 give H, 2 and 3 give A, and 5 gives B.
    for (const Case c : {Case{0, false, "H"}, Case{1, true, "H"}, Case{2, false, "A"}, Case{3, false, "A"},
                         Case{5, true, "B"}}) {
        EXPECT_EQ(ChainsawWeaponScript::BloodSuffix(c.stage, c.upgraded), c.suffix) << c.stage;
    }
}

TEST_F(PointAndChainsawTest, OnlyTheRatedEditionSeversAndNeverTheStandingBossHead) {
    BossScript& boss = StillBoss(100000.0f);
    auto* hand = StillPart(boss, "LeftHand", BodyPartType::LeftHand, {-0.3f, 0, -0.5f});
    boss.leftHand = hand;  // the boss knows the hand as its own
    struct Case {
        bool ratedR;
        engine::GameObject* part;
        bool severs;
    };
    // The case that really cuts the hand off comes last, because the boss is shared and the first
    // case needs the hand still attached.
    for (const Case c : {Case{false, &hand->gameObject(), false}, Case{true, &boss.head->gameObject(), false},
                         Case{true, &hand->gameObject(), true}}) {
        GameModel::isRatedR = c.ratedR;
        auto& saw = Tool<ChainsawWeaponScript>("Chainsaw");
        saw.damage = {0.0f, 0.0f};  // the boss must stay standing
        Step();
        saw.OnDragBegin();
        StepSeconds(0.6f);
        // The boss takes the cut (its gore switch on); it marks itself as missing a limb.
        if (GameModel* model = GameModel::instance.Get()) model->serverVars().goreEnabled = true;
        // The boss keeps this mark between cases, so it is cleared before each one.
        boss.hasSeveredLimb = false;
        const auto asked = [&] { return boss.hasSeveredLimb; };
        // Clearing the cool-down each time lets all the contacts fall within one frame. The loop
        // stops at the first severed limb, and the cases that must not sever go through all 200.
        for (int i = 0; i < 200 && !asked(); ++i) {
            saw.isHitCoolingDown = false;
            saw.OnCollisionStay(Touch(*c.part));
        }
        EXPECT_EQ(asked(), c.severs) << c.part->name();
        engine::Object::Destroy(&saw.gameObject());
        Step();
    }
    GameModel::isRatedR = true;
}

}  // namespace
}  // namespace game::testing
