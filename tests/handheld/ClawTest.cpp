// The claw: its first hit waits one cooldown, hits come at most once per cooldown (a miss on
// anything else restarts it too), and its sever roll picks the limb or, when that limb is gone,
// the touched part.
#include "game/weapons/handheld/ClawWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

class ClawTest : public ThrownHandheldFixture {
protected:
    ClawWeaponScript& Claw() {
        auto& claw = Tool<ClawWeaponScript>("Claw", 0.5f, 0.5f);
        claw.clawHitCooldowns = {0.5f, 0.5f};
        Step();
        return claw;
    }
};

TEST_F(ClawTest, TheSeverRollPicksALimbByQuarter) {
    struct Case {
        float r;
        BodyPartType limb;
    };
    for (const Case c : {Case{0.0f, BodyPartType::LeftHand}, Case{0.24f, BodyPartType::LeftHand},
                         Case{0.25f, BodyPartType::RightFoot}, Case{0.6f, BodyPartType::RightHand},
                         Case{0.75f, BodyPartType::LeftFoot}, Case{0.99f, BodyPartType::LeftFoot}}) {
        EXPECT_EQ(ClawWeaponScript::PickLimb(c.r), c.limb) << c.r;
    }
}

TEST_F(ClawTest, HitsWaitTheirCooldownAndAMissRestartsIt) {
    BossScript& boss = StillBoss(100000.0f);
    auto& claw = Claw();
    engine::GameObject& wall = MakeBox("Wall", 2.0f, 0.0f);
    const auto hits = [&](engine::GameObject& other) {
        const float before = boss.currentHP;
        claw.OnCollisionEnter(Touch(other));
        return boss.currentHP < before;
    };
    EXPECT_FALSE(hits(boss.body->gameObject())) << "a new claw waits one cooldown";
    StepSeconds(0.52f);
    EXPECT_TRUE(hits(boss.body->gameObject()));
    EXPECT_FALSE(hits(boss.head->gameObject())) << "cooling down";
    StepSeconds(0.52f);
    hits(wall);
    EXPECT_FALSE(hits(boss.body->gameObject())) << "the miss restarted the cooldown";
}

TEST_F(ClawTest, ASeverNeedsBloodAndFallsBackOnTheTouchedPart) {
    BossScript& boss = StillBoss(100000.0f);
    OwnHand(boss);
    auto& claw = Claw();
    claw.severChance = 1.0f;
    for (const bool blood : {false, true}) {
        GameModel::isRatedR = blood;
        claw.clawHitTimer = 0.0f;
        claw.OnCollisionEnter(Touch(boss.body->gameObject()));
        EXPECT_EQ(SeverAsked(boss), blood);
    }
    GameModel::isRatedR = true;
}

}  // namespace
}  // namespace game::testing
