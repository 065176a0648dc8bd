// Dark magic's blasts and the darkness they leave until a few seconds after the last head hit;
// the earth spell's fist (its lean, its hits on the way up only, the knock-out rule) and the two
// launches it shares with the smash hammer, each leaving the boss whole; the rope line's redraws.
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponManager.h"
#include "game/weapons/summoned/darkmagic/DarkMagicWeaponScript.h"
#include "game/weapons/summoned/earth/EarthSpellWeaponManager.h"
#include "game/weapons/summoned/earth/EarthSpellWeaponScript.h"
#include "game/weapons/summoned/rope/TestRopeWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Checks dark magic, the earth spell and the rope line, mostly by creating the weapon through its
// manager and handing it contacts or letting time run. Dark magic keeps its darkened state in the
// manager, so several blasts share it, while a fist carries a launch itself and must give the boss
// back when the launch ends or is cut short. Tests that loop over cases build a fresh boss for
// each one and clear currentBoss afterwards, so no state passes from case to case. The fist tests
// need a floor on the stage before the fist is created, and the colour checks need a boss with
// sprites.
class SpellsAndRopeTest : public SummonedFixture {
protected:
    // Gravity is set after the base set-up so that this value is the one left in force. The rope
    // test depends on a downward pull to make its links hang.
    void SetUp() override {
        SummonedFixture::SetUp();
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    }
    // The same point serves as both positions given to CreateWeapon, so the blast has no swipe
    // behind it. The step is part of the helper because a blast acts in its start: a caller that
    // wraps this in Damage sees the hurt as well.
    DarkMagicWeaponScript* Blast(DarkMagicWeaponManager& magic, const Vector3& at) {
        auto* blast = dynamic_cast<DarkMagicWeaponScript*>(magic.CreateWeapon(nullptr, at, at, 0.0f, TouchType::Ended));
        Step();  // it goes off in its start
        return blast;
    }
    // Reads the head's sprite without a check, so the boss must come from SpriteBoss.
    static engine::Color HeadColour(BossScript& boss) { return boss.head->GetBodyPartSprite()->color; }
    /// A floor at the stage's bottom, as the stages have it.
    StageScript& Floored(int stageID) {
        StageScript& stage = Stage(stageID);
        engine::GameObject& floor = MakeBox("Floor", 0.0f, -1.0f);
        floor.SetTag(std::string(OrloConst::wallTag));
        // The box is centred at y = -1 and is 0.2 high, which puts its top at -0.9. The fist's
        // target height is checked against that figure.
        floor.GetComponent<engine::BoxCollider>()->size = {6.0f, 0.2f, 1.0f};
        stage.floor = &floor;
        return stage;
    }
    /// A boss whose head and body wear sprites (the colour checks read them).
    BossScript& SpriteBoss(float hp = 100000.0f) {
        BossScript& boss = StillBoss(0.0f, 0.0f, hp);
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->gameObject().AddComponent<engine::SpriteRenderer>();
        return boss;
    }
};

