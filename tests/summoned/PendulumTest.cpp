// The pendulum: its sweep by level (75 or 80 degrees a second, from one end to the other in 2 s),
// alternating sides, a plain strike flinging the boss the blade's way once, and the gripping
// strike's four blows a quarter second apart.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "game/play/WeaponManager.h"
#include "game/weapons/summoned/pendulum/PendulumWeaponManagerScript.h"
#include "game/weapons/summoned/pendulum/PendulumWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class PendulumTest : public SummonedFixture {
protected:
    PendulumWeaponScript& Make(bool right, WeaponLevel level = WeaponLevel::Owned) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("Pendulum"));
        EXPECT_NE(made, nullptr);
        auto* pendulum = made->GetComponent<PendulumWeaponScript>();
        pendulum->InitWeaponScript(Vector3{0.0f, -0.5f, 0.0f}, engine::ToInt(level));
        pendulum->SetSwingRight(right);
        Step();
        return *pendulum;
    }
};

TEST_F(PendulumTest, ItSweepsAtItsLevelsAngleASecondFromOneEndToTheOtherAndIsGone) {
    struct Case {
        WeaponLevel level;
        bool right;
        float end;  // the angle it starts at
    };
    const Case cases[] = {{WeaponLevel::Owned, true, -75.0f}, {WeaponLevel::Owned, false, 75.0f},
                          {WeaponLevel::Upgraded, true, -80.0f}, {WeaponLevel::Upgraded, false, 80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.end));
        PendulumWeaponScript& p = Make(c.right, c.level);
        const engine::Ref<engine::GameObject> alive = &p.gameObject();
        // One frame has passed since its start.
        const float rate = std::fabs(c.end);
        EXPECT_NEAR(p.Angle(), c.end - std::copysign(rate * kStep, c.end), 0.05f);
        StepSeconds(0.5f);
        EXPECT_NEAR(p.Angle(), c.end - std::copysign(rate * (0.5f + kStep), c.end), 0.1f);
        // The blade hangs pivotHeight + 0.5 below its pivot, above the middle of the view.
        const Vector3 offset = p.transform().position() - p.pivotPoint;
        EXPECT_NEAR(offset.magnitude(), 3.5f, 1e-3f);
        EXPECT_NEAR(p.pivotPoint.x, 0.0f, 1e-4f);
        StepSeconds(1.4f);
        EXPECT_TRUE(alive);
        StepSeconds(0.2f);
        EXPECT_FALSE(alive) << "gone at the other end";
    }
}

TEST_F(PendulumTest, EachTapsPendulumSweepsTheOtherWay) {
    auto& manager = FromData<PendulumWeaponManagerScript>("Pendulum");
    Step();
    std::vector<bool> ways;
    for (int i = 0; i < 3; ++i) {
        auto* p = dynamic_cast<PendulumWeaponScript*>(manager.CreateWeapon(nullptr, {}, {}, 0.0f, TouchType::Ended));
        ASSERT_NE(p, nullptr);
        ways.push_back(p->swingRight);
        EXPECT_NEAR(p->transform().position().y, -0.5f, 1e-4f) << "made half a view below the middle";
    }
    EXPECT_NE(ways[0], ways[1]);
    EXPECT_NE(ways[1], ways[2]);
}

TEST_F(PendulumTest, APlainStrikeFlingsTheBossTheBladesWayOnce) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        BossScript& boss = StillBoss();
        auto* body = boss.body->GetComponent<engine::Rigidbody>();
        body->isKinematic = false;
        PendulumWeaponScript& p = Make(right);
        p.isShinku = false;
        auto& part = *boss.head->GetComponent<engine::Collider>();
        const float hurt = Damage(boss, [&] { p.OnTriggerEnter(part); });
        EXPECT_NEAR(hurt, p.damage[0], 1e-3f);
        body->SetVelocity(Vector3::zero);
        EXPECT_FLOAT_EQ(Damage(boss, [&] { p.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>()); }), 0.0f);
        engine::Object::Destroy(&p.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    // The fling itself, on a free body: the blade's way and up, turned the blade's way.
    BossScript& boss = StillBoss();
    auto* body = boss.body->GetComponent<engine::Rigidbody>();
    body->isKinematic = false;
    PendulumWeaponScript& p = Make(false);
    p.isShinku = false;
    p.OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    Step();
    EXPECT_LT(body->velocity().x, -5.0f);
    EXPECT_GT(body->velocity().y, 5.0f);
    EXPECT_GT(body->angularVelocity().z, 0.0f) << "counter-clockwise when thrown left";
}

TEST_F(PendulumTest, AGripSawsFourTimesAQuarterSecondApartThenLetsGo) {
    BossScript& boss = StillBoss();
    PendulumWeaponScript& p = Make(true, WeaponLevel::Upgraded);
    StepSeconds(0.8f);  // the blade near the bottom of its sweep
    p.isShinku = true;
    const float before = boss.currentHP;
    std::vector<float> blows;
    float last = boss.currentHP;
    p.OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    const float start = engine::Time::time();
    for (int frame = 0; frame * kStep < 1.0f; ++frame) {
        if (boss.currentHP < last - 1e-3f) blows.push_back(engine::Time::time() - start);
        last = boss.currentHP;
        if (frame == 10) {
            EXPECT_TRUE(p.grip) << "held while it saws";
        }
        Step();
    }
    ASSERT_EQ(blows.size(), 4u);
    for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_NEAR(blows[i] - blows[i - 1], 0.25f, 1.5f * kStep) << i;
    // Four thirds of the level's damage (he heals a little meanwhile).
    EXPECT_NEAR(before - boss.currentHP, p.damage[1] * 4.0f / 3.0f, 2.0f);
    EXPECT_FALSE(p.grip);
    EXPECT_EQ(SummonedTally::Get().pendulumShinkus, 1);
}

}  // namespace
}  // namespace game::testing
