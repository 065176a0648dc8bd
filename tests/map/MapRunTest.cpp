// The world map played through the real executable: a player who has earned enough (a save with
// level 4, the plank, 3000 coins and 30 diamonds) opens the map from the menu, builds the
// playground with coins, speeds it up with diamonds, enters the classroom, switches to a second
// boss in the boss menu. The touches are found as a player would: each step reads
// the report of a run up to there for where to tap next. The last run's script and pictures are
// left in build/ (map_run.json, map_run_*.png).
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

#include "tests/e2e_seed/SeedScene.h"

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
#include "game/state/BossInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponInfo.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStart = "2026-05-01T08:00:00Z";

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().empty() ? json() : json::parse(text.str());
}

// A save as a player has it after some fights: what the playground asks for and a little more.
void SeedSave(const fs::path& saves) {
    brakkel_seed::SeedScene seed(saves, kStart);
    game::GameModel& model = seed.model();
    game::PlayerInfo& player = model.playerInfo();
    player.level = 4;
    player.coins = 3000.0f;
    player.diamonds = 30.0f;
    model.catalogues.weaponInfoDict.at(game::WeaponID::Plank)->weaponLevel = 0;
    model.catalogues.GetBossInfo(game::BossID::Teacher)->bossPurchaseState = 1;
    seed.Save();
}

class MapRun {
public:
    explicit MapRun(fs::path dir) : dir_(std::move(dir)) {}

    // The game run from the seeded save up to FRAME with the touches so far; its report.
    json ReportAt(int frame, const std::string& shots = "") {
        const fs::path run = dir_ / "run";
        fs::remove_all(run);
        fs::copy(dir_ / "seed", run, fs::copy_options::recursive);
        std::ofstream(dir_ / "script.json") << json{{"touches", touches_}}.dump(1);
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed 7 --start-time " + kStart + " --frames " + std::to_string(frame) +
                                    " --save-dir " + run.string() + " --script " + (dir_ / "script.json").string() +
                                    " --report " + (dir_ / "report.json").string() + shots;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        return ReadJson(dir_ / "report.json")["game"];
    }
    // A tap at FRAME on POINT (screen pixels); the frame after it.
    int Tap(int frame, const json& point) {
        if (!point.is_array()) {
            ADD_FAILURE() << "nothing to tap at frame " << frame;
            return frame + 2;
        }
        touches_.push_back({{"frame", frame}, {"finger", 0}, {"phase", "began"}, {"x", point[0]}, {"y", point[1]}});
        touches_.push_back({{"frame", frame + 2}, {"finger", 0}, {"phase", "ended"}, {"x", point[0]}, {"y", point[1]}});
        return frame + 2;
    }
    const json& touches() const { return touches_; }

private:
    fs::path dir_;
    json touches_ = json::array();
};

TEST(MapRun, BuildsThePlaygroundSpeedsItUpEntersAStageAndSwitchesTheBoss) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_e2e_map_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "seed");
    SeedSave(dir / "seed");
    MapRun game(dir);

    int frame = 60;
    json state = game.ReportAt(frame);
    ASSERT_EQ(state["level"], 4) << "the seeded save was loaded";
    frame = game.Tap(frame, state["hud"]["menuButtonScreen"]) + 40;
    state = game.ReportAt(frame);
    frame = game.Tap(frame, state["map"]["mapButtonScreen"]) + 60;
    state = game.ReportAt(frame);
    ASSERT_TRUE(state["map"]["mapOpen"].get<bool>());
    const int mapFrame = frame;
    frame = game.Tap(frame, state["map"]["iconsScreen"]["Playground"]) + 20;
    state = game.ReportAt(frame);
    const int panelFrame = frame;
    frame = game.Tap(frame, state["map"]["panelButtonsScreen"]["BuildNowButton"]) + 30;
    state = game.ReportAt(frame);
    EXPECT_EQ(state["map"]["stagesBuilt"], 1);
    EXPECT_EQ(state["coins"].get<double>(), 500.0);
    const int countdownFrame = frame;
    frame = game.Tap(frame, state["map"]["panelButtonsScreen"]["SpeedUpButton"]) + 80;
    state = game.ReportAt(frame);
    EXPECT_EQ(state["diamonds"].get<double>(), 20.0) << "two minutes left cost ten diamonds";
    frame = game.Tap(frame, state["map"]["iconsScreen"]["Classroom"]) + 60;
    state = game.ReportAt(frame);
    EXPECT_FALSE(state["map"]["mapOpen"].get<bool>());
    EXPECT_EQ(state["map"]["stageEntered"], "Classroom");
    frame = game.Tap(frame, state["hud"]["menuButtonScreen"]) + 40;
    state = game.ReportAt(frame);
    frame = game.Tap(frame, state["map"]["bossTabScreen"]) + 20;
    state = game.ReportAt(frame);
    const int bossMenuFrame = frame;
    frame = game.Tap(frame, state["map"]["bossEntriesScreen"]["Teacher"]) + 90;
    state = game.ReportAt(frame);
    EXPECT_EQ(state["map"]["bossSwitches"], 1);
    const std::string teacher = state["bossName"];
    ASSERT_TRUE(state.contains("bossScreen")) << "the new boss stands in the classroom";

    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    std::string at;
    for (const auto& [when, what] : {std::pair{mapFrame, "map"}, std::pair{panelFrame, "panel"},
                                     std::pair{countdownFrame + 10, "countdown"}, std::pair{bossMenuFrame + 10, "bosses"},
                                     std::pair{frame, "switched"}}) {
        at += " --screenshot-at " + std::to_string(when) + ":" + (shots / ("map_run_" + std::string(what) + ".png")).string();
    }
    const json final = game.ReportAt(frame + 60, at);
    std::ofstream(shots / "map_run.json") << json{{"touches", game.touches()}}.dump(1);
    const json& map = final["map"];
    EXPECT_EQ(map["mapOpens"], 1);
    EXPECT_EQ(map["stagesBuilt"], 1);
    EXPECT_EQ(map["stageEntered"], "Classroom");
    EXPECT_EQ(map["bossSwitches"], 1);
    EXPECT_EQ(final["bossName"], teacher);
    fs::remove_all(dir);
}

}  // namespace
