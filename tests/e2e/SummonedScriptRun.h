// Runs the real executable headless on a summoned weapons' script from a fresh save of the
// summoned seed, its player speaking a given language, and reads its report. The script's `about`
// gives the seed, start time, frames, weapon and screen size.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/SummonedSeed.h"

namespace e2e {

/// The game block of a run of SCRIPT (whose `about` is ABOUT) in DIR, from a save seeded there for a
/// player in LANGUAGE; EXTRA goes to the command line.
inline nlohmann::json PlaySummonedScript(const std::filesystem::path& dir, const std::string& script,
                                         const nlohmann::json& about, game::Language language,
                                         const std::string& extra = "") {
    std::filesystem::remove_all(dir / "saves");
    brakkel_seed::SeedScene seed(dir / "saves", about["startTime"].get<std::string>().c_str());
    brakkel_seed::SeedSummoned(seed.model());
    game::GameModel::language = language;
    seed.Save();
    game::GameModel::language = game::Language::English;
    const std::filesystem::path report = dir / "report.json";
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --weapon " +
                                about["weapon"].get<std::string>() + " --size " + about["size"].get<std::string>() +
                                " --save-dir " + (dir / "saves").string() + " --script " + script + " --report " +
                                report.string() + extra;
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const std::string text = ReadText(report);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text)["game"];
}

}  // namespace e2e
