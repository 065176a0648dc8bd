// Runs the real executable headless on a checked-in script from the save the seeder writes (the
// script's `about` names the save, the seed, the start time, the weapon and the frame count) and
// reads its report: the shared fixture of the run tests that start from a seasoned player.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScriptedWeaponRun.h"

namespace e2e {

class SeededScriptRun : public ::testing::Test {
protected:
    explicit SeededScriptRun(std::string script) : script_(std::move(script)) {}

    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = std::filesystem::temp_directory_path() / ("brakkel_e2e_" + test + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        about_ = nlohmann::json::parse(ReadText(script_))["about"];
        const std::string seed = std::string(BRAKKEL_SEED_EXE) + " " + (dir_ / "saves").string() + " " +
                                 about_["save"].get<std::string>() + " > /dev/null";
        ASSERT_EQ(std::system(seed.c_str()), 0) << seed;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// The game block of the report of the whole script (EXTRA goes to the command line).
    nlohmann::json Play(const std::string& extra = "") const {
        const std::filesystem::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(about_["frames"].get<int>()) + " --weapon " +
                                    about_["weapon"].get<std::string>() + " --save-dir " + (dir_ / "saves").string() +
                                    " --script " + script_ + " --report " + report.string() + extra;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = ReadText(report);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text)["game"];
    }

    std::string script_;
    std::filesystem::path dir_;
    nlohmann::json about_;
};

}  // namespace e2e
