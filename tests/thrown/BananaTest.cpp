// The banana: its single hit and what it leaves (a lying peel, a sticking peel, a dangling banana,
// or nothing), the slip a lying peel gives the boss, one slip at a time, and the manager's stay.
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "game/weapons/thrown/BananaGroundScript.h"
#include "game/weapons/thrown/BananaStickScript.h"
#include "game/weapons/thrown/BananaWeaponManager.h"
#include "game/weapons/thrown/BananaWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Most tests here hand a made-up contact to a spawned banana or peel and look at the result, so
// speed and target are exact. The manager is selected first because hanging and slipping are
// governed by flags it shares among all of them.
class BananaTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        // Switched on for all the tests here, because a banana can hang in this edition alone. The
        // test that needs it off does so itself.
        GameModel::isRatedR = true;
        handler_->SelectWeapon(WeaponID::Banana);  // the manager resets the shared flags
        Step();
        manager_ = dynamic_cast<BananaWeaponManager*>(handler_->currentWeaponManager.Get());
        ASSERT_NE(manager_, nullptr);
    }
    // The chance is set on the spawned banana and not on its prefab, so it holds for this one
    // banana and needs no restoring.
    BananaWeaponScript& Banana(float splitChance, const Vector3& at = {0.0f, 1.0f, -0.54f}) {
        BananaWeaponScript& banana = Spawn<BananaWeaponScript>("BananaWeapon", at);
        banana.splitChance = splitChance;
        return banana;
    }
    BananaGroundScript& Peel(const Vector3& at) { return Spawn<BananaGroundScript>("BananaPeelGround", at); }
    engine::Rigidbody& BodyOf(BossScript& boss) { return *boss.body->gameObject().GetComponent<engine::Rigidbody>(); }
    BananaWeaponManager* manager_ = nullptr;
};

TEST_F(BananaTest, ASlowContactLeavesTheSingleHitForLater) {
    BossScript& boss = MakeBoss();
    BananaWeaponScript& banana = Banana(0.0f);
    const float before = boss.currentHP;
    // Just under the speed that counts, which lies between 1.9 and 2.05. A contact this slow must
    // neither hurt nor use up the hit, or a banana that brushed something first would do nothing
    // when it landed.
    banana.OnCollisionEnter(Hit(boss.head->gameObject(), 1.9f));
    EXPECT_FALSE(banana.hasHit);
    EXPECT_FLOAT_EQ(boss.currentHP, before);
    banana.OnCollisionEnter(Hit(boss.head->gameObject(), 2.05f));
    EXPECT_TRUE(banana.hasHit);
    EXPECT_LT(boss.currentHP, before);
    const float after = boss.currentHP;
    // Far above the threshold, so the one thing that can hold the damage back is that the hit is
    // already spent.
    banana.OnCollisionEnter(Hit(boss.head->gameObject(), 50.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, after) << "one hit only";
}

TEST_F(BananaTest, WhatTheFirstHitLeavesBehind) {
    // splitChance 1: every boss hit splits off the sticking peel; 0: a plain hit that never hangs.
    struct Case {
        const char* what;
        float splitChance;
        bool onBoss;
        bool wall;
        bool stickShown;
        bool groundShown;
        bool goneAtOnce;
    };
    const Case cases[] = {
        {"boss, split", 1.0f, true, false, true, false, true},
        {"boss, plain", 0.0f, true, false, false, false, false},
        {"wall", 0.0f, false, true, false, true, true},
        {"a prop", 0.0f, false, false, false, false, false},
    };
    BossScript& boss = MakeBoss();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target stands three units from the banana, so the two don't meet on their own and
        // the contact given below is the first one.
        GameObject& prop = c.wall ? Wall(6.0f, 1.0f) : MakeBox("Prop", 6.0f, 1.0f);
        BananaWeaponScript& banana = Banana(c.splitChance, {3.0f, 1.0f, -0.54f});
        // Both pieces exist from the start, hidden inside the banana. The references are taken
        // before the hit, since afterwards the banana that names them may be gone.
        const engine::Ref<GameObject> stick = banana.bossHitPiece;
        const engine::Ref<GameObject> ground = banana.wallHitPiece;
        ASSERT_TRUE(stick && ground);
        EXPECT_FALSE(stick->activeSelf());
        EXPECT_FALSE(ground->activeSelf());
        const engine::Ref<GameObject> bananaObject = &banana.gameObject();
        banana.OnCollisionEnter(Hit(c.onBoss ? boss.head->gameObject() : prop, 10.0f));
        // Lets pending destruction take effect, so that an empty reference below really means gone
        // at once.
        FlushFrame();
        EXPECT_EQ(stick && stick->activeSelf(), c.stickShown);
        EXPECT_EQ(ground && ground->activeSelf(), c.groundShown);
        EXPECT_EQ(!bananaObject, c.goneAtOnce);
        if (!c.goneAtOnce) {
            // With its collider removed it can't touch anything again. It drops out of sight and
            // is destroyed when its fall time is over, which the wait below covers.
            EXPECT_EQ(banana.GetComponent<engine::Collider>(), nullptr) << "it falls through everything";
            Wait(BananaWeaponScript::kFallSeconds + 0.1f);
            EXPECT_FALSE(bananaObject);
        }
        Step();
        // A shown piece lives on; a hidden one went with the banana.
        EXPECT_EQ(static_cast<bool>(stick), c.stickShown);
        EXPECT_EQ(static_cast<bool>(ground), c.groundShown);
        // Shown pieces outlive the banana, so they are cleared by hand before the next case;
        // hidden ones are already gone and their references are empty.
        for (const auto& piece : {stick, ground}) {
            if (piece) engine::Object::Destroy(piece.Get());
        }
        engine::Object::Destroy(&prop);
        Step();
    }
}

