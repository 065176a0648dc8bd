// The whole game, run headless with each gun chosen by --weapon on a checked-in touch script:
// every gun of a family fires, reloads and hits the boss, and the run report counts its damage
// and coins under its own name.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kHold = BRAKKEL_DATA_DIR "/scripts/guns_hold.json";
constexpr const char* kTaps = BRAKKEL_DATA_DIR "/scripts/launcher_taps.json";
constexpr const char* kAimed = BRAKKEL_DATA_DIR "/scripts/launcher_aimed.json";

class GunRuns : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() / ("brakkel_guns_" + test + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The report of one headless run of WEAPON on SCRIPT (null when the run wrote none).
    json Run(const std::string& weapon, const char* script) const {
        const fs::path report = dir_ / (weapon + ".json");
        const std::string command = std::string(BRAKKEL_EXE) +
                                    " --headless --log-level none --data " BRAKKEL_DATA_DIR
                                    " --seed 3 --start-time 2026-05-01T08:00:00Z --frames 720 --save-dir " +
                                    (dir_ / (weapon + "-saves")).string() + " --script " + script + " --weapon " +
                                    weapon + " --report " + report.string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << weapon;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        return text.str().empty() ? json() : json::parse(text.str());
    }

    void ExpectEveryGunHits(const std::vector<std::string>& weapons, const char* script) const {
        for (const std::string& weapon : weapons) {
            const json report = Run(weapon, script);
            ASSERT_TRUE(report.is_object()) << weapon;
            EXPECT_EQ(report["log"]["error"], 0) << weapon;
            const json& run = report["game"]["run"];
            ASSERT_TRUE(run["damageByWeapon"].contains(weapon)) << weapon << ": " << run.dump();
            EXPECT_GT(run["damageByWeapon"][weapon].get<double>(), 0.0) << weapon;
            EXPECT_GT(run["coinsByWeapon"][weapon].get<double>(), 0.0) << weapon;
        }
    }

    fs::path dir_;
};

// The second touch-point round on the same held finger: every gun but the two below hits the
// boss; the mirrored pair shoots at the finger (left of the boss) and only reloads there, and
// the tesla bolt hurts nothing of its own but shocks him.
TEST_F(GunRuns, SecondRoundGunsFireReloadAndHitTheBoss) {
    ExpectEveryGunHits({"Shotgun", "IceGun", "NerfGun", "PortalGun", "RocketLauncher", "WaterGun", "SoundGun",
                        "Spinfuser", "TeslaGun", "ToiletBrushLauncher", "Nutcracker", "PumpkinSeedGun",
                        "VampireStakeGun"},
                       kHold);
    const json pair = Run("MirroredGun", kHold);
    ASSERT_TRUE(pair.is_object());
    EXPECT_EQ(pair["log"]["error"], 0);
    EXPECT_GE(pair["game"]["guns"]["reloadsByWeapon"]["MirroredGun"].get<int>(), 1);
    const json bolt = Run("TeslaBolt", kHold);
    ASSERT_TRUE(bolt.is_object());
    EXPECT_EQ(bolt["log"]["error"], 0);
    EXPECT_GE(bolt["game"]["guns"]["boltShocks"].get<int>(), 1);
    EXPECT_FALSE(bolt["game"]["guns"]["reloadsByWeapon"].contains("TeslaBolt")) << "the bolt never reloads";
}

TEST_F(GunRuns, AutomaticAndSpreadGunsHitTheBoss) {
    ExpectEveryGunHits({"ChainGun", "AutoShotgun", "Flamethrower", "FlakCannon", "BBGun"}, kHold);
}

TEST_F(GunRuns, PistolBloodGunAndBowsHitTheBoss) {
    ExpectEveryGunHits({"BloodGun", "LawPistol", "Crossbow", "RainbowArrows", "CrayonGun", "DartGun"}, kHold);
}

// The small sticking projectiles on the held finger; the launchers and strikes from the sky on
// taps, those whose shot arrives at once on taps aimed at the boss where he is.
TEST_F(GunRuns, SmallStickingProjectilesHitTheBoss) {
    ExpectEveryGunHits({"ThrowingKnives", "ThumbtackGun", "NeedleGun", "Rockets"}, kHold);
}

TEST_F(GunRuns, LaunchersVolleysAndStrikesFromTheSkyHitTheBoss) {
    ExpectEveryGunHits({"SportsBalls", "Mortar", "HomingMissiles", "HammerOfDawn", "RainOfArrows"}, kTaps);
    ExpectEveryGunHits({"PaintballGun", "StakeLauncher"}, kAimed);
    const json rain = Run("RainOfArrows", kTaps);
    EXPECT_GE(rain["game"]["launchers"]["arrowsStuck"].get<int>(), 1);
    const json mortar = Run("Mortar", kTaps);
    EXPECT_GE(mortar["game"]["launchers"]["juniorBalls"].get<int>(), 3);
    const json paint = Run("PaintballGun", kAimed);
    EXPECT_GE(paint["game"]["launchers"]["splats"].get<int>(), 1);
    const json stakes = Run("StakeLauncher", kAimed);
    EXPECT_GE(stakes["game"]["launchers"]["partsPinned"].get<int>(), 1);
}

TEST_F(GunRuns, LaunchersAndTheTankHitTheBoss) {
    ExpectEveryGunHits({"BagOfBalls", "ChalkBrush", "CerebralBore", "TankCannon"}, kTaps);
}

}  // namespace
