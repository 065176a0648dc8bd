// Effect scripts that spawn, destroy and activate objects.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/toolkit/effects/PrefabGenerator.h"
#include "game/toolkit/effects/Raycast.h"
#include "game/toolkit/effects/SM_destroyThisTimed.h"
#include "game/toolkit/effects/SM_effectCaster.h"
#include "game/toolkit/effects/SM_prefabGenerator.h"
#include "game/toolkit/effects/activateWithDelay.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "tests/toolkit/EffectScene.h"

namespace {

using engine::Vector3;
using game::testing::EffectScene;

// Gives the spawner tests a way to make prefabs and to find what was spawned from them. Copies are
// recognised by name alone, so prefabs counted separately within one test need different names.
class EffectSpawners : public EffectScene {
protected:
    engine::GameObject& Prefab(const std::string& name) { return scene.CreatePrefab(name); }
    /// Live copies of the prefab called NAME, anywhere in the scene.
    std::vector<engine::GameObject*> Copies(const std::string& name) const {
        std::vector<engine::GameObject*> found;
        // Walks down from the roots because a generator may keep its spawns as children, where a
        // look at the roots alone would miss them.
        for (engine::GameObject* root : scene.RootObjects()) Collect(*root, name + "(Clone)", found);
        return found;
    }

private:
    // Appends matches depth first and goes on into the children of a match too. Objects marked for
    // destruction are skipped, so a copy stops counting as soon as Destroy is called on it.
    static void Collect(engine::GameObject& object, const std::string& name, std::vector<engine::GameObject*>& out) {
        if (object.name() == name && !object.IsMarkedForDestroy()) out.push_back(&object);
        for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), name, out);
    }
};

// count + 1 spawns spread over the duration: with the defaults 4, one every third of a second.
TEST_F(EffectSpawners, GeneratorsSpawnCountPlusOneOverTheirDuration) {
    struct Case {
        std::string name;
        bool smVariant;
        int count;
        int expected;
    };
    // The two variants treat small counts differently. The plain generator with count 0 spawns
    // nothing, while the SM one raises anything below 1 to 1, so 0 and -2 both give 1 + 1 = 2
    // spawns.
    for (const Case& c : {Case{"defaults", false, 3, 4}, Case{"none", false, 0, 0}, Case{"sm defaults", true, 3, 4},
                          Case{"sm none becomes one", true, 0, 2}, Case{"sm negative becomes one", true, -2, 2}}) {
        SCOPED_TRACE(c.name);
        // The case name goes into the prefab name, so spawns of one case cannot be mistaken for
        // those of another.
        engine::GameObject& prefab = Prefab(c.name + " spark");
        engine::GameObject& host = scene.CreateGameObject(c.name);
        // Both branches meet in a PrefabGenerator pointer, because the SM type derives from it;
        // the rest of the loop then serves both.
        game::PrefabGenerator* generator = c.smVariant ? host.AddComponent<game::SM_prefabGenerator>()
                                                       : host.AddComponent<game::PrefabGenerator>();
        // The fields are set before the first frame, as Start only runs once a frame does and the
        // interval is worked out from them.
        generator->prefabs = {engine::Ref<engine::GameObject>(prefab)};
        generator->count = c.count;
        std::vector<double> times;
        // Goes on stepping after the expected number is reached, so that a surplus spawn would be
        // recorded too.
        for (int frame = 0; frame < 150; ++frame) {
            const std::size_t before = Copies(prefab.name()).size();
            scene.RunFrame(game::testing::kFrame);
            const std::size_t after = Copies(prefab.name()).size();
            // The sizes are unsigned, so a copy that vanished during the frame would fail here as
            // well: 2 - 3 wraps round to a huge number.
            ASSERT_LE(after - before, 1u);  // at most one a frame
            if (after > before) times.push_back(engine::Time::timeAsDouble());
        }
        EXPECT_EQ(static_cast<int>(times.size()), c.expected);
        if (c.name == "defaults") {
            // A spawn that falls due between two frames happens on the later one, so a gap can be
            // off by about a frame; the tolerance allows for that.
            for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0 / 3.0, 0.021);
        }
        // Host and copies go before the next case, and the extra frame lets the destruction take
        // effect, so an old generator cannot spawn during a later case.
        engine::Object::Destroy(host);
        for (engine::GameObject* copy : Copies(prefab.name())) engine::Object::Destroy(copy);
        scene.RunFrame(game::testing::kFrame);
    }
}

