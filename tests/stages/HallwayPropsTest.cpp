// The hallway's nerd, key and bell, the classroom door's throw and the drinking fountain, what the
// hallway keeps across visits, and the faults mended in them.
#include "engine/base/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/hallway/HallwayDoorScript.h"
#include "game/stages/hallway/HallwayWaterFountainScript.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/weapons/guns/WaterGunWeaponManager.h"
#include "game/weapons/guns/WaterGunWeaponScript.h"
#include "tests/stages/HallwayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Plays out the hallway's props in a spawned stage and checks saved values, objectives, tallies
// and timing. The helpers bring a prop to the state a test needs, such as the nerd standing in his
// open locker or a live weapon thrown into one. Control then comes from taps, drags and direct
// trigger calls, while stepping the scene lets fades, delayed blasts and the bell's ring run. Many
// checks sit just before and just after a moment of change, so altering a delay in a prop means
// altering the steps here. The locker statics and the bosses outlive a stage, so some tests reset
// or remove them by hand.
class HallwayProps : public HallwayFixture {
protected:
    void SetUp() override {
        HallwayFixture::SetUp();
        ASSERT_TRUE(SpawnHallway());
    }
    template <typename T>
    T* Prop() const {
        // Null when the stage is gone or holds no such prop.
        return stage_ ? stage_->GetComponentInChildren<T>() : nullptr;
    }
    /// The nerd's locker opened with the key, the nerd out in it.
    HallwayNerdScript* LetTheNerdOut() {
        // Calls Unlock directly, so the hidden key is not used up. The waits outlast the unlocking
        // (1.0 s) and the opening swing with its block (0.1 + 0.3 s).
        HallwayLockerScript& locker = *NerdLocker();
        locker.Unlock();
        StepSeconds(1.1f);
        locker.Open(0.1f);
        StepSeconds(0.5f);
        return locker.nerd ? locker.nerd->GetComponent<HallwayNerdScript>() : nullptr;
    }
    /// A live weapon like the lockers' boom weapon, thrown into LOCKER.
    void ThrowBoomWeaponInto(HallwayLockerScript& locker) {
        // The ID is read from the locker's own boomWeapon, so the helper follows whatever weapon
        // the prefab names.
        const WeaponID id = locker.boomWeapon->GetComponent<WeaponScript>()->weaponID;
        engine::GameObject& go = scene_->CreateGameObject("Thrown");
        go.AddComponent<engine::SphereCollider>()->radius = 0.02f;
        go.AddComponent<WeaponScript>()->weaponID = id;
        Step();
        // The trigger is called directly, so the throw does not depend on the physics step finding
        // an overlap.
        locker.OnTriggerEnter(*go.GetComponent<engine::SphereCollider>());
    }
    template <typename T>
    std::vector<T*> StageObjectsOf() const {
        auto all = scene_->FindObjectsOfType<T>();
        // Objects already marked for destruction can still be found, so they are dropped from the
        // result to count only live ones.
        std::erase_if(all, [](T* t) { return t->gameObject().IsMarkedForDestroy(); });
        return all;
    }
    HallwayBellScript* Bell() const {
        HallwayLockerScript* hiding = HidingBell();
        // Null when no locker hides a bell or the bell has already been destroyed.
        return hiding != nullptr && hiding->hiddenBell ? hiding->hiddenBell->GetComponent<HallwayBellScript>() : nullptr;
    }
    engine::GameObject* Mount() const { return Find("BellMount"); }
};

