// The whole game, run headless on the checked-in knock-out script: the fight knocks the boss
// out, the dropped coins are tapped, the game saves on quit, and the next start loads that save.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/image/Image.h"
#include "tests/e2e/HeardHits.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kKnockOutScript = BRAKKEL_DATA_DIR "/scripts/knockout.json";
constexpr const char* kSeed = "7";
constexpr const char* kStartTime = "2026-05-01T08:00:00Z";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GameRun {
    json report;
    int status = -1;
};

// Each test has a folder of its own (ctest runs the tests of this file side by side).
class KnockOutRun : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_" + test + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        about_ = json::parse(ReadText(kKnockOutScript))["about"];
    }

    void TearDown() override { fs::remove_all(dir_); }

    std::string Shot(const std::string& name) const { return (dir_ / (name + ".png")).string(); }
    int ScriptFrames() const { return about_["frames"].get<int>(); }

    // One headless run with the script's seed and start time; its report, or a null report.
    GameRun RunGame(const std::string& name, const std::string& saves, int frames,
                    const std::vector<std::string>& extra = {}) const {
        const fs::path report = dir_ / (name + ".json");
        std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                              " --seed " + kSeed + " --start-time " + kStartTime + " --frames " +
                              std::to_string(frames) + " --save-dir " + (dir_ / saves).string() + " --report " +
                              report.string();
        for (const std::string& arg : extra) command += " " + arg;
        GameRun run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const std::string text = ReadText(report);
        if (!text.empty()) run.report = json::parse(text);
        return run;
    }

    GameRun RunScript(const std::string& name, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> args = {"--script", kKnockOutScript};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunGame(name, name + "-saves", ScriptFrames(), args);
    }

    fs::path dir_;
    json about_;
};

TEST_F(KnockOutRun, KnocksOutCollectsSavesAndTheNextStartLoadsIt) {
    const int knockOut = about_["knockOutFrame"].get<int>();
    const std::string mix = (dir_ / "first.wav").string();
    const GameRun first = RunScript("first", {"--screenshot-at", std::to_string(knockOut / 2) + ":" + Shot("fight"),
                                          "--screenshot-at", std::to_string(knockOut + 90) + ":" + Shot("down"),
                                          "--audio-out", mix});
    ASSERT_EQ(first.status, 0);
    ASSERT_TRUE(first.report.contains("game"));
    const json& game = first.report["game"];
    const json& run = game["run"];
    // The script aims where the boss was when it was made; a change to the fight needs a new one.
    EXPECT_GE(run["knockOuts"].get<int>(), 1)
        << "no knock-out: remake the script with python3 tools/gen_knockout_script.py build/release/app/brakkel";
    EXPECT_EQ(game["knockOuts"], run["knockOuts"]) << "a new game's total is this run's";
    EXPECT_EQ(game["bossState"], 2) << "the boss has woken and stands again by the last frame";
    // Weapons deal most of the damage (the boss also bumps itself on the room).
    EXPECT_GT(run["damageDealt"].get<double>(), 100.0);
    EXPECT_GT(run["pickupsCollected"].get<int>(), 0);
    // Every pickup the fight threw stays in the room and is tapped before it expires.
    EXPECT_EQ(run["pickupsLeftRoom"], 0);
    EXPECT_EQ(run["pickupsExpired"], 0);
    EXPECT_EQ(run["pickupsCollected"], run["pickupsDropped"]);
    EXPECT_LT(game["maxJointGap"].get<double>(), 0.02) << "the boss held together, in boss heights";
    EXPECT_GT(run["coinsEarned"].get<double>(), 0.0);
    // The boss answers the fight: ouches and laughs, and a line or two in its bubble.
    EXPECT_GT(game["voicesPlayed"].get<int>(), 5);
    EXPECT_GT(game["linesSpoken"].get<int>(), 0);
    // Every hit of the fight is heard.
    e2e::ExpectEveryHitHeard(game, mix);
    // Nothing is bought in this run: the balance is the loaded one plus what was earned (the
    // balance sums hundreds of small gains in single precision, hence the slack; the smallest
    // gain, a thrown blade's tenth of a coin, is larger).
    EXPECT_NEAR(game["coins"].get<double>(), game["loaded"]["coins"].get<double>() + run["coinsEarned"].get<double>(),
                0.08);
    EXPECT_EQ(game["loaded"]["saveCount"], 0) << "the run began from an empty save folder";

    // The quit save, written after the report's last frame, holds the final balance.
    const json& saved = first.report["saved"];
    ASSERT_FALSE(saved.is_null()) << "no readable save after the run";
    EXPECT_EQ(saved["saveCount"].get<int>(), game["saveCount"].get<int>() + 1);
    EXPECT_EQ(saved["coins"], game["coins"]);
    EXPECT_EQ(saved["knockOuts"], game["knockOuts"]);

    // The next start in the same folder resumes from it.
    const GameRun next = RunGame("next", "first-saves", 30);
    ASSERT_EQ(next.status, 0);
    const json& loaded = next.report["game"]["loaded"];
    EXPECT_EQ(loaded["saveCount"], saved["saveCount"]);
    EXPECT_EQ(loaded["coins"], saved["coins"]);
    EXPECT_EQ(loaded["knockOuts"], saved["knockOuts"]);
    EXPECT_EQ(next.report["game"]["knockOuts"], game["knockOuts"]);
    EXPECT_EQ(next.report["game"]["run"]["knockOuts"], 0);

    for (const char* name : {"fight", "down"}) {
        std::ifstream file(Shot(name), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto image = engine::Image::Decode(bytes);
        ASSERT_TRUE(image.has_value()) << "no picture of " << name;
        EXPECT_EQ(image->width(), 1280);
        EXPECT_EQ(image->height(), 720);
    }
}

TEST_F(KnockOutRun, LeftAloneForFiveMinutesTheBossIdlesTalksAndStaysUp) {
    const GameRun alone = RunGame("alone", "alone-saves", 5 * 60 * 60);
    ASSERT_EQ(alone.status, 0);
    const json& game = alone.report["game"];
    EXPECT_GE(game["idleActions"].get<int>(), 10);
    EXPECT_GT(game["linesSpoken"].get<int>(), 0);
    EXPECT_GT(game["voicesPlayed"].get<int>(), 0);
    EXPECT_EQ(game["bossState"], 2);
    EXPECT_EQ(game["knockOuts"], 0);
    EXPECT_LT(game["pendingOperations"].get<int>(), 81);
    EXPECT_EQ(alone.report["log"]["error"], 0);
}

TEST_F(KnockOutRun, RepeatsExactlyWithTheSameSeed) {
    const GameRun first = RunScript("first");
    const GameRun again = RunScript("again");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(again.status, 0);
    ASSERT_TRUE(first.report.contains("game"));
    EXPECT_EQ(again.report["game"].dump(), first.report["game"].dump());
    EXPECT_EQ(again.report["saved"].dump(), first.report["saved"].dump());
    EXPECT_EQ(again.report["frames"], first.report["frames"]);
}

}  // namespace
