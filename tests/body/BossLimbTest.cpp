// Cutting limbs off and putting them back, the head carried away, and hidden parts.

#include "tests/boss/BossFixture.h"

#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/LooseLimbScript.h"
#include "game/boss/RigGapMeter.h"

namespace game::testing {
namespace {

using engine::ConfigurableJointMotion;

class BossLimbs : public BossScene {
protected:
    // Cuts are refused while gore is off, so it is switched on here. The three prefabs supply the
    // effects that a cut places on the stump and on the limb. The floor catches limbs that fall.
    BossScript& MakeGoryBoss() {
        model_->serverVars().goreEnabled = true;
        BossScript& boss = MakeBoss();
        boss.limbSeveredPS = engine::Resources::LoadPrefab("prefabs/boss/LimbSevered");
        boss.limbSeveredPSSmall = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredSmall");
        boss.limbSeveredPSLimb = engine::Resources::LoadPrefab("prefabs/boss/LimbSeveredLimb");
        AddFloor();
        Step();
        return boss;
    }
    // Meant for the head, hands and feet, which hang on configurable joints. The part must have
    // one, because the result is dereferenced directly.
    static engine::ConfigurableJoint& JointOf(const BossScript& boss, BodyPartType type) {
        return *boss.Part(type)->GetComponent<engine::ConfigurableJoint>();
    }
    // Counts the warnings logged while the action runs. The sink writes to a local variable, so it
    // must be removed before this method returns.
    int WarningsWhile(const std::function<void()>& action) {
        int warnings = 0;
        const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Warning) ++warnings;
        });
        action();
        engine::Log::RemoveSink(sink);
        return warnings;
    }
};

// The slot is the limb's index in jointObjects, stumpEffects and limbEffects alike, from 0 for the
// head to 4 for the right foot.
struct LimbCase {
    BodyPartType type;
    int slot;
    float pushX;  // outward, so the limb clears the body
};
constexpr LimbCase kLimbs[] = {{BodyPartType::Head, 0, 150.0f},
                               {BodyPartType::LeftHand, 1, -150.0f},
                               {BodyPartType::RightHand, 2, 150.0f},
                               {BodyPartType::LeftFoot, 3, -150.0f},
                               {BodyPartType::RightFoot, 4, 150.0f}};

