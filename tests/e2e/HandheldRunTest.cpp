// Every held weapon of the swung, charged, chainsaw and boxer families, played headless in turn
// on the checked-in swing script: each deals damage to the boss and the boss's rig stays whole.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScript = BRAKKEL_DATA_DIR "/scripts/handheld_swings.json";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HandheldRun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_handheld_" + std::string(GetParam()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The report of one run of the swing script with WEAPON in hand, or null.
    json Play(const std::string& weapon) const {
        const json about = json::parse(ReadText(kScript))["about"];
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                    about["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(about["frames"].get<int>()) + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + kScript + " --weapon " + weapon +
                                    " --report " + report.string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = ReadText(report);
        return text.empty() ? json() : json::parse(text);
    }

    fs::path dir_;
};

TEST_P(HandheldRun, TheWeaponHurtsTheBossAndTheRigHolds) {
    const json report = Play(GetParam());
    ASSERT_TRUE(report.contains("game")) << GetParam();
    const json& game = report["game"];
    const json& byWeapon = game["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(GetParam())) << byWeapon.dump();
    EXPECT_GT(byWeapon[GetParam()].get<double>(), 0.0);
    EXPECT_LT(game["maxJointGap"].get<double>(), 0.02) << "in boss heights";
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, HandheldRun,
                         ::testing::Values("Chainsaw", "Crowbar", "HandAxe", "Menorah", "ArabianKnife", "Flowers", "Boxer", "HeroSword", "ScytheSword", "EnergySword"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