TEST_F(EffectSpawners, SpawnsLieWithinTheRangesAndStayChildrenWhenAsked) {
    engine::GameObject& prefab = Prefab("shard");
    engine::GameObject& host = scene.CreateGameObject("burst");
    // Placed away from the origin, so spawns scattered around the world's origin instead of the
    // generator would fail the position checks.
    host.transform().SetPosition({2, 3, 0});
    auto* generator = host.AddComponent<game::PrefabGenerator>();
    generator->prefabs = {engine::Ref<engine::GameObject>(prefab)};
    // Count 9 gives the 10 copies expected below.
    generator->count = 9;
    generator->duration = 0.5f;
    generator->positionRange = {1, 2, 0};
    generator->rotationRange = {0, 0, 30};
    generator->detachFromGenerator = false;
    RunSeconds(1.0);
    const std::vector<engine::GameObject*> copies = Copies("shard");
    ASSERT_EQ(copies.size(), 10u);
    for (const engine::GameObject* copy : copies) {
        EXPECT_EQ(copy->transform().parent(), &host.transform());
        const Vector3 at = copy->transform().position();
        // The position range is a full width centred on the generator: a range of 1 allows x from
        // 1.5 to 2.5, and a range of 2 allows y from 2 to 4.
        EXPECT_LE(std::abs(at.x - 2), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(at.y - 3), 1.0f + 1e-5f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        const Vector3 turn = copy->transform().eulerAngles();
        // The rotation range, unlike the position range, reaches its full value to both sides.
        // Euler angles read back from 0 to 360, so a turn of -10 arrives as 350; hence the two
        // accepted bands, up to 30 and from 330.
        EXPECT_TRUE(turn.z <= 30.001f || turn.z >= 329.999f) << turn.z;
    }
}

TEST_F(EffectSpawners, OneRotationForAllIsDrawnOnce) {
    engine::GameObject& prefab = Prefab("petal");
    auto& generator = Make<game::PrefabGenerator>("bloom");
    generator.prefabs = {engine::Ref<engine::GameObject>(prefab)};
    generator.sameRotationForAll = true;
    RunSeconds(1.5);
    const std::vector<engine::GameObject*> copies = Copies("petal");
    // Besides checking the number, this keeps front() below from being called on an empty vector.
    ASSERT_EQ(copies.size(), 4u);
    for (const engine::GameObject* copy : copies) {
        // Compares whole rotations with that of the first copy, so it does not matter which Euler
        // angles describe them.
        EXPECT_LT(AngleBetween(copy->transform().rotation(), copies.front()->transform().rotation()), 1e-3f);
    }
}

// A draw of exactly 1 must not pick one past the last prefab; an empty list or entry spawns
// nothing but the spawns are still counted.
TEST_F(EffectSpawners, PicksStayInsideTheListAndEmptyEntriesSpawnNothing) {
    engine::Random::InitState(7);
    engine::Random::State beforeOne{};
    // Searches for the generator state just before a draw of exactly 1. The state is saved before
    // each draw, so on leaving the loop beforeOne is the state that will produce the 1 again. The
    // fixed seed makes the search take the same path in each run.
    for (;;) {
        beforeOne = engine::Random::GetState();
        if (engine::Random::value() == 1.0f) break;
    }
    engine::GameObject& first = Prefab("first");
    engine::GameObject& last = Prefab("last");
    auto& generator = Make<game::PrefabGenerator>("picker");
    generator.prefabs = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(last)};
    scene.RunFrame(game::testing::kFrame);  // Start
    // Has to follow the first frame, because interval is only known once Start has run.
    generator.timer = generator.interval;   // due on the next frame
    // Restored right before the frame, so the next number drawn is the 1. Scaled by two prefabs it
    // would give index 2, one past the end; the index must come out as 1, the last entry. Another
    // draw placed ahead of the pick would use up the 1 and defeat the test.
    engine::Random::SetState(beforeOne);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_FLOAT_EQ(generator.chosenIndex, 1.0f);
    EXPECT_EQ(Copies("last").size(), 1u);

    auto& empty = Make<game::PrefabGenerator>("empty");
    auto& holes = Make<game::SM_prefabGenerator>("holes");
    holes.prefabs.resize(3);  // prefabs that failed to load
    RunSeconds(1.5);
    // Both keep the default count of 3, so 3 + 1 = 4 attempts are counted though no object
    // appears. Without that count a generator with nothing to spawn would never finish.
    EXPECT_EQ(empty.spawned, 4);
    EXPECT_EQ(holes.spawned, 4);
}

