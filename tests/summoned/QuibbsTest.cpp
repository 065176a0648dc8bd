// Quibbs: a held finger spins him toward the boss from whatever spin he has, clamped at the
// largest spin (the sparks show only there); dizzy above the dizzy speed and back below it; what
// each kind of boss contact does; the push along the stage's sides while he rolls dizzy.
#include "engine/render/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class QuibbsTest : public SummonedFixture {
protected:
    /// A Quibbs from the game's prefab at (x, y), floating free, started.
    QuibbsWeaponScript& Make(float x, float y = 0.0f) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("Quibbs"));
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({x, y, WeaponScript::kFrontDepth});
        made->GetComponent<engine::Rigidbody>()->useGravity = false;
        Step();
        return *made->GetComponent<QuibbsWeaponScript>();
    }
    static engine::Rigidbody& Body(QuibbsWeaponScript& q) { return *q.GetComponent<engine::Rigidbody>(); }
    static void Hold(QuibbsWeaponScript& q, int moves) {
        const Vector3 at = q.transform().position();
        q.WeaponAction(&q.gameObject(), at, at, TouchType::Began);
        for (int i = 0; i < moves; ++i) q.WeaponAction(&q.gameObject(), at, at, TouchType::Moved);
    }
    static void LetGo(QuibbsWeaponScript& q) {
        const Vector3 at = q.transform().position();
        q.WeaponAction(&q.gameObject(), at, at, TouchType::Ended);
    }
    static std::string Face(QuibbsWeaponScript& q) { return q.GetComponent<engine::SpriteRenderer>()->spriteName(); }
};

TEST_F(QuibbsTest, AHoldSpinsHimTowardTheBossFromHisOwnSpinUpToTheClamp) {
    struct Case {
        const char* name;
        float x;          // the boss stands at 0
        float spinAtTouch;
        int moves;
        float spin;
        bool sparks;
    };
    const Case cases[] = {
        {"right of the boss: counter-clockwise", 0.6f, 0.0f, 10, 30.0f, false},
        {"left of the boss: clockwise", -0.6f, 0.0f, 10, -30.0f, false},
        {"a throw's spin the other way is slowed first", 0.6f, -30.0f, 4, -18.0f, false},
        {"one step short of the clamp", 0.6f, 0.0f, 59, 177.0f, false},
        {"at the clamp", 0.6f, 0.0f, 60, 180.0f, true},
        {"held on past it", 0.6f, 0.0f, 90, 180.0f, true},
        {"clamped on the clockwise side too", -0.6f, 0.0f, 75, -180.0f, true},
    };
    StillBoss();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuibbsWeaponScript& q = Make(c.x);
        Body(q).SetAngularVelocity({0.0f, 0.0f, c.spinAtTouch});
        Hold(q, c.moves);
        EXPECT_FLOAT_EQ(q.spin, c.spin);
        EXPECT_EQ(q.spinsCounterClockwise, c.x > 0.0f);
        ASSERT_TRUE(q.sparks);
        EXPECT_EQ(q.sparks->emit, c.sparks);
        LetGo(q);
        EXPECT_FLOAT_EQ(q.releaseSpin, c.spin);
        EXPECT_FALSE(q.isTouched);
        engine::Object::Destroy(&q.gameObject());
        Step();
    }
}

