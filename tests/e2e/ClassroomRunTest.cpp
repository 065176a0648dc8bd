// The classroom played through the real executable from a save whose player has the classroom's
// objectives on show: the checked-in touches (tools/gen_classroom_script.py) work every prop and
// complete every objective they give, from the desk's key to the boss thrown into the can.
// The pictures are left in build/ (classroom_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStart = "2026-05-01T08:00:00Z";
const int kObjectives[] = {4, 5, 7, 9, 10, 12, 15, 50, 51};

// A save past the objectives' level with the classroom's objectives on show.
void SeedSave(const fs::path& saves) {
    brakkel_seed::SeedScene seed(saves, kStart);
    game::GameModel& model = seed.model();
    model.playerInfo().level = 10;
    for (const int id : kObjectives) {
        if (game::ObjectiveInfo* info = model.catalogues.FindObjectiveInfo(id)) {
            info->objectiveState = game::ObjectiveState::Showing;
        }
    }
    seed.Save();
}

// The generator (tools/gen_classroom_script.py) plays from the same save: it asks for it here.
TEST(ClassroomSeed, DISABLED_Write) {
    const char* dir = std::getenv("CLASSROOM_SEED_DIR");
    ASSERT_NE(dir, nullptr) << "set CLASSROOM_SEED_DIR";
    SeedSave(dir);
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

    // The report of a run of FRAMES frames from the seeded save with TOUCHES.
    json Run(int frames, const json& touches, const std::string& extra = "", const std::string& size = "1280x720") {
        const fs::path run = dir_ / "run";
        fs::remove_all(run);
        fs::copy(dir_ / "seed", run, fs::copy_options::recursive);
        std::ofstream(dir_ / "script.json") << json{{"touches", touches}}.dump(1);
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed 7 --start-time " + kStart + " --frames " + std::to_string(frames) +
                                    " --size " + size + " --save-dir " + run.string() + " --script " + (dir_ / "script.json").string() +
                                    " --report " + (dir_ / "report.json").string() + extra + " > " +
                                    (dir_ / "log.txt").string() + " 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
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
};

TEST_F(ClassroomRun, EveryObjectiveOfTheClassroomsPropsIsCompletedThroughItsProp) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    std::string at;
    for (const auto& [what, when] : script_["about"]["screenshots"].items()) {
        at += " --screenshot-at " + std::to_string(when.get<int>()) + ":" + (shots / ("classroom_" + what + ".png")).string();
    }
    const json game = Run(script_["about"]["frames"].get<int>(), script_["touches"], at);
    ASSERT_TRUE(game.contains("objectivesCompleted"));
    EXPECT_EQ(game["level"], 10) << "the seeded save was loaded";
    const std::set<int> done = Completed(game);
    for (const int id : kObjectives) EXPECT_TRUE(done.contains(id)) << "objective " << id << " of " << game["objectivesCompleted"].dump();
    const json& hits = game["propsHit"];
    for (const char* prop : {"RightDesk", "Key", "ChalkStick", "FireAlarm", "FrogJar", "ChalkBrush", "TrashCan", "RightDoor"}) {
        EXPECT_GE(hits.value(prop, 0), 1) << prop << " in " << hits.dump();
    }
    EXPECT_GE(hits.value("FrogJar", 0), 21) << "the opening tap and twenty swipes";
    for (const char* speaker : {"RightSpeaker", "LeftSpeaker"}) {
        EXPECT_GE(hits.value(speaker, 0), 5) << speaker << ": five counted hits break it";
    }
}

// On the 4:3 and 21:9 screens the pieces sit elsewhere (the layout moves them): the props a finger
// works are worked where they are there, and do what they do on 16:9.
TEST_F(ClassroomRun, OnTheOtherScreenShapesEveryPropAFingerWorksStillDoesItsPart) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    for (const char* shape : {"4x3", "21x9"}) {
        SCOPED_TRACE(shape);
        const json script = json::parse(e2e::ReadText(std::string(BRAKKEL_DATA_DIR "/scripts/classroom_props_") + shape + ".json"));
        const json& about = script["about"];
        std::string at;
        for (const auto& [what, when] : about["screenshots"].items()) {
            at += " --screenshot-at " + std::to_string(when.get<int>()) + ":" +
                  (shots / ("classroom_" + std::string(shape) + "_" + what + ".png")).string();
        }
        const json game = Run(about["frames"].get<int>(), script["touches"], at, about["size"].get<std::string>());
        EXPECT_EQ(game["stageName"], "Classroom");
        const std::set<int> done = Completed(game);
        for (const int id : {4, 5, 7, 50}) EXPECT_TRUE(done.contains(id)) << "objective " << id << " of " << game["objectivesCompleted"].dump();
        for (const char* prop : {"RightDesk", "Key", "ChalkStick", "FireAlarm", "FrogJar", "ChalkBrush", "TrashCan"}) {
            EXPECT_GE(game["propsHit"].value(prop, 0), 1) << prop;
        }
    }
}

}  // namespace
