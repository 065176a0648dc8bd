// The prefab generator's cadence, placement and end, and the rope stretched between two ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/toolkit/PrefabGenerator2.h"
#include "tests/toolkit/ToolkitScene.h"

namespace test_spawn {

// Put on the generator's prefab: every copy notes when and where it woke.
class SpawnMarker : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpawnMarker, engine::Behaviour)
public:
    // The object is held by reference, not by pointer, so a test can tell whether the copy still
    // exists before it reads its transform.
    struct Spawn {
        double time;
        engine::Ref<engine::GameObject> object;
    };
    // Shared by all copies, because the generator makes them and a test has no handle on them. It
    // outlives each test, so the fixture clears it.
    inline static std::vector<Spawn> spawns;
    // Runs for copies, not for the prefab that carries the component; otherwise each list would
    // start with one entry too many and the exact counts would fail.
    void Awake() override { spawns.push_back({engine::Time::timeAsDouble(), gameObject()}); }
};

}  // namespace test_spawn

namespace {

using game::testing::kFrame;
using game::testing::ToolkitScene;
using test_spawn::SpawnMarker;

class Generator : public ToolkitScene {
protected:
    Generator() { SpawnMarker::spawns.clear(); }

    // Returns the generator before any frame has run, so a test can still change its fields ahead
    // of the start. Each call makes a new prefab and object at (2, 1), the centre the placement
    // test measures from.
    game::PrefabGenerator2& MakeGenerator(bool loop) {
        engine::GameObject& prefab = scene.CreatePrefab("spark");
        prefab.AddComponent<SpawnMarker>();
        engine::GameObject& object = scene.CreateGameObject("claw effect");
        object.transform().SetPosition({2.0f, 1.0f, 0.0f});
        auto* generator = object.AddComponent<game::PrefabGenerator2>();
        generator->prefabs = {prefab};
        generator->loop = loop;
        return *generator;
    }
};

TEST_F(Generator, OneCycleWithoutLoopMakesFourSpawnsAThirdOfASecondApartThenGoes) {
    game::PrefabGenerator2& generator = MakeGenerator(false);
    // The generator destroys its own object at the end, so its life is watched through this
    // reference and not through the C++ reference above.
    const engine::Ref<engine::GameObject> self(generator.gameObject());
    const double t0 = engine::Time::timeAsDouble();
    RunSeconds(3.0);
    const auto& spawns = SpawnMarker::spawns;
    ASSERT_EQ(spawns.size(), 4u);
    // The first spawn comes one interval after the start, not at once. Times may be off by up to
    // one frame, because spawning happens on frames.
    EXPECT_NEAR(spawns[0].time - t0, 1.0 / 3.0, kFrame);
    for (std::size_t i = 1; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i].time - spawns[i - 1].time, 1.0 / 3.0, kFrame);
    EXPECT_FALSE(self);
}

TEST_F(Generator, LoopingKeepsTheCadenceAcrossCycles) {
    game::PrefabGenerator2& generator = MakeGenerator(true);
    // Two spawns in 0.4 s make an interval of 0.4 / 2 = 0.2 s.
    generator.cyclePeriod = 0.4f;  // the owner sets it before the start
    generator.amountPerCycle = 2;
    const engine::Ref<engine::GameObject> self(generator.gameObject());
    RunSeconds(2.05);
    const auto& spawns = SpawnMarker::spawns;
    // In 2.05 s there is time for ten intervals of 0.2 s; asking for nine allows for frame
    // rounding. Every second gap spans the change of cycle, so a pause there would break the loop
    // below.
    ASSERT_GE(spawns.size(), 9u);  // 0.2 s apart, cycle after cycle
    for (std::size_t i = 1; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i].time - spawns[i - 1].time, 0.2, kFrame);
    EXPECT_TRUE(self);
}