TEST_F(BananaTest, OneBananaHangsAtATimeAndOnlyInTheRatedEdition) {
    BossScript& boss = MakeBoss();
    auto throwOne = [&](int i) -> BananaWeaponScript& {
        // Each well away from the peels the others left.
        BananaWeaponScript& banana = Banana(0.5f, {2.0f + 0.5f * static_cast<float>(i), 1.5f, -0.54f});
        // Seeded after the spawn and right before the hit, so the draws made by the hit repeat
        // from run to run, whatever the spawn itself may have drawn.
        engine::Random::InitState(100 + i);
        banana.OnCollisionEnter(Hit(boss.body->gameObject(), 10.0f));
        return banana;
    };
    GameModel::isRatedR = false;
    // These twenty throws use seeds 100 to 119, the same ones the loop for the rated edition
    // begins with. The edition is thus what differs between the two.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(throwOne(i).isHanging);
    GameModel::isRatedR = true;
    BananaWeaponScript* hanging = nullptr;
    // Hanging is a matter of chance, so throws go on until one hangs, forty at most. Stopping at
    // the first matters: the rest of the test is about that one banana.
    for (int i = 0; i < 40 && hanging == nullptr; ++i) {
        BananaWeaponScript& banana = throwOne(i);
        if (banana.isHanging) hanging = &banana;
    }
    ASSERT_NE(hanging, nullptr);
    EXPECT_TRUE(BananaWeaponManager::bananaHanging);
    // It is both a child of the body and hinged to its rigid body, so it goes where he goes and
    // still swings.
    EXPECT_EQ(hanging->transform().parent(), &boss.body->transform());
    auto* hinge = hanging->GetComponent<engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.Get(), &BodyOf(boss));
    // Starting at 50 puts these at x = 27 and beyond, clear of the earlier throws, and gives them
    // seeds not used before.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(throwOne(50 + i).isHanging) << "a second one never hangs";
    // However the hanging banana goes, the next may hang.
    engine::Object::Destroy(&hanging->gameObject());
    Step();
    EXPECT_FALSE(BananaWeaponManager::bananaHanging);
}

