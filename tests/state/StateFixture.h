/*
 * Gives each test its own engine services and lets it drive a real game model frame by frame. The
 * constructor installs the services on a new temporary folder, tests put slots and tables there,
 * StartModel creates the scene, and RunSeconds advances frames and wall clock together. CloseScene
 * ends one run so that another can follow on the same files, and the destructor removes
 * everything. Slots and tables must be in place before StartModel.
 */
#pragma once
// A fresh save folder on disk, a fixed game clock, logged notifications and reset statics for
// each test of the game state.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/FixedFrameClock.h"
#include "engine/core/Scene.h"
#include "engine/services/DiskFileSystem.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/FolderLayout.h"
#include "engine/services/LoggedNotifications.h"
#include "engine/services/Services.h"
#include "game/state/GameModel.h"
#include "game/state/SaveLoad.h"

namespace state_test {

inline const engine::DateTime kStart(2026, 3, 14, 10, 0, 0, 0, engine::DateTimeKind::Utc);

class StateFixture : public ::testing::Test {
protected:
    StateFixture() {
        std::random_device device;
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("brakkel-state-" + std::to_string(device()));
        std::filesystem::create_directories(dir_ / "config");
        engine::Services::SetFolders(engine::FolderLayout(dir_, dir_ / "config", dir_ / "shared"));
        engine::Services::SetFiles(std::make_shared<engine::DiskFileSystem>());
        // Kept as a member too, so tests can look at what was scheduled.
        notifications_ = std::make_shared<engine::LoggedNotifications>();
        engine::Services::SetNotifications(notifications_);
        engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(dir_ / "config" / "preferences.json"));
        engine::WallClock::SetFixed(kStart);
        ResetStatics();
    }
    ~StateFixture() override {
        ResetStatics();
        engine::Services::Reset();
        engine::WallClock::UseSystem();
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // These members live as long as the process, so they are reset before and after each test and
    // after each scene. New static state of the model belongs here too. The data folder also
    // returns to the real one, so UseTables must be called again after CloseScene.
    static void ResetStatics() {
        using game::GameModel;
        GameModel::instance = nullptr;
        GameModel::isRatedR = true;
        GameModel::buildPlatform = 0;
        GameModel::language = game::Language::English;
        GameModel::gameVolume = 1.0f;
        GameModel::bossVoiceVolume = 0.25f;
        GameModel::bossTalkBubbleIsOn = true;
        GameModel::ChangedLanguageDelegate.Clear();
        GameModel::UpdateCoinsDelegate.Clear();
        GameModel::UpdateDiamondsDelegate.Clear();
        GameModel::UpdateHeartsDelegate.Clear();
        game::ObjectiveInfo::CompletedObjectiveDelegate.Clear();
        game::ObjectiveInfo::CollectedObjectiveDelegate.Clear();
        game::Objectives::AutoShowObjectiveDelegate.Clear();
        game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
    }

    std::filesystem::path SlotPath(int slot) const { return dir_ / game::SaveLoad::SlotFileName(slot); }
    // Returns void because ASSERT_TRUE needs that. A failed write ends this helper and marks the
    // test failed, but the caller carries on.
    void WriteSlot(int slot, const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(engine::Services::Files().Write(SlotPath(slot), bytes));
    }
    static std::vector<std::uint8_t> RecordWithCount(int saveCount, float coins = 2000.0f) {
        game::SaveFile record;
        record.saveCount = saveCount;
        record.coins = coins;
        return record.Serialise();
    }

    /// The model reads its tables from a folder holding only these (by name: "tables/weapons").
    void UseTables(const std::map<std::string, std::string>& tables) const {
        const std::filesystem::path folder = dir_ / "data";
        // Removes tables from an earlier call, so that the folder holds exactly the given set.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : tables) {
            const std::filesystem::path path = folder / (name + ".csv");
            // Names may contain folders: "tables/weapons" becomes data/tables/weapons.csv.
            std::filesystem::create_directories(path.parent_path());
            // The unnamed stream closes at the end of the statement, so the text is on disk before
            // the model reads it. Binary mode keeps line ends as given.
            std::ofstream(path, std::ios::binary) << text;
        }
        game::GameModel::dataFolder = folder;
    }

    /// A scene with a model whose Awake has run; Start runs with the first frame.
    game::GameModel& StartModel(const game::StateStandIns& standIns = {}) {
        scene_ = std::make_unique<engine::Scene>();
        // Each frame counts as 1/60 second however long it takes to run, which makes timings
        // repeatable.
        scene_->SetFrameClock(std::make_unique<engine::FixedFrameClock>(1.0 / 60.0));
        model_ = game::GameModel::CreateInScene(standIns);
        return *model_;
    }
    /// Runs frames until SECONDS of game time have passed, moving the wall clock along.
    void RunSeconds(double seconds) {
        // Adding a half rounds to the nearest frame: 0.05 seconds gives 3 frames and 0.2 gives 12.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Whole ticks per frame, so the wall clock keeps step with the frame clock.
            const auto before = static_cast<std::int64_t>(frame_ * engine::TimeSpan::TicksPerSecond / 60);
            ++frame_;
            // Taking the difference of two running totals spreads the division's remainder, so 60
            // frames add up to exactly one second where a fixed rounded step would drift.
            const auto after = static_cast<std::int64_t>(frame_ * engine::TimeSpan::TicksPerSecond / 60);
            // The wall clock moves first, so code in the frame sees the time of that frame.
            engine::WallClock::Advance(engine::TimeSpan(after - before));
            scene_->RunFrame();
        }
    }
    // Files on disk, the wall clock and the frame count are left as they are, so a following
    // StartModel acts like a later launch of the game.
    void CloseScene() {
        if (scene_) scene_->Close();
        scene_.reset();
        ResetStatics();
    }

    // Frames run in the whole test, across scenes; the tick totals are derived from it.
    std::int64_t frame_ = 0;
    std::filesystem::path dir_;
    std::shared_ptr<engine::LoggedNotifications> notifications_;
    std::unique_ptr<engine::Scene> scene_;
    engine::Ref<game::GameModel> model_;
};

}  // namespace state_test
