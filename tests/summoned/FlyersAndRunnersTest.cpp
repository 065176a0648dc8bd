// Cupid's descent, shots and sticking arrows; the stampede's run and end line; the delivery
// drone's braking, drop and package blast; the tube man's flailing and arm hits.
#include <set>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponManager.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/cupid/CupidArrowWeaponScript.h"
#include "game/weapons/summoned/cupid/CupidWeaponScript.h"
#include "game/weapons/summoned/drone/AmazonDronePackageWeaponScript.h"
#include "game/weapons/summoned/drone/AmazonDroneWeaponScript.h"
#include "game/weapons/summoned/stampede/StampedeWeaponScript.h"
#include "game/weapons/summoned/tubeman/TubeManArmWeaponScript.h"
#include "game/weapons/summoned/tubeman/TubeManWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Makes summoned weapons straight from their prefabs, advances the game frame by frame and checks
// their positions, states, damage to the boss and the shared tally. Many contacts are staged: a
// test hands a collider to the script's own trigger or collision handler, usually inside Damage,
// which yields what the boss lost by it. Timings add up within a test, starting with the one frame
// that Made runs before it returns the script. The tests that send several herds or packages put
// the scene back between rounds, so that one round cannot touch the next.
class FlyersAndRunnersTest : public SummonedFixture {
protected:
    // T must be a component of the prefab's root object, since it is looked up there and used at
    // once. The closing Step lets the new object live through one frame, so a test sees it already
    // started and slightly moved.
    template <class T>
    T& Made(const char* prefab, const Vector3& at = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab(prefab));
        auto* script = made->GetComponent<T>();
        script->InitWeaponScript(nullptr, at, WeaponLevel::Owned);
        Step();
        return *script;
    }
    // Tells a loose arrow by its state, not by a flag: the one on the bow still has a parent, and
    // a stuck one has a parent and no body. Requiring a body that is not kinematic leaves those
    // that physics really moves.
    std::vector<CupidArrowWeaponScript*> FlyingArrows() const {
        std::vector<CupidArrowWeaponScript*> out;
        for (CupidArrowWeaponScript* arrow : Live<CupidArrowWeaponScript>()) {
            auto* body = arrow->GetComponent<engine::Rigidbody>();
            if (arrow->transform().parent() == nullptr && body != nullptr && !body->isKinematic) out.push_back(arrow);
        }
        return out;
    }
    static engine::Collider& ColliderOf(engine::Component& c) { return *c.GetComponent<engine::Collider>(); }
};

