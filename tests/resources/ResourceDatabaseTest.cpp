/*
 * Checks how a database turns files into named assets: which files get a name, what a failed
 * lookup says and how long a loaded asset stays cached. A lookup that matches nothing is silent
 * and gives null, while a file that is found but cannot be read also gives null and logs an error.
 */
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/TextAsset.h"

using namespace engine;
using testing_resources::SquareSvg;
using testing_resources::TempDataFolder;

TEST(ResourceDatabase, NamesAreFolderPathsWithoutTheKindEnding) {
    TempDataFolder folder;
    folder.Write("tables/Weapons.txt", "id,name\n1,Machete\n");
    const auto png = Image(8, 4, Rgba8{0, 0, 0, 255}).EncodeToPng();
    // Built from a range because PNG data contains zero bytes, at which a C string would end.
    folder.Write("textures/Mask.png", std::string(png.begin(), png.end()));
    folder.Write("art/Coin.svg", SquareSvg(8, "#000000"));
    folder.Write(".hidden/Secret.txt", "x");
    folder.Write("notes/README.md", "not a resource");
    ResourceDatabase db({folder.data(), "-"});
    const auto table = db.Load<TextAsset>("tables/Weapons");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "id,name\n1,Machete\n");
    EXPECT_EQ(table->name(), "tables/Weapons");
    const auto mask = db.Load<Texture>("textures/Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->width(), 8);
    EXPECT_EQ(mask->height(), 4);
    EXPECT_EQ(db.Load<Texture>("art/Coin"), nullptr);  // SVG art is drawn into atlases only
    // Neither a folder starting with a dot nor a .md file yields a resource.
    EXPECT_EQ(db.Load<TextAsset>(".hidden/Secret"), nullptr);
    EXPECT_EQ(db.Load<TextAsset>("notes/README"), nullptr);
}

TEST(ResourceDatabase, WrongKindOrUnknownNameYieldsNothingSilently) {
    TempDataFolder folder;
    folder.Write("tables/Weapons.txt", "id\n");
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    EXPECT_EQ(db.Load<Texture>("tables/Weapons"), nullptr);
    EXPECT_EQ(db.Load<SpriteCollection>("tables/Weapons"), nullptr);
    // Names are case-sensitive, and as the next line shows, the file ending is not part of them.
    EXPECT_EQ(db.Load<TextAsset>("tables/weapons"), nullptr);
    EXPECT_EQ(db.Load<TextAsset>("tables/Weapons.txt"), nullptr);
    EXPECT_EQ(db.Load<TextAsset>(""), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ResourceDatabase, BrokenFileIsAnErrorNamingTheFile) {
    TempDataFolder folder;
    folder.Write("textures/Broken.png", "not a png at all");
    ResourceDatabase db({folder.data(), "-"});
    LogCapture log;
    EXPECT_EQ(db.Load<Texture>("textures/Broken"), nullptr);
    ASSERT_GE(log.Count(LogLevel::Error), 1);
    bool named = false;
    // One line whose context names the file is enough; other lines may say anything.
    for (const auto& line : log.Lines()) named |= line.context.find("textures/Broken.png") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(ResourceDatabase, AssetsStayWhileHeldAndUnloadReleasesTheRest) {
    TempDataFolder folder;
    folder.Write("a.txt", "A");
    folder.Write("b.txt", "B");
    ResourceDatabase db({folder.data(), "-"});
    auto a = db.Load<TextAsset>("a");
    // The shared pointer is dropped at once, so the cache alone keeps "b" alive. After the unload
    // below this raw pointer may be compared with null but not dereferenced.
    const TextAsset* b = db.Load<TextAsset>("b").get();
    EXPECT_EQ(db.Load<TextAsset>("a"), a);  // the same object while cached
    EXPECT_EQ(db.LoadedCount(), 2u);
    // Returns the number released: "b" goes, and "a" stays because the test holds it.
    EXPECT_EQ(db.UnloadUnusedAssets(), 1);
    EXPECT_EQ(db.LoadedCount(), 1u);
    EXPECT_EQ(db.Load<TextAsset>("a"), a);
    EXPECT_NE(b, nullptr);
    // Gives up the last reference outside the cache, so the next unload empties it.
    a.reset();
    EXPECT_EQ(db.UnloadUnusedAssets(), 1);
    EXPECT_EQ(db.LoadedCount(), 0u);
}