TEST_F(EffectSpawners, TimedDestroyersRemoveTheirObjectAfterTheTimeSetBeforeStart) {
    struct Case {
        std::string name;
        bool smVariant;
        float lifetime;
    };
    // Refs read as false once their object is destroyed, which is how the loop below sees it go.
    std::vector<engine::Ref<engine::GameObject>> objects;
    // In order of lifetime: the clock only runs forward.
    const std::vector<Case> cases = {{"magazine", false, 0.5f}, {"sm", true, 1.0f}, {"dart", false, 2.0f},
                                     {"default", false, -1.0f}};
    for (const Case& c : cases) {
        engine::GameObject& object = scene.CreateGameObject(c.name);
        // Takes the address of the field so that one line below can set it for either type. The
        // pointer is used before a frame runs, while the component certainly exists.
        float* time = c.smVariant ? &object.AddComponent<game::SM_destroyThisTimed>()->destroyTime
                                  : &object.AddComponent<game::destroyThisTimed>()->destroyTime;
        if (c.lifetime > 0) *time = c.lifetime;  // set right after adding, as weapons do
        objects.emplace_back(object);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A lifetime of -1 marks the case that leaves the field alone, and the script's own
        // default of 5 s is expected instead.
        const double lifetime = cases[i].lifetime > 0 ? cases[i].lifetime : 5.0;
        SCOPED_TRACE(cases[i].name);
        // The objects were created together before the first frame, so their lifetimes are also
        // times on the scene's clock. For 0.5 s the object must be there at 0.49 and gone by 0.55.
        RunUntil(lifetime - 0.01);
        EXPECT_TRUE(objects[i]);
        RunUntil(lifetime + 0.05);
        EXPECT_FALSE(objects[i]);
    }
}

TEST_F(EffectSpawners, DelayedActivationWakesTheWholeTreeAndKeepsItAwake) {
    engine::GameObject& target = scene.CreateGameObject("reveal");
    engine::GameObject& child = scene.CreateGameObject("reveal child");
    child.transform().SetParent(&target.transform());
    // The child is switched off by itself as well as through its parent, so activating only the
    // target would leave it inactive and fail the check below.
    child.SetActive(false);
    target.SetActive(false);
    auto& trigger = Make<game::activateWithDelay>("trigger");
    trigger.target = &target;
    // The delay is left at its default; the checks at 1.98 and 2.06 place it at 2 seconds.
    RunUntil(1.98);
    EXPECT_FALSE(target.activeSelf());
    RunUntil(2.06);
    EXPECT_TRUE(target.activeInHierarchy());
    EXPECT_TRUE(child.activeInHierarchy());
    // Switching the child off after the delay and finding it on a frame later shows that the
    // script activates the tree repeatedly, not just once.
    child.SetActive(false);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_TRUE(child.activeSelf());
    engine::Object::Destroy(target);
    RunSeconds(0.1);  // a target that is gone is skipped
    EXPECT_FALSE(trigger.target);
}

