// The boss holds together: however hard it is flung, struck, knocked over or gets up, no joint
// of its rig opens by more than 2 % of its height.
#include "engine/core/Transform.h"
#include "tests/feel/FeelScene.h"

namespace game::testing {
namespace {

constexpr float kGapLimit = 0.02f;  // boss heights

class RigHold : public FeelScene {};

TEST_F(RigHold, AHardFlingIntoTheRoomsSidesAndLettingGo) {
    struct Case {
        const char* what;
        engine::Vector3 target;  // where the finger ends: the screen's edge, at the wall
    };
    const Case cases[] = {
        {"left wall", {-1.48f, 0.3f, 0.0f}},
        {"right wall", {1.48f, 0.3f, 0.0f}},
        {"floor", {0.4f, -0.98f, 0.0f}},
        {"roof", {-0.4f, 0.98f, 0.0f}},
    };
    Build("Machete");
    for (const Case& c : cases) {
        ResetGaps();
        const engine::Vector3 head = boss()->headTransform()->position();
        Drag({head.x, head.y, 0.0f}, c.target, 30.0f, 10);
        StepSeconds(3.0f);
        EXPECT_LT(worstGap(), kGapLimit) << c.what;
    }
}

TEST_F(RigHold, TheBodySwungFastToAndFro) {
    Build("Machete");
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 body = boss()->bodyTransform()->position();
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        Drag({body.x, body.y, 0.0f}, {-side * 1.2f, 0.6f, 0.0f}, 12.0f);
        Step(3);
    }
    StepSeconds(2.0f);
    EXPECT_LT(worstGap(), kGapLimit);
}

TEST_F(RigHold, KnockedOverAndGettingUp) {
    Build("Machete");
    boss()->KillBoss();
    StepSeconds(3.0f);
    EXPECT_EQ(boss()->bossState, BossState::KnockedOut);
    StepSeconds(20.0f);
    EXPECT_EQ(boss()->bossState, BossState::Alive) << "woke up";
    StepSeconds(3.0f);
    EXPECT_LT(worstGap(), kGapLimit);
}

}  // namespace
}  // namespace game::testing
