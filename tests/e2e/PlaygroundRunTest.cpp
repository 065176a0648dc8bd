// The playground played through the real executable from a save whose player last stood there:
// the stage opens on every screen shape. The pictures are left in build/ (playground_*.png), with
// the seeded save (build/playground_seed).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Resources.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "tests/e2e/ScriptedWeaponRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStart = "2026-05-01T08:00:00Z";

// A save whose player has built the playground and left the game standing in it.
void SeedSave(const fs::path& saves) {
    engine::WallClock::SetFixed(*engine::DateTime::ParseIso8601(kStart));
    engine::Random::InitState(7);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    engine::Services::InstallDesktop(engine::ProcessEnvironment(), saves, true);
    game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem(std::make_unique<engine::InputSystem>());
    scene->AddSystem(std::make_unique<engine::UISystem>());
    scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
    scene->AddSystem(std::make_unique<engine::TweenSystem>());
    scene->SetRenderEnabled(false);
    const auto built = game::BuildPlayScene(*scene, {"Machete"});
    for (int i = 0; i < 30; ++i) scene->RunFrame(1.0 / 60.0);
    game::PlayerInfo& player = built.model->playerInfo();
    player.level = 6;
    player.coins = 500.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Playground);
    built.model->catalogues.GetStageInfo(game::StageID::Playground)->stageState = 2;  // unlocked
    built.model->SaveGame();
    scene->Close();
    scene.reset();
    game::GameModel::dataFolder = "data";
    engine::WallClock::UseSystem();
}

class PlaygroundRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_playground_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "seed");
        SeedSave(dir_ / "seed");
        // Left beside the pictures, for runs by hand: --save-dir a copy of build/playground_seed.
        const fs::path kept = fs::current_path() / "build" / "playground_seed";
        fs::remove_all(kept);
        fs::create_directories(kept.parent_path());
        fs::copy(dir_ / "seed", kept, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The report of a run of FRAMES frames from the seeded save on a canvas of SIZE.
    json Run(int frames, const std::string& size, const std::string& extra = "") const {
        const fs::path run = dir_ / "run";
        fs::remove_all(run);
        fs::copy(dir_ / "seed", run, fs::copy_options::recursive);
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed 7 --start-time " + kStart + " --frames " + std::to_string(frames) +
                                    " --size " + size + " --save-dir " + run.string() + " --report " +
                                    (dir_ / "report.json").string() + extra;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(dir_ / "report.json");
        return text.empty() ? json() : json::parse(text)["game"];
    }

    fs::path dir_;
};

TEST_F(PlaygroundRun, TheSavedPlaygroundOpensOnEveryScreenShape) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    for (const auto& [size, name] : {std::pair{"1280x720", "wide"}, std::pair{"1024x768", "43"},
                                     std::pair{"2520x1080", "219"}}) {
        SCOPED_TRACE(size);
        const std::string shot = (shots / ("playground_open_" + std::string(name) + ".png")).string();
        const json state = Run(90, size, " --screenshot-at 90:" + shot);
        EXPECT_EQ(state["stageName"], "Playground");
        EXPECT_TRUE(state.contains("bossScreen")) << "a boss stands in the yard";
        EXPECT_TRUE(fs::exists(shot));
    }
}

}  // namespace
