// Light bulbs: the glowing look that shocks the boss wherever it breaks, the split look whose
// halves stay behind, and the broken bulb that aims, sticks in the boss and shatters later.
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/BrokenLightBulbWeaponScript.h"
#include "game/weapons/thrown/LightBulbsWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// These tests cover two scripts: LightBulbsWeaponScript, spawned by look as a glowing or a split
// bulb, and BrokenLightBulbWeaponScript. Contacts are passed in by hand with a chosen strength, so
// whether a bulb breaks depends on the number given and not on real flight. Objects that may be
// destroyed are held by refs, and waits are set on both sides of the moment a stuck bulb should
// shatter.
class LightBulbTest : public ThrownFixture {
protected:
    LightBulbsWeaponScript& Bulb(const char* look, float x = 3.0f) {
        return Spawn<LightBulbsWeaponScript>(look, {x, 3.0f, -0.54f});
    }
    BrokenLightBulbWeaponScript& Broken(const Vector3& at = {3.0f, 3.0f, -0.54f}) {
        return Spawn<BrokenLightBulbWeaponScript>("BrokenLightBulb", at);
    }
};

TEST_F(LightBulbTest, AGlowingBulbLightsAboutAThirdOfTheTime) {
    int lit = 0;
    constexpr int kBulbs = 60;
    for (int i = 0; i < kBulbs; ++i) {
        LightBulbsWeaponScript& bulb = Bulb("LightBulbGlow");
        lit += bulb.isLit ? 1 : 0;
        bulb.DestroyWeapon();
        StepSeconds(0.12f);  // the effect limit has room again
    }
    // Of 60 bulbs, 13 to 29 lit ones pass; a third would be 20.
    EXPECT_GT(lit, kBulbs * 0.2);
    EXPECT_LT(lit, kBulbs * 0.5);
}

TEST_F(LightBulbTest, OnlyALitBulbShocksTheBossAndWhereverItBreaks) {
    BossScript& boss = MakeBoss();
    GameObject& wall = Wall(-6.0f, 3.0f);
    for (const bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        // The lit round leaves this true, so without the reset the unlit round would fail before
        // its bulb breaks.
        boss.isPlayingAction = false;
        LightBulbsWeaponScript& bulb = Bulb("LightBulbGlow");
        // Overrides the chance taken at spawn, so each round tests a known state.
        bulb.isLit = lit;
        bulb.OnCollisionEnter(Hit(wall, 1.0f));  // below the break: nothing
        EXPECT_FALSE(boss.isPlayingAction);
        // The bulb breaks on the wall and never touches the boss, yet a lit one still sets him
        // acting.
        bulb.OnCollisionEnter(Hit(wall, 3.0f));
        EXPECT_TRUE(bulb.gameObject().IsMarkedForDestroy());
        EXPECT_EQ(boss.isPlayingAction, lit);
        Step();
    }
}

TEST_F(LightBulbTest, SplitHalvesAppearBesideTheBreakAndOutliveTheBulb) {
    GameObject& wall = Wall(-6.0f, 3.0f);
    LightBulbsWeaponScript& bulb = Bulb("LightBulbSplit");
    // Fatal on failure, because the next lines index both halves.
    ASSERT_EQ(bulb.halves.size(), 2u);
    engine::Ref<GameObject> left = bulb.halves[0];
    engine::Ref<GameObject> right = bulb.halves[1];
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(left->activeSelf());
    // Read before the break, since the halves are placed relative to where the bulb was.
    const Vector3 at = bulb.transform().position();
    bulb.OnCollisionEnter(Hit(wall, 3.0f));
    FlushFrame();
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->activeSelf());
    // The half called left ends up on the side of greater x: about 0.1 past the break, with the
    // other about 0.1 before it.
    EXPECT_NEAR(left->transform().position().x - right->transform().position().x, 0.2f, 0.05f);
    EXPECT_NEAR(left->transform().position().x - at.x, 0.1f, 0.05f);
    EXPECT_NEAR(left->transform().eulerAngles().z, 90.0f, 1.0f);
}

TEST_F(LightBulbTest, AnUnbrokenSplitBulbTakesItsHiddenHalvesAlong) {
    LightBulbsWeaponScript& bulb = Bulb("LightBulbSplit");
    // Taken while the bulb lives; it turns false only if the unused half is destroyed along with
    // the bulb.
    engine::Ref<GameObject> half = bulb.halves[0];
    bulb.DestroyWeapon();
    Step();
    EXPECT_FALSE(half);
}