TEST_F(SpellsAndRopeTest, ABlastHurtsAndDarkensOnlyThroughAHeadWithinReach) {
    struct Case {
        const char* name;
        Vector3 at;  // where the blast goes off; the head is at (0, 0.35)
        float force;
        BossState state;
        bool hurts;
        bool darkens;
    };
    const Case cases[] = {
        {"on the head", {0.0f, 0.35f, 0}, 60.0f, BossState::Alive, true, true},
        {"far from the head", {0.0f, -1.0f, 0}, 60.0f, BossState::Alive, false, false},
        {"a weak blast", {0.0f, 0.35f, 0}, 1.0f, BossState::Alive, false, false},
        {"a knocked-out boss", {0.0f, 0.35f, 0}, 60.0f, BossState::KnockedOut, false, false},
    };
    // Each case differs from the first in one respect: distance, force or the boss's state. The
    // far blast goes off 1.35 below the head. Hurt and darkening are expected together or not at
    // all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = SpriteBoss();
        auto& magic = FromData<DarkMagicWeaponManager>("DarkMagic");
        // The force is written to the prefab, which the manager copies its blasts from, so the
        // change would reach the following cases too. It is set back to 60 at the end of the loop.
        static_cast<DarkMagicWeaponScript*>(magic.weaponPrefab->GetComponent<DarkMagicWeaponScript>())->explosionForce = c.force;
        Step();
        boss.bossState = c.state;
        const float hurt = Damage(boss, [&] { Blast(magic, c.at); });
        EXPECT_EQ(hurt > 0.0f, c.hurts);
        EXPECT_EQ(magic.colorHasChanged(), c.darkens);
        // The tint takes time, so the colour is read a little later. A red value below 0.5 counts
        // as darkened; the manager's own flag is checked before the wait.
        StepSeconds(0.3f);
        EXPECT_EQ(HeadColour(boss).r < 0.5f, c.darkens);
        static_cast<DarkMagicWeaponScript*>(magic.weaponPrefab->GetComponent<DarkMagicWeaponScript>())->explosionForce = 60.0f;
        engine::Object::Destroy(&magic.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// Hits land at about 0, 2, 4 and 6 seconds. Counted from the first hit alone, the colour would
// have begun to return before the last one, so a head that is still dark shows that each hit
// renews the time.
TEST_F(SpellsAndRopeTest, TheDarknessStaysWhileHitsComeAndReturnsThreeToFourSecondsAfterTheLast) {
    BossScript& boss = SpriteBoss();
    auto& magic = FromData<DarkMagicWeaponManager>("DarkMagic");
    const Vector3 head{0.0f, 0.35f, 0.0f};
    Blast(magic, head);
    for (int i = 0; i < 3; ++i) {
        StepSeconds(2.0f);
        Blast(magic, head);
        EXPECT_LT(HeadColour(boss).r, 0.5f) << "hit " << i;
    }
    EXPECT_EQ(SummonedTally::Get().darkenings, 1) << "further hits only renew the last hit's time";
    const float last = engine::Time::time();
    while (HeadColour(boss).r < 0.99f && engine::Time::time() - last < 6.0f) Step();
    const float back = engine::Time::time() - last;
    // The lower bound is the three seconds of darkness. The upper one adds up to a second until
    // the next check, half a second of tint and a 0.1 s margin: 3 + 1 + 0.5 + 0.1 = 4.6.
    EXPECT_GE(back, 3.0f);
    EXPECT_LE(back, 4.6f) << "checked once a second, then a half-second tint";
    EXPECT_FALSE(magic.colorHasChanged());
    Blast(magic, head);
    EXPECT_TRUE(magic.colorHasChanged()) << "the next head hit darkens him again";
    EXPECT_EQ(SummonedTally::Get().darkenings, 2);
    StepSeconds(0.3f);  // the darkening tint done (two tints at once add up)
    magic.DeselectWeaponManager();
    // At 1.1 s the three seconds since the last hit are not over, so the colour can only have come
    // back because the weapon was put away.
    StepSeconds(1.1f);
    EXPECT_GT(HeadColour(boss).r, 0.9f) << "putting the weapon away brings his colour back";
}

TEST_F(SpellsAndRopeTest, TheFistStartsBelowTheFloorBesideTheTouchAndLeansToIt) {
    Floored(1);
    auto& earth = FromData<EarthSpellWeaponManager>("EarthSpell");
    // The fist's start is held to a range and not to one x, so ten of them are made and each is
    // checked. They are destroyed one by one to keep the floor clear for the next.
    for (int i = 0; i < 10; ++i) {
        auto* fist = dynamic_cast<EarthSpellWeaponScript*>(earth.CreateWeapon(nullptr, {0.5f, 0, 0}, {0.5f, 0, 0}, 0, TouchType::Ended));
        ASSERT_NE(fist, nullptr);
        const Vector3 at = fist->transform().position();
        EXPECT_LT(at.y, -1.0f) << "below the floor";
        EXPECT_LE(std::abs(at.x - 0.5f), 1.0f);
        EXPECT_NEAR(fist->punchTarget.x, 0.5f, 1e-4f);
        // The height is the floor's top plus the lift: -1 for the centre and 0.1 for half the box
        // give -0.9, then targetLift is added.
        EXPECT_NEAR(fist->punchTarget.y, -0.9f + fist->targetLift, 1e-4f) << "above the floor's top";
        // Turning the up axis by the fist's rotation gives the direction it points in. A dot
        // product above 0.95 between unit vectors allows about 18 degrees between that and the
        // line to its target.
        const Vector3 up = (fist->transform().rotation() * Vector3(0.0f, 1.0f, 0.0f)).normalized();
        const Vector3 toTarget = (fist->punchTarget - at).normalized();
        EXPECT_GT(Vector3::Dot(up, toTarget), 0.95f) << "it leans toward the touch";
        engine::Object::Destroy(&fist->gameObject());
        Step();
    }
}

// The contacts follow the fist through its phases: two in one frame, one after two steps, one at
// the top and one while sinking. The waits build on each other, so changing one moves all the
// later contacts into another phase.
TEST_F(SpellsAndRopeTest, TheFistHitsOnlyOnItsWayUpAndAgainAfterAMoment) {
    Floored(1);
    BossScript& boss = StillBoss();
    auto& earth = FromData<EarthSpellWeaponManager>("EarthSpell");
    auto* fist = dynamic_cast<EarthSpellWeaponScript*>(earth.CreateWeapon(nullptr, {0, 0, 0}, {0, 0, 0}, 0, TouchType::Ended));
    ASSERT_NE(fist, nullptr);
    const float blow = fist->damage[0];
    EXPECT_NEAR(Damage(boss, [&] { fist->OnCollisionEnter(Contact(boss.body->gameObject())); }), blow, 1e-3f);
    // The head is struck in the same frame as the body and must take nothing, so the pause between
    // hits belongs to the fist and not to the part it touched.
    EXPECT_FLOAT_EQ(Damage(boss, [&] { fist->OnCollisionEnter(Contact(boss.head->gameObject())); }), 0.0f);
    Step(2);
    EXPECT_NEAR(Damage(boss, [&] { fist->OnCollisionEnter(Contact(boss.head->gameObject())); }), blow, 1e-3f);
    StepSeconds(fist->riseTime + 0.02f);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { fist->OnCollisionEnter(Contact(boss.head->gameObject())); }), 0.0f) << "at the top";
    StepSeconds(fist->holdTime + 0.05f);
    EXPECT_FALSE(fist->GetComponent<engine::Collider>()->enabled) << "sinking";
    // The contact is delivered by hand although the collider is off, so the fist has to refuse it
    // by its own phase.
    EXPECT_FLOAT_EQ(Damage(boss, [&] { fist->OnCollisionEnter(Contact(boss.head->gameObject())); }), 0.0f);
}

