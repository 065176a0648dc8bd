// Touch routing: the interface layer, then draggable, prop, weapon system and pickups in order.
#include "game/play/CustomBossButtonScript.h"
#include "game/play/PlaySceneController.h"
#include "game/play/StageObjectScript.h"
#include "game/play/WeaponManager.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Sends touches at chosen screen points to the play scene and checks who hears them, and in what
// order. Recording versions of the prop, weapon manager, pickup and boss button append a word to
// this one shared list, with the touch type as a number: 0 for began, 1 for moved, 2 for ended.
// SetUp empties the list, and tests empty it again between the phases of a touch. Two plain tests
// at the end check the tilt gravity and the trail dots without a scene.
std::vector<std::string> calls;

class RecordingProp : public StageObjectScript {
public:
    // Records first and then runs the real handling, so the prop still behaves as a stage object.
    void TouchAction(engine::GameObject* touched, const engine::Vector3& s, const engine::Vector3& c, TouchType t) override {
        calls.push_back("prop" + std::to_string(engine::ToInt(t)));
        StageObjectScript::TouchAction(touched, s, c, t);
    }
};

class RecordingManager : public WeaponManager {
public:
    engine::GameObject* lastTouched = nullptr;
    // The base is not called, so a touch leaves a record and launches nothing.
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3&, const engine::Vector3&, TouchType t) override {
        lastTouched = touched;
        calls.push_back("manager" + std::to_string(engine::ToInt(t)));
    }
};

class RecordingPickup : public StageDropItemScript {
public:
    void CollectItem() override {
        calls.push_back("pickup");
        StageDropItemScript::CollectItem();
    }
};

class RecordingButton : public CustomBossButtonScript {
public:
    void TouchAction(engine::GameObject*, int, const engine::Vector3&, const engine::Vector3&, TouchType t) override {
        calls.push_back("button" + std::to_string(engine::ToInt(t)));
    }
};

class TouchRoutingTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The list is a global and outlives each fixture, so words from an earlier test would
        // otherwise remain in it.
        calls.clear();
        engine::GameObject& managerObject = scene_->CreateGameObject("Manager");
        manager_ = managerObject.AddComponent<RecordingManager>();
        // The recorder is put in place directly, without going through SelectWeapon.
        handler_->currentWeaponManager = manager_;
        prop_ = &MakeBox("Prop", 0.3f, 0.2f);
        auto* draggable = prop_->AddComponent<DraggableObject>();
        draggable->onDraggingObject.Subscribe([](bool on) { calls.push_back(on ? "drag" : "undrag"); });
        // Without gravity the prop stays at the point the tests touch.
        prop_->AddComponent<engine::Rigidbody>()->useGravity = false;
        prop_->AddComponent<RecordingProp>();
        engine::GameObject& pickup = scene_->CreateGameObject("Coin");
        // The pickup shares the prop's x and y, so one touch can concern both. It gets no collider
        // here and is handed to the scene's drop item list instead.
        pickup.transform().SetPosition({0.3f, 0.2f, -0.54f});
        PlayScene::AddDropItemToArray(pickup.AddComponent<RecordingPickup>());
        Step();
    }
    RecordingManager* manager_ = nullptr;
    engine::GameObject* prop_ = nullptr;
};

TEST_F(TouchRoutingTest, AStageTouchReachesDraggablePropWeaponsAndPickupsInOrder) {
    // With dragging disabled the manager hears every report, so its place in the order shows.
    manager_->disablePlaySceneDragging = true;
    const engine::Vector3 at = Screen(0.3f, 0.2f);
    play_scene_->TouchBegan(0, at);
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "prop0", "manager0", "pickup"}));
    EXPECT_EQ(play_scene_->touchedObjects[0].Get(), prop_);
    calls.clear();
    play_scene_->TouchEnded(0, at, at);
    // The pickup is missing from this list: it answered the began and not the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"undrag", "prop2", "manager2"}));
    EXPECT_FALSE(play_scene_->draggedObjects[0]);
    EXPECT_TRUE(play_scene_->touchedObjects[0]) << "the picked object is kept after the end";
}

TEST_F(TouchRoutingTest, ABeganOnAnActivePropIsKeptFromTheManagerButItsEndIsNot) {
    const engine::Vector3 at = Screen(0.3f, 0.2f);
    play_scene_->TouchBegan(0, at);
    // Compared with the test above, "manager0" is gone, because dragging is left enabled here.
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "prop0", "pickup"}));
    calls.clear();
    play_scene_->TouchEnded(0, at, at);
    EXPECT_EQ(calls, (std::vector<std::string>{"undrag", "prop2", "manager2"}));
}

