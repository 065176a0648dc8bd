// The pitchfork: held hits on the head or body stab from the sixth on, the part rides on the
// prongs for five seconds or until it is torn off, a fork let go stays in the body and comes back
// (also when the part goes), the blade shows its blood stages; its manager keeps three slots and a
// true live count.
#include <array>
#include <string>

#include "engine/resources/Resources.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/PitchforkWeaponManager.h"
#include "game/weapons/handheld/PitchforkWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A fork with prongs, a stuck-fork prefab and a blood prefab is built in code, and the tests play
// both player and physics: Hold sets the drag flag, Hit sends one collision, and stepping the
// scene runs the timers. HitUntilStab brings the fork into its stab, and the tests then follow the
// ways out of it: the hold running out, letting go, the part being torn off, or one side being
// destroyed. GameModel::isRatedR is static and outlives a test, so the tests that change it set it
// back to true at the end.
class PitchforkTest : public HandheldFixture {
protected:
    // The fork comes back already held, after one frame in which it has seen its prongs and
    // prefabs. A test for a loose fork has to call Hold with false afterwards.
    PitchforkWeaponScript& Fork(float lifetime = 0.0f) {
        auto& fork = Tool<PitchforkWeaponScript>("Pitchfork", 0.8f, -0.6f);
        fork.lifetime = lifetime;
        fork.damage = {1.0f, 1.0f};  // many hits, one boss
        fork.dragObject = &fork.gameObject();
        // Hold uses this component without a null check, so it has to be added before Hold is
        // called.
        fork.gameObject().AddComponent<DraggableObject>();
        fork.prongs = &Child(fork.gameObject(), "Prongs", {0.0f, 0.1f, 0.0f});
        engine::GameObject& stuck = scene_->CreatePrefab("StuckFork");
        // A kinematic body keeps physics from moving the stuck fork away from the part it hangs
        // on.
        stuck.AddComponent<engine::Rigidbody>()->isKinematic = true;
        stuck.AddComponent<DraggableObject>();
        fork.stuckForkPrefab = &stuck;
        engine::GameObject& blood = scene_->CreatePrefab("ForkBlood");
        blood.AddComponent<engine::SpriteRenderer>();
        fork.bloodPrefab = &blood;
        Step();
        Hold(fork, true);
        return fork;
    }
    static void Hold(PitchforkWeaponScript& fork, bool held) { fork.GetComponent<DraggableObject>()->isBeingDragged = held; }
    /// One fast boss hit outside the cool-down; the fork is left at rest.
    static void Hit(PitchforkWeaponScript& fork, engine::GameObject& part) {
        // Clearing the flag by hand lets a whole run of hits land within one frame, with no
        // stepping between them.
        fork.isHitCoolingDown = false;
        SetSpeed(fork, 6.0f);
        fork.OnCollisionEnter(Touch(part));
        // A squared speed of 6 is about 2.4 units a second. Left in place, it would carry the fork
        // away during the frames a test steps next.
        fork.GetComponent<engine::Rigidbody>()->SetVelocity(Vector3::zero);
    }
    /// Hits PART until the fork stabs (at most HITS times); the hit that stabbed, or 0.
    static int HitUntilStab(PitchforkWeaponScript& fork, engine::GameObject& part, int hits = 8) {
        for (int i = 1; i <= hits; ++i) {
            Hit(fork, part);
            if (fork.isStabbing) return i;
        }
        return 0;
    }
    // Hinges marked for destruction, directly or through their object, are left out, so a hinge on
    // its way out does not count as live even before the frame ends.
    static std::vector<engine::HingeJoint*> Hinges(PitchforkWeaponScript& fork) {
        std::vector<engine::HingeJoint*> live;
        for (auto* hinge : fork.GetComponentsInChildren<engine::HingeJoint>()) {
            if (!hinge->gameObject().IsMarkedForDestroy() && !hinge->IsMarkedForDestroy()) live.push_back(hinge);
        }
        return live;
    }
    /// A head that can be cut off and put back.
    void SeverableHead(BossScript& boss) {
        // The joint gives the head a link to the body that can be cut and restored, and the gore
        // switch lets the boss take the cut.
        model_->serverVars().goreEnabled = true;
        boss.head->gameObject().AddComponent<engine::ConfigurableJoint>()->connectedBody =
            boss.body->GetComponent<engine::Rigidbody>();
        Step();
    }
};

