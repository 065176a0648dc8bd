// The flying saucer: its odds by level, its catch within 0.3 and five-second abduction, what a
// touch does when; the tractor beam's pull; the black hole's timeline and its hits twice a second;
// the beam bomb going off on any contact.
#include "engine/physics/FixedJoint.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/ufo/UFOBeamWeaponScript.h"
#include "game/weapons/summoned/ufo/UFOBlackHolePSScript.h"
#include "game/weapons/summoned/ufo/UFOTractorBeamScript.h"
#include "game/weapons/summoned/ufo/UFOWeaponManagerScript.h"
#include "game/weapons/summoned/ufo/UFOWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Action = UFOWeaponScript::Action;

// Each helper builds a fresh object from its prefab and initialises it by hand, without stepping
// the world. A test therefore decides how much time passes before it first looks at the object.
class UFOTest : public SummonedFixture {
protected:
    UFOWeaponScript& Saucer(int level = 0) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("UFO"));
        auto* ufo = made->GetComponent<UFOWeaponScript>();
        ufo->InitWeaponScript({0, 0, 0}, level);
        return *ufo;
    }
    // Skips the descent and puts the saucer's own next action 100 seconds off, far beyond what the
    // tests using this step through. Without the second line an action started by the timer could
    // overwrite the state a test sets by hand.
    static void Ready(UFOWeaponScript& ufo) {
        ufo.isInPosition = true;
        ufo.autoActionTimer = 100.0f;
    }
    UFOBlackHolePSScript& Hole() {
        engine::GameObject* made = engine::Object::Instantiate(Prefab("UFOBlackHole"));
        auto* hole = made->GetComponent<UFOBlackHolePSScript>();
        hole->InitWeaponScript({0.5f, 0.6f, 0.0f}, 0);
        return *hole;
    }
};

TEST_F(UFOTest, TheActionDrawnFollowsTheOddsOfItsLevel) {
    struct Case {
        float r;
        Action normal, upgraded;
    };
    // The values sit on both sides of each limit, and a limit belongs to the band above it: 24.99
    // is still a beam, 25.0 is not. At level 1 the band from 25 up to 35 turns from bomb to black
    // hole, and 100.0, the top of the range drawn below, is still a bomb.
    const Case cases[] = {{0.0f, Action::Beam, Action::Beam},         {24.99f, Action::Beam, Action::Beam},
                          {25.0f, Action::BeamBomb, Action::BlackHole}, {34.99f, Action::BeamBomb, Action::BlackHole},
                          {35.0f, Action::BeamBomb, Action::BeamBomb},  {100.0f, Action::BeamBomb, Action::BeamBomb}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(UFOWeaponScript::ActionFor(c.r, 0), c.normal);
        EXPECT_EQ(UFOWeaponScript::ActionFor(c.r, 1), c.upgraded);
    }
    // Checks the same odds over real draws. Of 4000 about 1000 should be beams, and the margin of
    // 0.03 allows 120 either way, more than four standard deviations, so chance alone hardly ever
    // fails it. At level 0 no draw can give a hole.
    for (const int level : {0, 1}) {
        int beams = 0, holes = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const Action a = UFOWeaponScript::ActionFor(engine::Random::Range(0.0f, 100.0f), level);
            beams += a == Action::Beam;
            holes += a == Action::BlackHole;
        }
        EXPECT_NEAR(beams / static_cast<float>(draws), 0.25f, 0.03f);
        EXPECT_NEAR(holes / static_cast<float>(draws), level == 1 ? 0.10f : 0.0f, 0.02f);
    }
}

TEST_F(UFOTest, TouchesDoNothingBeforeItIsInPlaceWhileBusyOrWhenTheyMoveOrEnd) {
    StillBoss();
    UFOWeaponScript& ufo = Saucer();
    Step();
    ufo.WeaponAction(nullptr, {}, {}, TouchType::Began);
    EXPECT_FALSE(ufo.isBusy) << "still coming down";
    // Long enough for the descent to finish, which the assertion below confirms before the later
    // touches are judged.
    StepSeconds(2.6f);
    ASSERT_TRUE(ufo.isInPosition);
    ufo.autoActionTimer = 100.0f;
    for (const TouchType type : {TouchType::Moved, TouchType::Ended}) ufo.WeaponAction(nullptr, {}, {}, type);
    EXPECT_FALSE(ufo.isBusy);
    ufo.WeaponAction(nullptr, {}, {}, TouchType::Began);
    ASSERT_TRUE(ufo.isBusy);
    // The action is drawn at random, so it is compared with itself and not with a fixed one. No
    // step runs between the two readings, so the timer must match exactly: any change would come
    // from the second touch.
    const Action first = ufo.LastAction();
    const float left = ufo.actionTimer;
    ufo.WeaponAction(nullptr, {}, {}, TouchType::Began);
    EXPECT_EQ(ufo.LastAction(), first);
    EXPECT_FLOAT_EQ(ufo.actionTimer, left) << "a running action is not replaced";
}

