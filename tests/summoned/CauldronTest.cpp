// The witch's cauldron: what its mouth catches and how, the unbreakable second and the break
// forces after it, the releases (torn, knocked out, removed, destroyed plainly) that each restore
// the boss, its spawn listener; the brew's splash and burns.
#include <cmath>
#include <string>

#include "engine/physics/FixedJoint.h"
#include "game/play/WeaponManager.h"
#include "game/boss/BossHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/cauldron/WitchCauldronTriggerBoxWeaponScript.h"
#include "game/weapons/summoned/cauldron/WitchCauldronWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Each test feeds hand-built contacts to the cauldron's script and then reads its joint, the boss
// parts' sizes and trigger flags, and the shared SummonedTally. The order is fixed: WholeBoss
// first, then Cauldron, then a contact from At, with ExpectRestored as the closing check once the
// boss is let go. Tests that loop build a fresh pair per case and must destroy both, clear the
// handler's currentBoss and step a frame before the next one. The tally is not reset between
// cases, so its counts are either totals for the loop or differences from a baseline.
class CauldronTest : public SummonedFixture {
protected:
    /// A boss with hands and feet too.
    BossScript& WholeBoss() {
        BossScript& boss = StillBoss();
        engine::GameObject& root = boss.gameObject();
        // ExpectRestored dereferences six parts and the pot case reads a hand and a foot, so these
        // four must exist before either is used.
        boss.leftHand = MakePart(root, boss, "LeftHand", BodyPartType::LeftHand, {-0.2f, 0, -0.5f});
        boss.rightHand = MakePart(root, boss, "RightHand", BodyPartType::RightHand, {0.2f, 0, -0.5f});
        boss.leftFoot = MakePart(root, boss, "LeftFoot", BodyPartType::LeftFoot, {-0.1f, -0.3f, -0.5f});
        boss.rightFoot = MakePart(root, boss, "RightFoot", BodyPartType::RightFoot, {0.1f, -0.3f, -0.5f});
        return boss;
    }
    WitchCauldronWeaponScript& Cauldron() {
        auto* made = engine::Object::Instantiate(Prefab("WitchCauldron"));
        // The rim check in the first test repeats this height of -0.5 as a literal, so the two
        // have to change together.
        made->transform().SetPosition({1.0f, -0.5f, -0.54f});
        // Kinematic, so neither gravity nor the pull of a caught boss moves it, and the positions
        // the tests work out from its pose stay true.
        made->GetComponent<engine::Rigidbody>()->isKinematic = true;
        // One frame runs before the script is handed out, so contacts and listener counts meet a
        // cauldron that has already been through its first step.
        Step();
        return *made->GetComponent<WitchCauldronWeaponScript>();
    }
    /// A contact of OTHER with the cauldron's collider named COLLIDER.
    static engine::Collision At(WitchCauldronWeaponScript& cauldron, engine::GameObject& other, const std::string& collider) {
        // Contact supplies the whole collision; only the cauldron's side of the first contact
        // point is replaced, as that is what tells the mouth from the side.
        engine::Collision hit = Contact(other);
        for (auto* own : cauldron.GetComponentsInChildren<engine::Collider>()) {
            // The match is on the name of the object that carries the collider. The name passed in
            // has to exist on the prefab, otherwise the value from Contact stays.
            if (own->gameObject().name() == collider) hit.contacts[0].thisCollider = own;
        }
        return hit;
    }
    static void ExpectRestored(BossScript& boss) {
        // All six parts are checked whichever way he was caught: a rim catch resizes the head, a
        // pot catch also shrinks the body and hides hands and feet, and either makes the head a
        // trigger.
        for (const auto& part : {boss.head, boss.body, boss.leftHand, boss.rightHand, boss.leftFoot, boss.rightFoot}) {
            SCOPED_TRACE(part->gameObject().name());
            EXPECT_EQ(part->transform().localScale(), Vector3::one);
            EXPECT_FALSE(part->GetComponent<engine::Collider>()->isTrigger);
        }
    }
};

