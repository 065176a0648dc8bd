// The world map played through the real executable on the checked-in script: a new game's player
// one knock-out short of level 4 earns the level by fighting, buys the plank, builds the
// playground with coins, speeds it up with diamonds, enters it, switches to a second boss in the
// boss menu and fights him.
#include <gtest/gtest.h>

#include "tests/e2e/SeededScriptRun.h"

namespace {

class MapPlaygroundRun : public e2e::SeededScriptRun {
protected:
    MapPlaygroundRun() : SeededScriptRun(BRAKKEL_DATA_DIR "/scripts/map_playground.json") {}
};

TEST_F(MapPlaygroundRun, EarnsBuildsAndEntersThePlaygroundThenFightsASwitchedBoss) {
    const nlohmann::json game = Play();
    ASSERT_TRUE(game.is_object());
    EXPECT_GE(game["level"].get<int>(), 4) << "the level was earned by knock-outs";
    EXPECT_GE(game["run"]["knockOuts"].get<int>(), 1);
    EXPECT_EQ(game["hud"]["weaponsBought"], 1) << "the plank the playground asks for";
    const nlohmann::json& map = game["map"];
    EXPECT_EQ(map["mapOpens"], 1);
    EXPECT_EQ(map["stagesBuilt"], 1);
    EXPECT_EQ(map["stageEntered"], "Playground");
    EXPECT_EQ(game["stageName"], "Playground");
    EXPECT_EQ(map["bossSwitches"], 1);
    EXPECT_EQ(game["bossName"], about_["switchedTo"]) << "the boss switched to stands";
    EXPECT_GT(map["switchedBossDamage"].get<double>(), 0.0) << "the switched boss was fought";
    EXPECT_LT(game["diamonds"].get<double>(), 10.0) << "the speed-up was paid with diamonds";
}

}  // namespace
