// Sports balls, stakes that pin, the mortar and its junior balls, and the homing missiles' volleys.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/HomingMissileWeaponManager.h"
#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/guns/MortarBallJuniorWeaponScript.h"
#include "game/weapons/guns/MortarBallWeaponScript.h"
#include "game/weapons/guns/MortarWeaponScript.h"
#include "game/weapons/guns/SportBallsWeaponScript.h"
#include "game/weapons/guns/StakeLauncherWeaponScript.h"
#include "tests/guns/GunFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drives single projectiles through a stepped scene and reads the boss's HP, the projectile's
// state and a static run counter after each stage. A projectile is copied from a prefab, stepped
// so that it can set itself up, then handed contacts or targets directly instead of waiting for
// physics to bring them. Tests that need the boss build him first and hold him still, so HP and
// parents change only through the calls under test. Timed behaviour is checked just before and
// just after its limit, and objects expected to vanish are watched through a Ref.
class LauncherVolleysTest : public GunFixture {
protected:
    // Copies the prefab unrotated and hands back its T. The component is dereferenced unchecked,
    // so the prefab must carry a T, and the reference dies with the object: tests that outlast it
    // keep a Ref instead.
    template <class T>
    T& Made(GameObject& prefab, const Vector3& at) {
        GameObject* made = engine::Object::Instantiate(&prefab, at, engine::Quaternion::identity);
        return *made->GetComponent<T>();
    }
    // Builds a contact by hand so that a test can choose what is hit and when. Its one contact
    // point is the other object's centre, not a spot on its surface, and fields not set here keep
    // their defaults.
    static engine::Collision Contact(GameObject& other) {
        engine::Collision c;
        c.gameObject = &other;
        c.transform = &other.transform();
        c.collider = other.GetComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = other.transform().position();
        c.contacts.push_back(p);
        return c;
    }
    /// A boss held in place with draggable parts, hands and feet included.
    BossScript& StillBoss() {
        // The head and body come from MakeBoss. The hands and feet are added here because a
        // redirected stake looks for them on the boss.
        BossScript& boss = MakeBoss();
        GameObject& root = boss.gameObject();
        boss.leftHand = MakePart(root, boss, "LeftHand", BodyPartType::LeftHand, {-0.3f, 0.05f, -0.5f});
        boss.rightHand = MakePart(root, boss, "RightHand", BodyPartType::RightHand, {0.3f, 0.05f, -0.5f});
        boss.leftFoot = MakePart(root, boss, "LeftFoot", BodyPartType::LeftFoot, {-0.15f, -0.4f, -0.5f});
        boss.rightFoot = MakePart(root, boss, "RightFoot", BodyPartType::RightFoot, {0.15f, -0.4f, -0.5f});
        for (BodyPart* part : {boss.head.Get(), boss.body.Get(), boss.leftHand.Get(), boss.rightHand.Get(),
                               boss.leftFoot.Get(), boss.rightFoot.Get()}) {
            // Kinematic parts are not moved by gravity or contacts, so a change seen later comes
            // from the weapon.
            part->GetComponent<engine::Rigidbody>()->isKinematic = true;
            // The stake tests read isBeingDragged from this component, so a part without it could
            // not be checked.
            part->gameObject().AddComponent<DraggableObject>();
        }
        return boss;
    }
};

// --- sports balls --------------------------------------------------------------------------------

