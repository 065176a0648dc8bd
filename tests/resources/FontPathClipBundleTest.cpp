/*
 * Checks named lookup of fonts, sounds, paths and stage bundles, partly against the project's own
 * data folder and partly against inline JSON or temporary folders. A database created in a test
 * keeps its lookups local, but the bundle root, the bundle cache, the Resources configuration and
 * the TweenPath names are reached through static calls and shared by the whole process. The tests
 * that change those point them at a temporary folder first and set the usual folders again as
 * their last step.
 */
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/MaterialDefinition.h"
#include "engine/resources/PathAsset.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenPath.h"
#include "game/state/Sound.h"

using namespace engine;
using testing_resources::TempDataFolder;

TEST(GameFonts, TheTenFontNamesLoadWithTheirGlyphsAndOutlines) {
    struct Case {
        const char* name;
        char32_t glyph;  // a character the language needs
        bool outline;
    };
    // Each row pairs a font with one character to look up and says whether its material carries an
    // outline.
    const Case cases[] = {
        {"Calibri", U'é', false},          {"Cooper", U'ß', false},
        {"Myriad", U'Ж', false},           {"MyriadBlueOutline", U'A', true},
        {"MyriadBrownOutline", U'A', true}, {"FreePlay", U'P', true},
        {"ContinueReplay", U'R', true},     {"Heitic", U'汉', false},
        {"Ninja", U'N', true},             {"Korean", U'한', false},
    };
    ResourceDatabase db({BRAKKEL_DATA_DIR, "-"});
    for (const Case& c : cases) {
        const std::string name = std::string("fonts/") + c.name;
        const auto font = db.Load<Font>(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_TRUE(font->HasGlyph(c.glyph)) << name;
        // The same name is also the font's definition (a text asset) and its material.
        EXPECT_NE(db.Load<TextAsset>(name), nullptr) << name;
        const auto material = db.Load<Material>(name);
        ASSERT_NE(material, nullptr) << name;
        // Compared both ways: an outline on a plain font fails just as a missing one does.
        EXPECT_EQ(material->HasProperty(MaterialDefinition::kOutline), c.outline) << name;
    }
    // Shows that HasGlyph can also answer no, without which the checks in the loop would prove
    // little.
    EXPECT_FALSE(db.Load<Font>("fonts/Calibri")->HasGlyph(U'汉'));
}

TEST(PathFiles, NodesLoadInOrderAndBadFilesAreRefused) {
    std::vector<std::string> errors;
    const auto path = PathAsset::Parse("paths/Hallway/batPathA", R"({"nodes": [[0, 1], [2, 3, 4], [5, 6]]})", errors);
    ASSERT_TRUE(path);
    // The name is the last part of the path, without its folders.
    EXPECT_EQ(path->name(), "batPathA");
    ASSERT_EQ(path->nodes().size(), 3u);
    EXPECT_EQ(path->nodes()[1], Vector3(2, 3, 4));
    // A node of two numbers gets z = 0, so [5, 6] becomes (5, 6, 0).
    EXPECT_EQ(path->nodes()[2], Vector3(5, 6, 0));

    // In order: a single node where two are the minimum, a coordinate that is text, an unknown key
    // beside valid nodes, and a list where an object is expected.
    for (const char* bad : {R"({"nodes": [[0, 1]]})", R"({"nodes": [[0, 1], [1, "x"]]})", R"({"nodes": [[0, 1], [1, 2]], "loop": 1})", "[]"}) {
        // The vector is reused, so a message left from the previous round would satisfy the check
        // that this one reported something.
        errors.clear();
        EXPECT_FALSE(PathAsset::Parse("p", bad, errors)) << bad;
        EXPECT_FALSE(errors.empty()) << bad;
    }
}

TEST(SoundFiles, ClipsLoadByPathWithTheirLength) {
    ResourceDatabase db({BRAKKEL_DATA_DIR, "-"});
    const auto click = db.Load<AudioClip>("sounds/ButtonClick");
    ASSERT_NE(click, nullptr);
    EXPECT_GT(click->length(), 0.01f);
    EXPECT_LT(click->length(), 0.2f);
    const auto boom = db.Load<AudioClip>("sounds/Explosion");
    ASSERT_NE(boom, nullptr);
    EXPECT_GT(boom->length(), click->length());
    // Capture starts after the good loads, so the log check covers just the unknown name: null,
    // and no line logged.
    LogCapture log;
    EXPECT_EQ(db.Load<AudioClip>("sounds/NoSuchVoice"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

// Every game sound is played by member name ("sounds/" + name), so each needs its clip.
TEST(SoundFiles, EveryGameSoundHasItsClip) {
    ResourceDatabase db({BRAKKEL_DATA_DIR, "-"});
    // Walking the enum means a newly added sound is covered without touching this test; Silence is
    // the one member excused from having a clip.
    for (const auto& member : EnumMembers<game::Sound>()) {
        if (member.value == game::Sound::Silence) continue;
        EXPECT_TRUE(db.Exists("sounds/" + std::string(member.name), ResourceKind::AudioClip)) << member.name;
    }
}

TEST(AssetBundles, LocalFolderBundleServesItsStagePrefab) {
    TempDataFolder folder;
    folder.Write("desktop/3/stage_hall/Stage_Hall.prefab.json", R"({"name": "Stage_Hall"})");
    BundleDownload::SetRoot(folder.data());
    // The cache is shared, so an entry left by an earlier test would make the "not cached yet"
    // check below fail.
    BundleCache::CleanCache();
    Scene scene;

    EXPECT_FALSE(BundleCache::IsVersionCached("stage_hall", 3));
    const auto download = BundleDownload::LoadFromCacheOrDownload("desktop/3/stage_hall", 3);
    // A local folder is served at once: the download is done on return, with no frame to wait for.
    ASSERT_TRUE(download->isDone());
    EXPECT_EQ(download->error(), "");
    ASSERT_NE(download->assetBundle(), nullptr);
    // The cache is asked by the last part of the address plus the version, here "stage_hall" and
    // 3.
    EXPECT_TRUE(BundleCache::IsVersionCached("stage_hall", 3));

    const auto request = download->assetBundle()->LoadAsync("Stage_Hall", ResourceKind::Prefab);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<Prefab>(request->asset())->root()->name(), "Stage_Hall");
    // An unknown asset still gives a request object; it is the asset inside that is null.
    EXPECT_EQ(download->assetBundle()->LoadAsync("Stage_Missing", ResourceKind::Prefab)->asset(), nullptr);

    // An absent folder, a climb out of the root, an absolute path, an empty part and a ".." in the
    // middle. "desktop//3" is refused although desktop/3 exists under the root.
    for (const char* address : {"desktop/3/none", "../outside", "/etc", "desktop//3", "desktop/../3/stage_hall"}) {
        const auto failed = BundleDownload::LoadFromCacheOrDownload(address, 3);
        EXPECT_FALSE(failed->error().empty()) << address;
        EXPECT_EQ(failed->assetBundle(), nullptr) << address;
    }
    EXPECT_TRUE(BundleCache::CleanCache());
    EXPECT_FALSE(BundleCache::IsVersionCached("stage_hall", 3));
    BundleDownload::SetRoot("data/bundles");
}

TEST(PathFiles, PathTweensFindPathFilesByTheirOwnName) {
    TempDataFolder folder;
    folder.Write("paths/Stage_Hallway/batPathA.path.json", R"({"nodes": [[0, 0], [1, 1], [2, 0]]})");
    Resources::Configure({folder.data(), "-"});
    // Cleared before and after, so that neither paths known earlier nor this temporary one can
    // answer for another configuration.
    TweenPath::Clear();
    // The file is batPathA in a subfolder: the lookup needs no folder and accepts the different
    // case of the first letter.
    const auto nodes = TweenPath::GetPath("BatPathA");
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1], Vector3(1, 1, 0));
    LogCapture log;
    EXPECT_TRUE(TweenPath::GetPath("dragonLeft").empty());
    TweenPath::Clear();
    Resources::Configure({BRAKKEL_DATA_DIR, "-"});
}
