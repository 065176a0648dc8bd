// The whole game, run headless with each weapon of the second set of held tools chosen in turn
// on its checked-in touch script: every one deals damage under its own name, the boss's rig stays
// whole and no darkening of the screen outlasts the weapon's use.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ThrownToolRuns : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_handheld_runs_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    json Run(const std::string& weapon, const std::string& script) const {
        const fs::path report = dir_ / (weapon + ".json");
        const std::string command = std::string(BRAKKEL_EXE) +
                                    " --headless --log-level none --data " BRAKKEL_DATA_DIR
                                    " --seed 3 --start-time 2026-05-01T08:00:00Z --frames 640 --save-dir " +
                                    (dir_ / (weapon + "-saves")).string() + " --script " BRAKKEL_DATA_DIR "/scripts/" +
                                    script + " --weapon " + weapon + " --report " + report.string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << weapon;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        return text.str().empty() ? json() : json::parse(text.str());
    }

    fs::path dir_;
};

struct ToolRun {
    std::string weapon;
    std::string script;
};
// Names the case by its weapon in test listings (ctest's test names), the same in every build.
void PrintTo(const ToolRun& run, std::ostream* out) { *out << run.weapon; }

class ThrownToolRun : public ThrownToolRuns, public ::testing::WithParamInterface<ToolRun> {};

// One game run a tool, each its own test, so the runs go side by side.
TEST_P(ThrownToolRun, EveryToolHurtsTheBossAndLeavesNoDarkScreen) {
    const std::string& weapon = GetParam().weapon;
    const json report = Run(weapon, GetParam().script);
    ASSERT_TRUE(report.is_object()) << weapon;
    EXPECT_EQ(report["log"]["error"], 0) << weapon;
    const json& run = report["game"]["run"];
    ASSERT_TRUE(run["damageByWeapon"].contains(weapon)) << weapon << ": " << run.dump();
    EXPECT_GT(run["damageByWeapon"][weapon].get<double>(), 0.0) << weapon;
    EXPECT_LT(report["game"]["maxJointGap"].get<double>(), 0.05) << weapon << ": the rig stays whole";
    EXPECT_EQ(run["screenDarkFrames"], 0) << weapon;
}

INSTANTIATE_TEST_SUITE_P(Tools, ThrownToolRun,
                         ::testing::Values(ToolRun{"DrumCymbal", "handheld_taps.json"},
                                           ToolRun{"ComboGlove", "handheld_taps.json"},
                                           ToolRun{"Boomerang", "handheld_taps.json"},
                                           ToolRun{"FibreWire", "handheld_taps.json"},
                                           ToolRun{"ChainedBlades", "handheld_taps.json"},
                                           ToolRun{"ThorsHammer", "hammer_whirl.json"},
                                           ToolRun{"PepperSpray", "handheld_swings.json"},
                                           ToolRun{"SteelClaws", "handheld_swings.json"},
                                           ToolRun{"Drill", "handheld_swings.json"},
                                           ToolRun{"CraftKnife", "handheld_slashes.json"},
                                           ToolRun{"GardenClaw", "handheld_taps.json"},
                                           ToolRun{"FoamFinger", "handheld_slashes.json"},
                                           ToolRun{"SmashHammer", "handheld_slashes.json"},
                                           ToolRun{"ThrowingStars", "handheld_slashes.json"}),
                         [](const ::testing::TestParamInfo<ToolRun>& info) { return info.param.weapon; });

}  // namespace
