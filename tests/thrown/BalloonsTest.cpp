// Balloons put down on the boss's parts: tied ones lift hard and count per part toward the
// all-six objective, free ones float away and count for nothing, and a balloon that goes or is
// let go takes its count with it, even when the part it was tied to is gone.
#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/WeaponManager.h"
#include "game/state/GameModel.h"
#include "game/weapons/thrown/BalloonWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Works through the real balloon manager, so ties, counts and the objective come about as they do
// when a player puts balloons down. The tests then read the shared count per part and the joint of
// the balloon made.
class BalloonsTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        // The counts are static and outlive a test, so balloons left over from an earlier one
        // would otherwise be added to this one's.
        BalloonWeaponScript::BalloonsPerPart().fill(0);
        handler_->SelectWeapon(WeaponID::Balloons);
        Step();
        // Fetched after the step that follows the selection. The assertion stops the setup here if
        // there is no manager to place balloons with.
        manager_ = handler_->currentWeaponManager.Get();
        ASSERT_NE(manager_, nullptr);
    }
    void TearDown() override {
        // A static flag that one of the tests switches on. It is put back here so that it can't
        // reach later tests, even when that test stops early.
        GameModel::isRatedR = false;
        ThrownFixture::TearDown();
    }
    /// A boss of all six parts, held still, spread 0.4 apart so each tie finds one part.
    BossScript& SixPartBoss() {
        BossScript& boss = MakeBoss();
        GameObject& root = boss.gameObject();
        boss.leftHand = MakePart(root, boss, "LeftHand", BodyPartType::LeftHand, {-0.4f, 0.0f, -0.5f});
        boss.rightHand = MakePart(root, boss, "RightHand", BodyPartType::RightHand, {0.4f, 0.0f, -0.5f});
        boss.leftFoot = MakePart(root, boss, "LeftFoot", BodyPartType::LeftFoot, {-0.4f, -0.4f, -0.5f});
        boss.rightFoot = MakePart(root, boss, "RightFoot", BodyPartType::RightFoot, {0.4f, -0.4f, -0.5f});
        // Kinematic bodies ignore forces, so the balloons' lift can't carry a part away from the
        // place where the next balloon is to be tied.
        for (BodyPart* part : Parts(boss)) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return boss;
    }
    // The order matters: tests use the same index here and in BalloonsPerPart, as with 0 for the
    // head and 4 for the left foot. Changing it here would make them look at another part's count.
    static std::vector<BodyPart*> Parts(BossScript& boss) {
        return {boss.head.Get(), boss.body.Get(), boss.leftHand.Get(), boss.rightHand.Get(), boss.leftFoot.Get(),
                boss.rightFoot.Get()};
    }
    // Creates the balloon as a finished touch that began and ended at the same point, then runs
    // one step before handing it back. The result is null if the manager made nothing or something
    // other than a balloon.
    BalloonWeaponScript* Place(const Vector3& at) {
        auto* made = dynamic_cast<BalloonWeaponScript*>(manager_->CreateWeapon(nullptr, at, at, 0.0f, TouchType::Ended));
        Step();
        return made;
    }
    // The sum over the parts catches a count booked to the wrong part, which a look at one entry
    // would miss.
    static int Counted() {
        int total = 0;
        for (int count : BalloonWeaponScript::BalloonsPerPart()) total += count;
        return total;
    }
    WeaponManager* manager_ = nullptr;
};

