#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/AssetCheck.h"
#include "engine/resources/ResourceDatabase.h"

using namespace engine;

// This executable links every engine and game module whole, so every component type a prefab
// may name is registered.
// Loads every prefab in data/ and resolves every sprite, clip, path, font and material, with
// the atlas cache off so every drawing is really rasterised.
TEST(DataFolder, EveryAssetLoads) {
    Log::SetPrintEnabled(false);
    Scene scene;
    ResourceDatabase db({BRAKKEL_DATA_DIR, "-"});
    const AssetCheckReport report = AssetCheck::Run(db);
    Log::SetPrintEnabled(true);
    EXPECT_TRUE(report.ok()) << report.Text();
    EXPECT_GT(report.prefabs, 0);
    EXPECT_GT(report.sprites, 0);
    EXPECT_GT(report.clips, 0);
    EXPECT_EQ(report.fonts, 12);
}

