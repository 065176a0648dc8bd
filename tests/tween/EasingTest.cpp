/*
 * Pins the easing numbers, the separate path ease types, the path curve and the store of named
 * paths to known values. Easing tests go through Easing::Evaluate at the two ends and at t = 0.3,
 * where path types are first translated by FromPathEaseType. The named paths, their loader and the
 * log's print switch are static, so the registry test has to put them back before it ends.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenPath.h"

using namespace engine;

TEST(Easing, EveryNumberEndsOnItsTargetsAndMatchesTheEquationsInBetween) {
    // Eased progress at t = 0.3, from the classic equations written out independently.
    const struct {
        int number;
        float at30;
    } cases[] = {
        {0, 0.3000000f},   {1, -0.0801995f}, {2, 0.9071323f},  {3, -0.0788335f}, {4, 0.5496758f},
        {5, 0.0693750f},   {6, 0.6806250f},  {7, 0.0450000f},  {8, 0.3862500f},  {9, 0.0460608f},
        {10, 0.7141428f},  {11, 0.1000000f}, {12, 0.4582576f}, {13, 0.0270000f}, {14, 0.6570000f},
        {15, 0.1080000f},  {16, 0.4680000f}, {17, -0.0039062f}, {18, 0.8750000f}, {19, 0.0239389f},
        {20, 0.4921875f},  {21, 0.0078125f}, {22, 0.8750000f}, {23, 0.0312500f}, {24, 0.4921875f},
        {25, 0.0900000f},  {26, 0.5100000f}, {27, 0.1800000f}, {28, 0.4200000f}, {29, 0.0081000f},
        {30, 0.7599000f},  {31, 0.0648000f}, {32, 0.4872000f}, {33, 0.0024300f}, {34, 0.8319300f},
        {35, 0.0388800f},  {36, 0.4948800f}, {37, 0.1089935f}, {38, 0.4539905f}, {39, 0.2061074f},
        {40, 0.4045085f},  {41, 0.7614199f},
    };
    for (const auto& c : cases) {
        // The ends are compared exactly, so a formula that merely comes close does not pass.
        // Number 21 gives 2^-7 = 0.0078125 at 0.3; the same power at 0 would give 2^-10, not 0.
        EXPECT_EQ(Easing::Evaluate(c.number, 0.0f), 0.0f) << c.number;
        EXPECT_EQ(Easing::Evaluate(c.number, 1.0f), 1.0f) << c.number;
        // The clamp is on time, not on the result: number 1 dips to about -0.08 here.
        EXPECT_NEAR(Easing::Evaluate(c.number, 0.3f), c.at30, 2e-5f) << c.number;
        // Clamped outside [0, 1].
        EXPECT_EQ(Easing::Evaluate(c.number, -0.5f), 0.0f) << c.number;
        EXPECT_EQ(Easing::Evaluate(c.number, 7.0f), 1.0f) << c.number;
    }
    // Unknown numbers (the callers' -1 "default") are linear.
    EXPECT_FLOAT_EQ(Easing::Evaluate(-1, 0.3f), 0.3f);
    // 42 is the first number past the table.
    EXPECT_FLOAT_EQ(Easing::Evaluate(42, 0.3f), 0.3f);
}

TEST(Easing, PathEaseTypesHaveTheirOwnNumbering) {
    const struct {
        int type;
        float at30;
    } cases[] = {
        {21, 0.3f},         {Easing::kPathDefaultEaseType, 0.875f}, {0, 0.09f}, {1, 0.51f}, {3, 0.027f},
        {15, 0.0078125f},   {22, 0.7614199f}, {24, 0.6806250f}, {27, 0.9071323f}, {30, 0.875f}, {99, 0.3f},
    };
    for (const auto& c : cases) {
        // The two numberings disagree: type 0 is 0.3^2 = 0.09, while easing number 0 is linear.
        // Type 99 falls back to linear.
        EXPECT_NEAR(Easing::Evaluate(Easing::FromPathEaseType(c.type), 0.3f), c.at30, 2e-5f) << c.type;
    }
}

TEST(TweenPathCurve, PassesThroughEveryNode) {
    const std::vector<Vector3> nodes = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, -1, 0}, {6, 0, 0}};
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        // Nodes share t evenly whatever their distance: with five nodes, node 1 sits at 0.25 and
        // node 3 at 0.75.
        const float t = static_cast<float>(k) / static_cast<float>(nodes.size() - 1);
        EXPECT_TRUE(TweenPath::PointOnPath(nodes, t) == nodes[k]) << k;
    }
    // Smooth: between nodes the curve leaves the straight chord.
    const Vector3 mid = TweenPath::PointOnPath(nodes, 0.125f);
    EXPECT_FALSE(mid == (nodes[0] + nodes[1]) * 0.5f);
    // Two nodes: a straight line; one node: a point; none: the origin.
    EXPECT_TRUE(TweenPath::PointOnPath({{0, 0, 0}, {2, 4, 0}}, 0.25f) == Vector3(0.5f, 1, 0));
    EXPECT_TRUE(TweenPath::PointOnPath({{7, 7, 7}}, 0.5f) == Vector3(7, 7, 7));
    EXPECT_TRUE(TweenPath::PointOnPath({}, 0.5f) == Vector3::zero);
    EXPECT_NEAR(TweenPath::PathLength({{0, 0, 0}, {3, 4, 0}}), 5.0f, 1e-4f);
}

TEST(TweenPathRegistry, NamesAreCaseInsensitiveAndTheLoaderFillsGaps) {
    TweenPath::Clear();
    TweenPath::Set("BatPathA", {{0, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(TweenPath::GetPath("batpatha").size(), 2u);
    int asked = 0;
    TweenPath::SetLoader([&asked](std::string_view name) -> std::optional<std::vector<Vector3>> {
        ++asked;
        if (name == "witchPath") return std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {4, 1, 0}};
        return std::nullopt;
    });
    EXPECT_EQ(TweenPath::GetPath("witchPath").size(), 3u);
    // The loader compares case-sensitively and would refuse this spelling, so the answer has to
    // come from the stored path.
    EXPECT_EQ(TweenPath::GetPath("WITCHPATH").size(), 3u);  // kept after the first load
    EXPECT_EQ(asked, 1);
    // Nodes written back replace the path for later readers.
    TweenPath::Set("witchpath", {{9, 9, 9}});
    EXPECT_TRUE(TweenPath::GetPath("witchPath")[0] == Vector3(9, 9, 9));
    Log::SetPrintEnabled(false);
    LogCapture capture;
    // The loader returns nullopt for this name, which leaves an empty path and one warning.
    EXPECT_TRUE(TweenPath::GetPath("missing").empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "missing"), 1);
    Log::SetPrintEnabled(true);
    // The loader holds a reference to the local counter, so it must be gone before the test
    // returns.
    TweenPath::SetLoader(nullptr);
    TweenPath::Clear();
}