TEST_F(UFOTest, TheBeamCatchesOnlyWithinAThirdOfAUnitAndAbductsForFiveSecondsWhileShocking) {
    BossScript& boss = StillBoss();
    UFOWeaponScript& ufo = Saucer();
    Step();
    Ready(ufo);
    // Puts the saucer into the catching phase directly, since a touch would draw a beam only about
    // one time in four.
    ufo.isBusy = true;
    ufo.isBeamCatching = true;
    ufo.actionTimer = UFOWeaponScript::kBeamTime;
    auto& head = *boss.head->GetComponent<engine::Collider>();
    const Vector3 saucer = ufo.transform().position();
    // At 0.6 below, the head is outside the 0.3 catch distance, so the contact must leave the beam
    // still catching.
    boss.head->transform().SetPosition(saucer + Vector3(0.0f, -0.6f, 0.0f));
    Step();
    ufo.OnTriggerStay(head);
    EXPECT_TRUE(ufo.isBeamCatching) << "too far";
    boss.bossState = BossState::KnockedOut;
    // The saucer's position is read again because steps have run since the first reading. At 0.2
    // the head is now within reach, which leaves the boss's state as the one reason to refuse him.
    boss.head->transform().SetPosition(ufo.transform().position() + Vector3(0.0f, -0.2f, 0.0f));
    Step(3);
    ufo.OnTriggerStay(head);
    EXPECT_TRUE(ufo.isBeamCatching) << "a knocked-out boss is not abducted";
    boss.bossState = BossState::Alive;
    ufo.OnTriggerStay(head);
    ASSERT_FALSE(ufo.isBeamCatching);
    // The catch replaces what was left of the beam time with the abduction time, so the five
    // seconds run from the catch and not from the start of the beam.
    EXPECT_NEAR(ufo.actionTimer, UFOWeaponScript::kAbductionTime, 0.03f);
    StepSeconds(0.6f);
    ASSERT_TRUE(ufo.abductionJoint);
    EXPECT_EQ(SummonedTally::Get().ufoAbductions, 1);
    // Read after the joint exists, so shocks from the first 0.6 seconds are left out. Two seconds
    // at one shock per half second make four, and the margin of 1.1 shocks accepts three to five,
    // depending on where the window falls between shocks.
    const float before = boss.currentHP;
    StepSeconds(2.0f);
    EXPECT_NEAR(before - boss.currentHP, 4.0f * ufo.damage[0], ufo.damage[0] * 1.1f) << "a shock every half second";
    // Brings the time since the catch to 0.6 + 2.0 + 2.5 = 5.1 seconds, just past the abduction
    // time.
    StepSeconds(2.5f);
    EXPECT_FALSE(ufo.abductionJoint) << "let go after five seconds";
    EXPECT_FALSE(ufo.isBusy);
}

TEST_F(UFOTest, AnAbductedBossKnockedOutDropsAtOnce) {
    BossScript& boss = StillBoss();
    UFOWeaponScript& ufo = Saucer();
    Step();
    Ready(ufo);
    ufo.isBusy = true;
    ufo.isBeamCatching = true;
    ufo.actionTimer = UFOWeaponScript::kBeamTime;
    boss.head->transform().SetPosition(ufo.transform().position() + Vector3(0.0f, -0.2f, 0.0f));
    Step();
    ufo.OnTriggerStay(*boss.head->GetComponent<engine::Collider>());
    StepSeconds(0.6f);
    ASSERT_TRUE(ufo.abductionJoint);
    boss.bossState = BossState::KnockedOut;
    // About 1.2 seconds have passed since the catch, far less than five, so the joint can't have
    // gone by the timer running out. The knockout released it.
    StepSeconds(0.6f);
    EXPECT_FALSE(ufo.abductionJoint);
}