TEST_F(BossLimbs, EveryLimbFallsAwayAndComesBackWithTheRigWhole) {
    BossScript& boss = MakeGoryBoss();
    // The counters are static and keep their values between tests, so the starting values are
    // noted and the differences checked at the end.
    const int severedBefore = BossScript::limbsSeveredCount, backBefore = BossScript::limbsReattachedCount;
    for (const LimbCase& c : kLimbs) {
        SCOPED_TRACE(std::string(engine::EnumName(c.type)));
        const auto slot = static_cast<std::size_t>(c.slot);
        BodyPart* limb = boss.Part(c.type);
        // Measures how far the limb is from its anchor on the body. It reads both positions anew
        // at each call, so the distance before the cut can be compared with the one after
        // reattachment.
        const auto reach = [&] {
            return (limb->transform().position() - boss.jointObjects[slot]->transform().position()).magnitude();
        };
        const float rest = reach();
        // The last argument is the time until the limb returns by itself. With 0 it stays off
        // until AttachBossLimbs is called below.
        boss.SeverBossLimb(c.type, {c.pushX, 50.0f, 0.0f}, false, false, 0.0f);
        EXPECT_TRUE(boss.IsLimbSevered(c.type));
        EXPECT_TRUE(boss.hasSeveredLimb);
        EXPECT_TRUE(boss.isBusy);
        // A cut keeps the joint and only frees its motion. Reattaching can then lock the same
        // joint again instead of building a new one.
        EXPECT_EQ(JointOf(boss, c.type).xMotion, ConfigurableJointMotion::Free);
        EXPECT_EQ(JointOf(boss, c.type).angularZMotion, ConfigurableJointMotion::Free);
        EXPECT_NE(limb->GetComponent<LooseLimbScript>(), nullptr);
        ASSERT_TRUE(boss.stumpEffects[slot]);
        ASSERT_TRUE(boss.limbEffects[slot]);
        // The stump's effect rides on the anchor at the body and the limb's effect on the limb, so
        // the two part as the limb falls.
        EXPECT_EQ(boss.stumpEffects[slot]->transform().parent(), &boss.jointObjects[slot]->transform());
        EXPECT_EQ(boss.limbEffects[slot]->transform().parent(), &limb->transform());
        // The stump sprays outward from the cut and its cap lies flat in the stage plane.
        const engine::Vector3 out = boss.stumpEffects[slot]->transform().rotation() * engine::Vector3(0, 0, 1);
        // out is the effect's forward axis. A z near 0 means it sprays within the stage plane,
        // while the cap's own forward axis points along z, with either sign allowed.
        EXPECT_NEAR(out.z, 0.0f, 1e-4f);
        const engine::Transform* cap = boss.stumpEffects[slot]->transform().Find("cap");
        ASSERT_NE(cap, nullptr);
        EXPECT_NEAR(std::abs((cap->rotation() * engine::Vector3(0, 0, 1)).z), 1.0f, 1e-4f);
        EXPECT_LT(cap->position().z, boss.jointObjects[slot]->transform().position().z);

        StepSeconds(1.0f);
        EXPECT_GT((limb->transform().position() - boss.jointObjects[slot]->transform().position()).magnitude(), 0.2f)
            << "the cut limb hangs on";

        // This reference is taken before the reattachment so the test can still follow the old
        // stump. It turns false once the object is destroyed, which is checked a second later.
        const engine::Ref<engine::GameObject> stump = boss.stumpEffects[slot];
        boss.AttachBossLimbs(limb);
        EXPECT_FALSE(boss.IsLimbSevered(c.type));
        EXPECT_FALSE(boss.hasSeveredLimb);
        EXPECT_FALSE(boss.isBusy);
        EXPECT_EQ(JointOf(boss, c.type).xMotion, ConfigurableJointMotion::Locked);
        EXPECT_EQ(JointOf(boss, c.type).yMotion, ConfigurableJointMotion::Locked);
        // The turn about z comes back as Limited, not Locked: the limb is held in place but can
        // still swing within its limits.
        EXPECT_EQ(JointOf(boss, c.type).angularZMotion, ConfigurableJointMotion::Limited);
        // The second gives the physics time to pull the limb home and the effects time to go. The
        // flags and joint motions above change at once, without a step.
        StepSeconds(1.0f);
        EXPECT_FALSE(stump);
        EXPECT_EQ(limb->GetComponent<LooseLimbScript>(), nullptr);
        EXPECT_LT(RigGapMeter::WidestGap(boss), 0.01f);
        EXPECT_NEAR(reach(), rest, 0.02f) << "the limb is held where it belongs, not where it fell";
        EXPECT_FALSE(BodyOf(boss.body).isKinematic);
    }
    EXPECT_EQ(BossScript::limbsSeveredCount - severedBefore, 5);
    EXPECT_EQ(BossScript::limbsReattachedCount - backBefore, 5);
}

TEST_F(BossLimbs, ACutPutsItselfBackOnceAndASecondCutOfTheSameLimbChangesNothing) {
    BossScript& boss = MakeGoryBoss();
    // The first cut is due back at 1.0 s. The second comes at 0.5 s and, if it counted, would
    // return the foot at 0.7 s. It is still off at 0.8 s and back at 1.1 s, so only the first
    // timer ran.
    boss.SeverBossLimb(BodyPartType::RightFoot, engine::Vector3::zero, false, false, 1.0f);
    const engine::Ref<engine::GameObject> first = boss.stumpEffects[4];
    StepSeconds(0.5f);
    boss.SeverBossLimb(BodyPartType::RightFoot, engine::Vector3::zero, false, false, 0.2f);
    // The same object in the slot shows that the second cut made no new stump effect.
    EXPECT_EQ(boss.stumpEffects[4], first);
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::RightFoot));
    StepSeconds(0.3f);
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::RightFoot)) << "the second cut started no timer";
    StepSeconds(0.3f);
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::RightFoot)) << "the first cut's timer put it back";
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Body));
}

