// The boxer: its lattice links found by name, its punch cycle by level, one landing per
// extension, the big punch's throw and head, and the manager's single figure.
#include "engine/base/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BGEWeaponManager.h"
#include "game/weapons/handheld/BGEWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Runs the boxer's punch cycle in stepped time and feeds its trigger handler chosen boss parts, to
// check when a punch lands and what it does. Boxer() builds a figure without its manager, and
// StepUntil() brings its arm to the wanted state before a contact is tried. Tests that need a
// certain kind of punch write the boxer's state fields after that, since the cycle sets them as it
// runs. The last test goes through the manager and follows its one figure from the first touch
// until the manager is destroyed.
class BoxerTest : public HandheldFixture {
protected:
    /// A boxer at AT: a kinematic trigger capsule with a glove head, a fist and a boss effect.
    BGEWeaponScript& Boxer(const Vector3& at = {0.0f, -0.4f, -0.54f}, int level = 0) {
        engine::GameObject& go = scene_->CreateGameObject("Boxer");
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule->isTrigger = true;
        auto* boxer = go.AddComponent<BGEWeaponScript>();
        boxer->lifetime = 0.0f;
        boxer->damage = {10.0f, 10.0f};
        boxer->SetWeaponLevelInInt(level);
        engine::GameObject& head = scene_->CreateGameObject("PunchHead");
        head.transform().SetParent(&go.transform(), false);
        boxer->punchHead = &head.transform();
        boxer->fist = &head.transform();
        engine::GameObject& effect = scene_->CreatePrefab("Pow");
        // A landing depends on this effect: once the landing test empties the list, an extended
        // glove no longer hurts the boss. Both levels get the same one.
        boxer->explosionPrefabsOnBoss = {&effect, &effect};
        return *boxer;
    }
    /// Steps until the boxer's arm is extended (or retracted when EXTENDED is false).
    void StepUntil(const BGEWeaponScript& boxer, bool extended) {
        // Returns at once if the arm is already in that state, so a caller that wants a fresh
        // punch must first wait for the opposite one. The limit of 200 steps keeps a stuck cycle
        // from hanging the test, but it passes without an error.
        for (int i = 0; i < 200 && boxer.isPunching != extended; ++i) Step();
    }
    static Vector3 Velocity(const BodyPart* part) { return part->GetComponent<engine::Rigidbody>()->velocity(); }
};

TEST_F(BoxerTest, LatticeLinksAreFoundByTheNumberInTheirNames) {
    engine::LogCapture log;
    engine::GameObject& root = scene_->CreateGameObject("Figure");
    const auto child = [&](engine::Transform& parent, const char* name) -> engine::Transform& {
        engine::GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetParent(&parent, false);
        return go.transform();
    };
    engine::Transform& arm = child(root.transform(), "ArmRoot");
    child(arm, "Link_4P");  // below a special transform: moves with it, no link
    engine::Transform& second = child(root.transform(), "Link_2P");
    engine::Transform& third = child(second, "Link_3P");
    engine::Transform& first = child(root.transform(), "Link_1P_left");
    child(root.transform(), "Link_P");   // no number
    child(root.transform(), "Link_12");  // no P
    child(root.transform(), "Lnk1P");    // the number must follow five characters
    child(root.transform(), "Link_9P");  // beyond the links there are
    engine::Transform* special[] = {&arm};
    const auto bones = BGEWeaponScript::FindBones(root.transform(), special);
    // Seven remain: Link_2P, Link_3P, Link_1P_left, Link_P, Link_12, Lnk1P and Link_9P. ArmRoot is
    // special and Link_4P lies below it, so neither counts.
    ASSERT_EQ(bones.size(), 7u) << "every other descendant is a link";
    // A link's slot is its number minus one, whatever the order of creation or the nesting:
    // Link_1P_left was made after Link_2P, and Link_3P hangs below Link_2P.
    EXPECT_EQ(bones[0].Get(), &first);
    EXPECT_EQ(bones[1].Get(), &second);
    EXPECT_EQ(bones[2].Get(), &third);
    for (std::size_t i = 3; i < bones.size(); ++i) EXPECT_FALSE(bones[i]) << i;
    // One error for each link that finds no slot: Link_P, Link_12, Lnk1P and Link_9P, whose number
    // is above the seven slots there are. Those four leave slots 3 to 6 empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Boxer link"), 4);
}

