// Random sprite picks and the lightning flicker.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/LightningScript.h"
#include "game/toolkit/RandomizeImageScript.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::RandomizeImageScript;
using game::testing::kFrame;
using game::testing::ToolkitScene;

class LookBehaviours : public ToolkitScene {
protected:
    // Builds a four-sprite collection and shows "plain". That name is not among the ones Pick
    // offers, so seeing it later means the script left the sprite alone.
    engine::SpriteRenderer& SpriteObject() {
        auto collection = std::make_shared<engine::SpriteCollection>("props");
        for (const char* name : {"plain", "a", "b", "c"}) {
            engine::Sprite sprite;
            sprite.name = name;
            collection->Add(sprite);
        }
        auto* sprite = scene.CreateGameObject("prop").AddComponent<engine::SpriteRenderer>();
        // Sprite number 1 is the first one added, "plain"; the tests that expect an untouched
        // sprite rely on this.
        sprite->SetSprite(collection, 1);
        return *sprite;
    }
    // Makes a fresh object, lets the script choose during one frame and returns the name shown.
    // The fields are filled in after AddComponent, so this works only because the choice waits for
    // the frame.
    std::string Pick(const std::vector<float>& weights, bool useWeights) {
        engine::SpriteRenderer& sprite = SpriteObject();
        auto* image = sprite.gameObject().AddComponent<RandomizeImageScript>();
        image->spriteNames = {"a", "b", "c"};
        image->spriteWeights = weights;
        image->useWeights = useWeights;
        scene.RunFrame(kFrame);
        // The name is copied out before the object that owns the renderer is destroyed.
        const std::string shown = sprite.spriteName();
        engine::Object::Destroy(sprite.gameObject());
        return shown;
    }
};

TEST(RandomizeImagePick, FirstPositiveWeightThatUsesUpTheDraw) {
    struct Case {
        std::vector<float> weights;
        float r;
        std::optional<std::size_t> expected;
    };
    // With weights 1, 0, 3 a draw of 1.0 is used up by the first weight, giving index 0; 1.001
    // leaves 0.001 over, passes the zero and ends at index 2. With 2, -1, 1 a draw of 2.5 leaves
    // 0.5, skips the negative weight and ends at index 2. Without a positive weight there is no
    // pick.
    const Case cases[] = {
        {{1, 0, 3}, 0.0f, 0},      {{1, 0, 3}, 1.0f, 0},       {{1, 0, 3}, 1.001f, 2},
        {{1, 0, 3}, 4.0f, 2},      {{0, 1}, 0.0f, 1},          // a zero weight never wins
        {{2, -1, 1}, 2.5f, 2},     {{2}, 2.0001f, 0},          // rounding past the total: the last one
        {{0, 0}, 0.0f, std::nullopt}, {{}, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RandomizeImageScript::PickWeighted(c.weights, c.r), c.expected)
            << "r " << c.r << ", " << c.weights.size() << " weights";
    }
}

TEST_F(LookBehaviours, WeightedPicksFollowTheWeightsAndNeverAZeroOne) {
    std::map<std::string, int> seen;
    // "a" has 1 of 4 parts, so 100 of 400 picks are expected with a standard deviation of about 9.
    // The limits of 60 and 140 lie more than four deviations out, so chance should hardly ever
    // fail the test.
    for (int i = 0; i < 400; ++i) ++seen[Pick({1, 0, 3}, true)];
    EXPECT_EQ(seen.count("b"), 0u);
    EXPECT_EQ(seen.count("plain"), 0u);
    EXPECT_GT(seen["a"], 60);   // about 100
    EXPECT_LT(seen["a"], 140);

    seen.clear();
    // The empty weight list is no mismatch here, because weights are switched off.
    for (int i = 0; i < 300; ++i) ++seen[Pick({}, false)];
    EXPECT_EQ(seen.size(), 3u);  // uniform over the names, never past the end
    EXPECT_EQ(seen.count("plain"), 0u);
}

TEST_F(LookBehaviours, MismatchedWeightsOrNoNamesLeaveTheSpriteAlone) {
    {
        // The inner block ends this capture before the next one starts, so each count covers its
        // own picks.
        engine::LogCapture capture;
        EXPECT_EQ(Pick({1, 2}, true), "plain");
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    }
    engine::LogCapture capture;
    EXPECT_EQ(Pick({1, 2, 3, 4}, true), "plain");
    // The number of weights fits here, but none is positive, so nothing can be picked and this too
    // is logged as an error.
    EXPECT_EQ(Pick({0, 0, 0}, true), "plain");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);

    engine::SpriteRenderer& sprite = SpriteObject();
    // The script gets no names at all and must get through its frame without changing the sprite.
    sprite.gameObject().AddComponent<RandomizeImageScript>();
    scene.RunFrame(kFrame);
    EXPECT_EQ(sprite.spriteName(), "plain");
}

TEST_F(LookBehaviours, LightningFlipsTwentyTimesASecondWhileEnabled) {
    engine::SpriteRenderer& sprite = SpriteObject();
    auto* lightning = sprite.gameObject().AddComponent<game::LightningScript>();
    // Counts frames after which the flip differs from the frame before. Two flips within one frame
    // would cancel out and go unseen, so the frame has to be shorter than the flicker's wait.
    // Adding 0.5 rounds the frame count, since 1.0 / 0.01 need not come out as exactly 100.
    const auto flipsOver = [&](double seconds) {
        int flips = 0;
        bool last = sprite.FlipY();
        // 0.01 s frames: every 0.05 s wait ends on a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
            scene.RunFrame(0.01);
            if (sprite.FlipY() != last) ++flips;
            last = sprite.FlipY();
        }
        return flips;
    };
    // One second holds 20 waits of 0.05 s; the tolerance of 1 covers a wait that ends just past
    // either edge.
    EXPECT_NEAR(flipsOver(1.0), 20, 1);
    lightning->SetEnabled(false);
    EXPECT_EQ(flipsOver(0.5), 0);
    lightning->SetEnabled(true);
    EXPECT_NEAR(flipsOver(1.0), 20, 1);
    // Both switches happen between two frames. An old flicker still running beside the new one
    // would add flips or cancel them, and the count would leave 20.
    sprite.gameObject().SetActive(false);
    sprite.gameObject().SetActive(true);  // a restart, not a second flicker
    EXPECT_NEAR(flipsOver(1.0), 20, 1);
}

}  // namespace
