// The rig operations: lock and unlock, kinematic, move, velocity, rescale, attach, loose hands
// and the stand-up force.

#include "tests/boss/BossFixture.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace game::testing {
namespace {

using BossRig = BossScene;

// Calls the rig operations on a boss and reads the result back from the transforms, bodies, joints
// and colliders of its parts. Parts turns the boss's references into plain pointers so that checks
// can loop over the rig; they hold only as long as the parts exist. Some checks read straight
// after the call, others step first so that physics or a Destroy can take effect. Whether bosses
// can stand is a static setting, so the test that changes it sets it back.
std::vector<BodyPart*> Parts(const BossScript& boss) {
    std::vector<BodyPart*> out;
    for (const auto& p : boss.bodyParts) out.push_back(p.Get());
    return out;
}

TEST_F(BossRig, LockFreezesEveryBodyAndUnlockFreesThemAll) {
    BossScript& boss = MakeBoss();
    engine::GameObject& prop = scene_->CreateGameObject("Prop");
    // The prop is kinematic before it is attached. That it ends up free shows that UnlockBoss
    // frees each body below the boss and does not restore earlier values.
    prop.AddComponent<engine::Rigidbody>()->isKinematic = true;
    boss.AttachToBoss(&prop, &boss.head->gameObject());
    Step();
    boss.LockBoss(false);
    EXPECT_TRUE(boss.isBusy);
    for (engine::Rigidbody* rb : boss.gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        EXPECT_TRUE(rb->isKinematic) << rb->name();
    }
    const engine::Vector3 where = boss.body->transform().position();
    StepSeconds(0.5f);
    EXPECT_NEAR((boss.body->transform().position() - where).magnitude(), 0.0f, 1e-5f);
    boss.UnlockBoss();
    EXPECT_FALSE(boss.isBusy);
    for (engine::Rigidbody* rb : boss.gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
        EXPECT_FALSE(rb->isKinematic) << rb->name();  // the attached prop too
    }
}

TEST_F(BossRig, LockWithPosePutsThePartsInTheHoldingPose) {
    BossScript& boss = MakeBoss();
    // The head is first put out of place, so its height must come from the holding pose, while the
    // depth of 0.01 must survive from here.
    boss.head->transform().SetLocalPosition({0.4f, 0.9f, 0.01f});
    boss.LockBoss(true);
    EXPECT_NEAR(boss.head->transform().localPosition().y, 0.3242876f, 1e-6f);
    EXPECT_NEAR(boss.head->transform().localPosition().z, 0.01f, 1e-6f);  // keeps its depth
    EXPECT_NEAR(boss.leftHand->transform().localPosition().x, -0.177f, 1e-6f);
    EXPECT_NEAR(boss.rightFoot->transform().localPosition().y, -0.13f, 1e-6f);
}

TEST_F(BossRig, MoveVelocityKinematicAndTriggersReachAllSixParts) {
    BossScript& boss = MakeBoss();
    // The head starts at depth -0.52 and must still be there after a move to depth -0.5: the parts
    // share one x and y afterwards, but not one depth.
    boss.head->transform().SetPosition({0.0f, 0.3f, -0.52f});
    boss.MoveBossTo({1.0f, 0.5f, -0.5f});
    for (BodyPart* p : Parts(boss)) {
        EXPECT_FLOAT_EQ(p->transform().position().x, 1.0f);
        EXPECT_FLOAT_EQ(p->transform().position().y, 0.5f);
    }
    EXPECT_NEAR(boss.head->transform().position().z, -0.52f, 1e-5f);  // depth offset kept
    Step();
    // Velocity is tested before the bodies turn kinematic, as a kinematic body is not driven by
    // its velocity.
    boss.SetBossVelocityTo({2.0f, 0.0f, 0.0f});
    for (BodyPart* p : Parts(boss)) EXPECT_FLOAT_EQ(p->GetComponent<engine::Rigidbody>()->velocity().x, 2.0f);
    boss.MakeBossKinematic(true);
    for (BodyPart* p : Parts(boss)) EXPECT_TRUE(p->GetComponent<engine::Rigidbody>()->isKinematic);
    engine::Object::Destroy(boss.leftHand->GetComponent<engine::Collider>());
    // The step lets the Destroy take effect, so that SetCollidersTrigger meets a hand that really
    // has no collider.
    Step();
    boss.SetCollidersTrigger(true);  // the hand without a collider is skipped
    for (BodyPart* p : Parts(boss)) {
        if (auto* c = p->GetComponent<engine::Collider>()) {
            EXPECT_TRUE(c->isTrigger);
        }
    }
}

TEST_F(BossRig, RescaleStartsFromThePrefabPoseAndKeepsTheBodyWhereItWas) {
    BossScript& boss = MakeBoss();
    Step();
    boss.body->transform().SetPosition({0.7f, 0.2f, -0.5f});
    boss.RescaleBoss(0.6f);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, 0.6f);
    EXPECT_NEAR(boss.body->transform().position().x, 0.7f, 1e-5f);
    const float small = (boss.head->transform().position() - boss.body->transform().position()).magnitude();
    boss.RescaleBoss(1.0f);
    const float full = (boss.head->transform().position() - boss.body->transform().position()).magnitude();
    // At full size the head is 0.335 from the body, so the small boss should measure 0.6 × 0.335 =
    // 0.201. Scaling from the current pose instead of the prefab's would miss the full distance on
    // the way back.
    EXPECT_NEAR(small / full, 0.6f, 1e-4f);  // no compounding
    EXPECT_NEAR(full, 0.335f, 1e-4f);
    for (std::string_view name : BossScript::kAnchorNames) {
        engine::Transform* anchor = boss.body->transform().Find(name);
        ASSERT_NE(anchor, nullptr);
        EXPECT_NE(anchor->gameObject().GetComponent<engine::FixedJoint>(), nullptr);
    }
    // A few steps let the joints pull. Joints set up for the wrong scale would drag the head away
    // from its 0.335.
    Step(3);
    EXPECT_NEAR((boss.head->transform().position() - boss.body->transform().position()).magnitude(), 0.335f, 0.03f);
}

