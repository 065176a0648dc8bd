/*
 * Builds a temporary data folder of deliberately broken assets, runs the asset check over a
 * database on that folder and searches the joined report text for the message each fault should
 * give. The files have to be written before the check runs, and the outcome is read from the
 * report and not from the log.
 */
#include <gtest/gtest.h>

#include "TempDataFolder.h"
#include "TestComponents.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/AssetCheck.h"
#include "engine/resources/ResourceDatabase.h"

using namespace engine;
using testing_resources::SquareSvg;
using testing_resources::TempDataFolder;

TEST(AssetCheck, ReportsEveryKindOfBrokenAsset) {
    TempDataFolder folder;
    // The usable drawing of the set: "Ok" points at it, while "Lost" names a file that is never
    // written.
    folder.Write("art/ok.svg", SquareSvg(8, "#ffffff"));
    folder.Write("sprites/Set.sprites.json",
                 R"({"sprites": [{"name": "Ok", "art": "art/ok.svg"}, {"name": "Lost", "art": "art/lost.svg"}]})");
    folder.Write("prefabs/Bad.prefab.json", R"({"name": "Bad", "components": [{"type": "Nope"}]})");
    folder.Write("prefabs/Dangling.prefab.json", R"({"name": "D", "components": [{"type": "TestRig",
        "fields": {"notes": "text/Gone", "woundPrefab": {"prefab": "prefabs/Gone"}}}]})");
    folder.Write("paths/Short.path.json", R"({"nodes": [[0, 0]]})");
    folder.Write("sounds/Noise.wav", "RIFF....not really");
    folder.Write("fonts/Missing.font.json", R"({"file": "/no/such/font.ttf"})");
    // Called for its side effect alone, before a prefab that names TestRig is read.
    prefab_test::TestRig::StaticType();
    Scene scene;
    // The failures are expected, so printing is off just around the database and the check, and on
    // again before the first expectation.
    Log::SetPrintEnabled(false);
    ResourceDatabase db({folder.data(), "-"});
    const AssetCheckReport report = AssetCheck::Run(db);
    Log::SetPrintEnabled(true);
    const std::string text = report.Text();
    // Substring searches leave the order of the report's lines open, and the path message is cut
    // off before its upper limit.
    for (const char* expected : {
             "sprites/Set.sprites.json: sprite \"Lost\": art art/lost.svg is missing or unreadable",
             "prefabs/Bad.prefab.json: Bad > Nope: unknown component type \"Nope\"",
             "prefabs/Dangling.prefab.json: refers to TextAsset \"text/Gone\", which does not exist",
             "prefabs/Dangling.prefab.json: refers to prefab \"prefabs/Gone\", which does not exist",
             "paths/Short.path.json: nodes: expected a list of 2 to",
             "sounds/Noise.wav: not a readable WAV",
             "fonts/Missing.font.json: font file /no/such/font.ttf is not installed",
         }) {
        EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << text;
    }
}