TEST_F(BoxerTest, ThePunchCycleRunsOnItsOwnAndTheNormalLevelPausesTwiceAsLong) {
    struct Case {
        int level;
        float extended;   // seconds an ordinary punch stays out
        float retracted;  // seconds between two punches
    };
    // The times fit a fixed 0.125 s plus a pause that is doubled at level 0: out 0.125 + 0.4
    // against 0.125 + 0.2, and in 0.125 + 0.2 against 0.125 + 0.1.
    for (const Case c : {Case{0, 0.525f, 0.325f}, Case{1, 0.325f, 0.225f}}) {
        BGEWeaponScript& boxer = Boxer({1000.0f, 1000.0f, -0.54f}, c.level);  // parked: punches into the air
        // Waiting for the moment the arm goes out makes the first measurement start at the
        // beginning of an extension and not somewhere inside it.
        StepUntil(boxer, true);
        ASSERT_TRUE(boxer.isPunching) << c.level;
        float out = 0.0f;
        // Time is counted in whole steps, hence the tolerance below; the limit of 2 s ends the
        // loop if the arm never comes back.
        for (; boxer.isPunching && out < 2.0f; out += kStep) Step();
        float in = 0.0f;
        for (; !boxer.isPunching && in < 2.0f; in += kStep) Step();
        EXPECT_NEAR(out, c.extended, 0.03f) << c.level;
        EXPECT_NEAR(in, c.retracted, 0.03f) << c.level;
        engine::Object::Destroy(&boxer.gameObject());
        Step();
    }
}

TEST_F(BoxerTest, BigPunchesComeOnlyAfterThreeOrdinaryOnesAndMoreOftenUpgraded) {
    BGEWeaponScript& boxer = Boxer({1000.0f, 1000.0f, -0.54f});
    Step();
    for (int count = 0; count < 3; ++count) {
        boxer.punchCount = count;
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(boxer.RollBigPunch()) << count;
    }
    struct Case {
        int level;
        float share;  // of rolls at a count of three or more
    };
    // Upgraded, a roll has a 20 % chance first and the ordinary 5 % when that misses: 0.2 + 0.8 x
    // 0.05 = 0.24.
    for (const Case c : {Case{0, 0.05f}, Case{1, 0.2f + 0.8f * 0.05f}}) {
        boxer.SetWeaponLevelInInt(c.level);
        // Set once for all 4000 rolls, so the expected share comes out only if rolling by itself
        // does not put the count back below three.
        boxer.punchCount = 3;
        int big = 0;
        constexpr int kRolls = 4000;
        for (int i = 0; i < kRolls; ++i) big += boxer.RollBigPunch() ? 1 : 0;
        // At a share of 0.24 the spread over 4000 rolls is about 0.007, so a tolerance of 0.02
        // leaves room for nearly three times that.
        EXPECT_NEAR(static_cast<float>(big) / kRolls, c.share, 0.02f) << c.level;
    }
}