// The boss is shared by the four cases, so its hit points are read anew in each, while a new fork
// starts the hit count over. The hand and the loose fork show that hits can hurt without ever
// leading to a stab.
TEST_F(PitchforkTest, AHeldForkStabsTheHeadOrBodyFromTheSixthHitOn) {
    BossScript& boss = StillBoss(100000.0f);
    BodyPart* hand = StillPart(boss, "RightHand", BodyPartType::RightHand, {0.3f, 0.0f, -0.5f});
    struct Case {
        engine::GameObject* part;
        bool held;
        int stabsAt;  // 0: never within eight hits
    };
    for (const Case c : {Case{&boss.head->gameObject(), true, 6}, Case{&boss.body->gameObject(), true, 6},
                         Case{&hand->gameObject(), true, 0}, Case{&boss.head->gameObject(), false, 0}}) {
        auto& fork = Fork();
        Hold(fork, c.held);
        const float hp = boss.currentHP;
        int bloodBefore = 0;
        for (int i = 1; i <= 8 && !fork.isStabbing; ++i) {
            // Read before each hit, so when the loop ends on a stab this holds the stage just
            // before it. If the sixth hit stabs, it is the stage after five.
            bloodBefore = fork.bloodStage;
            Hit(fork, *c.part);
        }
        EXPECT_LT(boss.currentHP, hp) << c.part->name();
        EXPECT_EQ(fork.isStabbing, c.stabsAt != 0) << c.part->name() << " held " << c.held;
        if (fork.isStabbing) {
            EXPECT_EQ(fork.hitCount, 0);
            EXPECT_EQ(fork.bloodStage, bloodBefore + 1) << "the stabbing hit always bleeds";
            EXPECT_TRUE(fork.GetComponent<engine::Collider>()->isTrigger);
            EXPECT_FALSE(fork.rotateWithDrag);
            const auto hinges = Hinges(fork);
            ASSERT_EQ(hinges.size(), 2u);
            // Two hinges at one point with crossed axes, each with almost no range between its
            // limits, leave the part practically no freedom to turn on the prongs.
            EXPECT_EQ(hinges[0]->axis, Vector3::up);
            EXPECT_EQ(hinges[1]->axis, Vector3::left);
            for (auto* hinge : hinges) {
                EXPECT_EQ(hinge->connectedBody.Get(), c.part->GetComponent<engine::Rigidbody>());
                // The anchor is in the fork's local space and has to be turned into a world point
                // before it can be compared with the prongs.
                EXPECT_EQ(fork.transform().TransformPoint(hinge->anchor), fork.prongs->transform().position());
                EXPECT_TRUE(hinge->useLimits);
                EXPECT_LE(hinge->limits().max - hinge->limits().min, 0.001f);
            }
            // Depth is left out of the distance: only the offset in the x-y plane counts.
            const Vector3 gap = fork.prongs->transform().position() - c.part->transform().position();
            EXPECT_LT(Vector3(gap.x, gap.y, 0.0f).magnitude(), 0.15f) << "the part sits on the prongs";
        }
        engine::Object::Destroy(&fork.gameObject());
        Step();
    }
}

// With the rating off, all six stabs must leave the head on. With it on, the loop ends after the
// first stab that takes the head, and one of the six has to do so. The same fork is used for all
// stabs of an edition, so each release must leave it able to stab again.
TEST_F(PitchforkTest, AStabCarriesThePartFiveSecondsAndTheRatedEditionTakesTheHeadMeanwhile) {
    BossScript& boss = StillBoss(100000.0f);
    SeverableHead(boss);
    for (const bool rated : {false, true}) {
        GameModel::isRatedR = rated;
        auto& fork = Fork();
        bool severed = false;
        for (int stab = 0; stab < 6 && !severed; ++stab) {
            ASSERT_NE(HitUntilStab(fork, boss.body->gameObject()), 0);
            // This has to be read right after the stab. By the end of the pass, 5.1 s later, the
            // head is back on and the cut could no longer be seen.
            severed = boss.IsLimbSevered(BodyPartType::Head);
            // The two waits bracket the five-second hold: 4.8 s is just inside it, and 4.8 + 0.3 =
            // 5.1 s is just past it.
            StepSeconds(4.8f);
            EXPECT_TRUE(fork.isStabbing) << "still held at 4.8 s";
            StepSeconds(0.3f);
            EXPECT_FALSE(fork.isStabbing);
            EXPECT_TRUE(Hinges(fork).empty());
            EXPECT_FALSE(fork.GetComponent<engine::Collider>()->isTrigger);
            EXPECT_TRUE(fork.rotateWithDrag);
            EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Head)) << "the head comes back with the unstab";
        }
        EXPECT_EQ(severed, rated);
        engine::Object::Destroy(&fork.gameObject());
        Step();
    }
    GameModel::isRatedR = true;
}