TEST_F(SpellsAndRopeTest, ABlowThatTakesAllHisHitPointsWhileHeIsUpAndFreeLaunchesHim) {
    struct Case {
        const char* name;
        float hpOverBlow;  // his hit points minus the blow
        BossState state;
        bool busy;
        bool launches;
    };
    const Case cases[] = {
        {"exactly his hit points", 0.0f, BossState::Alive, false, true},
        {"more than his hit points", -5.0f, BossState::Alive, false, true},
        {"short of them", 0.5f, BossState::Alive, false, false},
        {"busy", 0.0f, BossState::Alive, true, false},
        {"knocked out", 0.0f, BossState::KnockedOut, false, false},
        {"recovering", 0.0f, BossState::Recovering, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = StillBoss();
        // The blow is fixed at 20. The cases then give him 20, 15 or 20.5 hit points: equal or
        // fewer launches him, half a point more does not. The last three cases keep 20, so only
        // his state or isBusy can refuse the launch.
        boss.currentHP = 20.0f + c.hpOverBlow;
        boss.bossState = c.state;
        boss.isBusy = c.busy;
        EXPECT_EQ(EarthSpellWeaponScript::IsKnockOutBlow(20.0f, boss), c.launches);
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(SpellsAndRopeTest, AKnockOutBlowFliesHimToTheSkyOutdoorsOrAtTheScreenIndoorsAndGivesHimBackWhole) {
    struct Case {
        int stage;
        bool sky;
        float seconds;
    };
    for (const Case c : {Case{0, true, 4.2f}, Case{4, true, 4.2f}, Case{10, true, 4.2f}, Case{1, false, 3.1f}, Case{8, false, 3.1f}}) {
        SCOPED_TRACE(c.stage);
        // The tally outlives a case, so it is cleared here; the launch counts below are compared
        // with exactly 0 or 1.
        SummonedTally::Get() = {};
        Floored(c.stage);
        BossScript& boss = StillBoss(0.3f, 0.0f, 200.0f);
        auto& earth = FromData<EarthSpellWeaponManager>("EarthSpell");
        auto* fist = dynamic_cast<EarthSpellWeaponScript*>(earth.CreateWeapon(nullptr, {0, 0, 0}, {0, 0, 0}, 0, TouchType::Ended));
        ASSERT_NE(fist, nullptr);
        // The fist itself runs the launch, so its lifetime is stretched well beyond the 4.2 s of
        // the longest flight. The timer has to be reset after the change for the new lifetime to
        // count.
        fist->lifetime = 30.0f;
        fist->ResetDestroyTimer();
        // Hit points equal to the blow are the smallest amount that still makes it a knock-out
        // blow. They are set last, just before the contact.
        boss.currentHP = fist->damage[0];
        fist->OnCollisionEnter(Contact(boss.body->gameObject()));
        EXPECT_TRUE(boss.isBusy);
        // He is busy as soon as the contact returns, while the launch itself is looked for a few
        // steps later.
        Step(3);
        EXPECT_TRUE(fist->IsLaunching());
        EXPECT_TRUE(boss.body->GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_EQ(boss.head->transform().parent(), &boss.body->transform()) << "stiffened around his body";
        EXPECT_EQ(SummonedTally::Get().skyLaunches, c.sky ? 1 : 0);
        EXPECT_EQ(SummonedTally::Get().screenLaunches, c.sky ? 0 : 1);
        StepSeconds(c.seconds + 0.2f);
        EXPECT_FALSE(fist->IsLaunching());
        EXPECT_FALSE(boss.isBusy);
        // All that the launch changed must be undone on both parts: bodies dynamic again,
        // colliders solid, and the head's parent back to the boss and no longer his body.
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            EXPECT_FALSE(part->GetComponent<engine::Rigidbody>()->isKinematic);
            EXPECT_FALSE(part->GetComponent<engine::Collider>()->isTrigger);
            EXPECT_EQ(part->transform().parent(), &boss.transform());
        }
        EXPECT_EQ(boss.body->transform().localScale(), Vector3::one);
        engine::Object::Destroy(&fist->gameObject());
        engine::Object::Destroy(&earth.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// Stage 0 gives the sky launch, which lasts about 4.2 s, so removal after 1.2 s comes in
// mid-flight. The boss must be restored by the removal itself, since no later step of the launch
// will do it.
TEST_F(SpellsAndRopeTest, AFistRemovedMidLaunchGivesTheBossBack) {
    Floored(0);
    BossScript& boss = StillBoss(0.0f, 0.0f, 200.0f);
    auto& earth = FromData<EarthSpellWeaponManager>("EarthSpell");
    auto* fist = dynamic_cast<EarthSpellWeaponScript*>(earth.CreateWeapon(nullptr, {0, 0, 0}, {0, 0, 0}, 0, TouchType::Ended));
    ASSERT_NE(fist, nullptr);
    boss.currentHP = fist->damage[0];
    fist->OnCollisionEnter(Contact(boss.body->gameObject()));
    StepSeconds(1.2f);
    ASSERT_TRUE(fist->IsLaunching());
    fist->DestroyWeapon();  // a full ring, a reset
    Step();
    EXPECT_FALSE(boss.isBusy);
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
        EXPECT_FALSE(part->GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_FALSE(part->GetComponent<engine::Collider>()->isTrigger);
        EXPECT_EQ(part->transform().parent(), &boss.transform());
    }
    // The scale is kept from right after the removal and the live one is read again a second
    // later. The first shows that it was restored, the second that no tween still running has
    // changed it since.
    const Vector3 scale = boss.body->transform().localScale();
    StepSeconds(1.0f);
    EXPECT_EQ(boss.body->transform().localScale(), Vector3::one) << "no flight tween goes on";
    EXPECT_EQ(scale, Vector3::one);
}

TEST_F(SpellsAndRopeTest, TheRopeDrawsThroughItsLinksAndRefreshesFiftyTimesASecond) {
    engine::GameObject* rope = engine::Object::Instantiate(Prefab("RopeLine"));
    ASSERT_NE(rope, nullptr);
    rope->transform().SetPosition({0.2f, 0.5f, -0.54f});
    Step();
    auto* drawer = rope->GetComponent<TestRopeWeaponScript>();
    auto* line = rope->GetComponent<engine::LineRenderer>();
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), static_cast<int>(drawer->ropePoints.size()));
    // Vertex 0 is tied to the rope object's own position and not to the first link, which is why
    // the loop over the links below starts at 1.
    EXPECT_LT((line->GetPosition(0) - rope->transform().position()).magnitude(), 1e-4f);
    StepSeconds(1.0f);
    const int refreshes = drawer->Refreshes();
    // Fifty refreshes fit into the second, with one more allowed at its edge. The lower bound is
    // loose, so that the test does not depend on how steps and refreshes line up.
    EXPECT_GE(refreshes, 20);
    EXPECT_LE(refreshes, 51);
    for (int i = 1; i < line->positionCount(); ++i) {
        const Vector3 link = drawer->ropePoints[static_cast<std::size_t>(i)]->transform().position();
        // The links go on swinging between a refresh and this check, so a vertex may lag a little
        // behind its link.
        EXPECT_LT((line->GetPosition(i) - link).magnitude(), 0.1f) << "vertex " << i << " sits on its link";
    }
    const Vector3 last = drawer->ropePoints.back()->transform().position();
    EXPECT_LT(last.y, 0.5f - 0.3f) << "the links hang below the top";
}

TEST_F(SpellsAndRopeTest, AShortOrEmptyChainSetsOnlyTheFirstVertex) {
    for (int links : {0, 1}) {
        SCOPED_TRACE(links);
        engine::GameObject& object = scene_->CreateGameObject("Rope");
        object.transform().SetPosition({0.3f, 0.1f, 0.0f});
        auto* line = object.AddComponent<engine::LineRenderer>();
        auto* drawer = object.AddComponent<TestRopeWeaponScript>();
        // The single link is placed far from the rope, at (1, 1) against (0.3, 0.1). A first
        // vertex taken from the link would miss the rope's position by much more than the 0.02
        // allowed.
        if (links == 1) drawer->ropePoints.push_back(&MakeBox("Link", 1.0f, 1.0f));
        // The interval is raised before the first step, so no later refresh can hide what the
        // start drew.
        drawer->refreshInterval = 100.0;  // only the start draws
        Step();
        ASSERT_EQ(line->positionCount(), 1);
        EXPECT_LT((line->GetPosition(0) - Vector3(0.3f, 0.1f, 0.0f)).magnitude(), 0.02f) << "its own position";
    }
}

}  // namespace
}  // namespace game::testing
