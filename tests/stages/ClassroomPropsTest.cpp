// The classroom's props on the stage spawned from its prefab: each prop's gesture and effect,
// the objectives they complete, the saved door and brush across a save and a load, and the
// frogs' live count however a frog goes, and the broken left speaker on its hinge.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/HighSchoolAlarmScript.h"
#include "game/stages/classroom/HighSchoolCanScript.h"
#include "game/stages/classroom/HighSchoolChalkBrushScript.h"
#include "game/stages/classroom/HighSchoolChalkStickScript.h"
#include "game/stages/classroom/HighSchoolFrogJarScript.h"
#include "game/stages/classroom/HighSchoolFrogScript.h"
#include "game/stages/classroom/HighSchoolKeyScript.h"
#include "game/stages/classroom/HighSchoolLeftSpeakerScript.h"
#include "game/stages/classroom/HighSchoolRightDeskScript.h"
#include "game/stages/classroom/HighSchoolRightDoorScript.h"
#include "game/stages/classroom/HighSchoolRightSpeakerScript.h"
#include "game/stages/classroom/HighSchoolSpeakerScript.h"
#include "engine/physics/Physics.h"
#include "game/play/WeaponScript.h"
#include "game/boss/BodyPart.h"
#include "game/stages/classroom/HighSchoolStageScript.h"
#include "game/stages/classroom/HighSchoolVPScript.h"
#include "game/stages/classroom/HighSchoolWaterScript.h"
#include "game/state/SaveLoad.h"
#include "game/weapons/guns/CannonWeaponScript.h"
#include "engine/resources/Resources.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {
namespace {

// Spawns the classroom into a scene for a test, finds its props by path, drives them by screen
// touches or by direct calls to their methods, and reads back prop fields, saved slots and
// objective states. The stage has to be spawned through Classroom() before Prop() or Click() can
// find anything in it. Scene time moves on through Step and StepSeconds, so a delayed effect is
// checked after enough of it has been run. The live frog count and the stage hits are static and
// outlive a scene, which is why set-up and tear-down reset them. Several tests run a table of
// cases in one room, where a case inherits what the one before it left.
class ClassroomPropsTest : public StageFixture {
protected:
    // The base set-up comes first because scene_ is used right after it. The frog count is static,
    // so frogs left from an earlier test would otherwise count towards the twenty of this one.
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        HighSchoolFrogScript::liveFrogCount = 0;
    }
    // The hits are static as well; they are emptied before the base takes the scene down, so no
    // entry is carried into the next test.
    void TearDown() override {
        StageProps::hits.clear();
        StageFixture::TearDown();
    }
    StageScript* Classroom(ScreenLayout layout = ScreenLayout::Wide) { return Spawn(StageID::Classroom, layout); }
    // Gives null both for a path that finds nothing and for an object without a T, so a test
    // asserts the result before using it.
    template <class T>
    T* Prop(const char* path) const {
        engine::GameObject* go = Find(path);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    /// A touch on the middle of the collider of the object at PATH that ends where it began.
    void Click(const char* path) {
        const engine::GameObject* go = Find(path);
        // A fatal assertion in a helper returns from the helper alone: the calling test runs on
        // after a failed Click, with the failure recorded.
        ASSERT_NE(go, nullptr) << path;
        const auto* collider = go->GetComponent<engine::Collider>();
        // A collider's centre may lie away from its object's origin, so the touch aims at the
        // collider; the origin serves when there is none.
        const engine::Vector3 p = collider != nullptr ? collider->bounds().center : go->transform().position();
        play_scene_->TouchBegan(0, Screen(p.x, p.y));
        play_scene_->TouchEnded(0, Screen(p.x, p.y), Screen(p.x, p.y));
    }
    // Stage 1 is the classroom in the saved variables. Slot 0 holds the door, 2 once opened and 1
    // once closed again; slot 1 holds 1 when the brush has been taken.
    int Saved(int slot) const { return model_->GetStageSavedVar(1, slot); }
};

TEST_F(ClassroomPropsTest, TheDeskKeyOpensTheLockedDoorOnceAndTheDoorIsSaved) {
    ASSERT_NE(Classroom(), nullptr);
    auto* door = Prop<HighSchoolRightDoorScript>("RightDoor");
    auto* desk = Prop<HighSchoolRightDeskScript>("RightDesk");
    ASSERT_TRUE(door && desk && desk->key);
    const engine::Ref<HighSchoolKeyScript> key = desk->key;
    // Objective 4 is put on show before the key is used, since it has to be seen completing.
    // Objective 9 is left alone and is expected to end merely unlocked.
    Show(4);
    EXPECT_FALSE(door->isClickable) << "a new game's door is locked";
    // The touch goes straight to the door, with no screen point to find it by, so it is the door's
    // own handling that has to refuse while locked.
    door->TouchAction(&door->gameObject(), {}, {}, TouchType::Began);
    door->TouchAction(&door->gameObject(), {}, {}, TouchType::Ended);
    EXPECT_FALSE(door->isDoorOpen());
    EXPECT_FALSE(key->gameObject().activeSelf()) << "hidden in the desk";
    Click("RightDesk");
    EXPECT_TRUE(key->gameObject().activeSelf());
    Click("RightDesk");
    EXPECT_FALSE(key->gameObject().activeSelf()) << "shut in again";
    Click("RightDesk");
    // A wrong target must not use the key up: it stays visible, and the same key then opens the
    // door below.
    key->ApplyStageObjectAction(Find("RightDesk"));
    EXPECT_FALSE(door->isDoorOpen()) << "dropped anywhere but on the door: nothing";
    EXPECT_TRUE(key->gameObject().activeSelf());
    key->ApplyStageObjectAction(&door->gameObject());
    EXPECT_TRUE(door->isDoorOpen());
    EXPECT_FLOAT_EQ(door->transform().localPosition().z, HighSchoolRightDoorScript::kOpenDepth);
    EXPECT_FALSE(key->gameObject().activeSelf());
    EXPECT_EQ(Saved(0), 2);
    EXPECT_EQ(StateOf(4), ObjectiveState::Completed);
    EXPECT_EQ(StateOf(9), ObjectiveState::Unlocked) << "the vice-principal's objective follows";
    // The third click above left the desk open, so the first of these shuts it and the second
    // opens it. One click alone would prove nothing, because a shut desk hides the key anyway.
    Click("RightDesk");
    Click("RightDesk");
    EXPECT_FALSE(key->gameObject().activeSelf()) << "a used key never shows again";
    // The door is clickable once it has been opened, and a click now closes it. The saved slot
    // goes from 2 to 1, and the door moves from its open depth back to its home position.
    Click("RightDoor");
    EXPECT_FALSE(door->isDoorOpen());
    EXPECT_EQ(Saved(0), 1);
    EXPECT_EQ(door->transform().localPosition(), door->homePosition);
}

TEST_F(ClassroomPropsTest, TheDoorAndBrushSurviveASaveAndALoadAndComeBackAsSaved) {
    ASSERT_NE(Classroom(), nullptr);
    // Opened by its own method, without desk or key, because this test is about what gets saved.
    Prop<HighSchoolRightDoorScript>("RightDoor")->OpenDoor();
    Click("ChalkBrush");
    EXPECT_FALSE(Find("ChalkBrush")->activeSelf());
    EXPECT_EQ(Saved(1), 1);
    model_->SaveGame();
    // A fresh game over the same save folder reads them back.
    scene_->Close();
    // No stage is spawned in the new scene, so the 2 and the 1 read below can come from nothing
    // but the stored save. From here the test looks at the model alone, as the props went with the
    // old scene.
    scene_ = std::make_unique<engine::Scene>();
    scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    model_ = GameModel::CreateInScene().Get();
    Step();
    EXPECT_EQ(Saved(0), 2);
    EXPECT_EQ(Saved(1), 1);
}

TEST_F(ClassroomPropsTest, AVisitWithTheDoorOpenAndTheBrushTakenRestoresThemQuietly) {
    // Both slots are written before the stage is spawned, because the door and the brush take
    // their state from them as the room comes up.
    model_->SetStageSavedVar(1, 0, 2);
    model_->SetStageSavedVar(1, 1, 1);
    ASSERT_NE(Classroom(), nullptr);
    auto* door = Prop<HighSchoolRightDoorScript>("RightDoor");
    EXPECT_TRUE(door->isDoorOpen());
    EXPECT_TRUE(door->isClickable);
    // The flag must be down again once the restoring is over. The test looks at this end state and
    // does not listen for a sound.
    EXPECT_FALSE(door->isSilent);
    EXPECT_FALSE(Find("ChalkBrush")->activeSelf());
    // A door saved as open implies that its key has been used, so a reopened desk must not offer
    // it again.
    EXPECT_TRUE(Prop<HighSchoolRightDeskScript>("RightDesk")->key->isUsed);
}

TEST_F(ClassroomPropsTest, TheVicePrincipalPeeksInOnlyThroughTheOpenDoorAndIsSentBackByClosingIt) {
    ASSERT_NE(Classroom(), nullptr);
    auto* door = Prop<HighSchoolRightDoorScript>("RightDoor");
    auto* vp = Prop<HighSchoolVPScript>("VicePrincipal");
    ASSERT_TRUE(door && vp);
    const engine::Vector3 home = vp->homePosition;
    // With a range of zero the wait is exactly 0.5 s instead of a random one. Both values are set
    // before resetTheVP() starts the wait they apply to.
    vp->walkInDelayMin = 0.5f;
    vp->walkInDelayRange = 0.0f;
    vp->resetTheVP();
    // The first try falls at about 0.5 s and finds the door shut. With the same wait again the
    // next would come at about 1.0 s, inside the 0.7 + 0.6 = 1.3 s run by the time he is expected
    // in.
    StepSeconds(0.7f);
    EXPECT_FALSE(vp->isIn) << "the door is shut: he tries again later";
    door->OpenDoor();
    StepSeconds(0.6f);
    EXPECT_TRUE(vp->isIn);
    StepSeconds(1.0f);
    EXPECT_NEAR(vp->transform().localPosition().x, home.x + vp->walkInOffset.x, 0.02f);
    // A weapon thrown at him swaps his picture.
    engine::GameObject& ball = MakeBox("Ball", vp->transform().position().x, vp->transform().position().y + 0.5f);
    // Without gravity the ball stays where it overlaps him during the two steps, instead of
    // dropping away.
    ball.AddComponent<engine::Rigidbody>()->useGravity = false;
    Step(2);
    EXPECT_TRUE(vp->isHit);
    EXPECT_NE(vp->GetComponent<engine::SpriteRenderer>()->spriteName(), vp->normalSprite);
    Show(9);
    // Nothing is stepped between this click and the checks, so closing the door has to put him
    // back at his exact home position at once, not walk him there, and complete the objective in
    // the same call.
    Click("RightDoor");
    EXPECT_FALSE(door->isDoorOpen());
    EXPECT_FALSE(vp->isIn);
    EXPECT_EQ(StateOf(9), ObjectiveState::Completed);
    EXPECT_EQ(vp->transform().localPosition(), home);
}

TEST_F(ClassroomPropsTest, OnlyAFastFallHeadFirstIntoTheOpenCanTrapsTheBossUntilHeIsKnockedOut) {
    ASSERT_NE(Classroom(), nullptr);
    auto* can = Prop<HighSchoolCanScript>("TrashCan");
    ASSERT_NE(can, nullptr);
    BossScript& boss = MakeBoss(500.0f);
    Show(12);
    const engine::Vector3 mouth = can->transform().position() + engine::Vector3(0, 0.2f, 0);
    // One fall into the can: the lid position wanted, the torso's velocity, and whether a weld
    // must exist one step later.
    struct Case {
        const char* what;
        bool open;
        engine::Vector3 velocity;
        bool trapped;
    };
    // The trapping case has to come last, since its weld would still be there for whatever
    // followed. The numbers fence in the rule: falling at 2.5 is too slow, falling at 5 is enough,
    // and the same speed of 5 upward does not count.
    const Case cases[] = {
        {"closed can", false, {0, -5, 0}, false},
        {"slow fall", true, {0, -2.5f, 0}, false},
        {"fast, moving away upward", true, {0, 5, 0}, false},
        {"fast fall", true, {0, -5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A click toggles the lid, so it is given only when the lid is not yet as wanted; clicking
        // for each case would shut in the third what the second had opened.
        if (can->isOpenCan != c.open) can->clickCan();
        auto* torso = boss.body->GetComponent<engine::Rigidbody>();
        boss.body->transform().SetPosition({mouth.x, mouth.y, -0.5f});
        boss.head->transform().SetPosition({mouth.x, mouth.y + 0.35f, -0.5f});
        // The velocity is set last, just before the single step, so the can sees it nearly
        // unchanged.
        torso->SetVelocity(c.velocity);
        Step();
        EXPECT_EQ(static_cast<bool>(can->weld), c.trapped);
    }
    EXPECT_EQ(StateOf(12), ObjectiveState::Completed);
    EXPECT_FLOAT_EQ(boss.head->transform().localScale().x, 0.6f);
    // The weld is there after one step, while isStuck is given 1.1 s to come up; the two are
    // checked apart for that reason.
    StepSeconds(1.1f);
    EXPECT_TRUE(can->isStuck);
    can->clickCan();
    EXPECT_TRUE(can->isOpenCan) << "a stuck boss keeps the lid off";
    StepSeconds(2.0f);
    EXPECT_TRUE(can->weld) << "no break force: he stays";
    // The knock-out has to undo the whole trap: the weld goes, isStuck falls, and the head returns
    // from 0.6 to its full size.
    boss.KillBoss();
    Step(3);
    EXPECT_FALSE(can->weld);
    EXPECT_FALSE(can->isStuck);
    EXPECT_FLOAT_EQ(boss.head->transform().localScale().x, 1.0f);
}

TEST_F(ClassroomPropsTest, TheChalkWritesOnlyOverTheBoardAndFillingItCompletesTheObjective) {
    ASSERT_NE(Classroom(), nullptr);
    auto* chalk = Prop<HighSchoolChalkStickScript>("ChalkTray/ChalkStick");
    ASSERT_TRUE(chalk && chalk->dragger && chalk->dustEmitter);
    Show(7);
    // The limit is lowered so that a few dozen steps can fill the board. The drag flag below is
    // set by hand, as no finger is needed to make the stick write.
    chalk->maxChalkParticles = 30;
    chalk->dragger->isBeingDragged = true;
    Step();
    EXPECT_TRUE(chalk->isDragging);
    chalk->transform().SetPosition({1.4f, 0.9f, chalk->transform().position().z});  // tip off the board
    Step();
    // The count is taken one step after the move, because the stick may have written something
    // while it was still over the board. The five steps that follow must add nothing to it.
    const int written = chalk->dustEmitter->particleCount();
    Step(5);
    EXPECT_FALSE(chalk->dustEmitter->enableEmission);
    EXPECT_EQ(chalk->dustEmitter->particleCount(), written) << "nothing written off the board";
    chalk->transform().SetPosition({-0.2f, 0.1f, chalk->transform().position().z});
    Step(5);
    EXPECT_TRUE(chalk->dustEmitter->enableEmission);
    // Stops as soon as the objective completes; the bound of 50 turns a board that never fills
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 50 && StateOf(7) != ObjectiveState::Completed; ++i) Step();
    EXPECT_EQ(StateOf(7), ObjectiveState::Completed);
    chalk->dragger->isBeingDragged = false;
    Step();
    EXPECT_FALSE(chalk->isDragging);
    EXPECT_FALSE(chalk->dustEmitter->enableEmission);
    StepSeconds(1.1f);
    EXPECT_NEAR(chalk->transform().localPosition().x, chalk->homePosition.x, 0.01f) << "glided home";
}

TEST_F(ClassroomPropsTest, TheAlarmRingsOnceWashesTheChalkAndLeavesThreePuddlesThatTripTheBoss) {
    ASSERT_NE(Classroom(), nullptr);
    auto* alarm = Prop<HighSchoolAlarmScript>("FireAlarm");
    auto* chalk = Prop<HighSchoolChalkStickScript>("ChalkTray/ChalkStick");
    ASSERT_TRUE(alarm && chalk && chalk->dustEmitter && alarm->sprinklerEmitter);
    // Twenty particles are put on the board first, so that the later count of 0 shows a wash and
    // not a board that was clean from the start.
    chalk->dustEmitter->Emit(20);
    Show(5);
    Show(15);
    Click("FireAlarm");
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_TRUE(alarm->sprinklerEmitter->enableEmission);
    EXPECT_EQ(StateOf(5), ObjectiveState::Completed);
    // Clicked again while ringing: a second run would carry the puddle count past three. The
    // checks follow at about 2.2, 6.2 and 10.2 s after the first click, for the wash, the puddles
    // and the end of the alarm.
    Click("FireAlarm");
    StepSeconds(2.2f);
    EXPECT_EQ(chalk->dustEmitter->particleCount(), 0) << "washed off two seconds later";
    StepSeconds(4.0f);
    EXPECT_EQ(alarm->puddlesMade, 3) << "a second click while ringing adds none";
    StepSeconds(4.0f);
    EXPECT_FALSE(alarm->IsAlarmOn());
    EXPECT_FALSE(alarm->sprinklerEmitter->enableEmission);
    HighSchoolWaterScript* puddle = scene_->FindObjectOfType<HighSchoolWaterScript>();
    ASSERT_NE(puddle, nullptr);
    EXPECT_FLOAT_EQ(puddle->transform().localScale().x, 1.0f) << "spread to full size";
    // The puddle removes itself after the slip, so a Ref to its object is kept: it turns false
    // when the object goes, where the plain script pointer would dangle.
    const engine::Ref<engine::GameObject> puddleObject = &puddle->gameObject();
    BossScript& boss = MakeBoss();
    const engine::Vector3 p = puddle->transform().position();
    boss.body->transform().SetPosition({p.x, p.y + 0.2f, -0.5f});
    // He is set just above the puddle and moving down at 3, so that the contact comes within the
    // 0.3 s before the objective is checked.
    boss.body->GetComponent<engine::Rigidbody>()->SetVelocity({0, -3, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(StateOf(15), ObjectiveState::Completed);
    StepSeconds(0.7f);
    EXPECT_FALSE(puddleObject) << "melted away after the slip";
}

TEST_F(ClassroomPropsTest, SwipesThrowFrogsOnlyFromTheOpenJarWithTheForceCappedUpwardAndRightward) {
    ASSERT_NE(Classroom(), nullptr);
    auto* jar = Prop<HighSchoolFrogJarScript>("FrogJar");
    ASSERT_NE(jar, nullptr);
    jar->SwipeAction({1, 0}, 1.0f);
    EXPECT_EQ(scene_->FindObjectOfType<HighSchoolFrogScript>(), nullptr) << "closed jar";
    Click("FrogJar");
    EXPECT_TRUE(jar->isJarOpen);
    // A strength of 0.01 is below what counts as a swipe, and ThrowFrog answers null even though
    // the jar is open.
    EXPECT_EQ(jar->ThrowFrog({1, 0}, 0.01f), nullptr) << "a tap throws nothing";
    struct Case {
        engine::Vector2 direction;
        float strength;
        engine::Vector3 force;
    };
    // The force is direction times strength times 1000, capped to 300 rightward and 500 upward.
    // {0.6, 0.8} at strength 1 gives 600 and 800 and is cut to 300 and 500, while -1000 to the
    // left passes uncut. {0.1, 0.2} at 0.5 gives 50 and 100, under both caps.
    const Case cases[] = {
        {{0.6f, 0.8f}, 1.0f, {300, 500, 0}},
        {{-1, 0}, 1.0f, {-1000, 0, 0}},
        {{0, -1}, 0.5f, {0, -500, 0}},
        {{0.1f, 0.2f}, 0.5f, {50, 100, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 f = HighSchoolFrogJarScript::ThrowForce(c.direction, c.strength);
        EXPECT_NEAR(f.x, c.force.x, 0.01f);
        EXPECT_NEAR(f.y, c.force.y, 0.01f);
    }
    engine::GameObject* frog = jar->ThrowFrog({0.2f, 1.0f}, 0.6f);
    ASSERT_NE(frog, nullptr);
    EXPECT_FLOAT_EQ(frog->transform().position().z, WeaponScript::kFrontDepth);
}

TEST_F(ClassroomPropsTest, FrogsStickToTheTorsoAndHurtTheBoss) {
    ASSERT_NE(Classroom(), nullptr);
    auto* jar = Prop<HighSchoolFrogJarScript>("FrogJar");
    BossScript& boss = MakeBoss(500.0f);
    // Set directly, which spares the click; the lid's own working is covered by the swipe test.
    jar->isJarOpen = true;
    engine::GameObject* frog = jar->ThrowFrog({1, 0}, 0.5f);
    ASSERT_NE(frog, nullptr);
    Step();
    frog->transform().SetPosition(boss.body->transform().position());
    // Read after the frog has been moved but before a step has run, so the loss measured is what
    // the contact itself causes.
    const float hp = boss.currentHP;
    Step(2);
    auto* script = frog->GetComponent<HighSchoolFrogScript>();
    EXPECT_TRUE(script->isStuck);
    // Being a child of the torso is what makes a stuck frog travel with him, and also what makes
    // it go when he is removed.
    EXPECT_EQ(frog->transform().parent(), &boss.body->transform());
    EXPECT_LT(boss.currentHP, hp);
}

TEST_F(ClassroomPropsTest, TheLiveFrogCountFallsHoweverAFrogGoesSoTwentyIsNeverReachedFalsely) {
    ASSERT_NE(Classroom(), nullptr);
    auto* jar = Prop<HighSchoolFrogJarScript>("FrogJar");
    jar->isJarOpen = true;
    Show(50);
    Show(51);
    // Others may already listen for a knock-out, so the test compares against this starting number
    // and not against zero.
    const std::size_t knockOutListeners = BossScript::onBossDeath.ListenerCount();
    std::vector<engine::Ref<engine::GameObject>> frogs;
    // Nineteen is one short of the goal. After these are destroyed one more is thrown: twenty
    // throws altogether but one frog alive, which a count that never fell would take for twenty.
    for (int i = 0; i < 19; ++i) frogs.emplace_back(jar->ThrowFrog({0.3f, 1}, 0.4f));
    Step();
    EXPECT_EQ(HighSchoolFrogScript::liveFrogCount, 19);
    EXPECT_EQ(BossScript::onBossDeath.ListenerCount(), knockOutListeners + 19u);
    // Gone with the boss they stuck to, or eaten and removed: a plain destruction.
    for (auto& frog : frogs) engine::Object::Destroy(frog.Get());
    Step();
    EXPECT_EQ(HighSchoolFrogScript::liveFrogCount, 0);
    EXPECT_EQ(BossScript::onBossDeath.ListenerCount(), knockOutListeners) << "no handler left behind";
    jar->ThrowFrog({0.3f, 1}, 0.4f);
    Step();
    EXPECT_EQ(StateOf(50), ObjectiveState::Showing) << "one frog alive is not twenty";
    // With the single frog still alive, these nineteen make 1 + 19 = 20 at the same time, which
    // does complete the objective.
    for (int i = 0; i < 19; ++i) jar->ThrowFrog({0.3f, 1}, 0.4f);
    Step();
    EXPECT_EQ(StateOf(50), ObjectiveState::Completed);
    // A knock-out just after a throw completes the quick-knock-out objective; one later does not.
    BossScript& boss = MakeBoss(10.0f);
    // Half a second lies between the last throw and this knock-out, which is too late. The second
    // boss falls one step after a fresh throw, which is in time.
    StepSeconds(0.5f);
    boss.KillBoss();
    Step();
    EXPECT_EQ(StateOf(51), ObjectiveState::Showing);
    BossScript& second = MakeBoss(10.0f);
    jar->ThrowFrog({0.3f, 1}, 0.4f);
    Step();
    second.KillBoss();
    Step();
    EXPECT_EQ(StateOf(51), ObjectiveState::Completed);
}

TEST_F(ClassroomPropsTest, TheLeftSpeakerHangsStillUntilItBreaksThenSwingsOnItsHingeAndSettles) {
    ASSERT_NE(Classroom(), nullptr);
    auto* left = Prop<HighSchoolLeftSpeakerScript>("LeftSpeaker");
    auto* right = Prop<HighSchoolRightSpeakerScript>("RightSpeaker");
    ASSERT_TRUE(left != nullptr && right != nullptr);
    auto* body = left->GetComponent<engine::Rigidbody>();
    auto* hinge = left->GetComponent<engine::HingeJoint>();
    ASSERT_TRUE(body != nullptr && hinge != nullptr);
    // The position at rest serves as the pin: a whole speaker must not leave it at all, and a
    // broken one must turn about it.
    const engine::Vector3 pin = left->transform().position();
    body->SetAngularVelocity({0, 0, 8.0f});  // a knock on a whole speaker moves nothing
    StepSeconds(0.5f);
    EXPECT_LT((left->transform().position() - pin).magnitude(), 1e-4f);
    EXPECT_NEAR(left->transform().rotation().eulerAngles().z, 0.0f, 0.01f);

    // Breaking frees the body from being kinematic, so that physics moves it, and swaps the
    // picture. Of the hinge's spring the damper changes, while its strength of 1 has to survive.
    left->DestroyWorkingSpeaker();
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(left->GetComponent<engine::SpriteRenderer>()->spriteName(), "SpeakerDangling");
    EXPECT_FLOAT_EQ(hinge->spring().damper, 0.1f);
    EXPECT_FLOAT_EQ(hinge->spring().spring, 1.0f) << "the rest of the spring is kept";
    Step();
    body->SetAngularVelocity({0, 0, 6.0f});
    float widest = 0.0f;
    // The widest angle is gathered over the swing, because the angle at any one step could be near
    // zero as the speaker passes the middle. The pin is checked at each step.
    for (int i = 0; i < 60; ++i) {
        Step();
        widest = std::max(widest, std::abs(hinge->angle()));
        EXPECT_LT((left->transform().position() - pin).magnitude(), 0.01f) << "it turns about its pin";
    }
    EXPECT_GT(widest, 20.0f) << "a knock swings it";
    EXPECT_LE(widest, 91.0f) << "within the hinge's limits";
    // The damper needs time to take the swing out, so eight seconds run before the speaker must
    // hang within 5 degrees of straight down.
    StepSeconds(8.0f);
    EXPECT_LT(std::abs(hinge->angle()), 5.0f) << "it comes to hang straight down again";
    EXPECT_TRUE(right->GetComponent<engine::Rigidbody>()->isKinematic) << "the right one stays on its wall";
}

// The speakers hang on the walls and are no shelf: a boss stood on one and a bomb laid on one
// both come down to the floor, and the speaker meets them again afterwards.
TEST_F(ClassroomPropsTest, NothingStaysOnTopOfAWallSpeaker) {
    // Set here explicitly because both the resting on top and the fall afterwards depend on
    // weight.
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    const engine::GameObject* bombPrefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/CartoonBombWeapon");
    ASSERT_NE(bombPrefab, nullptr);
    for (const char* speaker : {"LeftSpeaker", "RightSpeaker"}) {
        for (const bool boss : {true, false}) {
            SCOPED_TRACE(std::string(speaker) + (boss ? " boss" : " bomb"));
            StageScript* stage = Classroom();
            ASSERT_NE(stage, nullptr);
            auto* prop = Prop<HighSchoolSpeakerScript>(speaker);
            ASSERT_NE(prop, nullptr);
            const engine::Bounds top = prop->GetComponent<engine::Collider>()->bounds();
            const float floorTop = Find("Floor")->GetComponent<engine::Collider>()->bounds().max().y;
            std::vector<engine::Ref<engine::Rigidbody>> bodies;
            engine::Ref<engine::GameObject> bomb;
            if (boss) {
                BossScript* spawned = bossHandler_->SpawnBoss(BossID::Principal, {0.0f, 0.0f, -0.5f}, true, 200.0f);
                ASSERT_NE(spawned, nullptr);
                // His feet on the speaker's top, the rest of him above.
                const float feet = std::min(spawned->leftFoot->transform().position().y, spawned->rightFoot->transform().position().y);
                // The shift is measured from the lower foot. With a speaker top at 0.5 and that
                // foot at -0.7 it is 0.5 + 0.05 + 0.7 = 1.25, which brings the foot to 0.55, just
                // clear of the top.
                const engine::Vector3 shift{top.center.x, top.max().y + 0.05f - feet, 0.0f};
                // Moving the parts one by one by the same shift keeps his pose and the distances
                // between his joints.
                for (const auto& part : spawned->bodyParts) {
                    part->transform().SetPosition(part->transform().position() + shift);
                }
                bodies = {spawned->leftFoot->GetComponent<engine::Rigidbody>(), spawned->rightFoot->GetComponent<engine::Rigidbody>()};
            } else {
                bomb = engine::Object::Instantiate(bombPrefab, {top.center.x, top.max().y + 0.08f, -0.5f}, engine::Quaternion::identity);
                ASSERT_TRUE(bomb);
                bomb->GetComponent<WeaponScript>()->SetEnabled(false);  // no fuse: it only lies there
                bodies.emplace_back(bomb->GetComponent<engine::Rigidbody>());
            }
            StepSeconds(prop->restTime + 2.0f);  // at rest that long on top, then the fall
            for (const auto& body : bodies) {
                ASSERT_TRUE(body);
                EXPECT_LT(body->transform().position().y, floorTop + 0.15f) << body->gameObject().name() << " is down";
            }
            // The speaker lists here what it is letting fall through it; an entry that stayed
            // would pass through it for good.
            EXPECT_TRUE(prop->letThrough.empty()) << "clear of it, everything meets the speaker again";
            // What was dropped, the boss and the stage are cleared away, so the next of the four
            // runs starts in an empty scene.
            if (bomb) engine::Object::Destroy(bomb.Get());
            bossHandler_->RemoveBoss(bossHandler_->currentBoss.Get(), true);
            stageHandler_->RemoveCurrentStage();
            Step();
        }
    }
}

// Every screen shape shows the same board: it counts as full with the same chalk for its size.
TEST_F(ClassroomPropsTest, TheBoardIsFullWithTheSameChalkOnEveryScreenShape) {
    std::vector<float> perArea;
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        ASSERT_NE(Classroom(layout), nullptr);
        const auto* chalk = Prop<HighSchoolChalkStickScript>("ChalkTray/ChalkStick");
        ASSERT_NE(chalk, nullptr);
        const float area = (chalk->boardMaxX - chalk->boardMinX) * (chalk->boardMaxY - chalk->boardMinY);
        // Chalk for each unit of board area. A board of twice the area has to allow twice the
        // particles, or the objective would be easier on one screen than on another.
        perArea.push_back(static_cast<float>(chalk->maxChalkParticles) / area);
        stageHandler_->RemoveCurrentStage();
        Step();
    }
    // Compared as a ratio to the first layout; the one percent leaves room for a limit rounded to
    // whole particles.
    for (const float density : perArea) EXPECT_NEAR(density / perArea.front(), 1.0f, 0.01f);
}

TEST_F(ClassroomPropsTest, PiecesArePlacedByTheLayoutKind) {
    struct Case {
        ScreenLayout layout;
        float deskX;
        float jarX;
        engine::Vector3 root;
    };
    // Wide holds the base places. Normal moves the desk left to 0.52 and the jar right to -1.01.
    // FourByThree keeps the wide places and lowers the whole room by 0.333 at its root.
    const Case cases[] = {
        {ScreenLayout::Wide, 0.8f, -1.15f, {0, 0, 0}},
        {ScreenLayout::Normal, 0.8f - 0.28f, -1.15f + 0.14f, {0, 0, 0}},
        {ScreenLayout::FourByThree, 0.8f, -1.15f, {0, -0.333f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        StageScript* stage = Classroom(c.layout);
        ASSERT_NE(stage, nullptr);
        EXPECT_NEAR(Find("RightDesk")->transform().localPosition().x, c.deskX, 1e-4f);
        EXPECT_NEAR(Find("FrogJar")->transform().localPosition().x, c.jarX, 1e-4f);
        for (const char* piece : {"RightDesk", "TrashCan"}) {
            // The height is local to the room, so it stays -0.7 even where the root is lowered;
            // there the piece stands at -0.7 - 0.333 = -1.033 in the world.
            EXPECT_NEAR(Find(piece)->transform().localPosition().y, -0.7f, 1e-4f) << piece << " stands on the floor";
        }
        EXPECT_NEAR(stage->transform().localPosition().y, c.root.y, 1e-4f);
        stageHandler_->RemoveCurrentStage();
        Step();
    }
}

// The tank drives in to a place of its own on each screen shape; the classroom's frog jar and
// trash can stand there. Parked, the tank is drawn before every picture of the room it covers,
// and its collider lies on the plane where the boss meets it.
TEST_F(ClassroomPropsTest, AParkedTankIsDrawnBeforeTheClassroomOnEveryLayout) {
    const engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/guns/Tank");
    ASSERT_NE(prefab, nullptr);
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stageHandler_->RemoveCurrentStage();
        Step();
        StageScript* stage = Classroom(layout);
        ASSERT_NE(stage, nullptr);
        engine::GameObject* object = engine::Object::Instantiate(prefab);
        ASSERT_NE(object, nullptr);
        const engine::Ref<CannonWeaponScript> tank = object->GetComponent<CannonWeaponScript>();
        tank->InitWeaponScript(engine::Vector3::zero, 0);
        tank->WeaponAction(nullptr, {0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, TouchType::Began);
        StepSeconds(2.5f);
        ASSERT_TRUE(tank);
        // Asserted before the position is read, because a tank still driving would be compared
        // with the wrong pictures.
        ASSERT_TRUE(tank->isInPosition);
        const engine::Vector3 at = tank->transform().position();
        const auto* body = tank->GetComponent<engine::Collider>();
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->bounds().center.z, PlayScene::kDropDepth, 1e-3f) << "it meets the boss on the weapons' plane";
        int covered = 0;
        for (const auto* art : stage->GetComponentsInChildren<engine::SpriteRenderer>()) {
            const engine::Vector3 centre = art->transform().position();
            // A picture counts as covered when its centre lies within 0.25 across and 0.3 up or
            // down of the tank. Of two overlapping pictures the one with the smaller z is drawn in
            // front.
            if (std::abs(centre.x - at.x) > 0.25f || std::abs(centre.y - at.y) > 0.3f) continue;
            ++covered;
            EXPECT_LT(at.z, centre.z) << art->gameObject().name() << " is drawn over the tank";
        }
        // Keeps the loop above from passing without having compared a single picture.
        EXPECT_GT(covered, 0) << "the tank parks over some of the room";
        engine::Object::Destroy(object);
        Step();
    }
}

}  // namespace
}  // namespace game::testing
