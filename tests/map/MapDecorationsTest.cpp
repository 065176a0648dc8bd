// The world map's decorations: the flock in the miscellaneous ring and gone with the map, its
// steering groups, steering and braking, the single birds' flight times and the robot's flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenPath.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/ui/BirdyManager.h"
#include "game/ui/MapBirdFlyScript.h"
#include "game/ui/MapBirdyScript.h"
#include "game/ui/MapFishCoinCollection.h"
#include "game/ui/MapSpaceBotScript.h"
#include "tests/map/MapFixture.h"

namespace game::testing {
namespace {

// Counts the birds still alive in the shared ring. The null test comes first to guard the calls
// after it, objects already marked for destruction do not count, and the component lookup leaves
// out whatever else the ring holds.
int BirdsInMiscRing() {
    const auto& slots = WeaponManagerHandler::miscObjects.slots;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const engine::Ref<engine::GameObject>& slot) {
        return slot && !slot->IsMarkedForDestroy() && slot->GetComponent<MapBirdyScript>() != nullptr;
    }));
}

TEST_F(MapTest, TheFlockLivesInTheMiscRingAndGoesWithTheMap) {
    // The list of birds is static and outlives a scene, so birds left by an earlier test would
    // spoil the counts.
    MapBirdyScript::ResetFlock();
    OpenMap();
    EXPECT_EQ(BirdsInMiscRing(), 10);
    EXPECT_EQ(MapBirdyScript::allBirds.size(), 10u);
    // updateGroup is used as an index, so it must be 0, 1 or 2. Ten birds do not divide evenly by
    // three, which leaves the extra one in group 0.
    int groups[3] = {0, 0, 0};
    for (const auto& bird : MapBirdyScript::allBirds) ++groups[bird->updateGroup];
    EXPECT_EQ(groups[0], 4);
    EXPECT_EQ(groups[1], 3);
    EXPECT_EQ(groups[2], 3);
    // 120 frames of 0.02 s are 2.4 seconds of flight.
    Run(120);  // they fly
    const engine::Vector3 moved = MapBirdyScript::allBirds[0]->transform().localPosition();
    EXPECT_LT(moved.magnitude(), 3.0f) << "the flock stays over the map";
    // The classroom is unlocked, so the tap closes the map. Both the ring and the static list must
    // then be rid of the birds.
    Tap(*MapPanel::current, StageID::Classroom);
    Run(2);
    EXPECT_EQ(BirdsInMiscRing(), 0);
    EXPECT_TRUE(MapBirdyScript::allBirds.empty());
}

TEST_F(MapTest, TheFishSaysHelloOnATap) {
    MapPanel& map = OpenMap();
    // The counter is static, so the test compares it with its value before the press.
    const int before = MapFishCoinCollection::hellos;
    auto* fish = map.gameObject().GetComponentInChildren<MapFishCoinCollection>();
    ASSERT_NE(fish, nullptr);
    // Calls the button's handler directly, with no touch passing through the input system.
    fish->fishButton->onPressed(*fish->fishButton);
    EXPECT_EQ(MapFishCoinCollection::hellos, before + 1);
}

TEST_F(MapTest, TheRobotFliesItsPathsFromWhereItHovers) {
    MapPanel& map = OpenMap();
    auto* bot = map.gameObject().GetComponentInChildren<MapSpaceBotScript>();
    ASSERT_NE(bot, nullptr);
    // Five frames are 0.1 s: the first flight starts almost at once, with no rest before it.
    Run(5);
    EXPECT_EQ(bot->flights, 1);
    EXPECT_TRUE(engine::PathTween::IsRunning(bot->gameObject()));
    EXPECT_FLOAT_EQ(bot->boosterSprite->color.a, 1.0f);
    // Turns the path's seconds into frames and adds five to get past its end: a 4 s path takes
    // about 200 frames, so 205 are run.
    Run(static_cast<int>(bot->currentPathTime / kMapFrame) + 5);
    EXPECT_FLOAT_EQ(bot->boosterSprite->color.a, 0.0f) << "boosters off while it rests";
    const engine::Vector3 rested = bot->transform().localPosition();
    // Ten seconds outlast the longest rest, so the second flight must have begun.
    Run(static_cast<int>(10.0f / kMapFrame));
    EXPECT_EQ(bot->flights, 2) << "rests three to nine seconds";
    const auto nodes = engine::TweenPath::GetPath(bot->currentPath);
    // Stops the test here if the path has no nodes, since front() on an empty vector is undefined.
    ASSERT_FALSE(nodes.empty());
    EXPECT_NEAR((nodes.front() - rested).magnitude(), 0.0f, 1e-3f) << "the route starts where the robot was";
}