TEST_F(BossRig, AttachRefusesObjectsThatAreNoBossPart) {
    BossScript& boss = MakeBoss();
    engine::GameObject& hat = scene_->CreateGameObject("Hat");
    engine::GameObject& stranger = scene_->CreateGameObject("Stranger");
    // Both refused calls come first, so the empty list speaks for each of them; the hat is
    // accepted later, which shows that the target was the reason.
    boss.AttachToBoss(&hat, &stranger);
    boss.AttachToBoss(nullptr, &boss.head->gameObject());
    EXPECT_TRUE(boss.attachedObjects.empty());
    boss.AttachToBoss(&hat, &boss.head->gameObject());
    ASSERT_EQ(boss.attachedObjects.size(), 1u);
    EXPECT_EQ(hat.transform().parent(), &boss.head->transform());
}

TEST_F(BossRig, LooseHandsTwiceStayLooseAndTighteningNeverLoosenedHands) {
    BossScript& boss = MakeBoss();
    auto limit = [&](const engine::Ref<BodyPart>& p) { return p->GetComponent<engine::ConfigurableJoint>()->angularZLimit().limit; };
    // Tightening hands that were never loosened must leave them at 40, and loosening them twice
    // must give 180 without adding up.
    boss.MakeLimbsLoose(false);
    EXPECT_FLOAT_EQ(limit(boss.leftHand), 40.0f);
    EXPECT_FLOAT_EQ(limit(boss.rightHand), 40.0f);
    boss.MakeLimbsLoose(true);
    boss.MakeLimbsLoose(true);
    EXPECT_FLOAT_EQ(limit(boss.rightHand), 180.0f);
    EXPECT_FLOAT_EQ(limit(boss.head), 30.0f);  // head and feet keep their own limits
    EXPECT_FLOAT_EQ(limit(boss.leftFoot), 25.0f);
}