TEST_F(CauldronTest, TheMouthCatchesTheHeadInTheRimAnyOtherPartInThePotAndNothingElse) {
    struct Case {
        const char* name;
        const char* touching;  // "head", "body", "crate"
        const char* collider;  // the cauldron's collider touched
        BossState state;
        const char* caught;    // "rim", "pot" or ""
    };
    const Case cases[] = {
        {"head at the mouth", "head", "Mouth", BossState::Alive, "rim"},
        {"body at the mouth", "body", "Mouth", BossState::Alive, "pot"},
        {"a crate at the mouth", "crate", "Mouth", BossState::Alive, ""},
        {"head at the side", "head", "WitchCauldron", BossState::Alive, ""},
        {"knocked out", "head", "Mouth", BossState::KnockedOut, ""},
        {"recovering", "body", "Mouth", BossState::Recovering, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = WholeBoss();
        WitchCauldronWeaponScript& cauldron = Cauldron();
        // Set after the cauldron's first step and just before the contact, so it is the contact
        // itself that has to look at the state.
        boss.bossState = c.state;
        const std::string touching = c.touching;
        // The crate is made only in the row that asks for it, as the conditional evaluates just
        // the chosen branch.
        engine::GameObject& other = touching == "head" ? boss.head->gameObject()
                                    : touching == "body" ? boss.body->gameObject()
                                                         : MakeBox("Crate", 1.0f, -0.4f);
        cauldron.OnCollisionEnter(At(cauldron, other, c.collider));
        const std::string caught = c.caught;
        EXPECT_EQ(static_cast<bool>(cauldron.bossJoint), !caught.empty());
        EXPECT_EQ(cauldron.IsHolding(), !caught.empty());
        if (caught == "rim") {
            // The three factors differ so that swapped axes would show; the pot's below do too.
            EXPECT_EQ(boss.head->transform().localScale(), Vector3(0.7f, 0.8f, 0.9f));
            // The head sits twice headLift above the cauldron's origin, which Cauldron() put at
            // -0.5. With a headLift of 0.1, for example, it would be expected at -0.3.
            EXPECT_NEAR(boss.head->transform().position().y, -0.5f + 2.0f * cauldron.headLift, 1e-4f);
            EXPECT_NEAR(boss.head->transform().eulerAngles().z, 180.0f, 1e-3f) << "upside down";
            EXPECT_EQ(boss.body->transform().localScale(), Vector3::one);
        } else if (caught == "pot") {
            EXPECT_EQ(boss.body->transform().localScale(), Vector3(0.8f, 0.4f, 0.2f));
            EXPECT_EQ(boss.leftHand->transform().localScale(), Vector3::zero) << "hands and feet vanish";
            EXPECT_EQ(boss.rightFoot->transform().localScale(), Vector3::zero);
        } else {
            EXPECT_EQ(boss.body->transform().localScale(), Vector3::one);
            EXPECT_EQ(boss.head->transform().localScale(), Vector3::one);
        }
        if (!caught.empty()) {
            // The joint ties to the head's rigidbody even when it was the body that touched the
            // mouth, so a pull on the head is what strains it in both kinds of catch.
            EXPECT_EQ(cauldron.bossJoint->connectedBody.Get(), boss.head->GetComponent<engine::Rigidbody>());
            EXPECT_TRUE(boss.head->GetComponent<engine::Collider>()->isTrigger);
            // The joint's address is kept because a repeated catch would put a new joint in its
            // place, which a mere check for a joint could not tell.
            auto* joint = cauldron.bossJoint.Get();
            cauldron.OnCollisionEnter(At(cauldron, boss.body->gameObject(), "Mouth"));
            EXPECT_EQ(cauldron.bossJoint.Get(), joint) << "a second contact while caught does nothing";
        }
        // Destroy only marks the objects and the Step below carries it out. The handler's pointer
        // is cleared by hand so that the next row does not start with the old boss.
        engine::Object::Destroy(&cauldron.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    // Of the six rows only the first two catch, and the repeated contact made in each of them must
    // not be counted.
    EXPECT_EQ(SummonedTally::Get().cauldronCatches, 2);
}

TEST_F(CauldronTest, TheCatchHoldsASecondThenBreaksAtTenByTheHeadAndTwentyInThePot) {
    struct Case {
        const char* part;
        float breakForce;
    };
    for (const Case c : {Case{"head", WitchCauldronWeaponScript::kHeadBreakForce},
                         Case{"body", WitchCauldronWeaponScript::kPotBreakForce}}) {
        SCOPED_TRACE(c.part);
        BossScript& boss = WholeBoss();
        WitchCauldronWeaponScript& cauldron = Cauldron();
        engine::GameObject& part = std::string(c.part) == "head" ? boss.head->gameObject() : boss.body->gameObject();
        cauldron.OnCollisionEnter(At(cauldron, part, "Mouth"));
        ASSERT_TRUE(cauldron.bossJoint);
        // 0.9 s and then 0.2 s more puts one look on either side of the one second mark, at 0.9 s
        // and at 1.1 s.
        StepSeconds(0.9f);
        EXPECT_TRUE(std::isinf(cauldron.bossJoint->breakForce)) << "unbreakable for the first second";
        EXPECT_FALSE(cauldron.isJointWatched);
        StepSeconds(0.2f);
        ASSERT_TRUE(cauldron.bossJoint);
        EXPECT_FLOAT_EQ(cauldron.bossJoint->breakForce, c.breakForce);
        EXPECT_TRUE(cauldron.isJointWatched);
        // Torn off: the next frame restores him.
        engine::Object::Destroy(cauldron.bossJoint.Get());
        // Destroying the joint directly stands in for a physical break. The script has to notice
        // the loss by itself, since nothing here calls it.
        Step(2);
        EXPECT_FALSE(cauldron.isJointWatched);
        EXPECT_FALSE(cauldron.IsHolding());
        ExpectRestored(boss);
        engine::Object::Destroy(&cauldron.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    EXPECT_EQ(SummonedTally::Get().cauldronReleases, 2);
}

TEST_F(CauldronTest, APullBeyondTheBreakForceTearsTheBossOutAfterTheFirstSecond) {
    BossScript& boss = WholeBoss();
    WitchCauldronWeaponScript& cauldron = Cauldron();
    cauldron.OnCollisionEnter(At(cauldron, boss.body->gameObject(), "Mouth"));
    auto* head = boss.head->GetComponent<engine::Rigidbody>();
    // The head is the joint's connected body, so it must be free to answer forces or the push
    // below would strain nothing.
    head->isKinematic = false;
    // 25 steps make the half second named below, so a step is 0.02 s. The push of 60 is already
    // well above the pot's limit of twenty, and only the unbreakable first second holds him.
    for (int i = 0; i < 25; ++i) {
        head->AddForce({0.0f, 60.0f, 0.0f}, engine::ForceMode::Force);
        Step();
    }
    EXPECT_TRUE(cauldron.bossJoint) << "held through the first half second";
    // Up to 60 more steps, 1.2 s, carry the pull to about 1.7 s, well past the first second. The
    // bound makes a joint that never tears fail the check below instead of looping forever.
    for (int i = 0; i < 60 && cauldron.IsHolding(); ++i) {
        head->AddForce({0.0f, 60.0f, 0.0f}, engine::ForceMode::Force);
        Step();
    }
    EXPECT_FALSE(cauldron.bossJoint);
    // No frame is stepped between the loop's end and this check: once IsHolding turns false, the
    // boss must already be whole.
    ExpectRestored(boss);
}

// A cauldron thrown at his head often comes down mouth first over it: the head goes into its
// mouth, upside down to the cauldron, whichever way the cauldron lies.
TEST_F(CauldronTest, TheRimHoldsTheHeadAlongTheCauldronsOwnUp) {
    for (const float turn : {0.0f, 180.0f, 90.0f}) {
        SCOPED_TRACE(turn);
        BossScript& boss = WholeBoss();
        WitchCauldronWeaponScript& cauldron = Cauldron();
        cauldron.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn));
        cauldron.OnCollisionEnter(At(cauldron, boss.head->gameObject(), "Mouth"));
        ASSERT_TRUE(cauldron.bossJoint);
        // The expected point follows the cauldron's rotation: above its origin at 0 degrees, below
        // it at 180, and off to the side at 90.
        const Vector3 rim = cauldron.transform().TransformPoint({0.0f, 2.0f * cauldron.headLift, 0.0f});
        const engine::Transform& head = boss.head->transform();
        EXPECT_NEAR(head.position().x, rim.x, 1e-4f);
        EXPECT_NEAR(head.position().y, rim.y, 1e-4f);
        // Adding 720 keeps the argument of fmod positive, as fmod keeps the sign. For a turn of
        // 180 the head stands at 0, and 0 - 180 + 720 = 540 leaves 180.
        const float tilt = std::fmod(head.eulerAngles().z - turn + 720.0f, 360.0f);
        EXPECT_NEAR(tilt, 180.0f, 1e-2f) << "upside down to the cauldron";
        engine::Object::Destroy(&cauldron.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(CauldronTest, EveryEndOfACatchRestoresTheBoss) {
    for (const char* end : {"knocked out", "removed", "destroyed plainly", "bonus slicing"}) {
        SCOPED_TRACE(end);
        BossScript& boss = WholeBoss();
        WitchCauldronWeaponScript& cauldron = Cauldron();
        // Some of the ends destroy the cauldron and others may not, so the cleanup asks this
        // handle instead of touching a reference that may be dead.
        const engine::Ref<engine::GameObject> cauldronObject(cauldron.gameObject());
        cauldron.OnCollisionEnter(At(cauldron, boss.body->gameObject(), "Mouth"));
        ASSERT_TRUE(cauldron.IsHolding());
        // Earlier rows have already added to the tally, so each row compares with its own starting
        // count.
        const int releases = SummonedTally::Get().cauldronReleases;
        const std::string how = end;
        if (how == "knocked out" || how == "bonus slicing") {
            // Past the first second, when the joint is breakable and watched, so these two ends
            // are tried on a settled catch.
            StepSeconds(1.1f);
            if (how == "knocked out") boss.bossState = BossState::KnockedOut;
            else boss.isFruitNinjaKill = true;
            Step(3);
            EXPECT_FALSE(cauldron.bossJoint) << "released at once";
        } else if (how == "removed") {
            cauldron.DestroyWeapon();
            Step();
        } else {
            // A cub eats it, a stage goes: no DestroyWeapon.
            engine::Object::Destroy(&cauldron.gameObject());
            Step();
        }
        ExpectRestored(boss);
        // Two further frames give a second release, say one from the object's destruction after
        // the first, time to show up in the count.
        Step(2);
        EXPECT_EQ(SummonedTally::Get().cauldronReleases, releases + 1) << "let go once";
        if (cauldronObject && !cauldronObject->IsMarkedForDestroy()) engine::Object::Destroy(cauldronObject.Get());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    // A cauldron that holds nothing lets nobody go as it goes.
    WholeBoss();
    const int releases = SummonedTally::Get().cauldronReleases;
    Cauldron().DestroyWeapon();
    Step(2);
    EXPECT_EQ(SummonedTally::Get().cauldronReleases, releases);
}

// His neck joint is built anew from the poses it finds when the head's size and collider come
// back: a head left where the rim held it stayed apart from his body for good.
TEST_F(CauldronTest, AHeadLetGoFromTheRimIsBackOnHisNeck) {
    for (const char* end : {"torn off", "removed"}) {
        SCOPED_TRACE(end);
        BossScript& boss = WholeBoss();
        WitchCauldronWeaponScript& cauldron = Cauldron();
        const engine::Ref<engine::GameObject> cauldronObject(cauldron.gameObject());
        const engine::Transform& body = boss.body->transform();
        engine::Transform& head = boss.head->transform();
        // Taken before the catch and relative to the body, so the later comparison holds even if
        // the whole boss has shifted.
        const Vector3 onBody = head.position() - body.position();
        cauldron.OnCollisionEnter(At(cauldron, boss.head->gameObject(), "Mouth"));
        ASSERT_TRUE(cauldron.IsHolding());
        // Proves that the rim really moved the head away; without it the check after the release
        // could pass on a head that never left the neck.
        EXPECT_GT((head.position() - body.position() - onBody).magnitude(), 0.3f) << "held in the rim";
        if (std::string(end) == "torn off") {
            StepSeconds(1.1f);
            // With no force left to withstand, the joint gives way in the physics step, so this
            // release goes through a real break instead of a Destroy.
            cauldron.bossJoint->breakForce = 0.0f;
            Step(3);
        } else {
            cauldron.DestroyWeapon();
            Step();
        }
        EXPECT_LT((head.position() - body.position() - onBody).magnitude(), 1e-3f);
        // A quaternion and its negative are the same rotation, hence the absolute value. Above
        // 0.999 means the two are within about 5 degrees of each other.
        EXPECT_GT(std::abs(engine::Quaternion::Dot(head.rotation(), body.rotation())), 0.999f) << "upright again";
        ExpectRestored(boss);
        if (cauldronObject && !cauldronObject->IsMarkedForDestroy()) engine::Object::Destroy(cauldronObject.Get());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(CauldronTest, ANewBossIsTakenAtOnceAndNoSpawnListenerOutlivesTheCauldron) {
    // The listener list is static and outlives single tests, so only the difference from this
    // count means anything.
    const std::size_t before = BossHandler::onSpawnBoss.ListenerCount();
    WholeBoss();
    WitchCauldronWeaponScript& cauldron = Cauldron();
    EXPECT_EQ(BossHandler::onSpawnBoss.ListenerCount(), before + 1);
    BossScript& second = WholeBoss();
    // The event is raised by hand once the second boss exists. It carries just a BossID, so the
    // cauldron has to find the new boss itself.
    BossHandler::onSpawnBoss.Invoke(BossID{});
    EXPECT_EQ(cauldron.boss.Get(), &second);
    engine::Object::Destroy(&cauldron.gameObject());
    Step();
    EXPECT_EQ(BossHandler::onSpawnBoss.ListenerCount(), before);
}

TEST_F(CauldronTest, TheBrewSplashesAtMostEveryHalfSecondAndBurnsOncePerCoolDown) {
    BossScript& boss = WholeBoss();
    WitchCauldronWeaponScript& cauldron = Cauldron();
    auto* brew = cauldron.GetComponentInChildren<WitchCauldronTriggerBoxWeaponScript>();
    ASSERT_NE(brew, nullptr);
    ASSERT_TRUE(brew->enterEffectReady);
    ASSERT_TRUE(brew->damageOnStay);
    auto& body = *boss.body->GetComponent<engine::Collider>();
    EXPECT_FLOAT_EQ(Damage(boss, [&] { brew->OnTriggerEnter(body); }), 0.0f) << "an entry only splashes";
    EXPECT_FALSE(brew->enterEffectReady);
    StepSeconds(0.3f);
    EXPECT_FALSE(brew->enterEffectReady);
    StepSeconds(0.3f);
    EXPECT_TRUE(brew->enterEffectReady);
    // Cleared by hand, not by a splash, so no wait is running that would set it again; this plays
    // a prefab that ships with the flag off.
    brew->enterEffectReady = false;
    StepSeconds(0.6f);
    brew->OnTriggerEnter(body);
    EXPECT_FALSE(brew->enterEffectReady) << "never ready when the prefab does not allow it";

    // Body and head both stay in the brew in the same frame, yet the loss equals one burn: the
    // cool-down belongs to the box, not to the part touched.
    EXPECT_NEAR(Damage(boss, [&] {
                    brew->OnTriggerStay(body);
                    brew->OnTriggerStay(*boss.head->GetComponent<engine::Collider>());
                }),
                brew->damage[0], 1e-3f);
    StepSeconds(0.3f);
    // Refused at 0.3 s, and the refusal must not restart the wait, as the burn at 0.6 s below has
    // to land.
    EXPECT_FLOAT_EQ(Damage(boss, [&] { brew->OnTriggerStay(body); }), 0.0f);
    StepSeconds(0.3f);
    EXPECT_NEAR(Damage(boss, [&] { brew->OnTriggerStay(body); }), brew->damage[0], 1e-3f);
    brew->damageOnStay = false;
    // Waits out the last burn's cool-down, so that the zero below can only come from the flag.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Damage(boss, [&] { brew->OnTriggerStay(body); }), 0.0f) << "stay damage switched off";
}

}  // namespace
}  // namespace game::testing
