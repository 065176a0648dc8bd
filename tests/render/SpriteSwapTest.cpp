/*
 * Checks sprite lookup, swapping and flipbook playback on small in-memory collections. The tests
 * share one chain: a collection gives each sprite an id by the order of adding, a renderer shows
 * one id from its collection, and an animator moves the renderer through ids found by name. Id 0
 * stands for "no sprite" throughout, so a failed lookup turns into a refused swap, and a refused
 * swap leaves the renderer as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Ids follow the order of the names, so in Named({"a", "b"}) sprite "b" has id 2. The tests below
// rely on this when they pass bare numbers.
std::shared_ptr<SpriteCollection> Named(std::initializer_list<const char*> names, const char* collectionName = "c") {
    auto collection = std::make_shared<SpriteCollection>(collectionName);
    for (const char* name : names) {
        Sprite sprite;
        sprite.name = name;
        collection->Add(sprite);
    }
    return collection;
}

TEST(SpriteCollection, IdsStartAtOneAndUnknownNamesGiveZero) {
    auto collection = Named({"head", "arm"});
    EXPECT_EQ(collection->GetSpriteIdByName("head"), 1);
    EXPECT_EQ(collection->GetSpriteIdByName("arm"), 2);
    EXPECT_EQ(collection->GetSpriteIdByName("leg"), 0);
    EXPECT_EQ(collection->GetSpriteIdByName(""), 0);
    EXPECT_EQ(collection->Get(0), nullptr);
    EXPECT_EQ(collection->Get(3), nullptr);
    EXPECT_EQ(collection->Get(-1), nullptr);
    // A second sprite of the same name replaces the first and keeps its id.
    Sprite again;
    again.name = "head";
    again.size = {2.0f, 2.0f};
    EXPECT_EQ(collection->Add(again), 1);
    EXPECT_EQ(collection->Get(1)->size.x, 2.0f);
    // Two sprites give three slots because slot 0 is taken by "no sprite"; the replacement added
    // none.
    EXPECT_EQ(collection->slotCount(), 3);
}

// A null byName selects the swap by id. An empty string is not null, so it still goes through the
// name lookup and id is ignored.
struct SwapCase {
    const char* name;
    int id;                // used when byName is empty
    const char* byName;    // sprite name to swap to, or null for an id swap
    bool accepted;
    int shownAfter;
};

class SpriteSwap : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SpriteSwap, ByIdOrName) {
    const SwapCase c = GetParam();
    SpriteRenderer sprite(Named({"face1", "face2", "face15"}), 2);
    // Starting on 2 lets a refused swap (still 2) be told apart from a reset to 0 or to the first
    // sprite.
    ASSERT_EQ(sprite.spriteId(), 2);
    const bool accepted = c.byName != nullptr ? sprite.SetSprite(std::string_view(c.byName)) : sprite.SetSprite(c.id);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(sprite.spriteId(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteSwap,
                         ::testing::Values(SwapCase{"knownId", 3, nullptr, true, 3},
                                           SwapCase{"sameIdIsNoChange", 2, nullptr, true, 2},
                                           SwapCase{"zeroRefused", 0, nullptr, false, 2},
                                           SwapCase{"pastEndRefused", 4, nullptr, false, 2},
                                           SwapCase{"negativeRefused", -1, nullptr, false, 2},
                                           SwapCase{"knownName", 0, "face15", true, 3},
                                           SwapCase{"unknownNameRefused", 0, "face9", false, 2},
                                           SwapCase{"emptyNameRefused", 0, "", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteRenderer, SwitchingCollectionsNeedsADrawableId) {
    SpriteRenderer sprite(Named({"a", "b"}), 1);
    auto other = Named({"x"}, "other");
    // "other" holds only id 1, so id 2 refuses the whole swap: the renderer keeps its old
    // collection too, not just its old id.
    EXPECT_FALSE(sprite.SetSprite(other, 2));
    EXPECT_EQ(sprite.collection()->name, "c");
    EXPECT_TRUE(sprite.SetSprite(other, 1));
    EXPECT_EQ(sprite.spriteName(), "x");
    // With no collection at all nothing can be shown.
    SpriteRenderer empty;
    EXPECT_FALSE(empty.SetSprite(1));
    EXPECT_EQ(empty.CurrentSprite(), nullptr);
}

TEST(SpriteRenderer, FlipsMirrorTheSpriteScaleOnly) {
    SpriteRenderer sprite;
    sprite.scale = {0.5f, 2.0f, 1.0f};
    sprite.SetFlipX(true);
    sprite.SetFlipX(true);  // setting it again keeps it flipped
    EXPECT_TRUE(sprite.FlipX());
    // The flip lives in the sign of the scale, and the size 0.5 survives it. A toggle would be
    // back at +0.5 after the second call.
    EXPECT_FLOAT_EQ(sprite.scale.x, -0.5f);
    sprite.SetFlipY(true);
    sprite.SetFlipY(false);
    EXPECT_FALSE(sprite.FlipY());
    EXPECT_FLOAT_EQ(sprite.scale.y, 2.0f);
}

TEST(SpriteAnimator, PlaysFramesByPrefixAndNumber) {
    // Frames walk1..walk3; walk5 is not reached because walk4 is missing.
    SpriteRenderer sprite(Named({"idle", "walk1", "walk2", "walk3", "walk5"}), 1);
    SpriteAnimator animator;
    animator.SetTarget(&sprite);
    animator.frameTime = 0.1f;
    ASSERT_EQ(animator.SetFrames("walk"), 3);
    animator.Play();
    EXPECT_EQ(sprite.spriteName(), "walk1");
    // 0.25 s covers two whole frame times of 0.1 s, so one call steps walk1 to walk3.
    animator.Advance(0.25f);
    EXPECT_EQ(sprite.spriteName(), "walk3");
    animator.Advance(0.1f);
    EXPECT_EQ(sprite.spriteName(), "walk1");  // loops
    animator.loop = false;
    // Three frame times from walk1: two reach walk3, and the third ends playback with the last
    // frame still shown.
    animator.Advance(0.3f);
    EXPECT_EQ(sprite.spriteName(), "walk3");
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.SetFrames("run"), 0);
}

}  // namespace
}  // namespace engine