TEST_F(LightBulbTest, ABrokenBulbDraggedTurnsItsPointTowardTheBossUntilClose) {
    BossScript& boss = MakeBoss();
    const Vector3 aim = boss.head->transform().position() - Vector3{0.0f, 0.4f, 0.0f};
    // Level with the aim and two units to its right, so a correct turn points the up axis straight
    // along -x.
    BrokenLightBulbWeaponScript& bulb = Broken({aim.x + 2.0f, aim.y, -0.54f});
    bulb.WeaponAction(nullptr, {}, {}, TouchType::Moved);
    // Its up axis (the jagged point) now points at the aim to its left.
    const Vector3 up = bulb.transform().rotation() * Vector3::up;
    EXPECT_NEAR(up.x, -1.0f, 0.05f);
    // Back to no rotation, where up.y is 1, so any turn made by the next touches would show.
    bulb.transform().SetRotation(engine::Quaternion::identity);
    bulb.WeaponAction(nullptr, {}, {}, TouchType::Began);  // only a held or moving touch turns it
    EXPECT_NEAR((bulb.transform().rotation() * Vector3::up).y, 1.0f, 1e-4f);
    bulb.transform().SetPosition({aim.x + 0.5f, aim.y, -0.54f});  // 0.25 squared: too close
    bulb.WeaponAction(nullptr, {}, {}, TouchType::Moved);
    EXPECT_NEAR((bulb.transform().rotation() * Vector3::up).y, 1.0f, 1e-4f);
}

TEST_F(LightBulbTest, ABrokenBulbSticksInTheBossWithoutDamageAndShattersLater) {
    BossScript& boss = MakeBoss();
    GameObject& body = boss.body->gameObject();
    BrokenLightBulbWeaponScript& bulb = Broken(body.transform().position());
    const float hp = boss.currentHP;
    // The same strength shatters the bulb at once against a wall; against the boss it sticks and
    // costs him nothing.
    bulb.OnCollisionEnter(Hit(body, 5.0f));
    Step();
    EXPECT_TRUE(bulb.stuckTo);
    // Being a child of the body, the bulb moves along with it.
    EXPECT_EQ(bulb.transform().parent(), &body.transform());
    EXPECT_FLOAT_EQ(boss.currentHP, hp);
}

TEST_F(LightBulbTest, AStuckBulbShattersLongAfterInItsPartAtOnceOutOfIt) {
    struct Case {
        const char* what;
        bool partStays;
        // Seconds from sticking by which the bulb must be gone. It is checked whole 0.4 earlier,
        // so in its part it must last past 10.8 and be gone by 11.2; left behind, past 0.8 and
        // gone by 1.2.
        float shatteredBy;
    };
    for (const Case c : {Case{"in its part", true, 11.2f}, Case{"left behind", false, 1.2f}}) {
        SCOPED_TRACE(c.what);
        // A still, boss-tagged part of its own: the fixture's boss moves and hides his parts.
        GameObject& part = MakeBox("Part", 3.0f, 3.0f, -0.5f);
        part.SetTag(std::string(OrloConst::bossTag));
        BrokenLightBulbWeaponScript& script = Broken({3.0f, 3.0f, -0.54f});
        engine::Ref<BrokenLightBulbWeaponScript> bulb = &script;
        script.OnCollisionEnter(Hit(part, 5.0f));
        Step();
        if (!c.partStays) {
            // The bulb is detached before the part moves, or it would travel with its parent and
            // still be inside it.
            script.transform().SetParent(nullptr, true);
            part.transform().SetPosition({6.0f, 3.0f, -0.5f});
        }
        Wait(c.shatteredBy - 0.4f);
        ASSERT_TRUE(bulb);
        EXPECT_FALSE(bulb->isExploded);
        Wait(0.4f);
        EXPECT_FALSE(bulb);  // shattered and gone
        // The next case puts its part and bulb at the same spot, so this part has to be gone
        // first.
        engine::Object::Destroy(&part);
        Step();
    }
}

TEST_F(LightBulbTest, ABrokenBulbThrownHardAtAWallShattersAtOnce) {
    BrokenLightBulbWeaponScript& bulb = Broken();
    bulb.OnCollisionEnter(Hit(Wall(-6.0f, 3.0f), 5.0f));
    EXPECT_TRUE(bulb.isExploded);
    EXPECT_FALSE(bulb.stuckTo);
}

}  // namespace
}  // namespace game::testing