TEST_F(HallwayProps, ATapSendsTheNerdAwayOnceEvenWhenTappedAgainInHisFade) {
    Show(hallway::kNerdObjective);
    HallwayNerdScript* nerd = LetTheNerdOut();
    ASSERT_NE(nerd, nullptr);
    EXPECT_TRUE(HallwayLockerScript::nerdIsOut);
    engine::Ref<engine::GameObject> nerdObject = &nerd->gameObject();

    NerdLocker()->Close(0.1f);
    // The door counts as shut as soon as Close is called, so this tap is refused while it is still
    // swinging.
    Tap(*nerd);
    EXPECT_EQ(Saved(hallway::kNerdSlot), 0) << "his locker shut: nothing";
    StepSeconds(0.5f);
    NerdLocker()->Open(0.1f);
    StepSeconds(0.5f);

    Tap(*nerd);
    StepSeconds(0.1f);
    // The nerd is held by a raw pointer here, so this tap has to come while he still exists: 0.1 s
    // into a fade that is over by 0.4 s.
    Tap(*nerd);  // still fading
    EXPECT_EQ(Saved(hallway::kNerdSlot), 1) << "one tap, one count";
    EXPECT_EQ(StateOf(hallway::kNerdObjective), ObjectiveState::Completed);
    EXPECT_FALSE(NerdLocker()->holdsNerd);
    StepSeconds(0.3f);
    EXPECT_FALSE(nerdObject) << "gone after his fade";
    EXPECT_EQ(hallway::tally.nerdsSentAway, 1);
}

TEST_F(HallwayProps, TheRightWeaponInTheNerdsOpenLockerBlowsHimUpOnceASecondLater) {
    Show(hallway::kNerdBoomObjective);
    ASSERT_NE(LetTheNerdOut(), nullptr);
    HallwayLockerScript& locker = *NerdLocker();
    // His own Ref is kept, so his end can be checked whatever the locker does with its field.
    engine::Ref<engine::GameObject> nerd = locker.nerd;
    // A prefab with a name of its own lets the blast's clone be found later as
    // "BlastProbe(Clone)".
    engine::GameObject& blast = scene_->CreatePrefab("BlastProbe");
    locker.explosionPrefab = &blast;

    // A weapon of another kind does nothing.
    engine::GameObject& other = scene_->CreateGameObject("Other");
    other.AddComponent<engine::SphereCollider>()->radius = 0.02f;
    other.AddComponent<WeaponScript>()->weaponID = WeaponID::Machete;
    Step();
    locker.OnTriggerEnter(*other.GetComponent<engine::SphereCollider>());
    // A matching weapon shuts the door at once, so a door still open shows that this one was
    // ignored.
    EXPECT_EQ(locker.state, LockerState::Open);

    ThrowBoomWeaponInto(locker);
    EXPECT_EQ(locker.state, LockerState::Shut);
    EXPECT_EQ(StateOf(hallway::kNerdBoomObjective), ObjectiveState::Completed);
    // A second one within the second finds him spoken for, even with the door forced open.
    StepSeconds(0.45f);
    locker.Open(0.1f);
    ThrowBoomWeaponInto(locker);
    StepSeconds(0.7f);
    EXPECT_FALSE(nerd);
    EXPECT_FALSE(locker.holdsNerd);
    EXPECT_EQ(hallway::tally.nerdBooms, 1);
    const engine::GameObject* shown = engine::GameObject::Find("BlastProbe(Clone)");
    ASSERT_NE(shown, nullptr);
    // Smaller z is nearer the viewer, so the blast needs a lower z than the door to be seen.
    EXPECT_LT(shown->transform().position().z, locker.lockerDoor->transform().position().z)
        << "the blast in front of the shut door, not hidden behind it";
    // Runs on to 2.65 s, well past 1.45 s, so a blast wrongly started by the second weapon would
    // have been counted by now.
    StepSeconds(1.5f);
    EXPECT_EQ(hallway::tally.nerdBooms, 1);
}

TEST_F(HallwayProps, ANerdSentAwayBeforeTheBoomIsNotBlownUpAfterHeHasGone) {
    ASSERT_NE(LetTheNerdOut(), nullptr);
    HallwayLockerScript& locker = *NerdLocker();
    ThrowBoomWeaponInto(locker);
    // The tap comes halfway through the one-second delay and his fade takes under 0.4 s, so he is
    // gone before the blast falls due. The wait after it reaches 1.5 s.
    StepSeconds(0.5f);
    locker.Open(0.1f);
    Tap(*locker.nerd->GetComponent<HallwayNerdScript>());
    StepSeconds(1.0f);
    EXPECT_EQ(hallway::tally.nerdBooms, 0);
    EXPECT_EQ(Saved(hallway::kNerdSlot), 1);
}