// Steering on its own, without a map: birds in a bare scene, stepped by hand.
class Flock : public ::testing::Test {
protected:
    void SetUp() override {
        MapBirdyScript::ResetFlock();
        // The target lies one unit along +x from the origin, so the forces expected below can be
        // worked out on the x axis alone.
        BirdyManager::nextLocation = {1.0f, 0.0f, 0.0f};
    }
    void TearDown() override {
        // The scene closes before the flock is reset, and the reset keeps these birds from
        // reaching the next test through the static list.
        scene_.Close();
        MapBirdyScript::ResetFlock();
    }
    MapBirdyScript& Bird(const engine::Vector3& at) {
        engine::GameObject& object = scene_.CreateGameObject("Bird");
        auto* bird = object.AddComponent<MapBirdyScript>();
        // A frame of zero length runs Start without advancing time. The position is set
        // afterwards, so nothing Start does can replace it.
        scene_.RunFrame(0.0f);  // Start
        object.transform().SetLocalPosition(at);
        return *bird;
    }
    engine::Scene scene_;
};

TEST_F(Flock, ASingleBirdOnlySeeksItsTarget) {
    MapBirdyScript& bird = Bird({0.0f, 0.0f, 0.0f});
    // Without jitter the target is exactly nextLocation, which makes the force predictable.
    bird.targetJitter = 0.0f;
    bird.CalculateSwarmBehaviour();
    EXPECT_NEAR(bird.steerForce.x, 10.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(bird.steerForce.y, 0.0f, 1e-4f);
}

TEST_F(Flock, NeighboursPullAndTheTooCloseOnesPush) {
    struct Case {
        const char* what;
        float otherX;  // the other bird on the line away from the target
        float expectedX;
    };
    // The tested bird is at the origin and the other one at negative x, so a pull lowers the force
    // and a push raises it: 2 - 6 = -4 at half a unit, 2 + 7 = 9 at a tenth, and the target's 2
    // alone at one and a half.
    const Case cases[] = {
        {"a neighbour pulls", -0.5f, 10.0f * 0.2f - 10.0f * 0.6f},
        {"one too close pushes", -0.1f, 10.0f * 0.2f + 10.0f * 0.7f},
        {"one beyond the neighbourhood does nothing", -1.5f, 10.0f * 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Birds of earlier cases remain in the scene. Taking them off the flock list keeps them
        // from counting as neighbours here.
        MapBirdyScript::ResetFlock();
        MapBirdyScript& bird = Bird({0.0f, 0.0f, 0.0f});
        Bird({c.otherX, 0.0f, 0.0f});
        bird.targetJitter = 0.0f;
        bird.CalculateSwarmBehaviour();
        EXPECT_NEAR(bird.steerForce.x, c.expectedX, 1e-3f);
    }
}

TEST_F(Flock, ABirdRacingPastItsTargetBrakes) {
    MapBirdyScript& bird = Bird({0.9f, 0.0f, 0.0f});
    bird.targetJitter = 0.0f;
    // This first call is what lets the second one notice that the target, at x = 1, has changed
    // sides between 0.9 and 1.1.
    bird.CalculateSwarmBehaviour();  // the target lies ahead
    bird.velocity = {0.8f, 0.0f, 0.0f};
    bird.transform().SetLocalPosition({1.1f, 0.0f, 0.0f});  // and now behind
    bird.CalculateSwarmBehaviour();
    // Braking halves the speed: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(bird.velocity.x, 0.8f * 0.5f + bird.steerForce.x * 0.0f, 0.05f);
}

TEST(MapBirdFly, FlightTimesStayWithinTheJitter) {
    MapBirdFlyScript bird;
    bird.flightTime = 9.0f;
    bird.flightTimeJitter = 2.0f;
    // The times are random, so 200 draws are checked against the limits 9 - 2 = 7 and 9 + 2 = 11.
    for (int i = 0; i < 200; ++i) {
        const float t = bird.NextFlightTime();
        EXPECT_GE(t, 7.0f);
        EXPECT_LE(t, 11.0f);
    }
}

}  // namespace
}  // namespace game::testing