TEST_F(Generator, SpawnsLandInsideTheSpreadBoxTurnedWithinTheRotationSpread) {
    // The first pass turns each spawn separately and parents it to the generator; the second draws
    // one rotation for all and leaves the copies without a parent.
    for (const bool once : {false, true}) {
        SpawnMarker::spawns.clear();
        game::PrefabGenerator2& generator = MakeGenerator(true);
        generator.cyclePeriod = 0.3f;
        // A position spread is the full width of the box, so 1.0 allows 0.5 to either side and 0.5
        // allows 0.25. A rotation spread is the limit on each side, so 40 allows -40 to 40
        // degrees.
        generator.positionSpread[0] = 1.0f;
        generator.positionSpread[1] = 0.5f;
        generator.rotationSpread[1] = 0.0f;
        generator.rotationSpread[2] = 40.0f;
        generator.randomRotationOnce = once;
        generator.keepUnparented = once;
        RunSeconds(1.0);
        const auto& spawns = SpawnMarker::spawns;
        ASSERT_GE(spawns.size(), 8u);
        std::vector<float> angles;
        for (const auto& spawn : spawns) {
            ASSERT_TRUE(spawn.object);
            const engine::Transform& t = spawn.object->transform();
            EXPECT_LE(std::abs(t.position().x - 2.0f), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(t.position().y - 1.0f), 0.25f + 1e-5f);
            EXPECT_FLOAT_EQ(t.position().z, 0.0f);
            float z = t.eulerAngles().z;
            // Angles are read back as 0 to 360, so a turn of -30 arrives as 330 and is brought
            // back before the comparison.
            if (z > 180.0f) z -= 360.0f;
            EXPECT_LE(std::abs(z), 40.0f + 1e-3f);
            angles.push_back(z);
            EXPECT_EQ(t.parent(), once ? nullptr : &generator.transform());
        }
        // Angles that all match the first one mean a single draw; separate draws over 80 degrees
        // would not agree this closely.
        const bool allSame = std::all_of(angles.begin(), angles.end(), [&](float a) { return std::abs(a - angles[0]) < 1e-3f; });
        EXPECT_EQ(allSame, once);
        // This generator loops, so it has to be gone before the next pass or its spawns would land
        // in the cleared list. The frame carries out the destruction.
        engine::Object::Destroy(generator.gameObject());
        scene.RunFrame(kFrame);
    }
}

