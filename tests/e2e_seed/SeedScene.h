#pragma once
// A new game built in-process on a fixed clock and seed, whose save a run then starts from: the
// caller sets what the player should already have on model() and calls Save(). Shared by the
// save seeder and the run tests that seed their own saves.
#include <filesystem>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "game/state/GameModel.h"
#include "tests/common/HeadlessGame.h"

namespace brakkel_seed {

class SeedScene {
public:
    SeedScene(const std::filesystem::path& saves, const char* startTime) {
        engine::WallClock::SetFixed(*engine::DateTime::ParseIso8601(startTime));
        engine::Random::InitState(7);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        engine::Services::InstallDesktop(engine::ProcessEnvironment(), saves, true);
        game_.emplace();
    }
    ~SeedScene() { Close(); }
    SeedScene(const SeedScene&) = delete;
    SeedScene& operator=(const SeedScene&) = delete;

    game::GameModel& model() { return game_->model(); }
    /// The game itself, to play on in-process (the save folder's save, if any, loaded).
    game::testing::HeadlessGame& game() { return *game_; }
    /// Writes the save and closes the game, giving the clock and data folder back.
    void Save() {
        if (!game_) return;
        model().SaveGame();
        Close();
    }

private:
    void Close() {
        if (!game_) return;
        game_.reset();
        engine::WallClock::UseSystem();
    }

    std::optional<game::testing::HeadlessGame> game_;
};

}  // namespace brakkel_seed