TEST_F(LauncherVolleysTest, ASportsBallHurtsOnceAfterItIsArmedAndNeverAfterTheFloor) {
    BossScript& boss = StillBoss();
    GameObject& prefab = BulletPrefab<SportBallsWeaponScript>(WeaponID::SportsBalls);
    // Both entries are 5, so whichever applies, one hit takes 200 to 195.
    prefab.GetComponent<SportBallsWeaponScript>()->damage = {5, 5};
    GameObject& floor = MakeBox(std::string(BodyPart::kFloorName).c_str(), 3, -3);

    auto& ball = Made<SportBallsWeaponScript>(prefab, {3, 3, -0.54f});
    Step();
    EXPECT_FALSE(ball.GetComponent<engine::Collider>()->enabled) << "no collider while it is thrown";
    // The contact is delivered although the collider is off, so it is the ball's own armed state
    // that must refuse the damage.
    ball.OnCollisionEnter(Contact(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f) << "not armed yet";
    StepSeconds(0.3f);
    EXPECT_TRUE(ball.GetComponent<engine::Collider>()->enabled);
    // A ball that arms while already touching the boss gets no new Enter, so Stay must be able to
    // hurt too. Two Stays and an Enter on another part still add up to one hit: 195, not 185.
    ball.OnCollisionStay(Contact(boss.body->gameObject()));
    ball.OnCollisionStay(Contact(boss.body->gameObject()));
    ball.OnCollisionEnter(Contact(boss.head->gameObject()));
    EXPECT_NEAR(boss.currentHP, 195.0f, 0.5f) << "resting against the boss counts once";

    auto& second = Made<SportBallsWeaponScript>(prefab, {-3, 3, -0.54f});
    // Waits until the second ball is armed as well. Otherwise the unarmed state, and not the floor
    // contact, could be what spares the boss.
    StepSeconds(0.3f);
    second.OnCollisionEnter(Contact(floor));
    second.OnCollisionEnter(Contact(boss.body->gameObject()));
    EXPECT_NEAR(boss.currentHP, 195.0f, 0.5f) << "the floor came first";
}

TEST_F(LauncherVolleysTest, ASportsBallLosesItsColliderAt25SecondsAndIsGoneAt27) {
    GameObject& prefab = BulletPrefab<SportBallsWeaponScript>(WeaponID::SportsBalls);
    // Held through a Ref because the ball is destroyed before the end, when a plain reference
    // would dangle.
    engine::Ref<SportBallsWeaponScript> ball = &Made<SportBallsWeaponScript>(prefab, {3, 3, -0.54f});
    StepSeconds(24.9f);
    EXPECT_NE(ball->GetComponent<engine::Collider>(), nullptr);
    // 24.9 + 0.2 is 25.1 s, just past the first limit. The component is now gone altogether, not
    // merely disabled as during the throw.
    StepSeconds(0.2f);
    EXPECT_EQ(ball->GetComponent<engine::Collider>(), nullptr) << "falls through the floor";
    // 25.1 + 1.8 is 26.9 s, where the ball must still exist; the last 0.2 s takes it to 27.1.
    StepSeconds(1.8f);
    EXPECT_TRUE(ball);
    StepSeconds(0.2f);
    EXPECT_FALSE(ball);
}

// --- stakes --------------------------------------------------------------------------------------

class StakeTest : public LauncherVolleysTest {
protected:
    // Makes a stake whose outcome is settled by its chances: 0 rules a pin or redirect out and 1
    // makes it certain, so no random draw decides a test. The values go on the prefab before it is
    // copied, so the instance starts with them.
    StakeLauncherWeaponScript& Stake(float pin, float redirect) {
        GameObject& prefab = scene_->CreatePrefab("Stake");
        auto* stake = prefab.AddComponent<StakeLauncherWeaponScript>();
        stake->weaponID = WeaponID::StakeLauncher;
        stake->damage = {8, 8};
        // Keeps the stake alive after its hit, so its parent and position can still be read.
        stake->destroyAfterAttack = false;
        stake->pinChance = pin;
        stake->redirectChance = redirect;
        stake->pinTime = 10.0f;
        stake->flightTime = 100.0f;  // the test makes it arrive
        auto& made = Made<StakeLauncherWeaponScript>(prefab, {0, -0.5f, -0.54f});
        made.InitWeaponScript(nullptr, {0, -0.5f, 0}, WeaponLevel::Owned);
        Step();
        return made;
    }
    static bool Dragged(const engine::Ref<BodyPart>& part) { return part->GetComponent<DraggableObject>()->isBeingDragged; }
};

TEST_F(StakeTest, APinningHeadHitGoesIntoAHandThatIsHeldTenSeconds) {
    BossScript& boss = StillBoss();
    auto& stake = Stake(1.0f, 1.0f);
    // Called directly in place of the arrival, which the long flight time keeps from happening by
    // itself.
    stake.AttackObject(&boss.head->gameObject());
    engine::Transform* pinned = stake.transform().parent();
    ASSERT_NE(pinned, nullptr);
    const auto* part = pinned->gameObject().GetComponent<BodyPart>();
    ASSERT_NE(part, nullptr);
    // The side is not fixed, so either hand is accepted and the one that was hit is followed from
    // here on.
    EXPECT_TRUE(part->bodyPartType == BodyPartType::LeftHand || part->bodyPartType == BodyPartType::RightHand);
    EXPECT_NEAR(stake.transform().position().z, -0.63f, 1e-4f);
    // 200 - 8 = 192: the redirected stake does its damage once, not to both head and hand.
    EXPECT_NEAR(boss.currentHP, 192.0f, 0.5f) << "the hand took the hit";
    const engine::Ref<BodyPart> hand = part->bodyPartType == BodyPartType::LeftHand ? boss.leftHand : boss.rightHand;
    StepSeconds(0.2f);
    EXPECT_TRUE(Dragged(hand));
    EXPECT_EQ(LauncherRunStats::pinsHeld, 1);
    // 0.2 + 9.8 is 10.0 s after the hit, where the hand must still be held; the next 0.2 s passes
    // the pin time of 10.
    StepSeconds(9.8f);
    EXPECT_TRUE(Dragged(hand));
    StepSeconds(0.2f);
    EXPECT_FALSE(Dragged(hand)) << "let go after the pin time";
    EXPECT_EQ(LauncherRunStats::pinsHeld, 0);
}

TEST_F(StakeTest, ARedirectToACutOffLimbKeepsTheFirstTarget) {
    BossScript& boss = StillBoss();
    boss.severedLimbs = {false, true, true, true, true};  // hands and feet gone
    for (GameObject* target : {&boss.head->gameObject(), &boss.body->gameObject()}) {
        // The flag picks the side, true for left and false for right. With both sides gone, each
        // call must hand back the object it was given.
        EXPECT_EQ(StakeLauncherWeaponScript::RedirectTarget(*target, true), target);
        EXPECT_EQ(StakeLauncherWeaponScript::RedirectTarget(*target, false), target);
    }
    // With the limbs restored, the same body hit goes to a foot again, which shows that the
    // cut-off state caused the fallback. A hand is not redirected and returns itself.
    boss.severedLimbs = {};
    EXPECT_EQ(StakeLauncherWeaponScript::RedirectTarget(boss.body->gameObject(), true), &boss.leftFoot->gameObject());
    EXPECT_EQ(StakeLauncherWeaponScript::RedirectTarget(boss.body->gameObject(), false), &boss.rightFoot->gameObject());
    EXPECT_EQ(StakeLauncherWeaponScript::RedirectTarget(boss.leftHand->gameObject(), true), &boss.leftHand->gameObject());
}

TEST_F(StakeTest, AStakeRemovedWhilePinningLetsThePartGo) {
    BossScript& boss = StillBoss();
    // A redirect chance of 0 leaves the stake in the body, so the body is the part to watch.
    auto& stake = Stake(1.0f, 0.0f);
    stake.AttackObject(&boss.body->gameObject());
    StepSeconds(0.2f);
    // Must hold first: if the body had never been pinned, finding it free later would prove
    // nothing.
    ASSERT_TRUE(Dragged(boss.body));
    stake.DestroyWeapon();
    Step();
    EXPECT_FALSE(Dragged(boss.body));
    EXPECT_EQ(LauncherRunStats::pinsHeld, 0);
}

TEST_F(StakeTest, AStakeThatDoesNotPinStaysStuckAndOneWithNothingUnderTheFingerGoes) {
    BossScript& boss = StillBoss();
    // The redirect is certain here but the pin is not allowed, so the stake staying in the head
    // shows that a redirect happens only along with a pin.
    auto& stake = Stake(0.0f, 1.0f);
    stake.AttackObject(&boss.head->gameObject());
    EXPECT_EQ(stake.transform().parent(), &boss.head->transform()) << "no pin, no redirect";
    StepSeconds(0.3f);
    EXPECT_FALSE(Dragged(boss.head));
    auto& miss = Stake(1.0f, 1.0f);
    // With no target the stake ends at once, even though destroyAfterAttack is false.
    miss.AttackObject(nullptr);
    EXPECT_TRUE(miss.isDestroyed);
}

// --- the mortar ----------------------------------------------------------------------------------

TEST_F(LauncherVolleysTest, AMortarBallBurstsOnceIntoItsJuniorsWhichCollideOnlyAfterHalfASecond) {
    GameObject& junior = BulletPrefab<MortarBallJuniorWeaponScript>(WeaponID::Mortar);
    GameObject& wall = MakeBox("Wall", 3, 3);
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        GameObject& shell = BulletPrefab<MortarBallWeaponScript>(WeaponID::Mortar);
        shell.GetComponent<MortarBallWeaponScript>()->juniorPrefab = &junior;
        auto& ball = Made<MortarBallWeaponScript>(shell, {-3, 3, -0.54f});
        ball.InitWeaponScript({-3, 3, 0}, level);
        Step();
        // Juniors of the first round may still be flying, so the burst is counted as a difference:
        // with three left over, 8 - 3 = 5.
        const auto before = Flying<MortarBallJuniorWeaponScript>().size();
        ball.OnCollisionEnter(Contact(wall));
        // Arrives in the same frame, before the ball can be removed. Without a guard in the ball,
        // level 0 would give six juniors instead of three.
        ball.OnCollisionEnter(Contact(wall));
        const auto made = Flying<MortarBallJuniorWeaponScript>();
        EXPECT_EQ(made.size() - before, level == 0 ? 3u : 5u) << "one burst for two contacts";
        Step();
        EXPECT_FALSE(made.back()->GetComponent<engine::Collider>()->enabled);
        StepSeconds(0.55f);
        for (MortarBallJuniorWeaponScript* j : Flying<MortarBallJuniorWeaponScript>()) {
            EXPECT_TRUE(j->GetComponent<engine::Collider>()->enabled);
        }
    }
    // The angles fit index * step - count * step / 2. For index 2 of 3 at 30 degrees that is 60 -
    // 45 = 15, so the fan runs from -45 to 15 and is not centred on zero.
    EXPECT_FLOAT_EQ(MortarBallWeaponScript::FanAngle(0, 3, 30), -45.0f);
    EXPECT_FLOAT_EQ(MortarBallWeaponScript::FanAngle(2, 3, 30), 15.0f);
    EXPECT_FLOAT_EQ(MortarBallWeaponScript::FanAngle(0, 5, 30), -75.0f);
    EXPECT_FLOAT_EQ(MortarBallWeaponScript::FanAngle(4, 5, 30), 45.0f);
}

