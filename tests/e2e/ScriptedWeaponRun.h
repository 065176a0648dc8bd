// Runs the real executable headless on one checked-in touch script with a chosen weapon in hand and
// reads its report: the shared fixture of the per-weapon run tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScriptedWeaponRun : public ::testing::TestWithParam<const char*> {
protected:
    ScriptedWeaponRun(std::string script, std::string folderPrefix)
        : script_(std::move(script)), folderPrefix_(std::move(folderPrefix)) {}

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (folderPrefix_ + std::string(GetParam()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    /// The script's `about` entry (seed, start time, frames and what the script notes of itself).
    nlohmann::json About() const { return nlohmann::json::parse(ReadText(script_))["about"]; }

    /// The report of one run of the script with WEAPON in hand (and EXTRA options), or null. FRAMES
    /// cuts the run short of the script's own length.
    nlohmann::json Play(const std::string& weapon, const std::string& extra = "", int frames = 0) const {
        const nlohmann::json about = About();
        const std::filesystem::path report = dir_ / "report.json";
        const int length = frames > 0 ? frames : about["frames"].get<int>();
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                    about["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(length) + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + script_ + " --weapon " + weapon +
                                    " --report " + report.string() + extra;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = ReadText(report);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }

    std::string script_;
    std::string folderPrefix_;
    std::filesystem::path dir_;
};

}  // namespace e2e
