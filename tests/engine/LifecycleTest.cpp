/*
 * Checks the order and number of hook calls from the creation of an object to its destruction, and
 * the masks that say which hooks a class overrides. Recorder components write their hooks to a
 * shared log as the scene runs, and tests compare positions and counts in it. Awake comes inside
 * the creating call or at the end of a load, Start waits for a frame or a first callback, and
 * destruction is marked at once but carried out in a later flush. Small engine systems add the
 * physics step and the moment of drawing to the same log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/CallLog.h"

namespace {

using namespace engine;
using enginetest::Calls;
using enginetest::CountOf;
using enginetest::IndexOf;
using enginetest::Record;

// Records every hook as "<object name>.<Hook>".
class Recorder : public Behaviour {
    BRAKKEL_COMPONENT(Recorder, Behaviour)
public:
    // Optional test code run inside the hook. The hook is recorded first, so entries caused by
    // this code come after it in the log.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onFixedUpdate;
    void Awake() override {
        Record(name() + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record(name() + ".OnEnable"); }
    void Start() override {
        Record(name() + ".Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        Record(name() + ".FixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override {
        Record(name() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record(name() + ".LateUpdate"); }
    void OnDisable() override { Record(name() + ".OnDisable"); }
    void OnDestroy() override { Record(name() + ".OnDestroy"); }
    // Logged as Contact, not under the hook's own name, because FakeContacts uses this callback to
    // play the part of a physics contact.
    void OnJointBreak(float) override { Record(name() + ".Contact"); }
};

// Stands in for physics: each fixed step it raises a callback on every target, the way the
// contact dispatcher does (asking the scene first).
class FakeContacts : public EngineSystem {
public:
    std::vector<Ref<Recorder>> targets;
    std::string_view SystemName() const override { return "contacts"; }
    void OnFixedStep(Scene& scene, float) override {
        Record("physics.step");
        for (const auto& target : targets) {
            // The null test must come first because PrepareCallback takes a reference.
            // PrepareCallback also runs a pending Start, so a target made earlier in the same step
            // has started before its callback; if it returns false, the callback is left out.
            if (Recorder* r = target.Get(); r != nullptr && scene.PrepareCallback(*r)) r->OnJointBreak(1.0f);
        }
    }
    // Reads the component's name and type, so both must still be valid when the scene calls this,
    // after OnDestroy.
    void OnComponentDestroyed(Component& component) override {
        Record("system.destroyed." + component.name() + "." + component.GetType().name());
    }
};

class Lifecycle : public ::testing::Test {
protected:
    // One static log serves the whole program, so entries from an earlier test would shift the
    // positions and counts in this one.
    void SetUp() override { Calls().clear(); }
    Scene scene;
};

TEST_F(Lifecycle, LoadedSceneRunsEveryAwakeBeforeAnyStartAndStartsOnTheFirstFrame) {
    scene.BeginLoad();
    for (const char* name : {"A", "B", "C"}) scene.CreateGameObject(name).AddComponent<Recorder>();
    EXPECT_TRUE(Calls().empty()) << "Awake waits for the end of the load";
    scene.EndLoad();
    // Each object gets OnEnable straight after its own Awake, before the next object's Awake.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                                 "C.OnEnable"}));
    scene.RunFrame();
    EXPECT_LT(IndexOf("C.OnEnable"), IndexOf("A.Start"));
    EXPECT_LT(IndexOf("C.Start"), IndexOf("A.Update"));
    EXPECT_EQ(CountOf("A.Start"), 1);
    scene.RunFrame();
    EXPECT_EQ(CountOf("A.Start"), 1);
    EXPECT_EQ(CountOf("A.Update"), 2);
}

TEST_F(Lifecycle, AwakeRunsInsideInstantiateAndStartWaitsForTheNextFrame) {
    GameObject& prefab = scene.CreatePrefab("Bomb");
    prefab.AddComponent<Recorder>();
    scene.RunFrame();
    EXPECT_TRUE(Calls().empty()) << "a prefab is never awake";

    GameObject* bomb = Object::Instantiate(&prefab);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->name(), "Bomb(Clone)");
    // No frame has run since the copy was made, so both hooks ran inside Instantiate. The prefab's
    // own name is absent because it stays asleep.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Bomb(Clone).Awake", "Bomb(Clone).OnEnable"}));
    // The creator's set-up between Instantiate and Start is seen by Start.
    bomb->GetComponent<Recorder>()->onStart = [](Recorder&) { Record("start saw set-up"); };
    scene.RunFrame();
    EXPECT_NE(IndexOf("start saw set-up"), -1);
    EXPECT_LT(IndexOf("Bomb(Clone).Start"), IndexOf("Bomb(Clone).Update"));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateGetsNoFixedUpdateOrContactBeforeStart) {
    auto& contacts = static_cast<FakeContacts&>(scene.AddSystem(std::make_unique<FakeContacts>()));
    GameObject& prefab = scene.CreatePrefab("Shot");
    prefab.AddComponent<Recorder>();
    auto* spawner = scene.CreateGameObject("Spawner").AddComponent<Recorder>();
    spawner->onUpdate = [&](Recorder& self) {
        // The shot is made in frame 3's Update, after that frame's fixed step. The next step falls
        // in frame 4 ahead of Update, so Start has to run before the step, not just before Update,
        // to come first.
        if (Time::frameCount() != 3) return;
        GameObject* shot = Object::Instantiate(&prefab);
        contacts.targets.emplace_back(shot->GetComponent<Recorder>());
        self.onUpdate = nullptr;
    };
    scene.RunFrames(3);
    ASSERT_NE(IndexOf("Shot(Clone).Awake"), -1);
    EXPECT_EQ(IndexOf("Shot(Clone).Start"), -1);
    EXPECT_EQ(IndexOf("Shot(Clone).LateUpdate"), -1) << "no tick before Start";
    scene.RunFrames(3);
    const int start = IndexOf("Shot(Clone).Start");
    // A missing entry is -1, which is less than every real position, so the comparisons below
    // would pass without a Start if this were not checked.
    ASSERT_NE(start, -1);
    EXPECT_LT(start, IndexOf("Shot(Clone).FixedUpdate"));
    EXPECT_LT(start, IndexOf("Shot(Clone).Contact"));
    EXPECT_LT(start, IndexOf("Shot(Clone).Update"));
}

TEST_F(Lifecycle, ContactInTheStepThatMadeTheObjectRunsStartFirst) {
    // Made during FixedUpdate, then hit by the physics of the same step.
    auto& contacts = static_cast<FakeContacts&>(scene.AddSystem(std::make_unique<FakeContacts>()));
    auto* spawner = scene.CreateGameObject("Spawner").AddComponent<Recorder>();
    spawner->onFixedUpdate = [&](Recorder& self) {
        contacts.targets.emplace_back(scene.CreateGameObject("Target").AddComponent<Recorder>());
        self.onFixedUpdate = nullptr;
    };
    // The first fixed step is in frame 2: the spawner's FixedUpdate makes the target, then the
    // physics step calls it and PrepareCallback runs its Start early. Frame 3 holds the second
    // step, with the target's first FixedUpdate.
    scene.RunFrames(3);
    const int contact = IndexOf("Target.Contact");
    ASSERT_NE(contact, -1);
    EXPECT_LT(IndexOf("Target.Start"), contact);
    EXPECT_LT(contact, IndexOf("Target.FixedUpdate")) << "its first FixedUpdate is in the next step";
}

// Marks where the frame is pictured: the renderers read the scene in AfterLateUpdate.
class PictureMark : public EngineSystem {
public:
    std::string_view SystemName() const override { return "picture"; }
    void AfterLateUpdate(Scene&) override { Record("picture"); }
};

TEST_F(Lifecycle, WhatTheFirstFramesStartsMakeIsStartedBeforeThatFrameIsPictured) {
    scene.AddSystem(std::make_unique<PictureMark>());
    GameObject& prefab = scene.CreatePrefab("Stage");
    prefab.AddComponent<Recorder>();
    const auto makesAStage = [&](Recorder&) { Object::Instantiate(&prefab); };
    scene.CreateGameObject("Loader").AddComponent<Recorder>()->onStart = makesAStage;
    scene.RunFrame();
    const int picture = IndexOf("picture");
    ASSERT_NE(IndexOf("Stage(Clone).Start"), -1);
    EXPECT_LT(IndexOf("Stage(Clone).Start"), picture) << "laid out before the first picture";
    EXPECT_EQ(CountOf("Stage(Clone).Update"), 0) << "its first Update is the next frame's";
    // Later frames keep the usual order: made in an Update, it starts in the next frame.
    Calls().clear();
    scene.CreateGameObject("Spawner").AddComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        Object::Instantiate(&prefab);
        self.onUpdate = nullptr;
    };
    scene.RunFrames(2);
    // The Spawner makes its copy in the first of these two frames and the copy starts in the
    // second. IndexOf finds the first match, so the log had to be cleared of the earlier copy,
    // which has the same name.
    const int start = IndexOf("Stage(Clone).Start");
    ASSERT_NE(start, -1);
    EXPECT_LT(IndexOf("picture"), start) << "the frame that made it is pictured without its Start";
}

TEST_F(Lifecycle, DestroyIsDeferredToTheFlushAndHandlesReadNullAfterIt) {
    scene.AddSystem(std::make_unique<FakeContacts>());
    GameObject& parent = scene.CreateGameObject("Parent");
    auto* parentRecorder = parent.AddComponent<Recorder>();
    GameObject& child = scene.CreateGameObject("Child");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorderRef(parentRecorder);
    scene.RunFrame();
    Calls().clear();

    parentRecorder->onUpdate = [&](Recorder& self) {
        Object::Destroy(self.gameObject());
        Object::Destroy(self.gameObject());  // twice is harmless
        Record(self.gameObject().IsMarkedForDestroy() ? "marked" : "not marked");
        EXPECT_TRUE(parentRef) << "still there until the flush";
    };
    scene.RunFrame();
    EXPECT_EQ(CountOf("Parent.OnDestroy"), 1);
    EXPECT_EQ(CountOf("Child.OnDestroy"), 1);
    EXPECT_EQ(IndexOf("Parent.LateUpdate"), -1) << "a marked object is no longer ticked";
    EXPECT_EQ(IndexOf("Child.LateUpdate"), -1) << "its subtree is marked with it";
    EXPECT_NE(IndexOf("Parent.Update"), -1);
    EXPECT_LT(IndexOf("Parent.OnDisable"), IndexOf("Parent.OnDestroy"));
    // The order in the flush is OnDisable, OnDestroy, then the notice to systems, so a system
    // hears of a component after its own clean-up has run.
    EXPECT_LT(IndexOf("Parent.OnDestroy"), IndexOf("system.destroyed.Parent.Recorder"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_TRUE(recorderRef == nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);

    // A new object reusing the freed slot does not bring old handles back.
    GameObject& fresh = scene.CreateGameObject("Fresh");
    EXPECT_FALSE(parentRef);
    EXPECT_NE(Ref<GameObject>(fresh).id(), parentRef.id());
    // Get returns null here and Destroy accepts it, leaving Fresh alive.
    Object::Destroy(parentRef.Get());  // destroying a gone object through a null handle
    scene.RunFrame();
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject& object = scene.CreateGameObject("Crate");
    auto* recorder = object.AddComponent<Recorder>();
    scene.RunFrame();
    Object::Destroy(recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), recorder) << "still found until the flush";
    scene.RunFrame();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(CountOf("Crate.OnDestroy"), 1);
    LogCapture log;
    // A transform cannot be removed on its own: the call logs an error and the object is still
    // there after the next flush.
    Object::Destroy(&object.transform());
    EXPECT_EQ(log.Count(LogLevel::Error, "Transform"), 1);
    scene.RunFrame();
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(Lifecycle, DestroyAfterDelayWaitsScaledTime) {
    GameObject& object = scene.CreateGameObject("Timed");
    object.AddComponent<Recorder>();
    Ref<GameObject> ref(object);
    Time::SetTimeScale(0.5f);
    Object::Destroy(object, 0.5f);  // one real second at half speed
    // At half speed a frame adds 1/120 s, so the 0.5 s delay is over at frame 60. The checks stand
    // at 59 and 61, which leaves one frame of room on the late side.
    scene.RunFrames(59);
    EXPECT_TRUE(ref);
    scene.RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, AChildMovedOutOfADestroyedTreeStillGoes) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child");
    child.transform().SetParent(&parent.transform());
    child.AddComponent<Recorder>();
    Ref<GameObject> childRef(child);
    Object::Destroy(parent);
    // Destroy marked the whole subtree when it was called, so leaving the tree now does not save
    // the child. If the flush looked for children instead, it would miss this one.
    child.transform().SetParent(nullptr);
    scene.RunFrame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountOf("Child.OnDestroy"), 1);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(Lifecycle, OnDestroyMayDestroyMoreInTheSameFlush) {
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B");
    Ref<GameObject> bRef(b);
    struct Chain : Behaviour {
        Ref<GameObject> next;
        // Asks for another destruction while the flush is running. The flush has to pick it up
        // before it finishes, since the test runs a single frame.
        void OnDestroy() override { Object::Destroy(next.Get()); }
    };
    a.AddComponent<Chain>()->next = bRef;
    b.AddComponent<Recorder>();
    Object::Destroy(a);
    scene.RunFrame();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(CountOf("B.OnDestroy"), 1);
}

TEST_F(Lifecycle, ActiveAndEnabledDriveEnableDisableAndStart) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& object = scene.CreateGameObject("Lamp");
    object.transform().SetParent(&parent.transform());
    // Switched off before the component is added, so Lamp is active itself but not in the
    // hierarchy, and its Awake is put off.
    parent.SetActive(false);
    auto* lamp = object.AddComponent<Recorder>();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_FALSE(object.activeInHierarchy());
    scene.RunFrame();
    EXPECT_TRUE(Calls().empty()) << "no Awake while inactive";

    // Disabled while still asleep, so activation brings Awake without OnEnable; enabling it later
    // brings OnEnable and the delayed Start.
    lamp->SetEnabled(false);
    parent.SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Lamp.Awake"})) << "Awake runs even when disabled";
    scene.RunFrame();
    EXPECT_EQ(IndexOf("Lamp.Start"), -1) << "no Start while disabled";

    lamp->SetEnabled(true);
    scene.RunFrame();
    EXPECT_EQ(CountOf("Lamp.OnEnable"), 1);
    EXPECT_EQ(CountOf("Lamp.Start"), 1);

    parent.SetActive(false);
    parent.SetActive(false);
    EXPECT_EQ(CountOf("Lamp.OnDisable"), 1);
    const int updates = CountOf("Lamp.Update");
    scene.RunFrame();
    EXPECT_EQ(CountOf("Lamp.Update"), updates) << "inactive objects are not ticked";
    // OnEnable comes inside this call, with no frame needed, for the second time; Awake is not
    // repeated.
    parent.SetActive(true);
    EXPECT_EQ(CountOf("Lamp.OnEnable"), 2);
    EXPECT_EQ(CountOf("Lamp.Awake"), 1);
}

TEST_F(Lifecycle, NeverActiveObjectGetsNoOnDestroy) {
    GameObject& object = scene.CreateGameObject("Hidden");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Object::Destroy(object);
    // No Awake has run for this component, so its destruction calls neither OnDisable nor
    // OnDestroy.
    scene.RunFrame();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Lifecycle, OnlyOverriddenHooksAreTicked) {
    struct UpdateOnly : Behaviour {
        void Update() override {}
    };
    struct Idle : Behaviour {};
    struct Derived : UpdateOnly {};
    EXPECT_EQ(TickMaskFor<UpdateOnly>(), kTickUpdate);
    EXPECT_EQ(TickMaskFor<Idle>(), 0);
    EXPECT_EQ(TickMaskFor<Derived>(), kTickUpdate) << "an inherited override counts";
    // Recorder also overrides OnJointBreak, but that callback adds no bit to the mask.
    EXPECT_EQ(Recorder::StaticType().tickMask(), kTickUpdate | kTickFixedUpdate | kTickLateUpdate);
}

// The physics step calls a contact callback only where the mask says the class overrides it: a
// missing bit silences a script's collisions, an extra one only costs time.
struct EntersOnly : Behaviour {
    void OnCollisionEnter(const Collision&) override {}
};
// For collisions, enter and exit share one bit while stay has its own, so a class that hears just
// exits still sets kHearsCollision.
struct ExitsOnly : Behaviour {
    void OnCollisionExit(const Collision&) override {}
};
struct StaysOnly : Behaviour {
    void OnCollisionStay(const Collision&) override {}
};
struct TriggerExits : Behaviour {
    void OnTriggerExit(Collider&) override {}
};
struct TriggerStays : Behaviour {
    void OnTriggerStay(Collider&) override {}
};
struct InheritsEnter : EntersOnly {
    void Update() override {}
};
// The override is protected, so code outside the class cannot name it to test for it. The mask
// then sets the contact bits as a whole: some calls reach empty hooks, but no contact is lost.
class HidesItsHook : public Behaviour {
protected:
    void OnTriggerEnter(Collider&) override {}
};
// Its override is private, yet the mask holds the exact bit, because the macro lets the check be
// made with the class's own access.
class RegisteredStay : public Behaviour {
    BRAKKEL_COMPONENT(RegisteredStay, Behaviour)
private:
    void OnCollisionStay(const Collision&) override {}
};

TEST_F(Lifecycle, ContactCallbacksAreFlaggedWhereOverridden) {
    struct Case {
        const char* type;
        std::uint8_t mask;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"EntersOnly", TickMaskFor<EntersOnly>(), kHearsCollision},
        {"ExitsOnly", TickMaskFor<ExitsOnly>(), kHearsCollision},
        {"StaysOnly", TickMaskFor<StaysOnly>(), kHearsCollisionStay},
        {"TriggerExits", TickMaskFor<TriggerExits>(), kHearsTrigger},
        {"TriggerStays", TickMaskFor<TriggerStays>(), kHearsTriggerStay},
        {"InheritsEnter", TickMaskFor<InheritsEnter>(), kTickUpdate | kHearsCollision},
        {"HidesItsHook (cannot be seen, so all count)", TickMaskFor<HidesItsHook>(), kHearsContacts},
        {"RegisteredStay (by prefab)", RegisteredStay::StaticType().tickMask(), kHearsCollisionStay},
        {"RegisteredStay (added)", TickMaskFor<RegisteredStay>(), kHearsCollisionStay},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mask, c.expected) << c.type;
    GameObject& object = scene.CreateGameObject("Listener");
    const Component* stays = object.AddComponent<StaysOnly>();
    EXPECT_TRUE(stays->Overrides(kHearsCollisionStay));
    EXPECT_FALSE(stays->Overrides(kHearsCollision | kHearsTrigger | kHearsTriggerStay));
    const Component* made = object.AddComponent(RegisteredStay::StaticType());
    EXPECT_TRUE(made->Overrides(kHearsCollisionStay));
}

TEST_F(Lifecycle, CloseRunsQuitThenDestroy) {
    struct Quitter : Behaviour {
        void OnApplicationQuit() override { Record("quit"); }
        void OnApplicationPause(bool paused) override { Record(paused ? "paused" : "resumed"); }
        void OnDestroy() override { Record("destroy"); }
    };
    // No frame is run before the close, so the pause and quit hooks reach a component that has not
    // started.
    scene.CreateGameObject("Q").AddComponent<Quitter>();
    scene.ApplicationPause(true);
    scene.ApplicationPause(false);
    scene.Close();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"paused", "resumed", "quit", "destroy"}));
    scene.RunFrame();  // a closed scene runs no more frames
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