TEST_F(PitchforkTest, AForkLetGoStaysInTheBodyAndComesBackAfterTheHoldOrWhenGrabbed) {
    BossScript& boss = StillBoss(100000.0f);
    // With the rating off the stab does not take the head, so the boss stays whole through both
    // passes.
    GameModel::isRatedR = false;
    engine::Rigidbody* body = boss.body->GetComponent<engine::Rigidbody>();
    for (const bool grabbed : {false, true}) {
        auto& fork = Fork();
        ASSERT_NE(HitUntilStab(fork, boss.body->gameObject()), 0);
        Step();
        // Letting go only changes a flag. The fork notices it in the next frame, and only then
        // does the stuck fork exist.
        Hold(fork, false);
        Step();
        ASSERT_TRUE(fork.stuckFork);
        EXPECT_TRUE(fork.isLeftInBody);
        EXPECT_EQ(fork.stuckFork->transform().parent(), &boss.body->transform());
        // The real fork is parked off screen, not destroyed, so it can keep timing the hold while
        // the stuck fork takes its place in the body.
        EXPECT_EQ(fork.transform().position(), OrloConst::offScreenPosition);
        // Any hinge that remains must have let go of the body, or it would pull the boss toward
        // the off-screen spot.
        for (auto* hinge : Hinges(fork)) EXPECT_FALSE(hinge->connectedBody);
        const Vector3 stuckAt = fork.stuckFork->transform().position();
        // The test keeps its own reference, so it can tell later that the object is gone whatever
        // the fork does with its field.
        const engine::Ref<engine::GameObject> stuck = fork.stuckFork;
        if (grabbed) {
            StepSeconds(1.0f);
            // The touch goes to the stuck fork, the one the player can see. The real fork takes
            // over the drag in the following frame.
            stuck->GetComponent<DraggableObject>()->touchBegan(Vector3::zero);
            Step();
            EXPECT_TRUE(fork.isStabbing) << "the stab goes on in the player's hand";
            EXPECT_TRUE(fork.GetComponent<DraggableObject>()->isBeingDragged) << "the drag is handed to the fork";
            for (auto* hinge : Hinges(fork)) EXPECT_EQ(hinge->connectedBody.Get(), body);
        } else {
            StepSeconds(4.8f);
            EXPECT_TRUE(fork.isLeftInBody);
            // Single frames are stepped so that the loop stops right at the return, and the
            // position check below sees the fork before it can move on. Thirty frames are the
            // limit if it does not come back.
            for (int i = 0; i < 30 && fork.isLeftInBody; ++i) Step();
            EXPECT_FALSE(fork.isStabbing) << "the hold is over";
        }
        EXPECT_FALSE(fork.isLeftInBody);
        EXPECT_NEAR((fork.transform().position() - stuckAt).magnitude(), 0.0f, 1e-3f);
        // Destruction takes effect at the end of a frame, so one has to pass before the reference
        // reads as empty.
        Step();
        EXPECT_FALSE(stuck);
        engine::Object::Destroy(&fork.gameObject());
        Step();
    }
    GameModel::isRatedR = true;
}

TEST_F(PitchforkTest, NeitherTheForkNorItsStuckForkIsLeftBehindWhenTheOtherSideGoes) {
    GameModel::isRatedR = false;
    for (const bool forkGoes : {true, false}) {
        // Each pass makes its own boss, because the second pass destroys the one it used.
        BossScript& boss = StillBoss(100000.0f);
        auto& fork = Fork();
        const engine::Ref<engine::GameObject> forkObject = &fork.gameObject();
        ASSERT_NE(HitUntilStab(fork, boss.body->gameObject()), 0);
        Step();
        Hold(fork, false);
        Step();
        const engine::Ref<engine::GameObject> stuck = fork.stuckFork;
        ASSERT_TRUE(stuck);
        // The spot has to be saved now, since in the second pass the stuck fork is destroyed
        // before the comparison.
        const Vector3 leftAt = stuck->transform().position();
        // The stuck fork is a child of the body, so destroying the boss takes it along. The real
        // fork is off screen at that moment and has to come back without a grab and before the
        // hold is over.
        engine::Object::Destroy(forkGoes ? &fork.gameObject() : &boss.gameObject());
        Step(2);  // gone at the first frame's end, noticed in the second
        if (forkGoes) {
            EXPECT_FALSE(stuck) << "the stuck fork goes with the fork";
            // The fork is destroyed in this pass, so the checks below, which use its reference,
            // must be skipped.
            continue;
        }
        ASSERT_TRUE(forkObject);
        EXPECT_FALSE(fork.isLeftInBody) << "the part went with its stuck fork";
        EXPECT_NEAR((fork.transform().position() - leftAt).magnitude(), 0.0f, 0.05f) << "back where it was left";
        // This outlasts the five-second hold, so the stab has to end even though there is no part
        // left to release.
        StepSeconds(5.2f);
        EXPECT_FALSE(fork.isStabbing);
        engine::Object::Destroy(&fork.gameObject());
        Step();
    }
    GameModel::isRatedR = true;
}