TEST_F(BossLimbs, TheBossStaysBusyUntilTheLastLimbIsBack) {
    BossScript& boss = MakeGoryBoss();
    // The hand is due at 0.5 s and the head at 2.0 s. At 1.0 s one limb is still off, so the busy
    // flag must not be cleared by the hand's return.
    boss.SeverBossLimb(BodyPartType::LeftHand, engine::Vector3::zero, false, false, 0.5f);
    boss.SeverBossLimb(BodyPartType::Head, engine::Vector3::zero, false, false, 2.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::LeftHand));
    EXPECT_TRUE(boss.hasSeveredLimb);
    EXPECT_TRUE(boss.isBusy);
    StepSeconds(1.5f);
    EXPECT_FALSE(boss.hasSeveredLimb);
    EXPECT_FALSE(boss.isBusy);
}

TEST_F(BossLimbs, RefusedCutsLeaveTheBossAlone) {
    // Each case sets up one reason for refusal, tries a cut and gives the number of warnings
    // expected. Only a cut on a knocked-out boss is reported; the others are dropped quietly.
    struct Case {
        const char* name;
        std::function<void(BossScript&)> arrange;
        std::function<void(BossScript&)> cut;
        int warnings;
    };
    const Case cases[] = {
        {"gore off", [this](BossScript&) { model_->serverVars().goreEnabled = false; },
         [](BossScript& b) { b.SeverBossLimb(BodyPartType::LeftHand); }, 0},
        {"gore off, by object", [this](BossScript&) { model_->serverVars().goreEnabled = false; },
         [](BossScript& b) { b.SeverBossLimb(&b.leftHand->gameObject()); }, 0},
        {"bonus round", [](BossScript& b) { b.isFruitNinjaKill = true; },
         [](BossScript& b) { b.SeverBossLimb(BodyPartType::LeftHand); }, 0},
        {"knocked out", [](BossScript& b) { b.bossState = BossState::KnockedOut; },
         [](BossScript& b) { b.SeverBossLimb(BodyPartType::LeftHand); }, 1},
        {"the body", [](BossScript&) {}, [](BossScript& b) { b.SeverBossLimb(BodyPartType::Body); }, 0},
        {"an object that is no limb", [](BossScript&) {},
         [this](BossScript& b) { b.SeverBossLimb(&scene_->CreateGameObject("Chair")); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new boss has to come before arrange: MakeGoryBoss switches gore on again, which
        // undoes the rows that switched it off but would also undo this row's own setting.
        BossScript& boss = MakeGoryBoss();
        c.arrange(boss);
        EXPECT_EQ(WarningsWhile([&] { c.cut(boss); }), c.warnings);
        for (const LimbCase& l : kLimbs) EXPECT_FALSE(boss.IsLimbSevered(l.type));
        EXPECT_FALSE(boss.hasSeveredLimb);
        EXPECT_EQ(JointOf(boss, BodyPartType::LeftHand).xMotion, ConfigurableJointMotion::Locked);
        engine::Object::Destroy(boss.gameObject());
        Step();
    }
}

TEST_F(BossLimbs, ADownedBossCutEvenWhenDownGetsEveryLimbBackAtTheWakeUp) {
    BossScript& boss = MakeGoryBoss();
    // 500 damage knocks the boss out. A plain cut would now be refused, as the table above shows.
    boss.AttackBoss(500.0f, 0.0f, WoundID::NoWound, WeaponID::NoWeapon, nullptr);
    Step();
    ASSERT_TRUE(boss.IsBossDead());
    // The true argument lets the cut through although the boss is down. Both forms are covered, by
    // object and by part type.
    boss.SeverBossLimb(&boss.rightHand->gameObject(), true);
    boss.SeverBossLimb(BodyPartType::LeftFoot, true);
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::RightHand));
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::LeftFoot));
    boss.ReviveBoss();
    // Checked without a step in between: ReviveBoss puts the limbs back during the call, though
    // neither cut was given a return time. The second that follows is for the rig to settle.
    for (const LimbCase& l : kLimbs) EXPECT_FALSE(boss.IsLimbSevered(l.type));
    EXPECT_FALSE(boss.hasSeveredLimb);
    StepSeconds(1.0f);
    EXPECT_LT(RigGapMeter::WidestGap(boss), 0.01f);
}