// Runs two generators side by side, one with nothing to copy and one with a count of zero, and
// expects exactly one warning from the pair.
TEST_F(Generator, NoPrefabsOrNoAmountSpawnNothingAndDoNotCrash) {
    game::PrefabGenerator2& empty = MakeGenerator(false);
    empty.prefabs.clear();
    const engine::Ref<engine::GameObject> emptyRef(empty.gameObject());
    game::PrefabGenerator2& none = MakeGenerator(true);
    none.amountPerCycle = 0;
    engine::LogCapture capture;
    RunSeconds(2.0);
    EXPECT_TRUE(SpawnMarker::spawns.empty());
    EXPECT_FALSE(emptyRef);  // its cycle still ends
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

// Builds a weapon with a post, a hook and a wire as children. The wire carries the rope script,
// and its local y scale is the rope's length.
class Rope : public ToolkitScene {
protected:
    Rope() {
        // Away from the origin, local and world positions differ, so mixing the two up would show
        // in the results.
        weapon.transform().SetPosition({5.0f, 5.0f, 0.0f});
        // With false the parts keep their local position of zero, so both ends start on the same
        // spot.
        for (engine::GameObject* part : {&start, &end, &wire}) part->transform().SetParent(&weapon.transform(), false);
        rope = wire.AddComponent<game::OrloScaledRopeScript>();
        rope->ropeStart = start;
        rope->ropeEnd = end;
    }
    float Length() const { return wire.transform().localScale().y; }

    engine::GameObject& weapon = scene.CreateGameObject("grapple");
    engine::GameObject& start = scene.CreateGameObject("post");
    engine::GameObject& end = scene.CreateGameObject("hook");
    engine::GameObject& wire = scene.CreateGameObject("rope");
    game::OrloScaledRopeScript* rope = nullptr;
};

TEST_F(Rope, StretchesBetweenItsEndsAndRetracts) {
    end.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    rope->RescaleRope();
    EXPECT_FLOAT_EQ(Length(), 76.0f);  // 64 per unit plus the extra 12
    EXPECT_EQ(wire.transform().localScale().x, 1.0f);

    // From y 1 to y 4 is 3 units, so the length is 64 * 3 + 12 = 204; counting the depth of 3 as
    // well would make it longer. The middle lies at 2.5, and the offset of 0.5 lifts the wire to
    // 3.
    start.transform().SetLocalPosition({0.0f, 1.0f, 3.0f});  // depth does not count
    end.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    rope->ropeYOffset = 0.5f;
    rope->RescaleRope();
    EXPECT_FLOAT_EQ(Length(), 64.0f * 3.0f + 12.0f);
    EXPECT_FLOAT_EQ(wire.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(wire.transform().localPosition().y, 2.5f + 0.5f);

    // Retracting sets the length to a plain zero, without the extra 12, and leaves the wire where
    // it was.
    rope->RetractRope();
    EXPECT_FLOAT_EQ(Length(), 0.0f);
    EXPECT_FLOAT_EQ(wire.transform().localPosition().y, 3.0f);
}

TEST_F(Rope, ActiveRopeFollowsMovingEndsEveryIntervalOnly) {
    rope->isActive = true;
    rope->updateInterval = 0.2;
    // Longer than one interval, so the script has updated at least once. With no distance between
    // the ends just the extra 12 remains.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Length(), 12.0f);  // both ends on the post
    // The hook flies out at 5 units per second.
    double lastSeen = rope->lastUpdateTime;
    float lastLength = Length();
    for (int i = 0; i < 60; ++i) {
        end.transform().SetLocalPosition(end.transform().localPosition() + engine::Vector3(0.1f, 0.0f, 0.0f));
        scene.RunFrame(kFrame);
        // The hook moves on each frame, so every update changes the length, and a changed length
        // marks the frame of an update.
        if (Length() != lastLength) {
            const double now = engine::Time::timeAsDouble();
            // Updates must be more than one interval apart but no more than two frames late. The
            // length has to match the hook's position in this same frame, so no stale position is
            // used.
            EXPECT_GT(now - lastSeen, 0.2 - 1e-6);
            EXPECT_LT(now - lastSeen, 0.2 + 2 * kFrame);
            EXPECT_NEAR(Length(), 64.0f * end.transform().localPosition().x + 12.0f, 1e-2f);
            lastSeen = now;
            lastLength = Length();
        }
    }
    // After 60 steps of 0.1 the hook is 6 units out. The last update may lag by about one
    // interval, or roughly 1 unit, and the extra 12 covers the rest.
    EXPECT_GT(Length(), 64.0f * 5.0f);

    rope->isActive = false;
    // The hook jumps back to the post, yet an inactive rope must keep its last length even after
    // several intervals.
    end.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    RunSeconds(0.5);
    EXPECT_EQ(Length(), lastLength);
}

TEST_F(Rope, WorldModeSitsAtTheMidpointTurnedTowardsTheFarEnd) {
    rope->useWorldSpace = true;
    // Puts the parent at the origin, so it adds no offset of its own in the world-space cases.
    weapon.transform().SetPosition({0.0f, 0.0f, 0.0f});
    struct Case {
        engine::Vector3 from, to;
    };
    // The three ropes run diagonally, to the left and straight down, so the turn is checked in
    // different quadrants. The last goes from y 3 to y -1: its middle is (0, 1) and its length 64
    // * 4 + 12 = 268.
    for (const Case& c : {Case{{0, 0, 0}, {2, 2, 0}}, Case{{1, 1, 0}, {-2, 1, 0}}, Case{{0, 3, 0}, {0, -1, 0}}}) {
        start.transform().SetPosition(c.from);
        end.transform().SetPosition(c.to);
        rope->RescaleRopeWorld();
        const engine::Vector3 along = c.to - c.from;
        const engine::Vector3 mid = (c.from + c.to) * 0.5f;
        EXPECT_NEAR((wire.transform().position() - mid).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(Length(), 64.0f * along.magnitude() + 12.0f, 1e-3f);
        // The rope's own up axis (its length) points from the start to the far end.
        EXPECT_NEAR((wire.transform().up() - along.normalized()).magnitude(), 0.0f, 1e-4f)
            << along.x << "," << along.y;
    }
}

}  // namespace