TEST_F(LauncherVolleysTest, TurningTheMortarAboutTwiceRestoresItsTurret) {
    GameObject& prefab = scene_->CreatePrefab("Mortar");
    prefab.AddComponent<MortarWeaponScript>()->lifetime = 0.0f;
    GameObject& body = scene_->CreatePrefab("TankBody");
    body.transform().SetParent(&prefab.transform(), false);
    GameObject& mount = scene_->CreatePrefab("TurretMount");
    mount.transform().SetParent(&body.transform(), false);
    mount.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
    GameObject& turret = scene_->CreatePrefab("Turret");
    turret.transform().SetParent(&prefab.transform(), false);
    auto& mortar = Made<MortarWeaponScript>(prefab, {0, 0, 0});
    mortar.InitWeaponScript({}, 0);
    // No turret is assigned in this test: the mortar has to have found its own by now, or there is
    // nothing to read.
    engine::Transform& t = mortar.turret->transform();
    const Vector3 at = t.localPosition();
    const Vector3 scale = t.localScale();
    const float angle = t.eulerAngles().z;
    // The mortar may start on either side, so the expected shift takes its sign from here: up 0.08
    // when it starts unflipped, down 0.08 when it starts flipped.
    const bool flipped = mortar.isFlipped;
    mortar.switchDirection();
    EXPECT_NE(mortar.isFlipped, flipped);
    EXPECT_NEAR(t.localScale().y, -scale.y, 1e-5f) << "the turret's picture is mirrored, not the barrel's";
    EXPECT_NEAR(t.localPosition().y - at.y, flipped ? -0.08f : 0.08f, 1e-4f) << "raised on the flipped side";
    mortar.switchDirection();
    EXPECT_NEAR((t.localPosition() - at).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((t.localScale() - scale).magnitude(), 0.0f, 1e-5f);
    // Whole turns are taken out, so 0 and 360 degrees count as the same angle.
    EXPECT_NEAR(std::fmod(t.eulerAngles().z - angle + 360.0f, 360.0f), 0.0f, 1e-2f);
}

// --- homing missiles -----------------------------------------------------------------------------

TEST_F(LauncherVolleysTest, AMissileVolleyFillsTheFreePlacesUpToThree) {
    struct Case {
        int cap, live, volley;
    };
    // The volley is the smaller of three and the free places: 5 - 0 gives 3, 5 - 3 gives 2, and a
    // full count gives 0.
    for (const Case c : {Case{5, 0, 3}, Case{5, 3, 2}, Case{5, 4, 1}, Case{5, 5, 0}, Case{2, 0, 2}}) {
        EXPECT_EQ(HomingMissileWeaponManager::VolleySize(c.cap, c.live), c.volley) << c.cap << "/" << c.live;
    }
}

TEST_F(LauncherVolleysTest, ATouchAtAFullCountOnlyMakesRoomAndTheCountStaysTrue) {
    StillBoss();
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        GameObject& missile = BulletPrefab(WeaponID::HomingMissiles);
        GameObject& go = scene_->CreateGameObject("Missiles");
        auto* launcher = go.AddComponent<HomingMissileWeaponManager>();
        launcher->weaponPrefab = &missile;
        launcher->maxWeaponCount = {5, 5};
        launcher->refuseWhenFull = refuse;
        launcher->InitWeaponManager(WeaponID::HomingMissiles);
        Step();
        const Vector3 finger{2, 1, 0};
        const auto fire = [&] { launcher->CreateWeapon(nullptr, finger, finger, 100.0f, TouchType::Ended); };
        fire();
        EXPECT_EQ(launcher->weaponCount, 3);
        const auto three = Flying();
        ASSERT_EQ(three.size(), 3u);
        // The three missiles spread 0.2 apart around the finger at x = 2, from 1.8 to 2.2.
        EXPECT_NEAR(three[0]->transform().position().x, 1.8f, 1e-4f);
        EXPECT_NEAR(three[2]->transform().position().x, 2.2f, 1e-4f);
        fire();
        EXPECT_EQ(launcher->weaponCount, 5);
        // The count is full. When refusing, nothing changes and it stays 5; otherwise one missile
        // is evicted and no new one is made, leaving 4. Were the count lowered by both the
        // eviction and the missile's end, it would read 3.
        fire();
        Step();
        EXPECT_EQ(launcher->weaponCount, refuse ? 5 : 4) << "the evicted missile's end lowers the count once";
        EXPECT_EQ(static_cast<int>(Flying().size()), launcher->weaponCount);
        // A manager nobody selected goes with its last missile, so it is read through a handle.
        const engine::Ref<HomingMissileWeaponManager> kept = launcher;
        // Also empties the scene for the second round, which expects exactly three missiles after
        // its first touch.
        for (GunWeaponScript* m : Flying()) engine::Object::Destroy(&m->gameObject());
        Step();
        EXPECT_TRUE(!kept || kept->weaponCount == 0);
    }
}

}  // namespace
}  // namespace game::testing