TEST_F(BoxerTest, AnExtendedGloveLandsOncePerPunchAndARetractedOneNever) {
    BossScript& boss = StillBoss(100000.0f);
    BGEWeaponScript& boxer = Boxer();
    auto& body = *boss.body->GetComponent<engine::Collider>();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    // A landing takes 10 HP at either level; asking for more than 5 keeps smaller changes from
    // passing as a hit.
    const auto lands = [&](engine::Collider& part) {
        const float before = boss.currentHP;
        boxer.OnTriggerEnter(part);
        return boss.currentHP < before - 5.0f;
    };
    StepUntil(boxer, false);
    Step(2);
    EXPECT_FALSE(lands(body)) << "retracted";
    StepUntil(boxer, true);
    EXPECT_TRUE(lands(body));
    EXPECT_FALSE(lands(head)) << "a second part in the same extension";
    EXPECT_FALSE(lands(body));
    // Back in and out again: without the first wait the second would return at once, still inside
    // the punch that has already landed.
    StepUntil(boxer, false);
    StepUntil(boxer, true);
    EXPECT_TRUE(lands(head)) << "the next extension";
    boxer.explosionPrefabsOnBoss = {};
    StepUntil(boxer, false);
    StepUntil(boxer, true);
    EXPECT_FALSE(lands(head)) << "a boxer without its hit effect lands nothing";
}

TEST_F(BoxerTest, APunchPushesThePartTowardTheHeadAndABigOneLiftsItHarder) {
    BossScript& boss = StillBoss(100000.0f);
    BodyPart* hand = StillPart(boss, "LeftHand", BodyPartType::LeftHand, {0.0f, -3.0f, -0.5f});  // clear of the rest
    // A kinematic body does not answer to forces, so the hand must be dynamic for the push to show
    // in its velocity.
    hand->GetComponent<engine::Rigidbody>()->isKinematic = false;
    // Keeps the rated edition's chance of knocking the head off out of this test. The flag is
    // static, so it is put back at the end.
    GameModel::isRatedR = false;
    BGEWeaponScript& boxer = Boxer({-0.6f, 0.35f, -0.54f});  // the head straight to the right
    struct Case {
        bool big;
        float speed;  // over one step of the hand's mass
    };
    const float mass = hand->GetComponent<engine::Rigidbody>()->mass;
    for (const Case c : {Case{false, 5000.0f}, Case{true, 15000.0f}}) {
        // Clears what the first push left behind, so that the second case also measures one punch
        // from rest.
        hand->GetComponent<engine::Rigidbody>()->SetVelocity({});
        hand->transform().SetPosition({0.0f, -3.0f, -0.5f});
        StepUntil(boxer, false);
        StepUntil(boxer, true);
        // Written after the arm is out, because the cycle makes its own choice of punch and would
        // overwrite an earlier value.
        boxer.isBigPunch = c.big;
        boxer.OnTriggerEnter(*hand->GetComponent<engine::Collider>());
        Step();
        const Vector3 v = Velocity(hand);
        // A force acting for one step changes the speed by force x step / mass. The hand lies
        // below the boxer and yet the ordinary push has no downward part: the direction runs from
        // the boxer to the head, not to the part hit. A big punch adds an equal upward part.
        const Vector3 want = (c.big ? Vector3{1.0f, 1.0f, 0.0f} : Vector3{1.0f, 0.0f, 0.0f}) * (c.speed * kStep / mass);
        EXPECT_NEAR(v.x, want.x, want.x * 0.1f) << c.big;
        // The tolerance comes from the full speed, because an ordinary punch wants y = 0 and a
        // tenth of that would allow no error at all.
        EXPECT_NEAR(v.y, want.y, c.speed * kStep / mass * 0.1f) << c.big;
    }
    GameModel::isRatedR = true;
}