TEST_F(BananaTest, APeelThrowsTheBossUpHarderTheFasterHeFalls) {
    struct Case {
        float fallSpeed;
        float lift;
    };
    for (const Case c : {Case{-3.0f, 300.0f}, Case{0.0f, 100.0f}}) {
        SCOPED_TRACE(c.fallSpeed);
        // The first case leaves the lock set. Without this line the second peel would give no lift
        // and the comparison would fail.
        BananaWeaponManager::slipLocked = false;
        BossScript& boss = MakeBoss();
        engine::Rigidbody& body = BodyOf(boss);
        BananaGroundScript& peel = Peel({0.0f, -0.4f, -0.54f});
        const float hp = boss.currentHP;
        // One fixed step of the force: dv = lift / mass * step.
        const float rise = ExtraRise(body, [&] {
            // The falling speed is set immediately before the contact, because the peel reads it
            // to choose the lift: 300 for a fall at 3, 100 for none.
            body.SetVelocity({0.0f, c.fallSpeed, 0.0f});
            peel.OnCollisionEnter(Hit(boss.body->gameObject(), 1.0f));
        });
        EXPECT_LT(boss.currentHP, hp);
        EXPECT_TRUE(BananaWeaponManager::slipLocked);
        EXPECT_NEAR(rise, c.lift / body.mass * kStep, 0.25f);
        // The spin may go either way, so just its size is checked.
        EXPECT_GT(std::abs(body.angularVelocity().z), 0.0f);
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(BananaTest, OneSlipPerLockWindowButEveryTouchedPeelIsUsedUp) {
    BossScript& boss = MakeBoss();
    BananaGroundScript& first = Peel({0.0f, -0.4f, -0.54f});
    BananaGroundScript& second = Peel({0.4f, -0.4f, -0.54f});
    BananaWeaponManager::slipLocked = false;
    const engine::Ref<GameObject> a = &first.gameObject();
    const engine::Ref<GameObject> b = &second.gameObject();
    // Both peels are touched within one measured step. The first takes the lock, so the second is
    // used up without adding force: the rise matches a lift of 100, where two slips would give
    // 200.
    const float rise = ExtraRise(BodyOf(boss), [&] {
        first.OnCollisionEnter(Hit(boss.body->gameObject(), 1.0f));
        second.OnCollisionEnter(Hit(boss.body->gameObject(), 1.0f));
    });
    EXPECT_TRUE(BananaWeaponManager::slipLocked);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_NEAR(rise, 100.0f / BodyOf(boss).mass * kStep, 0.2f) << "one lift";
    // Nothing in the test clears the lock here. The manager does so at its own interval, and the
    // extra tenth of a second makes sure that moment has passed.
    Wait(BananaWeaponManager::kSlipUnlockInterval + 0.1f);
    EXPECT_FALSE(BananaWeaponManager::slipLocked) << "the manager releases the lock";
}

TEST_F(BananaTest, APeelBeingDraggedIsNotUsedUp) {
    BossScript& boss = MakeBoss();
    BananaGroundScript& peel = Peel({0.0f, -0.4f, -0.54f});
    // A peel still in the player's hand must survive the contact and must not take the lock, which
    // would block the next real slip.
    peel.GetComponent<DraggableObject>()->isBeingDragged = true;
    peel.OnCollisionEnter(Hit(boss.body->gameObject(), 1.0f));
    EXPECT_FALSE(peel.gameObject().IsMarkedForDestroy());
    EXPECT_FALSE(BananaWeaponManager::slipLocked);
}

TEST_F(BananaTest, AStickingPeelSticksIntoWhatItTouchesOrGoesAfterASecond) {
    BossScript& boss = MakeBoss();
    auto& stuck = Spawn<BananaStickScript>("BananaPeelStick", {1.0f, 1.0f, -0.54f});
    const engine::Ref<GameObject> stuckObject = &stuck.gameObject();
    stuck.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    Step();
    EXPECT_TRUE(stuck.isStuck);
    EXPECT_EQ(stuck.transform().parent(), &boss.head->transform());
    // Without a rigid body of its own it simply follows the head as its child, and physics can't
    // pull it off.
    EXPECT_EQ(stuck.GetComponent<engine::Rigidbody>(), nullptr);
    // Spawned far from everything, so it finds nothing to stick to and the one-second limit
    // applies. The stuck peel is looked at after the same wait and must still be there.
    auto& loose = Spawn<BananaStickScript>("BananaPeelStick", {4.0f, 4.0f, -0.54f});
    const engine::Ref<GameObject> looseObject = &loose.gameObject();
    Wait(1.1f);
    EXPECT_FALSE(looseObject);
    EXPECT_FALSE(stuck.gameObject().IsMarkedForDestroy());
    Wait(stuck.stuckLifetime);
    EXPECT_FALSE(stuckObject) << "it lives its stuck lifetime, then goes";
}

TEST_F(BananaTest, TheManagerStaysThreeMinutesAfterDeselectionUnlessTakenBackUp) {
    const engine::Ref<GameObject> managerObject = &manager_->gameObject();
    manager_->DeselectWeaponManager();
    Wait(100.0f);
    manager_->ReselectWeaponManager();
    // Two waits of 100 seconds make 200, more than the three minutes. The manager would be gone by
    // now if taking it up again hadn't stopped the first countdown.
    Wait(100.0f);
    EXPECT_TRUE(managerObject) << "taken back up in time";
    manager_->DeselectWeaponManager();
    // The second deselection starts a full countdown of its own; the time already spent doesn't
    // shorten it.
    Wait(BananaWeaponManager::kStayAfterDeselect + 1.0f);
    EXPECT_FALSE(managerObject);
}

}  // namespace
}  // namespace game::testing
