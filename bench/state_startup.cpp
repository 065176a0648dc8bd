// Game-state start-up from a full save (the newest of three slots, an old version to migrate,
// options, server values, the catalogue tables and the profile) and one save (copy, serialise, atomic write).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/Scene.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/LoggedNotifications.h"
#include "engine/services/Services.h"
#include "game/state/GameModel.h"
#include "game/state/SaveLoad.h"

namespace {

/// A save folder with three full slots; removed at the end.
struct SaveFolder {
    std::filesystem::path dir;
    SaveFolder() {
        dir = std::filesystem::temp_directory_path() / ("brakkel-state-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(dir / "config");
        engine::Services::SetFolders(engine::FolderLayout(dir, dir / "config", dir / "shared"));
        engine::Services::SetFiles(std::make_shared<engine::DiskFileSystem>());
        engine::Services::SetNotifications(std::make_shared<engine::LoggedNotifications>());
        engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(dir / "config" / "preferences.json"));
        game::GameModel::dataFolder = BRAKKEL_DATA_DIR;  // every catalogue table is read
        engine::WallClock::SetFixed(engine::DateTime(2026, 3, 14, 10, 0, 0, 0, engine::DateTimeKind::Utc));
        for (int slot = 0; slot < 3; ++slot) {
            game::SaveFile record;
            record.saveCount = 10 + slot;
            record.lastSavedVersion = "1.1";  // every migration step runs
            for (std::size_t i = 0; i < record.weaponLevel.size(); ++i) record.weaponLevel[i] = static_cast<int>(i % 3) - 1;
            for (auto& vars : record.stageSavedVars) vars.assign(30, 7);
            game::SaveLoad::WriteSaveFile(game::SaveLoad::SlotFileName(slot), record);
        }
    }
    ~SaveFolder() {
        engine::Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

void BM_StateStartUpFromFullSave(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::None);
    SaveFolder folder;
    for (auto _ : state) {
        engine::Scene scene;
        engine::Ref<game::GameModel> model = game::GameModel::CreateInScene();
        benchmark::DoNotOptimize(model->playerInfo().saveCount);
        game::GameModel::instance = nullptr;
    }
    engine::Log::SetLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_StateStartUpFromFullSave)->Unit(benchmark::kMillisecond);

void BM_StateOneSave(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::None);
    SaveFolder folder;
    engine::Scene scene;
    engine::Ref<game::GameModel> model = game::GameModel::CreateInScene();
    scene.RunFrame(1.0 / 60.0);  // Start: saving is allowed from here
    for (auto _ : state) model->SaveGame();
    game::GameModel::instance = nullptr;
    engine::Log::SetLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_StateOneSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
