/*
 * Follows sprites from a JSON list and SVG drawings to pixels on atlas pages: packing, drawing,
 * lookup by name and the cache of finished atlases on disk. Tests either load a collection through
 * the database and read its texture, or call the atlas builder directly to see from its statistics
 * whether the cache was used. Art that is absent, unreadable or too large does not stop a
 * collection from loading; the sprite gets a placeholder and a warning. Faults in the list itself
 * make parsing fail.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <set>

#include "TempDataFolder.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "engine/resources/AtlasPacker.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/SpriteAtlasBuilder.h"

using namespace engine;
using testing_resources::SquareSvg;
using testing_resources::TempDataFolder;

namespace {

// Reads one texel of a sprite as 0xRRGGBBAA, with dx and dy counted from the sprite's corner on
// its page. The four bytes are joined by hand in memory order, so the result does not depend on
// the machine's byte order: opaque red is 0xff0000ff. Offsets are not checked and must lie inside
// the sprite.
std::uint32_t PixelAt(const Sprite& sprite, int dx, int dy) {
    SDL_Surface* s = sprite.texture->surface();
    const int x = static_cast<int>(sprite.pixels.x) + dx;
    const int y = static_cast<int>(sprite.pixels.y) + dy;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Red takes its size from the drawing, Blue asks for 20 by 10 from a square one, and Ghost names a
// file that no test writes.
const char* kCollection = R"({ "pixelsPerUnit": 100, "sprites": [
    { "name": "Red", "art": "art/red.svg" },
    { "name": "Blue", "art": "art/blue.svg", "size": [20, 10], "anchor": [0, 1] },
    { "name": "Ghost", "art": "art/missing.svg", "size": [30, 30] } ] })";

}  // namespace

TEST(AtlasPacker, RectanglesNeverOverlapAndStayOnTheirPage) {
    std::vector<std::pair<int, int>> sizes;
    // Fixed but scattered sizes, 10 to 99 wide and 8 to 77 high: the first is 10 by 8, the second
    // 47 by 61. The same input each run keeps a failure repeatable.
    for (int i = 0; i < 60; ++i) sizes.emplace_back(10 + (i * 37) % 90, 8 + (i * 53) % 70);
    sizes.emplace_back(600, 40);  // wider than a page: gets a page of its own
    const AtlasPacking packing = AtlasPacker::Pack(sizes, 256);
    ASSERT_EQ(packing.placements.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = packing.placements[i];
        // Bounds come from the page itself and not from 256, since the 600 wide rectangle sits on
        // a larger page.
        const auto& page = packing.pages[static_cast<std::size_t>(a.page)];
        EXPECT_LE(a.x + sizes[i].first, page.width) << i;
        EXPECT_LE(a.y + sizes[i].second, page.height) << i;
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& b = packing.placements[j];
            if (a.page != b.page) continue;
            // Apart when one ends at or before the start of the other on either axis, so touching
            // edges are allowed.
            const bool apart = a.x + sizes[i].first <= b.x || b.x + sizes[j].first <= a.x ||
                               a.y + sizes[i].second <= b.y || b.y + sizes[j].second <= a.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    EXPECT_GT(packing.pages.size(), 1u);
}

TEST(SpriteCollectionLoad, IdsFollowTheListAndUnknownNamesGiveZeroQuietly) {
    TempDataFolder folder;
    folder.Write("art/red.svg", SquareSvg(16, "#ff0000"));
    folder.Write("art/blue.svg", SquareSvg(16, "#0000ff"));
    folder.Write("sprites/Test.sprites.json", kCollection);
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    const auto collection = db.Load<SpriteCollection>("sprites/Test");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->GetSpriteIdByName("Red"), 1);
    EXPECT_EQ(collection->GetSpriteIdByName("Blue"), 2);
    EXPECT_EQ(collection->GetSpriteIdByName("Ghost"), 3);
    // Ids start at 1, which leaves 0 free to mean "no such sprite".
    EXPECT_EQ(collection->Get(0), nullptr);

    // Loading has already warned about Ghost, so the test compares counts instead of expecting
    // none.
    const int warningsBefore = log.Count(LogLevel::Warning);
    EXPECT_EQ(collection->GetSpriteIdByName("Red7"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), warningsBefore);

    const Sprite* red = collection->Get(1);
    const Sprite* blue = collection->Get(2);
    EXPECT_EQ(PixelAt(*red, 8, 8), 0xff0000ffu);
    EXPECT_EQ(PixelAt(*blue, 10, 5), 0x0000ffffu);  // the square drawing fits the box, centred
    // Scaled to the height of 10 and centred in 20, the square covers columns 5 to 14; column 1
    // stays transparent.
    EXPECT_EQ(PixelAt(*blue, 1, 5), 0x00000000u);
    // The requested size wins over the drawing's own, and sets the world size.
    EXPECT_FLOAT_EQ(blue->pixels.width, 20.0f);
    EXPECT_FLOAT_EQ(blue->pixels.height, 10.0f);
    // 20 pixels at 100 pixels per unit make 0.2 units.
    EXPECT_FLOAT_EQ(blue->size.x, 0.2f);
    EXPECT_FLOAT_EQ(blue->pivot.y, 1.0f);
}

TEST(SpriteCollectionLoad, ListedSpriteWithoutArtDrawsAPlaceholderWithAWarning) {
    TempDataFolder folder;
    folder.Write("art/red.svg", SquareSvg(16, "#ff0000"));
    folder.Write("art/blue.svg", "this is not a drawing");
    folder.Write("sprites/Test.sprites.json", kCollection);
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    const auto collection = db.Load<SpriteCollection>("sprites/Test");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Ghost\""), 1);
    // Blue's file exists but holds no drawing, and it is treated like Ghost's absent one.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Blue\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Red\""), 0);

    const Sprite* ghost = collection->Get(collection->GetSpriteIdByName("Ghost"));
    ASSERT_NE(ghost, nullptr);
    // The placeholder takes the listed size, so the layout is the same with or without the art.
    EXPECT_FLOAT_EQ(ghost->pixels.width, 30.0f);
    // Opaque and loud: a white border, then magenta and black checks.
    EXPECT_EQ(PixelAt(*ghost, 0, 0), 0xffffffffu);
    std::set<std::uint32_t> inside;
    // Samples columns and rows 2, 5, up to 26, which stays clear of the border. Comparing the
    // whole set proves that both colours occur and no third one does.
    for (int y = 2; y < 28; y += 3) {
        for (int x = 2; x < 28; x += 3) inside.insert(PixelAt(*ghost, x, y));
    }
    EXPECT_EQ(inside, (std::set<std::uint32_t>{0xff00ffffu, 0x000000ffu}));
}

TEST(SpriteAtlasCache, WarmBuildReadsTheCacheAndAnyArtChangeRebuilds) {
    TempDataFolder folder;
    folder.Write("art/red.svg", SquareSvg(16, "#ff0000"));
    folder.Write("art/blue.svg", SquareSvg(16, "#0000ff"));
    std::vector<std::string> errors;
    auto def = SpriteSheetDefinition::Parse(kCollection, errors);
    ASSERT_TRUE(def);
    AtlasBuildOptions options{folder.data(), folder.cache()};
    LogCapture log;

    AtlasBuildStats cold, warm, changed;
    // Has to run first: it fills the cache folder that the second build reads.
    const auto first = SpriteAtlasBuilder::Build("Test", kCollection, *def, options, &cold);
    const auto second = SpriteAtlasBuilder::Build("Test", kCollection, *def, options, &warm);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(cold.fromCache);
    // Red and Blue are drawn; Ghost has no file to draw and is counted as a placeholder.
    EXPECT_EQ(cold.rasterised, 2);
    EXPECT_TRUE(warm.fromCache);
    EXPECT_EQ(warm.rasterised, 0);
    EXPECT_EQ(warm.placeholders, 1);  // still reported from the cache
    ASSERT_EQ(first->pages.size(), second->pages.size());
    for (std::size_t i = 0; i < first->sprites.size(); ++i) {
        EXPECT_EQ(first->sprites[i].x, second->sprites[i].x);
        EXPECT_EQ(first->sprites[i].name, second->sprites[i].name);
    }
    const SDL_Surface* a = first->pages[0].get();
    const SDL_Surface* b = second->pages[0].get();
    ASSERT_EQ(a->h, b->h);
    for (int row = 0; row < a->h; ++row) {
        // Compares width times four bytes per row and steps by each surface's own pitch, because
        // the padding after a row may differ between the two.
        ASSERT_EQ(0, std::memcmp(static_cast<const char*>(a->pixels) + row * a->pitch,
                                 static_cast<const char*>(b->pixels) + row * b->pitch, static_cast<std::size_t>(a->w) * 4));
    }

    // The list stays the same and so does the length of the file, as just the colour digits
    // change; the rebuild has to come from the drawing's content or time stamp.
    folder.Write("art/red.svg", SquareSvg(16, "#00ff00"));
    SpriteAtlasBuilder::Build("Test", kCollection, *def, options, &changed);
    EXPECT_FALSE(changed.fromCache);
}

TEST(SpriteAtlasCache, DamagedCacheFileIsRebuiltNotTrusted) {
    TempDataFolder folder;
    folder.Write("art/red.svg", SquareSvg(16, "#ff0000"));
    folder.Write("art/blue.svg", SquareSvg(16, "#0000ff"));
    std::vector<std::string> errors;
    auto def = SpriteSheetDefinition::Parse(kCollection, errors);
    AtlasBuildOptions options{folder.data(), folder.cache()};
    LogCapture log;
    SpriteAtlasBuilder::Build("Test", kCollection, *def, options);
    for (const auto& entry : std::filesystem::directory_iterator(folder.cache())) {
        // Cuts each cache file to half its length, as an interrupted write might leave it.
        std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) / 2);
    }
    AtlasBuildStats stats;
    const auto atlas = SpriteAtlasBuilder::Build("Test", kCollection, *def, options, &stats);
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(stats.fromCache);
    // Both drawings are made again, so nothing was taken from the damaged file.
    EXPECT_EQ(stats.rasterised, 2);
}

TEST(SpriteSheetDefinition, BadEntriesAreAllReported) {
    std::vector<std::string> errors;
    const auto def = SpriteSheetDefinition::Parse(R"({ "sprites": [
        { "name": "A", "art": "../outside.svg" },
        { "name": "A", "art": "art/a.svg", "size": [0, 10] },
        { "art": "art/b.svg" },
        { "name": "C", "art": "art/c.svg", "colour": "red" } ] })", errors);
    EXPECT_FALSE(def);
    // Four entries give five errors, because the second is wrong twice: its name is already taken
    // by the refused first entry, and its width is 0. The nameless entry can only be given by its
    // index, counted from 0.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_NE(errors[0].find("sprites[0] (A): \"art\" must be a path inside the data folder"), std::string::npos);
    EXPECT_NE(errors[1].find("listed twice"), std::string::npos);
    EXPECT_NE(errors[2].find("\"size\""), std::string::npos);
    EXPECT_NE(errors[3].find("sprites[2]: expected an object with a \"name\""), std::string::npos);
    EXPECT_NE(errors[4].find("unknown key \"colour\""), std::string::npos);
}

TEST(SpriteCollectionLoad, ArtDeclaringAnAbsurdSizeIsRefusedBeforeDrawing) {
    TempDataFolder folder;
    folder.Write("art/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="90000"><rect width="9" height="9"/></svg>)");
    // Has no width or height, so the size comes from the viewBox, and one side over the limit is
    // enough for a refusal.
    folder.Write("art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80000 10"><rect width="9" height="9"/></svg>)");
    folder.Write("sprites/Big.sprites.json",
                 R"({"sprites": [{"name": "Huge", "art": "art/huge.svg"}, {"name": "Wide", "art": "art/wide.svg"}]})");
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    const auto collection = db.Load<SpriteCollection>("sprites/Big");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "declares a size above"), 2);
    // With no size in the list and the declared 90000 refused, the placeholder falls back to its
    // standard side.
    EXPECT_FLOAT_EQ(collection->Get(1)->pixels.width, static_cast<float>(SpriteAtlasBuilder::kPlaceholderSide));
}