TEST_F(QuibbsTest, HeIsDizzyAboveTheDizzySpeedAndRecoversBelowIt) {
    StillBoss();
    struct Case {
        int moves;
        bool dizzy;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {  // 3 and then 6 against a dizzy speed of 5
        SCOPED_TRACE(c.moves);
        QuibbsWeaponScript& q = Make(0.6f);
        Hold(q, c.moves);
        EXPECT_EQ(q.isDizzy, c.dizzy);
        EXPECT_EQ(Face(q), c.dizzy ? q.dizzySprite : q.normalSprite);
        engine::Object::Destroy(&q.gameObject());
        Step();
    }
    SummonedTally::Get() = {};
    QuibbsWeaponScript& q = Make(0.6f);
    Hold(q, 40);
    LetGo(q);
    ASSERT_TRUE(q.isDizzy);
    EXPECT_EQ(SummonedTally::Get().quibbsDizzy, 1);
    // Still dizzy while he turns faster than the dizzy speed, himself again once he turns slower.
    Body(q).SetAngularVelocity({0.0f, 0.0f, 5.5f});
    q.Update();
    EXPECT_TRUE(q.isDizzy);
    Body(q).SetAngularVelocity({0.0f, 0.0f, 4.0f});
    q.Update();
    EXPECT_FALSE(q.isDizzy);
    EXPECT_FALSE(q.sparks->emit);
    EXPECT_NE(Face(q), q.dizzySprite);
}

TEST_F(QuibbsTest, EachKindOfBossContactDoesItsOwnThing) {
    BossScript& boss = StillBoss(0.0f, 0.0f);
    QuibbsWeaponScript& q = Make(0.6f);
    const float full = q.damage[0];
    // A weapon object stuck on the boss, tagged as his part.
    engine::GameObject& stuck = MakeBox("Stuck", 0.3f, 0.0f);
    stuck.SetTag("BossPart");
    stuck.AddComponent<WeaponScript>()->lifetime = 0.0f;
    Step();

    // Held and dizzy: a fifth of the damage.
    Hold(q, 40);
    ASSERT_TRUE(q.isDizzy);
    EXPECT_NEAR(Damage(boss, [&] { q.OnCollisionEnter(Contact(boss.body->gameObject())); }), full * 0.2f, 1e-3f);

    // Let go dizzy: full damage, and he spins on as when he was let go.
    LetGo(q);
    Body(q).SetAngularVelocity({0.0f, 0.0f, 9.0f});
    EXPECT_NEAR(Damage(boss, [&] { q.OnCollisionEnter(Contact(boss.body->gameObject())); }), full, 1e-3f);
    EXPECT_FLOAT_EQ(q.releaseSpin, 120.0f);
    EXPECT_FLOAT_EQ(Body(q).angularVelocity().z, q.releaseSpin);
    EXPECT_EQ(SummonedTally::Get().quibbsRolls, 1);

    // Walking: a weapon object on the boss is eaten, no damage; the boss himself is bumped.
    Body(q).SetAngularVelocity(Vector3::zero);
    q.Update();
    ASSERT_FALSE(q.isDizzy);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { q.OnCollisionEnter(Contact(stuck)); }), 0.0f);
    EXPECT_TRUE(stuck.IsMarkedForDestroy());
    EXPECT_NEAR(Damage(boss, [&] { q.OnCollisionEnter(Contact(boss.body->gameObject())); }), full * 0.3f, 1e-3f);
}

TEST_F(QuibbsTest, RollingDizzyHeIsPushedAlongEachSideOfTheStageAndNoOther) {
    struct Case {
        const char* side;
        Vector3 push;  // direction of the push for a counter-clockwise spin
    };
    const Case cases[] = {
        {"Floor", {-1, 0, 0}}, {"Roof", {1, 0, 0}}, {"RightWall", {0, -1, 0}}, {"LeftWall", {0, 1, 0}},
        {"BackWall", {0, 0, 0}},
    };
    StillBoss();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        QuibbsWeaponScript& q = Make(0.6f);
        Hold(q, 40);
        LetGo(q);
        ASSERT_TRUE(q.isDizzy);
        engine::GameObject& side = MakeBox(c.side, 2.0f, 2.0f);
        side.SetTag("Wall");
        auto& body = Body(q);
        body.SetVelocity(Vector3::zero);
        q.OnCollisionEnter(Contact(side));
        Step();
        const Vector3 v = body.velocity();
        // spin / maxSpin x scale x mass x factor over one step of a body of that mass.
        const float expected = 120.0f / 180.0f * q.wallPushScale * q.wallPushFactor * kStep;
        EXPECT_NEAR(v.x, c.push.x * expected, 1e-3f);
        EXPECT_NEAR(v.y, c.push.y * expected, 1e-3f);
        // Held, the same contact pushes nothing.
        Hold(q, 1);
        body.SetVelocity(Vector3::zero);
        q.OnCollisionEnter(Contact(side));
        Step();
        EXPECT_NEAR(body.velocity().magnitude(), 0.0f, 1e-3f);
        engine::Object::Destroy(&q.gameObject());
        engine::Object::Destroy(&side);
        Step();
    }
}

}  // namespace
}  // namespace game::testing