TEST_F(TouchRoutingTest, AnEmptyStageTouchStillReachesTheWeaponSystem) {
    play_scene_->TouchBegan(1, Screen(-1.0f, -0.6f));
    EXPECT_EQ(calls, (std::vector<std::string>{"manager0"}));
    // The field also starts as null, so it is the recorded "manager0" that proves the call was
    // made.
    EXPECT_EQ(manager_->lastTouched, nullptr);
}

TEST_F(TouchRoutingTest, AnInterfaceTouchReachesOnlyTheCustomBossButton) {
    engine::GameObject& button = MakeBox("Button", -0.5f, 0.5f, -49.0f);
    // The layer is what makes this an interface object. The manager stays out of the recorded list
    // even though it hears touches on empty stage.
    button.SetLayer(PlayScene::kHudLayer);
    button.AddComponent<RecordingButton>();
    const engine::Vector3 at = Screen(-0.5f, 0.5f);
    play_scene_->TouchBegan(2, at);
    play_scene_->TouchMoved(2, at, at);
    play_scene_->TouchEnded(2, at, at);
    EXPECT_EQ(calls, (std::vector<std::string>{"button0", "button1", "button2"}));
    EXPECT_TRUE(play_scene_->IsTouchOnHUD(2));
}

TEST_F(TouchRoutingTest, DuringTheBonusKillOnlyTheWeaponSystemIsTouched) {
    BossScript& boss = MakeBoss();
    Step();
    boss.isFruitNinjaKill = true;
    play_scene_->TouchBegan(0, Screen(0.3f, 0.2f));
    // The finger is on the prop, yet the prop and its dragging stay silent and the manager is
    // given null as the touched object. The pickup is still collected.
    EXPECT_EQ(calls, (std::vector<std::string>{"manager0", "pickup"}));
    EXPECT_EQ(manager_->lastTouched, nullptr);
}

TEST_F(TouchRoutingTest, ASecondFingerDoesNotTakeOverADraggedObject) {
    const engine::Vector3 at = Screen(0.3f, 0.2f);
    play_scene_->TouchBegan(0, at);
    play_scene_->TouchBegan(1, at);
    EXPECT_TRUE(play_scene_->draggedObjects[0]);
    EXPECT_FALSE(play_scene_->draggedObjects[1]);
    // Nothing is asserted after this call; it must simply return without harm for an index out of
    // range.
    play_scene_->TouchBegan(7, at);  // no such finger: ignored
}

TEST(PlaySceneControllerGravity, TiltAddsAtMostAnEighthSideways) {
    struct Case {
        engine::Vector3 acceleration;
        engine::Vector3 gravity;
    };
    // The sideways pull has the opposite sign to the x acceleration, and the downward pull stays
    // at 9.8. 1.225 is 9.8 / 8; with y at 0.5 instead of 1 the same sideways tilt gives half of
    // that, 0.6125.
    for (const Case c : {Case{{0, 0, -1}, {0, -9.8f, 0}}, Case{{-1, 0.5f, 0}, {0.6125f, -9.8f, 0}},
                         Case{{1, 1, 0}, {-1.225f, -9.8f, 0}}}) {
        const engine::Vector3 g = PlaySceneController::GravityFor(c.acceleration);
        EXPECT_NEAR(g.x, c.gravity.x, 1e-5f);
        EXPECT_NEAR(g.y, c.gravity.y, 1e-5f);
        EXPECT_EQ(g.z, 0.0f);
    }
}

TEST(PlaySceneTrail, DotsRunStraightOrArcFromStartToEnd) {
    const auto straight = PlayScene::DotPositions({0, 0}, {1.3f, 0}, true);
    // Dot i lies i/13 of the way along: 1.3 * 1/13 = 0.1 for dot 1, and the full 1.3 for dot 13.
    EXPECT_NEAR(straight[1].x, 0.1f, 1e-5f);
    EXPECT_NEAR(straight[13].x, 1.3f, 1e-5f);
    const auto arc = PlayScene::DotPositions({0, 0}, {2, 0}, false);
    EXPECT_NEAR(arc[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(arc[13].x, 2.0f, 1e-5f);
    EXPECT_GT(arc[6].y, 0.4f) << "the arc rises between its ends";
}

}  // namespace
}  // namespace game::testing
