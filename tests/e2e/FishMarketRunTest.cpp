// The fish market played through the real executable from a save whose player stands in the
// classroom with the market built. The checked-in scripts (data/scripts/stage_fish_market*.json,
// made by tools/gen_fish_market_script.py) enter it from the world map, tap the boss's first thrown
// item out of the air and let the next one crack the screen, at 16:9, 4:3 and 21:9. The pictures
// are left in build/ (fish_market_*.png), in English and in Korean.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/FishMarketSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FishMarketRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_fish_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        shots_ = fs::current_path() / "build";
        fs::create_directories(shots_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Seed(game::Language language) {
        fs::remove_all(dir_ / "saves");
        brakkel_seed::SeedScene seed(dir_ / "saves", about_.value("startTime", "2026-05-01T08:00:00Z").c_str());
        brakkel_seed::SeedFishMarket(seed.model());
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    /// The game block of a run of the script at SHAPE from a fresh seed in LANGUAGE, with the
    /// pictures its `about` names and one of the last frame; stopped at FRAMES (all when 0).
    json Play(const std::string& shape, game::Language language, int frames = 0) {
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_fish_market" + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        Seed(language);
        if (frames <= 0) frames = about_["frames"].get<int>();
        const std::string suffix = language == game::Language::Korean ? "_ko" : "";
        std::string shots;
        const json pictures = about_.value("shots", json::object());
        for (const auto& [name, frame] : pictures.items()) {
            if (frame.get<int>() >= frames) continue;
            shots += " --screenshot-at " + std::to_string(frame.get<int>()) + ":" +
                     (shots_ / ("fish_market" + shape + "_" + name + suffix + ".png")).string();
        }
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " + std::to_string(frames) +
                                    " --size " + about_["size"].get<std::string>() + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + script + " --report " + report.string() +
                                    shots + " --screenshot " + (shots_ / ("fish_market" + shape + "_end" + suffix + ".png")).string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }
    static bool Completed(const json& game, int objective) {
        const json& done = game["objectivesCompleted"];
        return std::find(done.begin(), done.end(), objective) != done.end();
    }

    fs::path dir_, shots_;
    json about_;
};

TEST_F(FishMarketRun, AThrownItemIsCaughtAndTheNextCracksTheScreenOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play(shape, game::Language::English);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "FishMarket");
        const json& market = game["fishMarket"];
        EXPECT_GE(market["bossThrows"].get<int>(), 2);
        EXPECT_GE(market["itemsTapped"].get<int>(), 1);
        EXPECT_GE(market["screenHits"].get<int>(), 1);
        EXPECT_GE(market["coinsLost"].get<float>(), 5.0f);
        EXPECT_TRUE(Completed(game, 16)) << "the first catch";
    }
}

TEST_F(FishMarketRun, TheMarketOpensInKoreanOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play(shape, game::Language::Korean, 700);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["language"], "Korean");
        EXPECT_EQ(game["map"]["stageEntered"], "FishMarket");
        EXPECT_TRUE(fs::exists(shots_ / (std::string("fish_market") + shape + "_open_ko.png")));
    }
}

}  // namespace