// Sets up what the two browser scripts work on: a camera at z = -10 facing a wall whose near face
// lies at z = -0.5, a marker, a label and three prefabs. The scene owns the objects, so the raw
// pointers hold only while a test leaves those objects alone.
class EffectBrowsers : public EffectScene {
protected:
    EffectBrowsers() {
        engine::GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        camera = eye.AddComponent<engine::Camera>();
        camera->SetAspect(1.0f);
        engine::GameObject& wall = scene.CreateGameObject("wall");
        wall.AddComponent<engine::BoxCollider>()->size = {20, 20, 1};
        marker = &scene.CreateGameObject("marker");
        label = scene.CreateGameObject("label").AddComponent<engine::TextMesh>();
        // The order fixes the indices the tests rely on: 0 Fire, 1 Smoke, 2 Halo. The tags matter
        // to the caster's lift, and Fire is left without one on purpose as the plain case.
        for (const char* name : {"Fire", "Smoke", "Halo"}) prefabs.emplace_back(scene.CreatePrefab(name));
        prefabs[2]->SetTag("Aura");
        prefabs[1]->SetTag("Ground");
    }
    template <typename T>
    T& Browser() {
        // Hands over the prefab list as it is at this moment, so a test that wants a different
        // list must change it before calling.
        T& browser = Make<T>("browser");
        browser.marker = marker;
        browser.label = label;
        browser.prefabs = prefabs;
        return browser;
    }
    // Lets a test aim at a world point: the camera turns it into screen coordinates, which are
    // injected as the mouse. Moved without an earlier Began is plain hovering; the button counts
    // as held from Began to Ended.
    void PointAt(const Vector3& world, engine::TouchPhase phase) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input::InjectTouch(engine::Input::kMouseFingerId, phase, {screen.x, screen.y});
    }
    static void Key(const char* name, bool down) { engine::Input::InjectKey(SDL_GetKeyFromName(name), down); }
    // Looks at roots only and, unlike Copies in the other fixture, also counts objects marked for
    // destruction until they leave the scene.
    int CopiesOf(const std::string& name) const {
        int n = 0;
        for (engine::GameObject* root : scene.RootObjects()) n += root->name() == name + "(Clone)" ? 1 : 0;
        return n;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* marker = nullptr;
    engine::TextMesh* label = nullptr;
    std::vector<engine::Ref<engine::GameObject>> prefabs;
};

TEST_F(EffectBrowsers, TheMarkerFollowsTheMouseAndHoldingTheButtonSpawnsAtItsCadence) {
    struct Case {
        std::string name;
        bool caster;
        int fewest, most;  // spawns in one second held: one per cool-down (0.1 s or 0.15 s)
    };
    // One second holds about 1 / 0.1 = 10 spawns for one script and 1 / 0.15 = 6.7 for the other.
    // The ranges leave room for the first spawn and for cool-downs that end between frames.
    for (const Case& c : {Case{"Raycast", false, 8, 11}, Case{"SM_effectCaster", true, 6, 8}}) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches one common type; the two scripts are siblings and have no
        // other.
        game::EffectBrowser& browser = c.caster ? static_cast<game::EffectBrowser&>(Browser<game::SM_effectCaster>())
                                                : Browser<game::Raycast>();
        const std::string pick = c.caster ? "Halo" : "Fire";  // the caster starts at the last prefab
        PointAt({1, 2, 0}, engine::TouchPhase::Moved);
        scene.RunFrame(game::testing::kFrame);
        EXPECT_NEAR(marker->transform().position().x, 1.0f, 1e-3f);
        EXPECT_NEAR(marker->transform().position().y, 2.0f, 1e-3f);
        EXPECT_NEAR(marker->transform().position().z, -0.5f, 1e-3f);  // the wall's near face
        EXPECT_EQ(CopiesOf(pick), 0);
        PointAt({1, 2, 0}, engine::TouchPhase::Began);
        RunSeconds(1.0);
        PointAt({1, 2, 0}, engine::TouchPhase::Ended);
        // This frame lets the release be seen, so the button is not still down when the next case
        // starts by hovering.
        scene.RunFrame(game::testing::kFrame);
        EXPECT_GE(CopiesOf(pick), c.fewest);
        EXPECT_LE(CopiesOf(pick), c.most);
        // The next case shares the marker and label, so the old browser has to go along with its
        // spawns; the frame after the loop carries the destruction out.
        engine::Object::Destroy(browser.gameObject());
        for (engine::GameObject* root : scene.RootObjects()) {
            if (root->name().ends_with("(Clone)")) engine::Object::Destroy(root);
        }
        scene.RunFrame(game::testing::kFrame);
    }
}