TEST_F(HallwayProps, TheBellHungOnItsMountRingsAndThenUnlocksEveryLockerButTheNerds) {
    Show(hallway::kBellObjective);
    HallwayBellScript* bell = Bell();
    ASSERT_NE(bell, nullptr);
    engine::Ref<engine::GameObject> bellObject = &bell->gameObject();
    HallwayLockerScript& ajar = *Plain();
    UnlockAndSettle(ajar);
    HallwayLockerScript* open = nullptr;
    // The loop runs to its end and keeps the last match, so this is the rightmost locker that is
    // neither the nerd's nor the one set ajar.
    for (auto* locker : Lockers()) {
        if (locker != &ajar && locker != NerdLocker()) open = locker;
    }
    OpenAndSettle(*open);

    Drag(*bell, &ajar.gameObject());
    EXPECT_FALSE(bell->isRinging) << "dropped anywhere but the mount: nothing";
    Drag(*bell, Mount());
    EXPECT_TRUE(bell->isRinging);
    EXPECT_TRUE(bell->GetComponent<AudioRepeatScript>()->IsPlaying());
    EXPECT_EQ(Saved(hallway::kBellSlot), 1);
    EXPECT_EQ(StateOf(hallway::kBellObjective), ObjectiveState::Completed);
    // The bell that swings is a child of the mount, separate from the dragged one; the dragged
    // bell is destroyed at the end while this one stays.
    engine::Transform* hung = Mount()->transform().Find(hallway::kHungBellName);
    EXPECT_FLOAT_EQ(hung->localPosition().z, -0.01f) << "in front while it rings";
    EXPECT_TRUE(hung->gameObject().GetComponent<AutoShakeScript>()->isShaking);

    // The lockers open up 3.4 s after the bell is hung: nothing may have changed at 3.3 s and all
    // must be done at 3.5 s.
    StepSeconds(3.3f);
    EXPECT_EQ(NerdLocker()->state, LockerState::Locked);
    for (auto* locker : Lockers()) {
        if (locker != &ajar && locker != open) {
            EXPECT_EQ(locker->state, LockerState::Locked) << "not before 3.4 s";
        }
    }
    StepSeconds(0.2f);
    for (auto* locker : Lockers()) {
        if (locker == NerdLocker()) {
            EXPECT_EQ(locker->state, LockerState::Locked);
        } else if (locker == open) {
            EXPECT_EQ(locker->state, LockerState::Open) << "an open one stays open";
        } else {
            // Unlocking leads to Shut, so the locker that was already ajar passes here only if the
            // bell left it as it was.
            EXPECT_EQ(locker->state, LockerState::Shut);
        }
    }
    EXPECT_FALSE(bellObject);
    EXPECT_FALSE(hung->gameObject().GetComponent<AutoShakeScript>()->isShaking);
    EXPECT_EQ(hung->localPosition(), HallwayBellScript::kHungBellRest);
}

TEST_F(HallwayProps, InLaterVisitsTheHungBellWaitsAtItsMountAndRingsOnATap) {
    // Saved before the spawn, because the bell takes its place at the mount while the hallway
    // starts up.
    SetSaved(hallway::kBellSlot, 1);
    ASSERT_TRUE(SpawnHallway());
    HallwayBellScript* bell = Bell();
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->isHung);
    EXPECT_TRUE(bell->isClickable);
    // A hung bell is rung by tapping, so dragging is off and clicking is on.
    EXPECT_FALSE(bell->isDragApplied);
    EXPECT_EQ(bell->transform().position(), bell->hungPosition);
    const Vector3 mount = Mount()->transform().position();
    EXPECT_NEAR(bell->hungPosition.x, mount.x, 1e-4f) << "the prefab hangs it on our mount";
    // Its locker shows no bell when opened.
    HallwayLockerScript& hiding = *HidingBell();
    OpenAndSettle(hiding);
    EXPECT_EQ(bell->transform().position(), bell->hungPosition);
    Show(hallway::kBellObjective);
    Tap(*bell);
    EXPECT_TRUE(bell->isRinging);
    EXPECT_EQ(StateOf(hallway::kBellObjective), ObjectiveState::Completed);
}