TEST_F(PitchforkTest, APartTornOffTheProngsLeavesTheForkHurtingMirroringAndExpiring) {
    BossScript& boss = StillBoss(100000.0f);
    GameModel::isRatedR = false;
    auto& fork = Fork(4.0f);
    const engine::Ref<engine::GameObject> forkObject = &fork.gameObject();
    ASSERT_NE(HitUntilStab(fork, boss.head->gameObject()), 0);
    Step();
    ASSERT_TRUE(fork.isHitCoolingDown) << "the stabbing hit's cool-down runs";
    // Something holds the fork while the head is pulled away.
    auto* forkBody = fork.GetComponent<engine::Rigidbody>();
    forkBody->isKinematic = true;
    // An offset of 0.6 is far beyond the 0.15 within which a stabbed part sits on the prongs. The
    // fork notices the distance in the next frame.
    boss.head->transform().SetPosition(fork.prongs->transform().position() + Vector3(0.6f, 0.0f, 0.0f));
    Step();
    EXPECT_FALSE(fork.isStabbing) << "torn off";
    EXPECT_TRUE(Hinges(fork).empty());
    forkBody->isKinematic = false;

    // Unlike in Hit, the cool-down flag is not cleared by hand. It has to fall by itself within
    // these 0.6 s, or the hit below does no damage.
    StepSeconds(0.6f);
    const float hp = boss.currentHP;
    SetSpeed(fork, 6.0f);
    fork.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_LT(boss.currentHP, hp) << "the hit cool-down ended";
    // Starting from exactly 0, the timer can only end up negative if something still counts it
    // down after the tear.
    fork.flipCoolDownTimer = 0.0f;
    StepSeconds(0.7f);
    EXPECT_LT(fork.flipCoolDownTimer, 0.0f) << "the flip tick runs";
    // The waits since the tear add up to 0.6 + 0.7 + 3.0 = 4.3 s. That is more than the 4 s
    // lifetime, even if its countdown had stood still during the stab.
    StepSeconds(3.0f);
    EXPECT_FALSE(forkObject) << "the lifetime countdown runs";
    GameModel::isRatedR = true;
}

TEST_F(PitchforkTest, TheForkShowsNoMoreBloodStagesThanItHas) {
    StillBoss();
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/handheld/PitchforkWeapon");
    ASSERT_NE(prefab, nullptr);
    struct Case {
        int stageCount;
        std::array<const char*, 4> sprites;
    };
    // Each row lists the sprite expected after each of four AddBlood calls. The first two calls
    // both show A; with three stages the next two give B and C, while with two stages the fourth
    // call stays on B.
    for (const Case& c : {Case{3, {"PitchforkBloodA", "PitchforkBloodA", "PitchforkBloodB", "PitchforkBloodC"}},
                          Case{2, {"PitchforkBloodA", "PitchforkBloodA", "PitchforkBloodB", "PitchforkBloodB"}}}) {
        auto* fork = engine::Object::Instantiate(prefab)->GetComponent<PitchforkWeaponScript>();
        fork->bloodStageCount = c.stageCount;
        Step();
        for (const char* expected : c.sprites) {
            fork->AddBlood();
            engine::Transform* blood = BladeBlood::Find(fork->transform());
            ASSERT_NE(blood, nullptr);
            EXPECT_EQ(blood->gameObject().GetComponent<engine::SpriteRenderer>()->spriteName(), expected);
        }
        engine::Object::Destroy(&fork->gameObject());
        Step();
    }
    model_->serverVars().unrealisticMode = true;
    auto* clean = engine::Object::Instantiate(prefab)->GetComponent<PitchforkWeaponScript>();
    clean->AddBlood();
    EXPECT_EQ(BladeBlood::Find(clean->transform()), nullptr) << "the blood-free mode keeps it clean";
}