TEST_F(BoxerTest, InTheRatedEditionSomeBigPunchesKnockTheHeadOffAndItComesBackASecondLater) {
    engine::LogCapture log;
    BossScript& boss = StillBoss(100000.0f);
    GameModel::isRatedR = true;
    model_->serverVars().goreEnabled = true;
    boss.head->gameObject().AddComponent<engine::ConfigurableJoint>()->connectedBody =
        boss.body->GetComponent<engine::Rigidbody>();  // a head that can come off
    BGEWeaponScript& boxer = Boxer();
    boxer.damage = {0.0f, 0.0f};  // the boss must stay standing
    StepUntil(boxer, true);
    log.Clear();
    // Either the severed state or the logged request will do as proof that the head was knocked
    // off.
    const auto headOff = [&] { return boss.IsLimbSevered(BodyPartType::Head) || log.Contains("SeverBossLimb"); };
    // About 2 % of big punches behead: within 600 there is one.
    int punches = 0;
    // With a chance of 2 % per punch, 600 punches all miss with a probability of 0.98^600, about 5
    // in a million.
    for (; punches < 600 && !headOff(); ++punches) {
        // No step runs in this loop, so the three flags are set by hand to make each pass a new
        // big punch that has not landed yet.
        boxer.isPunching = true;
        boxer.hasHitThisPunch = false;
        boxer.isBigPunch = true;
        boxer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    }
    ASSERT_TRUE(headOff()) << punches;
    // The waits of 0.9 s and 0.14 s end just before and just after the second at which the head
    // returns.
    StepSeconds(0.9f);
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::Head) || !log.Contains("AttachBossLimbs"));
    StepSeconds(0.14f);
    EXPECT_TRUE(!boss.IsLimbSevered(BodyPartType::Head) || log.Contains("AttachBossLimbs"))
        << "the head goes back on after a second";
}

TEST_F(BoxerTest, TheManagerKeepsOneFigureThatFacesAndStandsBeyondTheFinger) {
    StillBoss();
    engine::GameObject& prefab = scene_->CreatePrefab("BoxerPrefab");
    prefab.AddComponent<engine::Rigidbody>()->isKinematic = true;
    prefab.AddComponent<engine::CapsuleCollider>()->isTrigger = true;
    prefab.AddComponent<BGEWeaponScript>()->lifetime = 0.0f;
    engine::GameObject& managerObject = scene_->CreateGameObject("BoxerManager");
    auto* manager = managerObject.AddComponent<BGEWeaponManager>();
    manager->weaponPrefab = &prefab;
    const Vector3 finger{-0.8f, 0.35f, 1.0f};  // level with the head, to its left
    // The first touch only creates the figure and parks it far outside the room; it takes a second
    // touch, after a step, to ask for the turn towards the head.
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    ASSERT_TRUE(manager->boxer);
    BGEWeaponScript& boxer = *manager->boxer;
    EXPECT_EQ(boxer.transform().position(), (Vector3{1000.0f, 1000.0f, WeaponScript::kFrontDepth}));
    Step();
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_TRUE(BGEWeaponScript::needsFacing);
    for (int i = 0; i < 20; ++i) {
        manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Moved);
        Step();
    }
    EXPECT_FALSE(BGEWeaponScript::needsFacing);
    EXPECT_TRUE(boxer.facingRight);
    // The figure stands its reach beyond the finger on the side it faces, here to the right, while
    // its height is the finger's own.
    EXPECT_NEAR(boxer.transform().position().x, finger.x + BGEWeaponScript::kReach, 0.01f);
    EXPECT_NEAR(boxer.transform().position().y, finger.y, 0.01f);
    EXPECT_NEAR((boxer.transform().rotation() * Vector3::up).x, 1.0f, 1e-3f) << "the arm points at the head";
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Ended);
    // Lifting the finger moves the figure away but keeps it alive, which is why the next touch
    // finds the same object and the count stays at one.
    EXPECT_EQ(boxer.transform().position(), OrloConst::offScreenPosition);
    manager->WeaponManagerAction(nullptr, finger, finger, TouchType::Began);
    EXPECT_EQ(manager->boxer.Get(), &boxer);
    EXPECT_EQ(manager->GetWeaponCount(), 1);
    // The Ref is taken before the manager is destroyed and turns null when the figure is gone, so
    // it can be tested when the reference to the boxer no longer can.
    const engine::Ref<engine::GameObject> figure = &boxer.gameObject();
    engine::Object::Destroy(&managerObject);
    Step();
    EXPECT_FALSE(figure) << "the figure goes with its manager";
}

}  // namespace
}  // namespace game::testing