TEST_F(FlyersAndRunnersTest, CupidComesDownShootsOnlyOnceReadyAndSettlesOppositeTheBoss) {
    StillBoss(0.8f, 0.0f);
    auto& cupid = Made<CupidWeaponScript>("Cupid");
    EXPECT_GT(cupid.transform().position().y, 1.0f) << "it starts above the view";
    cupid.WeaponAction(nullptr, {}, {}, TouchType::Began);
    EXPECT_FALSE(cupid.isShooting) << "a touch during the descent does nothing";
    // Long enough for the whole descent, after which isReady must be set and an arrow must lie on
    // the bow.
    StepSeconds(1.6f);
    ASSERT_TRUE(cupid.isReady);
    EXPECT_TRUE(cupid.currentArrow);
    cupid.WeaponAction(nullptr, {}, {}, TouchType::Moved);
    EXPECT_FALSE(cupid.isShooting) << "only a touch's start shoots";
    cupid.WeaponAction(nullptr, {}, {}, TouchType::Began);
    EXPECT_TRUE(cupid.isShooting);
    Step();
    // The list is built afresh at each call, so the arrow read below is the same one only because
    // no frame runs in between.
    ASSERT_EQ(FlyingArrows().size(), 1u);
    EXPECT_GT(FlyingArrows()[0]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "at the boss's body";
    // The small extra covers the frames by which the reload may end late. The new arrow must have
    // a parent, which tells it from the one just shot.
    StepSeconds(cupid.reloadTime[0] + 0.05f);
    EXPECT_TRUE(cupid.currentArrow && cupid.currentArrow->transform().parent() != nullptr) << "reloaded";
    StepSeconds(6.0f);
    // The boss stands at x = 0.8, so the mirror is -0.8. The bound of -0.3 asks for a clear move
    // to the other side, not for arrival.
    EXPECT_LT(cupid.transform().position().x, -0.3f) << "it drifts to the mirror of the boss's x";
    EXPECT_TRUE(cupid.isBossOnRight);
}

TEST_F(FlyersAndRunnersTest, CupidsVolleysComeByThemselvesAndItWaitsForOneToEndBeforeLeaving) {
    StillBoss(0.8f, 0.0f);
    auto& cupid = Made<CupidWeaponScript>("Cupid");
    cupid.lifetimeOnScreen = 9.0f;
    // Made has already run a frame, so the countdown may have begun with the former lifetime.
    // Starting it again makes it run with the 9 s set above.
    cupid.StopCoroutine("DestroyCupidSoon");
    cupid.StartCoroutine("DestroyCupidSoon");
    int shots = 0;
    std::set<CupidArrowWeaponScript*> seen;
    for (int i = 0; i < static_cast<int>(7.0f / kStep); ++i) {
        Step();
        // An arrow stays in flight for many frames. The insert reports true only at its first
        // sighting, so each adds one to shots.
        for (CupidArrowWeaponScript* arrow : FlyingArrows()) shots += seen.insert(arrow).second;
    }
    // Even the latest first volley, at 5 s, falls inside the 7 s watched, and the smallest has two
    // arrows.
    EXPECT_GE(shots, 2) << "volleys of two to four, the first within 3 to 5 s, with no touch";
    // A shot still under way when its time is up: it leaves only once that is done.
    cupid.StopCoroutine("AutoFire");
    // With both firing coroutines stopped, neither can change isShooting, and the flag set by hand
    // below stands for a shot that does not end until the test says so.
    cupid.StopCoroutine("FireBow");
    cupid.isShooting = true;
    // The 7 s loop and these 2.1 s make 9.1 s, just past the lifetime of 9 s, so Cupid is no
    // longer ready but is held back by the open shot.
    StepSeconds(2.1f);
    EXPECT_FALSE(cupid.isReady);
    const float y = cupid.transform().position().y;
    StepSeconds(1.5f);
    EXPECT_NEAR(cupid.transform().position().y, y, 0.05f) << "it waits for the shot";
    cupid.isShooting = false;
    StepSeconds(3.0f);
    EXPECT_TRUE(Live<CupidWeaponScript>().empty());
}

TEST_F(FlyersAndRunnersTest, AnArrowSticksInAPartOrAWallAndOnlyThePartIsHurt) {
    BossScript& boss = StillBoss();
    engine::GameObject& wall = MakeBox("Wall", 2.0f, 0.0f);
    wall.SetTag(std::string(OrloConst::wallTag));
    engine::GameObject& crate = MakeBox("Crate", -2.0f, 0.0f);
    // The crate carries no wall tag and is no boss part, so it is the case in which the arrow must
    // stay loose and keep its body.
    for (engine::GameObject* target : {&crate, &wall, &boss.head->gameObject()}) {
        SCOPED_TRACE(target->name());
        auto& arrow = Made<CupidArrowWeaponScript>("CupidArrow", target->transform().position() + Vector3{0.3f, 0.0f, 0.0f});
        // ColliderOf wants a component and a GameObject is none, so the call goes through the
        // target's Transform.
        const float hurt = Damage(boss, [&] { arrow.OnTriggerEnter(ColliderOf(*target->GetComponent<engine::Transform>())); });
        Step();
        const bool sticks = target != &crate;
        EXPECT_EQ(arrow.transform().parent() == &target->transform(), sticks);
        EXPECT_EQ(arrow.GetComponent<engine::Rigidbody>() == nullptr, sticks) << "a stuck arrow has no body";
        EXPECT_EQ(hurt > 0.0f, target == &boss.head->gameObject());
        if (sticks) {
            EXPECT_NEAR(arrow.transform().localPosition().z, CupidArrowWeaponScript::kStuckDepth, 1e-5f);
        }
    }
    // Two of the three arrows stick, in the wall and in the head, yet the tally must read 1.
    EXPECT_EQ(SummonedTally::Get().cupidArrowsStuck, 1) << "only the arrow stuck in him is counted";
}

TEST_F(FlyersAndRunnersTest, TheStampedeRunsEitherWayAcrossTheViewAndEndsBeyondTheCamerasCurrentEdge) {
    BossScript& boss = StillBoss();
    bool sawLeft = false, sawRight = false;
    int herds = 0;
    // The herd picks its own way, so herds are sent until both ways have been seen. If the two are
    // equally likely, eight in a row go the same way once in 128 runs.
    for (int i = 0; i < 8 && !(sawLeft && sawRight); ++i) {
        auto& herd = Made<StampedeWeaponScript>("Stampede");
        ++herds;
        const bool right = herd.isMovingRight;
        (right ? sawRight : sawLeft) = true;
        EXPECT_NEAR(herd.transform().position().x, right ? -3.0f : 3.0f, 0.05f);
        EXPECT_EQ(herd.GetComponent<engine::SpriteRenderer>()->FlipX(), !right) << "a herd running left is mirrored";
        const float hurt = Damage(boss, [&] { herd.OnTriggerEnter(ColliderOf(*boss.body)); });
        EXPECT_NEAR(hurt, herd.damage[0], 1e-3f);
        EXPECT_NE(boss.bossState, BossState::Flattened) << "a boss standing up is not flattened";
        // The camera moves a unit the way the herd runs: the end line moves with it.
        mainCamera_->transform().SetPosition({right ? 1.0f : -1.0f, 0.0f, 0.0f});
        StepSeconds(2.85f);
        EXPECT_FALSE(herd.isDestroyed) << "5.9 units at 2 a second, plus the camera's unit";
        // The herd may be gone after the next wait, so its fate is read through a Ref and not
        // through herd. With the camera moved the run is 6.9 units, or 3.45 s at 2 a second; the
        // waits of 2.85 and 0.6 s plus Made's frame just pass that.
        const engine::Ref<engine::GameObject> herdObject(herd.gameObject());
        StepSeconds(0.6f);
        EXPECT_TRUE(!herdObject || herdObject->IsMarkedForDestroy());
        // The start at 3 units either side is checked with the camera at x = 0, so it must be back
        // there before the next herd is made.
        mainCamera_->transform().SetPosition({0.0f, 0.0f, 0.0f});
        Step();
    }
    EXPECT_TRUE(sawLeft && sawRight);
    EXPECT_EQ(SummonedTally::Get().stampedeHits, herds);
    EXPECT_EQ(SummonedTally::Get().stampedeFlattens, 0);
}

TEST_F(FlyersAndRunnersTest, AHerdFlattensHimOnlyLyingLowAndOnceTillHeIsUpAgain) {
    BossScript& boss = StillBoss();
    // The height of this foot is what the test varies: at 0.4 he counts as standing, at -0.65 as
    // lying low, while the herd and the part it meets stay the same.
    boss.leftFoot = MakePart(boss.gameObject(), boss, "LeftFoot", BodyPartType::LeftFoot, {0.2f, 0.4f, -0.5f});
    auto& herd = Made<StampedeWeaponScript>("Stampede");
    herd.OnTriggerEnter(ColliderOf(*boss.body));
    EXPECT_EQ(SummonedTally::Get().stampedeFlattens, 0) << "standing";
    boss.leftFoot->transform().SetPosition({0.2f, -0.65f, -0.5f});
    // The same herd has already scored its one hit on the standing boss. Flattening must still be
    // possible at a later contact, so the two are limited separately.
    herd.OnTriggerEnter(ColliderOf(*boss.body));
    EXPECT_EQ(boss.bossState, BossState::Flattened);
    herd.OnTriggerEnter(ColliderOf(*boss.head));
    EXPECT_EQ(SummonedTally::Get().stampedeFlattens, 1) << "already flat: not again";
    EXPECT_EQ(SummonedTally::Get().stampedeHits, 1) << "one herd, however many of his parts it meets";
    StepSeconds(1.2f);
    EXPECT_NE(boss.bossState, BossState::Flattened) << "up again after a second";
}

TEST_F(FlyersAndRunnersTest, TheDroneBrakesAtTheTapDropsItsPackageBackingUpAndLeaves) {
    auto& drone = Made<AmazonDroneWeaponScript>("DeliveryDrone", {0.4f, 0.0f, 0.0f});
    ASSERT_TRUE(drone.package);
    auto& package = *drone.package;
    EXPECT_FALSE(package.enabled()) << "carried switched off";
    EXPECT_NEAR(drone.dropX, 0.4f, 1e-5f);
    // Multiplying an x offset by this sign measures it along the flight, whichever side the drone
    // came from. Coming from the right, x = 0.3 is 0.1 before the tap at 0.4 in plain x, but (0.3
    // - 0.4) * -1 = 0.1 beyond it.
    const float dir = drone.fromLeft ? 1.0f : -1.0f;
    // The frame limit keeps a drone that never arrives from hanging the test; the assertion after
    // the loop then fails instead.
    for (int i = 0; i < 400 && drone.isApproaching; ++i) Step();
    ASSERT_TRUE(drone.isBraking);
    EXPECT_GE((drone.transform().position().x - 0.4f) * dir, -0.01f) << "the approach ends at the tap's x";
    for (int i = 0; i < 100 && drone.isBraking; ++i) Step();
    ASSERT_TRUE(drone.isLeaving);
    EXPECT_LT((drone.transform().position().x - 0.4f) * dir, 0.0f) << "it backed up past the tap before the drop";
    EXPECT_TRUE(package.enabled());
    EXPECT_EQ(package.transform().parent(), nullptr);
    EXPECT_FALSE(package.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(package.GetComponent<engine::Collider>()->enabled);
    EXPECT_EQ(SummonedTally::Get().packagesDropped, 1);
    const engine::Ref<engine::GameObject> droneObject(drone.gameObject());
    StepSeconds(1.5f);
    EXPECT_TRUE(!droneObject || droneObject->IsMarkedForDestroy()) << "gone at four times its top speed";
}

TEST_F(FlyersAndRunnersTest, APackageBlastsAtItsFirstContactHurtingOnlyTheHeadUnlessItIsTooWeak) {
    for (float force : {300.0f, 1.0f}) {
        SCOPED_TRACE(force);
        BossScript& boss = StillBoss();
        auto& drone = Made<AmazonDroneWeaponScript>("DeliveryDrone", {0.0f, 0.0f, 0.0f});
        auto* package = dynamic_cast<AmazonDronePackageWeaponScript*>(drone.package.Get());
        ASSERT_NE(package, nullptr);
        package->explosionForce = force;
        package->SetEnabled(true);
        package->transform().SetParent(nullptr);
        package->transform().SetPosition({0.0f, 0.15f, -0.54f});  // between head and body, both in reach
        engine::GameObject& crate = MakeBox("Floor", 0.0f, -0.3f);
        // The contact is with the floor box, so any damage to the boss comes from the blast and
        // not from the touch itself.
        const float hurt = Damage(boss, [&] { package->OnCollisionEnter(Contact(crate)); });
        EXPECT_NEAR(hurt, force > 1.0f ? package->damage[0] : 0.0f, 1e-3f) << "the head once; the body nothing";
        EXPECT_TRUE(package->isDestroyed || package->gameObject().IsMarkedForDestroy());
        engine::Object::Destroy(&drone.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        engine::Object::Destroy(&crate);
        // The handler must let go of the destroyed boss, and the Step below lets the removals take
        // effect, before the second round puts a new boss in the same place.
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(FlyersAndRunnersTest, TheTubeMansArmsHitAPartStayingInsideEveryHalfSecondAndReachForTheHeadInTurn) {
    BossScript& boss = StillBoss(0.0f, 0.0f);
    auto& tube = Made<TubeManWeaponScript>("TubeMan", {-0.6f, -0.9f, 0.0f});
    // A kinematic base stays where it was put, so the physics cannot carry the tube man away while
    // the arm contacts are staged.
    tube.GetComponent<engine::Rigidbody>()->isKinematic = true;
    auto* arm = tube.leftArm->GetComponent<TubeManArmWeaponScript>();
    ASSERT_NE(arm, nullptr);
    ASSERT_TRUE(tube.leftArmBody && tube.rightArmBody);
    engine::Collider& head = ColliderOf(*boss.head);
    int hits = 0;
    for (int i = 0; i < static_cast<int>(1.3f / kStep); ++i) {
        // Stay is reported in every frame, as the engine would for a part that remains inside. The
        // comparison adds 1 for a frame that hurt, and the next blow, due at 1.5 s, lies beyond
        // the 1.3 s loop.
        hits += Damage(boss, [&] { arm->OnTriggerStay(head); }) > 0.0f;
        Step();
    }
    EXPECT_EQ(hits, 3) << "at 0, 0.5 and 1.0 s";
    EXPECT_EQ(SummonedTally::Get().tubeManHits, 3);
    EXPECT_FALSE(tube.isAttackingBoss);
    // 1.3 s and 3.9 s make 5.2 s, just past the five calm seconds. Two more make 7.2 s, just past
    // the end of the two-second attack.
    StepSeconds(3.9f);
    EXPECT_TRUE(tube.isAttackingBoss) << "after five calm seconds";
    StepSeconds(2.0f);
    EXPECT_FALSE(tube.isAttackingBoss) << "for two";
}

TEST_F(FlyersAndRunnersTest, WithoutABossTheTubeMansArmsOnlyGetTheirRandomFlings) {
    auto& tube = Made<TubeManWeaponScript>("TubeMan", {-0.6f, -0.9f, 0.0f});
    tube.GetComponent<engine::Rigidbody>()->isKinematic = true;
    tube.flingDirection = Vector3::zero;  // no flings: only the continuous push would move the arms
    // Taken after Made's frame, so the arm's first movement on starting is not counted against the
    // 0.02 allowed.
    const Vector3 at = tube.leftArm->transform().position();
    StepSeconds(1.0f);
    EXPECT_NEAR(Vector3::Distance(tube.leftArm->transform().position(), at), 0.0f, 0.02f);
}

}  // namespace
}  // namespace game::testing