// Forks sets up a manager with three differently named prefabs, and Tap plays one touch and
// returns the name of the fork it made. The name shows which slot was filled, since a clone
// carries its prefab's name, as in Fork2(Clone).
class PitchforkManagerTest : public PitchforkTest {
protected:
    // The first cap applies to the Owned level and the second to Upgraded, so {1, 3} allows one
    // fork and then three. A cap of -1 means no limit.
    PitchforkWeaponManager& Forks(std::array<int, 2> caps, WeaponLevel level) {
        auto* manager = scene_->CreateGameObject("PitchforkManager").AddComponent<PitchforkWeaponManager>();
        manager->weaponPrefab = &MakeWeaponPrefab("Fork1", WeaponID::Pitchfork);
        manager->secondForkPrefab = &MakeWeaponPrefab("Fork2", WeaponID::Pitchfork);
        manager->thirdForkPrefab = &MakeWeaponPrefab("Fork3", WeaponID::Pitchfork);
        manager->weaponID = WeaponID::Pitchfork;
        manager->maxWeaponCount = caps;
        manager->weaponLevel = level;
        handler_->currentWeaponID = WeaponID::Pitchfork;
        Step();
        return *manager;
    }
    static std::string Tap(PitchforkWeaponManager& manager) {
        WeaponScript* made = manager.CreateWeapon(nullptr, {0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, 0.0f, TouchType::Began);
        return made != nullptr ? made->gameObject().name() : "";
    }
    int LiveForks() const {
        int live = 0;
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) {
            // The forks are recounted from the scene, independently of the manager's own number.
            // Those marked for destruction can still be found until the frame ends, so they are
            // skipped.
            live += weapon->weaponID == WeaponID::Pitchfork && !weapon->gameObject().IsMarkedForDestroy() ? 1 : 0;
        }
        return live;
    }
};

TEST_F(PitchforkManagerTest, EachSlotHasItsOwnPrefabAndTheLevelsCapOpensThem) {
    auto& normal = Forks({1, 3}, WeaponLevel::Owned);
    EXPECT_EQ(Tap(normal), "Fork1(Clone)");
    EXPECT_EQ(Tap(normal), "") << "a touch while the one fork lives makes nothing";
    Step();

    // This second manager has slots of its own, so its Fork1 is made although the first manager's
    // fork is still alive.
    auto& upgraded = Forks({1, 3}, WeaponLevel::Upgraded);
    EXPECT_EQ(Tap(upgraded), "Fork1(Clone)");
    EXPECT_EQ(Tap(upgraded), "Fork2(Clone)");
    EXPECT_EQ(Tap(upgraded), "Fork3(Clone)");
    EXPECT_EQ(Tap(upgraded), "");
    // Freeing the middle slot shows that the empty slot decides, not the number alive: with two
    // forks left, going by the count would give Fork3.
    upgraded.secondFork->GetComponent<WeaponScript>()->DestroyWeapon();
    Step();
    EXPECT_EQ(Tap(upgraded), "Fork2(Clone)") << "the freed slot is made again from its own prefab";
}

TEST_F(PitchforkManagerTest, TheLiveCountStaysTheForksAliveWhenTheCapEvictsOrIsNone) {
    struct Case {
        std::array<int, 2> caps;
        WeaponLevel made;
        WeaponLevel then;  // a cap below the forks alive makes the next fork evict the oldest
    };
    for (const Case c : {Case{{-1, -1}, WeaponLevel::Owned, WeaponLevel::Owned},
                         Case{{1, 3}, WeaponLevel::Upgraded, WeaponLevel::Owned}}) {
        auto& manager = Forks(c.caps, c.made);
        for (int i = 0; i < 3; ++i) Tap(manager);
        Step();
        manager.weaponLevel = c.then;
        // In the second case two forks are left under a cap that has dropped to 1, so the next tap
        // both refills the first slot and evicts. The count must take in both changes.
        manager.firstFork->GetComponent<WeaponScript>()->DestroyWeapon();
        Step();
        EXPECT_EQ(Tap(manager), "Fork1(Clone)");
        Step();
        EXPECT_EQ(manager.weaponCount, LiveForks()) << "cap " << c.caps[0];
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) weapon->DestroyWeapon();
        Step();
        // A fork reported twice, or not at all, would leave the count at something other than 0.
        EXPECT_EQ(manager.weaponCount, 0);
    }
}

}  // namespace
}  // namespace game::testing