TEST_F(EffectBrowsers, KeysStepThroughThePrefabsWrappingAndTheLabelFollows) {
    auto& caster = Browser<game::SM_effectCaster>();
    // The caster picks its starting index on the first frame: the last prefab, here 2.
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(caster.index, 2);
    EXPECT_EQ(label->text, "2: Halo");
    // The key is down for exactly one frame, then released. Without the wait, the next press could
    // fall inside the cool-down and be ignored.
    const auto press = [this](const char* key) {
        Key(key, true);
        scene.RunFrame(game::testing::kFrame);
        Key(key, false);
        RunSeconds(0.2);  // past the key cool-down
    };
    // Up from 2 wraps to 0, down from 0 wraps back to 2, and one more down reaches 1.
    press("up");
    EXPECT_EQ(caster.index, 0);
    EXPECT_EQ(label->text, "0: Fire");
    press("down");
    EXPECT_EQ(caster.index, 2);
    press("down");
    EXPECT_EQ(label->text, "1: Smoke");

    // Both scripts write to the same label, so the caster must be gone before the other one's text
    // is checked.
    engine::Object::Destroy(caster.gameObject());
    auto& raycast = Browser<game::Raycast>();
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(label->text, "0");
    press("right");
    EXPECT_EQ(raycast.index, 1);
    EXPECT_EQ(label->text, "1");
    // Held, the key steps once per cool-down (0.1 s), not every frame.
    Key("up", true);
    int steps = 0;
    // The loop header stores the index after each frame, so the body compares it with the value
    // before. With three prefabs a single step always changes the index, wrapping from 2 to 0
    // included, so no step is missed.
    for (int frame = 0, was = raycast.index; frame < 25; ++frame, was = raycast.index) {
        scene.RunFrame(game::testing::kFrame);
        steps += raycast.index != was ? 1 : 0;
    }
    Key("up", false);
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 5);
}

TEST_F(EffectBrowsers, CasterLiftsTaggedEffectsOntoTheSurface) {
    auto& caster = Browser<game::SM_effectCaster>();
    // Aimed at height 0, so the y of a spawned effect is the lift itself: 1.5 for the Aura tag,
    // 0.5 for Ground and 0 for an untagged prefab.
    PointAt({0, 0, 0}, engine::TouchPhase::Began);
    // A single frame is enough because the first press spawns at once, without waiting for a
    // cool-down.
    scene.RunFrame(game::testing::kFrame);
    ASSERT_TRUE(caster.lastSpawned);
    EXPECT_EQ(caster.lastSpawned->name(), "Halo(Clone)");
    EXPECT_NEAR(caster.lastSpawned->transform().position().y, 1.5f, 1e-3f);
    // Sets the index directly instead of by key. The button is still held, so 0.2 s outlasts the
    // 0.15 s cool-down and lastSpawned becomes a copy of the new prefab.
    caster.index = 1;
    RunSeconds(0.2);
    EXPECT_EQ(caster.lastSpawned->name(), "Smoke(Clone)");
    EXPECT_NEAR(caster.lastSpawned->transform().position().y, 0.5f, 1e-3f);
    caster.index = 0;
    RunSeconds(0.2);
    EXPECT_NEAR(caster.lastSpawned->transform().position().y, 0.0f, 1e-3f);
}

TEST_F(EffectBrowsers, WithoutPrefabsNothingIsSpawnedOrStepped) {
    // Must come before the browsers are made, since they receive the list then.
    prefabs.clear();
    auto& caster = Browser<game::SM_effectCaster>();
    auto& raycast = Browser<game::Raycast>();
    PointAt({0, 0, 0}, engine::TouchPhase::Began);
    Key("up", true);
    RunSeconds(0.5);
    // The caster normally starts at the last prefab, which for an empty list would be 0 - 1 = -1;
    // the index has to stay at 0 even so, and with the key held down.
    EXPECT_EQ(caster.index, 0);
    EXPECT_EQ(raycast.index, 0);
    EXPECT_FALSE(caster.lastSpawned);
}

}  // namespace