TEST_F(HallwayProps, TheSavedBellAndNerdCountOutliveASaveAndALoad) {
    SetSaved(hallway::kBellSlot, 1);
    // The nerd's slot holds a count, not a flag, so a value above 1 has to survive as well.
    SetSaved(hallway::kNerdSlot, 3);
    model_->SaveGame();
    // The model that was given the values is left behind with its scene, and another is created in
    // a new scene to read them back.
    scene_->Close();
    scene_ = std::make_unique<engine::Scene>();
    scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    model_ = GameModel::CreateInScene().Get();
    Step();
    EXPECT_EQ(Saved(hallway::kBellSlot), 1);
    EXPECT_EQ(Saved(hallway::kNerdSlot), 3);
}

// --- the door -----------------------------------------------------------------------------------

class HallwayDoor : public HallwayProps {
protected:
    // Looks the door up anew on each call, so it follows a respawned hallway. It needs a live
    // stage, as the result is dereferenced unchecked.
    HallwayDoorScript& Door() { return *Prop<HallwayDoorScript>(); }
    /// A boss of two parts standing DX right of the door, kept still.
    BossScript& BossBesideTheDoor(float dx = 0.5f) {
        BossScript& boss = MakeBoss();
        const Vector3 at = Door().transform().position();
        boss.body->transform().SetPosition({at.x + dx, at.y, -0.5f});
        boss.head->transform().SetPosition({at.x + dx, at.y + 0.35f, -0.5f});
        Step();
        return boss;
    }
};

TEST_F(HallwayDoor, AnOpeningTapFlingsTheTorsoWeightlessForItsFramesAndASecondTapShutsTheDoor) {
    BossScript& boss = BossBesideTheDoor();
    engine::Rigidbody& torso = *boss.body->GetComponent<engine::Rigidbody>();
    engine::Rigidbody& head = *boss.head->GetComponent<engine::Rigidbody>();
    // Gravity is switched on explicitly, so the throw can be seen to take it away and give it
    // back.
    torso.useGravity = head.useGravity = true;
    Tap(Door());
    EXPECT_FALSE(Door().isClosed);
    ASSERT_TRUE(Door().IsThrowing());
    EXPECT_EQ(Door().flyingHead.Get(), &head);
    EXPECT_FALSE(torso.useGravity);
    EXPECT_FALSE(head.useGravity);
    // Frame by frame: the spin drag from the 13th, the torso's weight at the end of the 25th, the end at the 57th.
    struct Mark {
        int frame;
        bool torsoGravity, spinDrag, throwing;
    };
    int frame = 0;
    // The marks are in pairs that straddle each change: 12 and 13, 24 and 25, 56 and 57.
    for (const Mark m : {Mark{12, false, false, true}, Mark{13, false, true, true}, Mark{24, false, true, true},
                         Mark{25, true, true, true}, Mark{56, true, true, true}, Mark{57, true, false, false}}) {
        // The frames in the table count from the tap, so only the difference is stepped: 12, 1,
        // 11, 1, 31, then 1.
        Step(m.frame - frame);
        frame = m.frame;
        SCOPED_TRACE(frame);
        // The counter falls back to 0 when the throw ends, so frame 57 itself is never seen in it.
        EXPECT_EQ(Door().throwFrames, m.throwing ? frame : 0);
        EXPECT_EQ(torso.useGravity, m.torsoGravity);
        // The head stays weightless until the throw is over, whereas the torso has its weight back
        // from frame 25.
        EXPECT_EQ(head.useGravity, !m.throwing);
        EXPECT_EQ(torso.angularDrag >= HallwayDoorScript::kSpinDrag, m.spinDrag);
        EXPECT_EQ(Door().IsThrowing(), m.throwing);
    }
    EXPECT_FLOAT_EQ(Door().flyForce, Door().maxFlyForce) << "ready for the next throw";
    // The torso started 0.5 to the right of the door, so passing 0.9 means it has travelled more
    // than 0.4.
    EXPECT_GT(torso.transform().position().x, Door().transform().position().x + 0.9f) << "flung across the hallway";

    Tap(Door());
    EXPECT_TRUE(Door().isClosed);
    EXPECT_FALSE(Door().IsThrowing()) << "a closing tap pushes nothing";
}

