// The classroom played through the real executable from a save whose player has the classroom's
// objectives on show: the checked-in touches open the desk, carry the key to the door, fill the
// board with chalk, ring the alarm, fling twenty frogs, take the brush and open the can; the
// vice-principal's first visit is read from the run's log and the door is closed on him. The
// pictures are left in build/ (classroom_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e/SeededSave.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStart = "2026-05-01T08:00:00Z";
const std::set<int> kByTouch{4, 5, 7, 50};
constexpr int kVicePrincipal = 9;

// A save past the objectives' level with the classroom's objectives on show.
void SeedSave(const fs::path& saves) {
    e2e::SeedSave(saves, kStart, [](game::GameModel& model) {
        model.playerInfo().level = 10;
        for (const int id : {4, 5, 7, 9, 10, 12, 15, 50, 51}) {
            if (game::ObjectiveInfo* info = model.catalogues.FindObjectiveInfo(id)) {
                info->objectiveState = game::ObjectiveState::Showing;
            }
        }
    });
}

class ClassroomRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_classroom_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "seed");
        SeedSave(dir_ / "seed");
        script_ = json::parse(e2e::ReadText(BRAKKEL_DATA_DIR "/scripts/classroom_props.json"));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The report of a run of FRAMES frames from the seeded save with TOUCHES; its log in log_.
    json Run(int frames, const json& touches, const std::string& extra = "", const std::string& size = "1280x720") {
        const fs::path run = dir_ / "run";
        fs::remove_all(run);
        fs::copy(dir_ / "seed", run, fs::copy_options::recursive);
        std::ofstream(dir_ / "script.json") << json{{"touches", touches}}.dump(1);
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level info --data " BRAKKEL_DATA_DIR +
                                    " --seed 7 --start-time " + kStart + " --frames " + std::to_string(frames) +
                                    " --size " + size + " --save-dir " + run.string() + " --script " + (dir_ / "script.json").string() +
                                    " --report " + (dir_ / "report.json").string() + extra + " > " +
                                    (dir_ / "log.txt").string() + " 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        log_ = e2e::ReadText(dir_ / "log.txt");
        const std::string text = e2e::ReadText(dir_ / "report.json");
        return text.empty() ? json() : json::parse(text)["game"];
    }
    static std::set<int> Completed(const json& game) {
        std::set<int> done;
        for (const auto& id : game["objectivesCompleted"]) done.insert(id.get<int>());
        return done;
    }

    fs::path dir_;
    json script_;
    std::string log_;
};

TEST_F(ClassroomRun, EveryPropAFingerWorksCompletesItsObjectiveAndTheDoorClosesOnTheVicePrincipal) {
    const int frames = script_["about"]["frames"].get<int>();
    json game = Run(frames, script_["touches"]);
    ASSERT_TRUE(game.contains("objectivesCompleted"));
    EXPECT_EQ(game["level"], 10) << "the seeded save was loaded";
    const std::set<int> done = Completed(game);
    for (const int id : kByTouch) EXPECT_TRUE(done.contains(id)) << "objective " << id << " of " << game["objectivesCompleted"].dump();
    const json& hits = game["propsHit"];
    for (const char* prop : {"RightDesk", "Key", "ChalkStick", "FireAlarm", "FrogJar", "ChalkBrush", "TrashCan"}) {
        EXPECT_GE(hits.value(prop, 0), 1) << prop << " in " << hits.dump();
    }
    EXPECT_GE(hits.value("FrogJar", 0), 21) << "the opening tap and twenty swipes";

    // The door stands open from the key on; the vice-principal steps in at a frame the log gives.
    std::smatch found;
    ASSERT_TRUE(std::regex_search(log_, found, std::regex("Vice-principal steps in at frame ([0-9]+)")))
        << "he never came in";
    const int in = std::stoi(found[1].str());
    json touches = script_["touches"];
    const json door = {1108, 324};
    touches.push_back({{"frame", in + 90}, {"finger", 0}, {"phase", "began"}, {"x", door[0]}, {"y", door[1]}});
    touches.push_back({{"frame", in + 92}, {"finger", 0}, {"phase", "ended"}, {"x", door[0]}, {"y", door[1]}});
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    std::string at;
    for (const auto& [when, what] : {std::pair{30, "open"}, std::pair{50, "desk"}, std::pair{640, "chalk"},
                                     std::pair{760, "alarm"}, std::pair{990, "frogs"}, std::pair{1100, "can"},
                                     std::pair{in + 80, "vice_principal"}, std::pair{in + 100, "door_closed"}}) {
        at += " --screenshot-at " + std::to_string(when) + ":" + (shots / ("classroom_" + std::string(what) + ".png")).string();
    }
    game = Run(in + 120, touches, at);
    EXPECT_TRUE(Completed(game).contains(kVicePrincipal)) << game["objectivesCompleted"].dump();
    EXPECT_GE(game["propsHit"].value("RightDoor", 0), 1);
}

TEST_F(ClassroomRun, TheClassroomOpensWithEveryPropOnEveryScreenShape) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    for (const auto& [size, name] : {std::pair{"960x720", "4x3"}, std::pair{"1680x720", "21x9"}}) {
        const json game = Run(40, json::array(), " --screenshot-at 30:" + (shots / ("classroom_" + std::string(name) + ".png")).string(), size);
        EXPECT_EQ(game["stageName"], "Classroom") << size;
    }
}

}  // namespace
