// The playground played through the real executable from a save whose player last stood there,
// with the playground's objectives on show: the stage opens on every screen shape, and the
// checked-in script (data/scripts/playground.json, made by tools/gen_playground_script.py from
// this seed, and playground_4x3.json for the 4:3 screen) completes every one of the playground's
// objectives by its prop. The pictures are left in build/
// (playground_*.png), with the seeded save (build/playground_seed).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/PlaygroundSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStart = "2026-05-01T08:00:00Z";
const auto& kObjectives = brakkel_seed::kPlaygroundObjectives;

// A save whose player has built the playground and left the game standing in it.
void SeedSave(const fs::path& saves) {
    brakkel_seed::SeedScene seed(saves, kStart);
    brakkel_seed::SeedPlayground(seed.model());
    seed.Save();
}

class PlaygroundRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_playground_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "seed");
        SeedSave(dir_ / "seed");
        // Left beside the pictures, for runs by hand: --save-dir a copy of build/playground_seed.
        // Only a convenience: both tests of this suite may write it at once under ctest -j, so a
        // clash there must not fail either test.
        const fs::path kept = fs::current_path() / "build" / "playground_seed";
        std::error_code ignored;
        fs::create_directories(kept, ignored);
        fs::copy(dir_ / "seed", kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ignored);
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

TEST_F(PlaygroundRun, TheScriptCompletesEveryObjectiveByItsProp) {
    // The 4:3 camera shows more of the yard, so the boss is smaller there: its script aims by his size.
    for (const auto& [file, size, suffix] : {std::tuple{"playground.json", "1280x720", ""},
                                             std::tuple{"playground_4x3.json", "1024x768", "_43"}}) {
        SCOPED_TRACE(file);
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/" + file;
        const json about = json::parse(e2e::ReadText(script))["about"];
        EXPECT_EQ(about["size"], size);
        const fs::path shots = fs::current_path() / "build";
        std::string at = " --script " + script;
        for (const auto& [name, frame] : about["shots"].items()) {
            at += " --screenshot-at " + std::to_string(frame.get<int>()) + ":" +
                  (shots / ("playground_" + name + suffix + ".png")).string();
        }
        const json state = Run(about["frames"].get<int>(), size, at);
        // Every objective the props give completes.
        const auto& done = state["objectivesCompleted"];
        for (const int id : kObjectives) {
            EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << "objective " << id;
        }
        EXPECT_EQ(state["hud"]["weaponSelectedFromMenu"], "ChainGun") << "the gun was taken through the menu";
        for (const char* prop : {"Pylon", "Truck", "Cone", "Bucket", "SandPile", "PoopMaker", "Seesaw", "Tire"}) {
            EXPECT_GT(state["propsHit"].value(prop, 0), 0) << prop;
        }
    }
}

}  // namespace
