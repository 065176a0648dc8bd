// The spaceship played through the real executable from a save whose player stands in the
// classroom with the spaceship built, hearts and the shotgun: the checked-in scripts
// (data/scripts/stage_spaceship*.json, made by tools/gen_spaceship_script.py) enter it from the
// world map, take the shotgun from the weapon menu, knock the floating boss out (reviving him)
// until the hatch ejects him, fight the next through the mech's burst and salvo and go back to the
// classroom by the map, at 16:9, 4:3 and 21:9. The pictures are left in build/ (spaceship_*.png),
// in English and in Russian (the opening, and each moment of the whole run).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/SpaceshipSeed.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SpaceshipRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_spaceship_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Seed(game::Language language) {
        fs::remove_all(dir_ / "saves");
        brakkel_seed::SeedScene seed(dir_ / "saves", about_.value("startTime", "2026-05-01T08:00:00Z").c_str());
        brakkel_seed::SeedSpaceship(seed.model());
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    /// The game block of a run of SCRIPT's `about` from the seeded save, with EXTRA on the command line.
    json Play(const std::string& script, const std::string& extra = "", int frames = 0) {
        if (frames <= 0) frames = about_["frames"].get<int>();
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " + std::to_string(frames) +
                                    " --size " + about_["size"].get<std::string>() + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + script + " --report " + report.string() + extra;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }
    /// The folder the pictures go to, made if missing.
    static fs::path Shots() {
        const fs::path shots = fs::current_path() / "build";
        fs::create_directories(shots);
        return shots;
    }
    /// Reads SHAPE's script's `about` and seeds its save with the player's LANGUAGE.
    void Begin(const char* shape, game::Language language) {
        about_ = json::parse(e2e::ReadText(Script(shape)))["about"];
        Seed(language);
    }
    static std::string Script(const char* shape) {
        return std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_spaceship" + shape + ".json";
    }

    fs::path dir_;
    json about_;
};

TEST_F(SpaceshipRun, TheHatchEjectsTheBossAndTheMechFightsTheNextOnEveryScreenShape) {
    const fs::path shots = Shots();
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        Begin(shape, game::Language::English);
        std::string at;
        const json shotFrames = about_.value("shots", json::object());
        for (const auto& [name, frame] : shotFrames.items()) {
            at += " --screenshot-at " + std::to_string(frame.get<int>()) + ":" +
                  (shots / ("spaceship" + std::string(shape) + "_" + name + ".png")).string();
        }
        const json game = Play(Script(shape), at + " --screenshot " + (shots / ("spaceship" + std::string(shape) + "_end.png")).string());
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "Classroom") << "back by the map";
        EXPECT_EQ(game["weaponInHand"], "Shotgun") << "taken from the weapon menu";
        EXPECT_LT(game["maxJointGap"].get<double>(), 0.02);
        const json& ship = game["spaceship"];
        EXPECT_NEAR(ship["worldGravityY"].get<double>(), -9.8, 1e-3) << "restored on leaving";
        EXPECT_EQ(ship["bossStandable"], true);
        EXPECT_GE(ship["hatchOpenings"].get<int>(), 1);
        EXPECT_GE(ship["bossesEjected"].get<int>(), 1);
        EXPECT_GE(ship["mechBursts"].get<int>(), 1);
        EXPECT_GE(ship["mechShotHits"].get<int>(), 20);
        EXPECT_GE(ship["missilesFired"].get<int>(), 1);
        EXPECT_GE(ship["screenHoles"].get<int>(), 1);
        EXPECT_GE(ship["burstsSinceEjection"].get<int>(), 1) << "the next boss went through a burst";
        EXPECT_GE(ship["missilesSinceEjection"].get<int>(), 1) << "and a salvo";
        EXPECT_GE(ship["figuresRemoved"].get<int>(), 1) << "the figure drifted out of the square and went";
        EXPECT_TRUE(ship["firstFrames"].contains("figureInSight")) << "the figure was seen whole at a window";
        EXPECT_FALSE(game.value("bossName", std::string()).empty());
        EXPECT_GE(game["run"]["knockOuts"].get<int>(), 3);
        EXPECT_GT(game["run"]["damageByWeapon"].value("Shotgun", 0.0), 0.0);
    }
}

// The opening in Russian at every shape: the cabin, the floating boss and his first words.
TEST_F(SpaceshipRun, TheSpaceshipOpensInRussianOnEveryScreenShape) {
    const fs::path shots = Shots();
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        Begin(shape, game::Language::Russian);
        const int open = about_["shots"]["floating"].get<int>();
        const std::string shot = (shots / ("spaceship" + std::string(shape) + "_floating_ru.png")).string();
        const json game = Play(Script(shape), " --screenshot-at " + std::to_string(open) + ":" + shot, open + 1);
        EXPECT_EQ(game["language"], "Russian");
        EXPECT_EQ(game["map"]["stageEntered"], "Spaceship");
        EXPECT_EQ(game["stageName"], "Космический корабль");
        const json& ship = game["spaceship"];
        EXPECT_EQ(ship["worldGravityY"], 0.0);
        EXPECT_EQ(ship["bossStandable"], false);
        EXPECT_TRUE(ship.contains("hatchScreen"));
        EXPECT_TRUE(ship.contains("mechScreen"));
        EXPECT_TRUE(fs::exists(shot));
    }
}

// The moments of the whole run in Russian, pictured at the frame the first pass's report gives for
// each (the second pass is the first again): the hatch blinking and open, the ejected boss outside
// a window (in the middle of his longest stretch seen whole, not behind the new boss's bubble), a
// burst of the mech's guns, a hole in the screen, missiles.
struct ShipMoment {
    const char* picture;
    const char* after;  // the moment's first frame in the report
    int frames;         // how long after it
};
constexpr ShipMoment kShipMoments[] = {{"hatch_blinking", "hatchBlinking", 1}, {"hatch_open", "hatchOpen", 30},
                                       {"figure_window", "figureInSight", 0},   {"burst", "mechBurst", 40},
                                       {"hole", "screenHole", 4},               {"missiles", "missileFired", 20}};

TEST_F(SpaceshipRun, InRussianEveryMomentIsPicturedOnEveryScreenShape) {
    const fs::path shots = Shots();
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        Begin(shape, game::Language::Russian);
        const json first = Play(Script(shape));
        ASSERT_TRUE(first.is_object());
        EXPECT_EQ(first["language"], "Russian");
        const json& frames = first["spaceship"]["firstFrames"];
        std::string at;
        for (const ShipMoment& moment : kShipMoments) {
            if (!frames.contains(moment.after)) {
                ADD_FAILURE() << moment.after << " " << frames.dump();
                continue;
            }
            const fs::path picture = shots / ("spaceship" + std::string(shape) + "_" + moment.picture + "_ru.png");
            fs::remove(picture);
            at += " --screenshot-at " + std::to_string(frames[moment.after].get<int>() + moment.frames) + ":" + picture.string();
        }
        Seed(game::Language::Russian);
        const json second = Play(Script(shape), at);
        ASSERT_TRUE(second.is_object());
        EXPECT_EQ(second["spaceship"]["firstFrames"], frames) << "the second pass is the first again";
        for (const ShipMoment& moment : kShipMoments) {
            if (!frames.contains(moment.after)) continue;
            EXPECT_TRUE(fs::exists(shots / ("spaceship" + std::string(shape) + "_" + moment.picture + "_ru.png")))
                << moment.picture;
        }
    }
}

}  // namespace