TEST_F(HallwayDoor, AReversedDoorThrowsTheOtherWayAndAPartOtherThanTheTorsoStartsNoThrow) {
    struct Case {
        bool positive;
        float sign;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, -1.0f}}) {
        ASSERT_TRUE(SpawnHallway());
        // A boss is kept when the stage changes, so the one from the previous case has to be
        // removed before another is made.
        bossHandler_->RemoveAllBosses();
        Step();
        BossScript& boss = BossBesideTheDoor();
        Door().pushesPositiveX = c.positive;
        const float x0 = boss.body->transform().position().x;
        Tap(Door());
        Step(5);
        // Multiplying by the sign turns both directions into one check: a move of -0.2 with sign
        // -1 counts as 0.2.
        EXPECT_GT((boss.body->transform().position().x - x0) * c.sign, 0.05f) << c.positive;
        // With the 5 steps before, this makes 65, past the 57 frames of a throw, so none is still
        // running when the next case respawns.
        Step(60);
    }
    ASSERT_TRUE(SpawnHallway());
    bossHandler_->RemoveAllBosses();
    Step();
    BossScript& far = BossBesideTheDoor(1.17f);
    far.body->transform().SetPosition({50.0f, 50.0f, -0.5f});  // only the head within reach
    Step();
    Tap(Door());
    // The door does open at this tap, but with the torso out of reach there is nothing to start a
    // throw, although the head stands near.
    EXPECT_FALSE(Door().IsThrowing());
}