TEST_F(BalloonsTest, ABalloonOnAPartIsTiedAndLiftsHardOneBesideHimFloatsAwayUncounted) {
    BossScript& boss = SixPartBoss();
    struct Case {
        const char* what;
        Vector3 at;
        bool tied;
    };
    const Case cases[] = {
        {"on the head", boss.head->transform().position(), true},
        {"0.3 beside the right hand", boss.rightHand->transform().position() + Vector3{0.3f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, because the tied balloon of the first case is still live when
        // the second is placed.
        const int live = manager_->GetWeaponCount();
        BalloonWeaponScript* balloon = Place(c.at);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(static_cast<bool>(balloon->tieJoint), c.tied);
        EXPECT_FLOAT_EQ(balloon->lift, c.tied ? balloon->tiedLift : balloon->freeLift);
        // A free balloon's collider is a trigger, so it drifts through things instead of pushing
        // them. A tied one stays solid.
        EXPECT_EQ(balloon->balloon->GetComponent<engine::Collider>()->isTrigger, !c.tied);
        EXPECT_EQ(manager_->GetWeaponCount(), c.tied ? live + 1 : live) << "a free balloon is reported gone at once";
        if (c.tied) {
            EXPECT_EQ(balloon->tieJoint->connectedBody.Get(), boss.head->GetComponent<engine::Rigidbody>());
            EXPECT_FLOAT_EQ(balloon->transform().position().z, WeaponScript::kBackDepth);
        }
    }
    // Entry 0 is the head. With a total of 1 as well, neither the free balloon nor any other part
    // has been counted.
    EXPECT_EQ(BalloonWeaponScript::BalloonsPerPart()[0], 1);
    EXPECT_EQ(Counted(), 1);
}

// Tied in the middle of his body, under his head, the balloon starts just above his head, in
// sight and free to rise (it started at the tie, inside him and behind him, held there until he
// moved), and lifts him by the body.
TEST_F(BalloonsTest, ABalloonTiedInsideHimStartsClearAboveHimAndLiftsHim) {
    // This boss is not held still as the six-part one is, because the test ends by checking that
    // he rises.
    BossScript& boss = MakeBoss();
    // The upper edge of head and body together, measured afresh at each call, so it is right even
    // if he has moved a little by the time it is compared with the balloon.
    const auto top = [&boss] {
        float highest = -1000.0f;
        for (const BodyPart* part : {boss.head.Get(), boss.body.Get()}) {
            highest = std::max(highest, part->GetComponent<engine::Collider>()->bounds().max().y);
        }
        return highest;
    };
    const float bodyAt = boss.body->transform().position().y;
    BalloonWeaponScript* balloon = Place(boss.body->transform().position());
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(balloon->tieJoint);
    EXPECT_EQ(balloon->tieJoint->connectedBody.Get(), boss.body->GetComponent<engine::Rigidbody>());
    const engine::Bounds round = balloon->balloon->GetComponent<engine::Collider>()->bounds();
    EXPECT_GE(round.min().y, top()) << "clear of his head";
    EXPECT_NEAR(round.center.x, boss.body->transform().position().x, 0.01f) << "straight above the tie";
    // Half a second for the pull to show. The rise of 0.05 asked for below is measured from the
    // height noted before the balloon was placed.
    Wait(0.5f);
    EXPECT_GT(boss.body->transform().position().y, bodyAt + 0.05f) << "it lifts him";
}

TEST_F(BalloonsTest, OneOnEachOfTheSixPartsAtOnceCompletesTheObjective) {
    ShowObjective(BalloonWeaponScript::kObjectiveAllParts);
    BossScript& boss = SixPartBoss();
    std::vector<BodyPart*> parts = Parts(boss);
    // Five parts with two on one of them: not yet.
    for (std::size_t i = 0; i < 5; ++i) Place(parts[i]->transform().position());
    // A second one on the head makes six balloons on five parts. The objective must stay open, so
    // the number of balloons alone can't complete it.
    Place(parts[0]->transform().position());
    EXPECT_EQ(ObjectiveStateOf(BalloonWeaponScript::kObjectiveAllParts), ObjectiveState::Showing);
    // One popped before the sixth is tied: the six must hold together.
    BalloonWeaponScript* popped = Place(parts[4]->transform().position() + Vector3{0.0f, 0.02f, 0.0f});
    // This is the second balloon on the left foot, after the one from the loop. Popping it leaves
    // one there, and the search below finds and pops that one too.
    ASSERT_NE(popped, nullptr);
    popped->balloon->GetComponent<WeaponScript>()->DoExplosion(popped->balloon->transform().position());
    Step();
    // The loop above didn't keep its balloons, so the remaining one is found by the body its
    // string is tied to. Balloons without a joint are skipped before the joint is read.
    for (auto* balloon : boss.gameObject().scene().FindObjectsOfType<BalloonWeaponScript>()) {
        if (balloon->tieJoint && balloon->tieJoint->connectedBody.Get() == parts[4]->GetComponent<engine::Rigidbody>()) {
            balloon->balloon->GetComponent<WeaponScript>()->DoExplosion(balloon->balloon->transform().position());
        }
    }
    Step();
    EXPECT_EQ(BalloonWeaponScript::BalloonsPerPart()[4], 0);
    // Each of the six parts has now held a balloon at some time, but the left foot is empty. Still
    // showing means that the objective asks for all six at once; tying the foot again completes
    // it.
    Place(parts[5]->transform().position());
    EXPECT_EQ(ObjectiveStateOf(BalloonWeaponScript::kObjectiveAllParts), ObjectiveState::Showing);
    Place(parts[4]->transform().position());
    EXPECT_EQ(ObjectiveStateOf(BalloonWeaponScript::kObjectiveAllParts), ObjectiveState::Completed);
}

TEST_F(BalloonsTest, ABalloonLetGoOrOutlivingItsBossCountsNoMore) {
    ShowObjective(BalloonWeaponScript::kObjectiveAllParts);
    BossScript& first = SixPartBoss();
    // References that notice destruction, since these balloons outlive the boss and are destroyed
    // further down.
    std::vector<engine::Ref<GameObject>> balloons;
    for (BodyPart* part : {first.head.Get(), first.body.Get()}) {
        balloons.emplace_back(&Place(part->transform().position())->gameObject());
    }
    EXPECT_EQ(Counted(), 2);
    // The boss is replaced: his parts go, the strings lose what they were tied to.
    engine::Object::Destroy(&first.gameObject());
    Step(2);
    EXPECT_EQ(Counted(), 0) << "let go with the boss";
    for (const auto& object : balloons) {
        ASSERT_TRUE(object) << "a let-go balloon floats on until it pops";
        engine::Object::Destroy(object.Get());
    }
    Step();
    // A balloon let go has already given up its count. Lowering it again on destruction would
    // bring the sum to -2 here, and the next boss would start below zero.
    EXPECT_EQ(Counted(), 0) << "and is not lowered again when it goes";

    BossScript& second = SixPartBoss();
    std::vector<BodyPart*> parts = Parts(second);
    // Starts at 1 to leave the new boss's head bare. If the first boss's head were still counted,
    // these five would make six and complete the objective by mistake.
    for (std::size_t i = 1; i < parts.size(); ++i) Place(parts[i]->transform().position());
    EXPECT_EQ(ObjectiveStateOf(BalloonWeaponScript::kObjectiveAllParts), ObjectiveState::Showing)
        << "five parts of the new boss; the old head's balloon counts for nothing";
}

TEST_F(BalloonsTest, ATieTearsALimbOnlyInTheRatedEditionAndNeverTheBody) {
    struct Case {
        const char* what;
        bool ratedR;
        BodyPartType part;
        bool tears;
    };
    const Case cases[] = {
        {"a hand, gore off", false, BodyPartType::LeftHand, false},
        {"the body, gore on", true, BodyPartType::Body, false},
        {"a hand, gore on", true, BodyPartType::LeftHand, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameModel::isRatedR = c.ratedR;
        BossScript& boss = SixPartBoss();
        BodyPart* part = c.part == BodyPartType::Body ? boss.body.Get() : boss.leftHand.Get();
        GameObject& prefab = *manager_->weaponPrefab.Get();
        // A chance of 1 on the prefab makes the tear certain for balloons created from it, so
        // where no limb comes off, the edition or the part prevented it and not luck.
        prefab.GetComponent<BalloonWeaponScript>()->tieSeverChance = 1.0f;
        BalloonWeaponScript* balloon = Place(part->transform().position());
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->limbSevered, c.tears);
        if (c.tears) {
            EXPECT_TRUE(balloon->reattachPending);
            // The delay is the balloon's own, with a tenth of a second added so that the
            // reattachment has surely run.
            Wait(balloon->reattachDelay + 0.1f);
            EXPECT_FALSE(balloon->reattachPending) << "put back after its delay";
        }
        // Boss and balloon both go before the next case, which builds its boss in the same place;
        // a leftover part there could take the tie.
        engine::Object::Destroy(&boss.gameObject());
        engine::Object::Destroy(&balloon->gameObject());
        Step(2);
        // The prefab outlives the case, so its usual chance is put back for whatever is made from
        // it next.
        prefab.GetComponent<BalloonWeaponScript>()->tieSeverChance = 0.08f;
    }
}

}  // namespace
}  // namespace game::testing