TEST_F(UFOTest, ATractorBeamRaisesAWeakUpwardPullAndLeavesADownwardOne) {
    const float dt = 0.02f;
    // The pull follows the offset from the second point to the first, times kPull and dt. Here
    // that offset is 0.1 up, which alone would give a tenth of kPull * dt, so the result shows the
    // upward minimum at work.
    const Vector3 weak = UFOTractorBeamScript::PullFor({0, 1.0f, 0}, {0, 0.9f, 0}, dt);
    EXPECT_GE(weak.y, UFOTractorBeamScript::kPull * dt);
    const Vector3 strong = UFOTractorBeamScript::PullFor({0, 3.0f, 0}, {0, 0.0f, 0}, dt);
    EXPECT_NEAR(strong.y, 3.0f * UFOTractorBeamScript::kPull * dt, 1e-3f);
    // The same offset of 0.1, but downward, keeps its small size: the minimum applies to upward
    // pulls.
    const Vector3 down = UFOTractorBeamScript::PullFor({0, 0.0f, 0}, {0, 0.1f, 0}, dt);
    EXPECT_NEAR(down.y, -0.1f * UFOTractorBeamScript::kPull * dt, 1e-3f);
}

TEST_F(UFOTest, TheBlackHolePullsFromFiveToFourteenSecondsHurtingTheBodyTwiceASecondThenFades) {
    BossScript& boss = StillBoss(3.0f, 0.0f);  // held out of its reach: only the contacts below count
    UFOBlackHolePSScript& hole = Hole();
    // Taken while the hole exists, because the hole destroys itself later and the plain reference
    // can't tell whether it is still there.
    const engine::Ref<engine::GameObject> object = &hole.gameObject();
    auto& body = *boss.body->GetComponent<engine::Collider>();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    StepSeconds(4.6f);
    EXPECT_FALSE(hole.isPulling);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { hole.OnTriggerStay(body); }), 0.0f) << "not pulling yet";
    StepSeconds(0.4f);
    ASSERT_TRUE(hole.isPulling);
    EXPECT_EQ(SummonedTally::Get().blackHolePulls, 1);
    float hurt = 0.0f;
    // Both parts touch in all 100 steps, yet about four hits are expected. That shows two rules at
    // once: the hits are spaced half a second apart, and the head adds none of its own.
    for (int i = 0; i < 100; ++i) {  // two seconds of staying inside
        hurt += Damage(boss, [&] {
            hole.OnTriggerStay(body);
            hole.OnTriggerStay(head);
        });
        Step();
    }
    EXPECT_NEAR(hurt, 4.0f * hole.damage[0], 1.1f * hole.damage[0]) << "twice a second, by the body only";
    // The hole is now about 7 seconds old, so this brings it to 15, past the end of the pull at
    // fourteen. One more second finds it fading but still present.
    StepSeconds(8.0f);
    EXPECT_FALSE(hole.isPulling);
    StepSeconds(1.0f);
    EXPECT_TRUE(hole.isFadingOut);
    EXPECT_TRUE(object && !object->IsMarkedForDestroy());
    StepSeconds(5.2f);
    // An empty reference and an object marked for destruction both count as gone, so the check
    // doesn't depend on when the deletion is carried out.
    EXPECT_FALSE(object && !object->IsMarkedForDestroy()) << "gone at 19.8 s";
}

TEST_F(UFOTest, TheBeamBombGoesOffOnAnyContact) {
    engine::GameObject* made = engine::Object::Instantiate(Prefab("UFOBeamBomb"));
    auto* bomb = made->GetComponent<UFOBeamWeaponScript>();
    bomb->InitWeaponScript({2.0f, 0.5f, 0.0f}, 0);
    Step();
    EXPECT_NEAR(made->GetComponent<engine::Rigidbody>()->velocity().y, -UFOBeamWeaponScript::kFallSpeed, 0.5f);
    // A plain box, not a part of the boss, stands for any contact. The collision is handed to the
    // bomb directly.
    engine::GameObject& crate = MakeBox("Crate", 2.0f, 0.3f);
    const engine::Ref<engine::GameObject> object = made;
    bomb->OnCollisionEnter(Contact(crate));
    Step();
    EXPECT_FALSE(object && !object->IsMarkedForDestroy());
    EXPECT_EQ(SummonedTally::Get().beamBombs, 1);
}

}  // namespace
}  // namespace game::testing
