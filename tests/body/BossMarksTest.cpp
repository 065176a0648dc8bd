// Tints fading in and healing back, zits grown, burst and timed out, bullet holes placed and
// timed out, with the boss's lists kept numbered.

#include "tests/boss/BossFixture.h"

#include <cmath>

#include "game/play/DetonatableObjectScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/guns/BulletHoleWeaponScript.h"
#include "game/weapons/thrown/BossZitWeaponScript.h"

namespace game::testing {
namespace {

using engine::Color;

class BossMarks : public BossScene {
protected:
    // Tints are written to the sprites, so each part gets a renderer for ColourOf to read. Gore is
    // switched on because bullet holes are refused without it.
    BossScript& MakeMarkedBoss() {
        model_->serverVars().goreEnabled = true;
        BossScript& boss = MakeBoss();
        for (const auto& part : boss.bodyParts) part->gameObject().AddComponent<engine::SpriteRenderer>();
        boss.bossZitPrefab = engine::Resources::LoadPrefab("prefabs/boss/Zit");
        boss.bossBulletHolePrefab = engine::Resources::LoadPrefab("prefabs/boss/BulletHole");
        for (const auto& part : boss.bodyParts) BodyOf(part).isKinematic = true;  // marks stay where they were put
        Step();
        return boss;
    }
    static Color ColourOf(const engine::Ref<BodyPart>& part) { return part->GetBodyPartSprite()->color; }
    // Compares red, green, blue and alpha by index, and names the channel that differs.
    static void ExpectColour(const Color& got, const Color& want, float tolerance = 1e-3f) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << "channel " << c;
    }
    static BossZitWeaponScript& Zit(const BossScript& boss, std::size_t i) {
        return *boss.zits[i]->GetComponent<BossZitWeaponScript>();
    }
    // Cuts the mark's remaining time to 0.1 s, so a test can watch it time out without waiting for
    // its full life.
    static void EndSoon(const engine::Ref<engine::GameObject>& mark) {
        mark->GetComponent<AutoDestroyObject>()->destroyDelay = 0.1f;
    }
};

TEST_F(BossMarks, TheHeadFadesToItsTintInStepsAndTheBodyKeepsItsColour) {
    BossScript& boss = MakeMarkedBoss();
    boss.isHealing = false;  // no slow healing working against the fade
    boss.changeBossColour(Color::red, 1.0f);
    // From white to red only green and blue change, so green shows how far the fade has come: near
    // 0.5 after half of the 1 s.
    StepSeconds(0.5f);
    const Color halfway = ColourOf(boss.head);
    EXPECT_GT(halfway.g, 0.3f);
    EXPECT_LT(halfway.g, 0.7f);
    // On 0.02 s frames a 0.05 s step can take three frames, 0.06 s, so 20 steps may need 1.2 s.
    // The two waits make 1.3 s together.
    StepSeconds(0.8f);  // 20 steps, each at least 0.05 s on a 0.02 s frame
    ExpectColour(ColourOf(boss.head), Color::red);
    ExpectColour(ColourOf(boss.body), Color::white);
    // The fade moves in steps of 0.05 s. 0.04 s holds none of them, so the head stays red.
    boss.changeBossColour(Color::blue, 0.04f);  // too short for one step
    StepSeconds(0.2f);
    ExpectColour(ColourOf(boss.head), Color::red);
}

TEST_F(BossMarks, AWholeTintKeptAgainstHealingThenHealedBackToWhite) {
    BossScript& boss = MakeMarkedBoss();
    boss.changeEntireBossColour(Color::blue, 0.5f, true, true, 2.0f);
    // The 0.5 s fade is 10 steps of up to three frames each, about 30 frames, which fits under the
    // 40 allowed. The 100 in the loop only stops it from running on if the tint never arrives.
    int frames = 0;
    while (ColourOf(boss.head).r > 0.001f && frames++ < 100) Step();
    EXPECT_LT(frames, 40);
    for (const auto& part : boss.bodyParts) ExpectColour(ColourOf(part), Color::blue);
    EXPECT_TRUE(boss.keepTint);
    boss.HealBossColour(10.0f);  // held by keepTint
    ExpectColour(ColourOf(boss.head), Color::blue);
    // The fade back over 2.0 s may take 40 * 0.06 = 2.4 s. By 3 s the parts are white again and
    // keepTint is released, so ordinary healing can work once more.
    StepSeconds(3.0f);  // 40 steps, each at least 0.05 s
    for (const auto& part : boss.bodyParts) ExpectColour(ColourOf(part), Color::white);
    EXPECT_FALSE(boss.keepTint);
}

TEST_F(BossMarks, StepsTowardAColourStopAtItAndTheSlowHealingBringsItBack) {
    BossScript& boss = MakeMarkedBoss();
    const Color target{0.2f, 0.6f, 1.0f, 1.0f};
    // Four steps of 0.25 are enough to get from white to the target, and a further one must not
    // carry the colour past it.
    for (int i = 0; i < 4; ++i) boss.changeBossColourTowards(target, 0.25f);
    ExpectColour(ColourOf(boss.head), target);
    boss.changeBossColourTowards(target, 0.25f);
    ExpectColour(ColourOf(boss.head), target);
    boss.HealBossColour(0.1f);
    // One healing step of 0.1 adds 0.003 to red and green. Blue is already full and stays at 1.
    ExpectColour(ColourOf(boss.head), {0.203f, 0.603f, 1.0f, 1.0f});
    StepSeconds(30.0f);  // the boss heals itself every 0.1 s
    ExpectColour(ColourOf(boss.head), Color::white, 0.02f);
}

TEST_F(BossMarks, ZitsSitOnTheFaceRimAreCappedAndRenumberedAsTheyGo) {
    BossScript& boss = MakeMarkedBoss();
    boss.addZits();
    ASSERT_EQ(boss.zits.size(), 1u) << "the first zit always comes";
    // Zits after the first come by chance, so 300 tries are made to be practically sure of
    // reaching the cap of 10.
    for (int i = 0; i < 300; ++i) boss.addZits();
    EXPECT_EQ(boss.zits.size(), 10u);
    const engine::Vector3 centre = boss.head->transform().position();
    for (std::size_t i = 0; i < boss.zits.size(); ++i) {
        const engine::Vector3 at = boss.zits[i]->transform().position();
        const float reach = std::hypot(at.x - centre.x, at.y - centre.y);
        // The zits sit in a ring between 0.035 and 0.05 from the head's centre, and at most 0.01
        // above it, which keeps them off the upper face.
        EXPECT_GT(reach, 0.035f);
        EXPECT_LE(reach, 0.05f + 1e-4f) << "inside the head's radius";
        EXPECT_LE(at.y, centre.y + 0.01f);
        EXPECT_EQ(boss.zits[i]->transform().parent(), &boss.head->transform());
        // A zit's index must match its place in the boss's list. The check is made again below,
        // after one has gone and the rest have moved down.
        EXPECT_EQ(Zit(boss, i).zitIndex, static_cast<int>(i));
        EXPECT_EQ(Zit(boss, i).isOnLeftSide, at.x < centre.x);
    }
    // These references show who moves where: once the first zit is gone, the second stands at 0
    // and the third at 1, each with a new index.
    const engine::Ref<engine::GameObject> second = boss.zits[1], third = boss.zits[2];
    EndSoon(boss.zits[0]);
    StepSeconds(1.0f);
    ASSERT_EQ(boss.zits.size(), 9u);
    EXPECT_EQ(boss.zits[0], second);
    EXPECT_EQ(Zit(boss, 0).zitIndex, 0);
    EXPECT_EQ(Zit(boss, 1).zitIndex, 1);
    EXPECT_EQ(boss.zits[1], third);
}

TEST_F(BossMarks, AZitBurstsAtItsThirdStageOrUnderAFingerFromItsSecond) {
    BossScript& boss = MakeMarkedBoss();
    boss.addZits();
    BossZitWeaponScript& zit = Zit(boss, 0);
    // At its first stage the zit ignores this call. One growth takes it to the second stage, and
    // the next, to the third, bursts it without any help.
    zit.DetonateCallHandler();
    EXPECT_FALSE(zit.isPopped) << "too small to burst";
    zit.GrowZit();
    EXPECT_EQ(zit.GetComponent<engine::SpriteRenderer>()->spriteName(), "Zit2");
    EXPECT_FALSE(zit.isPopped);
    zit.GrowZit();
    EXPECT_TRUE(zit.isPopped);
    EXPECT_EQ(zit.transform().childCount(), 1) << "the squirt";
    zit.GrowZit();
    EXPECT_EQ(zit.transform().childCount(), 1) << "it bursts once";

    // With the list empty the next zit counts as a first one again, which is sure to come. The old
    // one must not be reached through the list after this.
    boss.zits.clear();
    boss.addZits();
    BossZitWeaponScript& other = Zit(boss, 0);
    other.GrowZit();
    Step();  // the zit listens to its finger from its start
    // Invoking the event stands in for a finger dragging the zit. At the second stage that is
    // enough to burst it, and it changes to the third picture.
    other.GetComponent<DraggableObject>()->onDraggingObject.Invoke(true);
    EXPECT_TRUE(other.isPopped);
    EXPECT_EQ(other.GetComponent<engine::SpriteRenderer>()->spriteName(), "Zit3");
}

TEST_F(BossMarks, BulletHolesNeedGoreLandOnTheHeadOrTheBodyAndAreCapped) {
    BossScript& boss = MakeMarkedBoss();
    // Gore is tested before the first hole exists, so the empty list shows a refusal and not a
    // missed chance.
    model_->serverVars().goreEnabled = false;
    boss.addBulletHole(&boss.head->gameObject());
    EXPECT_TRUE(boss.bulletHoles.empty());
    model_->serverVars().goreEnabled = true;
    boss.addBulletHole(&boss.leftHand->gameObject());
    ASSERT_EQ(boss.bulletHoles.size(), 1u) << "the first hole always comes";
    const engine::Vector3 bodyAt = boss.body->transform().position();
    const engine::Vector3 hole = boss.bulletHoles[0]->transform().position();
    EXPECT_EQ(boss.bulletHoles[0]->transform().parent(), &boss.body->transform()) << "a hand hit marks the body";
    // On the body a hole lands within 0.12 to either side and 0.1 up or down, and at a smaller z
    // than the body itself.
    EXPECT_LE(std::abs(hole.x - bodyAt.x), 0.12f + 1e-5f);
    EXPECT_LE(std::abs(hole.y - bodyAt.y), 0.1f + 1e-5f);
    EXPECT_LT(hole.z, bodyAt.z);
    for (int i = 0; i < 400; ++i) boss.addBulletHole(&boss.head->gameObject());
    EXPECT_EQ(boss.bulletHoles.size(), 15u);
    // Entry 14 is the newest of the 15. The head was hit here, so the hole hangs on the head,
    // unlike the first one.
    EXPECT_EQ(boss.bulletHoles[14]->transform().parent(), &boss.head->transform());
    // Five of the 15 holes are timed out together, so the ten left must close up and be numbered 0
    // to 9 again.
    for (std::size_t i = 0; i < 5; ++i) EndSoon(boss.bulletHoles[i]);
    StepSeconds(1.5f);  // with the fade
    ASSERT_EQ(boss.bulletHoles.size(), 10u);
    for (std::size_t i = 0; i < boss.bulletHoles.size(); ++i) {
        EXPECT_EQ(boss.bulletHoles[i]->GetComponent<BulletHoleWeaponScript>()->holeNumber, static_cast<int>(i));
    }
}

TEST_F(BossMarks, MarksGoWithTheirPart) {
    BossScript& boss = MakeMarkedBoss();
    boss.addZits();
    boss.addBulletHole(&boss.head->gameObject());
    // The references are kept because the marks are children of the head and are destroyed with
    // it. They then turn false, while the boss's own list has to drop the zit as well.
    const engine::Ref<engine::GameObject> zit = boss.zits[0], hole = boss.bulletHoles[0];
    engine::Object::Destroy(boss.head->gameObject());
    Step();
    EXPECT_FALSE(zit);
    EXPECT_FALSE(hole);
    EXPECT_TRUE(boss.zits.empty()) << "the zit that went with the head left his list";
    boss.addZits();  // no head: no zit, no crash
    EXPECT_TRUE(boss.zits.empty());
}

}  // namespace
}  // namespace game::testing