TEST_F(BossLimbs, TheHeadCarriedOffComesBackWithTheRepop) {
    BossScript& boss = MakeGoryBoss();
    // The head is due back after 1 s. Until then the test moves it far from the body by hand, so
    // its return has to bring it home from wherever it is.
    boss.SeverBossHeadOffScreen(1.0f);
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::Head));
    EXPECT_TRUE(boss.isBusy);
    boss.head->transform().SetPosition({3.0f, 2.0f, -0.5f});  // carried away
    StepSeconds(1.2f);
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Head));
    EXPECT_FALSE(boss.isBusy);
    StepSeconds(0.5f);
    // The flags say only that the head counts as attached; this distance and the gap check show
    // that it has really come back to the body.
    EXPECT_LT((boss.head->transform().position() - boss.body->transform().position()).magnitude(), 0.5f);
    EXPECT_LT(RigGapMeter::WidestGap(boss), 0.01f);
}

TEST_F(BossLimbs, DelayedReattachmentPutsEverythingBack) {
    BossScript& boss = MakeGoryBoss();
    boss.SeverBossLimb(BodyPartType::LeftHand, engine::Vector3::zero, false, false, 0.0f);
    boss.SeverBossLimb(BodyPartType::RightFoot, engine::Vector3::zero, false, false, 0.0f);
    boss.DelayAttachBossLimbs(0.5f);
    boss.DelayAttachBossLimbs(0.7f);  // both run; the later one finds nothing left to do
    StepSeconds(0.6f);
    EXPECT_FALSE(boss.hasSeveredLimb);
    // The count is taken at 0.6 s, after the 0.5 s call has put both limbs back. By 0.9 s the 0.7
    // s call has run as well, and it must not count them again.
    const int back = BossScript::limbsReattachedCount;
    StepSeconds(0.3f);
    EXPECT_EQ(BossScript::limbsReattachedCount, back);
}

TEST_F(BossLimbs, HiddenPartsReturnOnTheirOwn) {
    BossScript& boss = MakeGoryBoss();
    // DecapitateBoss returns how many parts it hid. The body and the head cannot be hidden this
    // way, so both give 0.
    EXPECT_EQ(boss.DecapitateBoss(2.0f, BodyPartType::Body), 0);
    EXPECT_EQ(boss.DecapitateBoss(2.0f, BodyPartType::Head), 0);
    boss.DecapitateHead(1.0f);
    // A state of 1 marks a hidden part. DecapitateHead leaves entry 0 alone and hides the other
    // five, the left foot among them.
    EXPECT_EQ(boss.partState[0], 0);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(boss.partState[i], 1) << i;
    Step();
    EXPECT_TRUE(boss.isBusy);
    // A part without a sprite passes as hidden too, so the test does not need renderers on the
    // feet.
    EXPECT_FALSE(boss.leftFoot->GetBodyPartSprite() != nullptr && boss.leftFoot->GetBodyPartSprite()->enabled);
    EXPECT_EQ(boss.DecapitateBoss(1.0f, BodyPartType::LeftFoot), 0) << "already hidden";
    StepSeconds(1.1f);
    for (int state : boss.partState) EXPECT_EQ(state, 0);
    EXPECT_FALSE(boss.isBusy);
    // The random form hides only hands and feet.
    for (int i = 0; i < 20; ++i) {
        const int hidden = boss.DecapitateBoss(0.1f);
        EXPECT_GE(hidden, 2);
        EXPECT_LE(hidden, 5);
        // The wait is longer than the 0.1 s of hiding, so all parts are back before the next
        // round. A part still hidden would not be counted again and could push the number below 2.
        StepSeconds(0.2f);
    }
    // With gore off nothing is hidden, even though every part is showing again.
    model_->serverVars().goreEnabled = false;
    EXPECT_EQ(boss.DecapitateBoss(1.0f), 0);
}

}  // namespace
}  // namespace game::testing