TEST_F(BossRig, FarAwayWatchResetsOnlyForTheHeadOrTheBody) {
    PlayScene& play = AddPlayScene();
    BossScript& boss = MakeBoss();
    play.bossHandler->AddBoss(&boss);
    play.bossHandler->currentBoss = &boss;
    boss.bossState = BossState::KnockedOut;  // a reset then moves this boss back, not a new one in
    // Kinematic parts stay where the test puts them, so the joints cannot drag the head or the
    // body out of range along with the hand.
    boss.MakeBossKinematic(true);
    Step();
    engine::LogCapture log;
    // Resets are counted from their log lines. The capture keeps growing, so each call gives a
    // running total.
    const auto resets = [&log] {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [](const engine::LogLine& line) { return line.message.starts_with("Resetting boss"); });
    };
    // The hand goes 10.5 out, as far as the head does later, and still must not cause a reset.
    boss.rightHand->transform().SetPosition({-10.5f, 0.0f, -0.5f});
    StepSeconds(0.5f);
    EXPECT_EQ(resets(), 0);
    boss.head->transform().SetPosition({10.5f, 0.0f, -0.5f});
    StepSeconds(0.3f);
    EXPECT_GE(resets(), 1);
    boss.MakeBossKinematic(true);
    boss.head->transform().SetPosition({0.0f, 0.3f, -0.5f});
    // The total is taken once the head is back in range, so a later rise could only come from the
    // body, which drops while the boss is busy.
    const auto before = resets();
    boss.isBusy = true;  // a held boss may be anywhere
    boss.body->transform().SetPosition({0.0f, -11.0f, -0.5f});
    StepSeconds(0.5f);
    EXPECT_EQ(resets(), before);
}

TEST_F(BossRig, MemorisedAnchorsAreTheirLocalPoses) {
    BossScript& boss = MakeBoss();
    ASSERT_EQ(boss.jointObjects.size(), 5u);
    // jointObjects and jointLocalPositions run in parallel: index i stands for the same anchor in
    // both.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(boss.jointLocalPositions[i], boss.jointObjects[i]->transform().localPosition()) << i;
    }
}

TEST_F(BossRig, StandUpForceLiftsOnlyAnAliveStandableBoss) {
    struct Case {
        BossState state;
        bool standable;
        bool severed;
        bool lifts;
    };
    // The first case meets every condition and lifts; each of the other three breaks exactly one.
    for (const Case c : {Case{BossState::Alive, true, false, true}, Case{BossState::Alive, false, false, false},
                         Case{BossState::KnockedOut, true, false, false}, Case{BossState::Alive, true, true, false}}) {
        // Packs the case into one number for the trace: state × 100, plus 10 if standable, plus 1
        // if severed.
        SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.standable * 10 + c.severed);
        BossScript& boss = MakeBoss();
        boss.MakeBossKinematic(false);
        Step();
        boss.bossState = c.state;
        boss.hasSeveredLimb = c.severed;
        BossScript::SetBossStandable(c.standable);
        // Clears what speed the settling step left, so an upward speed at the check comes from the
        // stand-up force.
        BodyOf(boss.head).SetVelocity(engine::Vector3::zero);
        boss.PlayStandUpAction(0.5f);  // 400 up on the head over one step
        Step();
        EXPECT_EQ(BodyOf(boss.head).velocity().y > 0.5f, c.lifts);
        boss.gameObject().SetActive(false);
    }
    // The last case already leaves the setting true; setting it here keeps later tests independent
    // of how the cases are ordered.
    BossScript::SetBossStandable(true);
}

}  // namespace
}  // namespace game::testing