TEST_F(HallwayDoor, AThrowWhoseTorsoGoesOrWhoseDoorGoesEndsWithTheBossWholeAndTheForcesReset) {
    BossScript& boss = BossBesideTheDoor();
    engine::Ref<engine::Rigidbody> head = boss.head->GetComponent<engine::Rigidbody>();
    head->useGravity = true;
    Tap(Door());
    // Twenty frames is well inside the throw, and the force has already decayed, so the reset
    // checked below cannot pass by chance.
    Step(20);
    ASSERT_LT(Door().flyForce, Door().maxFlyForce);
    engine::Object::Destroy(&boss.body->gameObject());
    // The steps carry out the destruction and let the door notice that its torso is gone.
    Step(2);
    EXPECT_FALSE(Door().IsThrowing());
    EXPECT_FLOAT_EQ(Door().flyForce, Door().maxFlyForce) << "the next throw starts whole";
    EXPECT_FLOAT_EQ(Door().flyForceDecay, 1.0f);
    EXPECT_FLOAT_EQ(Door().limbForce, Door().baseLimbForce);
    // The head gets its weight back even though the throw never reached its last frame.
    EXPECT_TRUE(head->useGravity);

    // The stage left mid-throw: the boss is kept for the next stage and falls again.
    bossHandler_->RemoveAllBosses();
    Step();
    BossScript& kept = BossBesideTheDoor();
    engine::Ref<engine::Rigidbody> torso = kept.body->GetComponent<engine::Rigidbody>();
    torso->useGravity = kept.head->GetComponent<engine::Rigidbody>()->useGravity = true;
    // The door was left open by the first throw, so one tap shuts it and the next opens it and
    // throws.
    Tap(Door());  // shut
    Tap(Door());
    Step(5);
    // Five frames in, the torso is still weightless; that is the state the door must undo when it
    // goes.
    ASSERT_FALSE(torso->useGravity);
    // Spawning another stage removes the hallway and its door mid-throw while the boss lives on,
    // so only the door's own clean-up can restore gravity and drag.
    stageHandler_->SpawnStage(StageID::Classroom);
    Step(2);
    EXPECT_TRUE(torso->useGravity);
    EXPECT_TRUE(kept.head->GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_LT(torso->angularDrag, HallwayDoorScript::kSpinDrag);
}

TEST_F(HallwayProps, TheFountainSquirtsAtTheTorsoAndFiresNothingWithoutOne) {
    auto* fountain = Prop<HallwayWaterFountainScript>();
    ASSERT_NE(fountain, nullptr);
    ASSERT_TRUE(fountain->waterGunManager);
    EXPECT_EQ(fountain->waterGunManager->muzzle.Get(), fountain->spout.Get());
    EXPECT_NEAR(fountain->waterGun->transform().position().x, fountain->transform().position().x, 1e-5f);
    Tap(*fountain);
    Step();
    EXPECT_EQ(hallway::tally.fountainShots, 0) << "no boss";
    EXPECT_TRUE(StageObjectsOf<WaterGunWeaponScript>().empty());

    BossScript& boss = MakeBoss();
    // The fountain is expected to stand left of x = 0, so a drop aimed at this torso must have a
    // positive x velocity.
    boss.body->transform().SetPosition({0.0f, 0.0f, -0.5f});
    Step();
    Tap(*fountain);
    Step();
    EXPECT_EQ(hallway::tally.fountainShots, 1);
    const auto drops = StageObjectsOf<WaterGunWeaponScript>();
    // Asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_GT(drops.front()->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "towards the torso";
    EXPECT_EQ(drops.front()->weaponID, WeaponID::WaterGun);
}

// --- faults mended ------------------------------------------------------------------------------

TEST_F(HallwayProps, EachVisitsListsHoldOnlyItsOwnLockersSoTheBellUnlocksThemAll) {
    ASSERT_TRUE(SpawnHallway());  // a second visit
    // The list is static and SetUp has already spawned one hallway, so lockers carried over would
    // make it 28.
    EXPECT_EQ(HallwayLockerScript::allLockers.size(), 14u) << "the earlier visits' lockers left";
    // A Ref to a destroyed locker is empty, so this also rules out dead entries among the 14.
    for (const auto& locker : HallwayLockerScript::allLockers) EXPECT_TRUE(locker);
    EXPECT_TRUE(HallwayLockerScript::bellCandidates.empty());
    ASSERT_NE(HidingBell(), nullptr);
    Drag(*Bell(), Mount());
    StepSeconds(3.5f);
    for (auto* locker : Lockers()) {
        if (locker != NerdLocker()) {
            EXPECT_EQ(locker->state, LockerState::Shut);
        }
    }
}

TEST_F(HallwayProps, TheKeysPickFallingOnTheNerdsLockerFirstInTheListTakesAnother) {
    // Clears what the hallway spawned in SetUp left in the statics, so the two lockers made here
    // are the only candidates.
    HallwayLockerScript::ResetShared();
    // The candidate count is static and would carry over into other tests, so it is kept and put
    // back.
    const int count = HallwayLockerScript::keyCandidateCount;
    HallwayLockerScript::keyCandidateCount = 2;
    // The first draw of Range(0, 2) under this seed picks index 0, the nerd's locker.
    int seed = 0;
    // Searches for a seed instead of fixing one, so the test still forces index 0 if the
    // generator's sequence changes.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 2) == 0) break;
    }
    engine::GameObject& keyPrefab = scene_->CreatePrefab("Key");
    keyPrefab.AddComponent<HallwayKeyScript>();
    std::vector<engine::Ref<HallwayLockerScript>> lockers;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& go = scene_->CreateGameObject("Locker" + std::to_string(i));
        auto* locker = go.AddComponent<HallwayLockerScript>();
        locker->canHoldKey = true;
        locker->keyPrefab = &keyPrefab;
        // The nerd's locker has to be known before the step in which the lockers start and the key
        // is placed.
        if (i == 0) locker->SetInitialNerdLocker();
        lockers.emplace_back(locker);
    }
    // Seeded again after all the set-up and right before the step, so that the key's pick gets the
    // first draw found above.
    engine::Random::InitState(seed);
    Step();
    // Put back before the checks, because a failing ASSERT leaves the test at once.
    HallwayLockerScript::keyCandidateCount = count;
    EXPECT_EQ(HallwayLockerScript::nerdLocker.Get(), lockers[0].Get());
    EXPECT_FALSE(lockers[0]->hiddenKey);
    ASSERT_TRUE(lockers[1]->hiddenKey) << "the other key-capable locker hides it";
    EXPECT_EQ(lockers[1]->hiddenKey->GetComponent<HallwayKeyScript>()->dragToObject.Get(), lockers[0].Get());
}

// Both items share slot 3 of their locker: hidden together, one covered the other. The sweep of
// seeds takes every pick, with the bell hidden first and with the key hidden first.
TEST_F(HallwayProps, TheKeyAndTheBellNeverShareALockerWhicheverHidesFirst) {
    const int keyCount = HallwayLockerScript::keyCandidateCount;
    const int bellCount = HallwayLockerScript::bellCandidateCount;
    engine::GameObject& keyPrefab = scene_->CreatePrefab("Key");
    keyPrefab.AddComponent<HallwayKeyScript>();
    engine::GameObject& bellPrefab = scene_->CreatePrefab("Bell");
    struct Order {
        const char* name;
        int keyCandidates, bellCandidates;
    };
    // Three lockers: the nerd's (key-capable only), then two that may hide either.
    for (const Order order : {Order{"the bell first", 3, 2}, Order{"the key first", 2, 2}}) {
        for (int seed = 0; seed < 12; ++seed) {
            SCOPED_TRACE(std::string(order.name) + ", seed " + std::to_string(seed));
            // Each round starts with empty statics, or the candidates of the round before would
            // still be counted.
            HallwayLockerScript::ResetShared();
            HallwayLockerScript::keyCandidateCount = order.keyCandidates;
            HallwayLockerScript::bellCandidateCount = order.bellCandidates;
            std::vector<engine::Ref<HallwayLockerScript>> lockers;
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& go = scene_->CreateGameObject("Locker" + std::to_string(i));
                auto* locker = go.AddComponent<HallwayLockerScript>();
                locker->canHoldKey = true;
                locker->canHoldBell = i > 0;
                locker->keyPrefab = &keyPrefab;
                locker->bellPrefab = &bellPrefab;
                if (i == 0) locker->SetInitialNerdLocker();
                lockers.emplace_back(locker);
            }
            engine::Random::InitState(seed);
            Step();
            int keys = 0, bells = 0;
            for (const auto& locker : lockers) {
                keys += locker->hiddenKey ? 1 : 0;
                bells += locker->hiddenBell ? 1 : 0;
                // Sharing is checked on each locker, as the totals below would still be 1 and 1 if
                // one locker held both.
                EXPECT_FALSE(locker->hiddenKey && locker->hiddenBell);
            }
            EXPECT_EQ(keys, 1);
            EXPECT_EQ(bells, 1);
            EXPECT_FALSE(lockers[0]->hiddenKey) << "not behind the lock it opens";
            // The lockers are destroyed and a step is run, so none is left in the scene for the
            // next seed.
            for (const auto& locker : lockers) {
                if (locker) engine::Object::Destroy(&locker->gameObject());
            }
            Step();
        }
    }
    // The loop above uses only EXPECT checks, which do not return on failure, so the counts are
    // put back even when a round fails.
    HallwayLockerScript::keyCandidateCount = keyCount;
    HallwayLockerScript::bellCandidateCount = bellCount;
}

}  // namespace
}  // namespace game::testing
