// The progression screens played through the real executable on the checked-in script, from the
// seeded save of a seasoned player: a knock-out drops a weapon part that is taken, the workshop
// opens from the chainsaw's menu row, the missing blade is bought, the chainsaw assembled, sped
// up and collected, one round of the chest game is played from the map's pirate ship and an
// objective's reward is collected.
#include <gtest/gtest.h>

#include "tests/e2e/SeededScriptRun.h"

namespace {

class ProgressionRun : public e2e::SeededScriptRun {
protected:
    ProgressionRun() : SeededScriptRun(BRAKKEL_DATA_DIR "/scripts/progression.json") {}
};

TEST_F(ProgressionRun, FromADroppedPartToAnAssembledWeaponAChestGameAndAnObjectiveReward) {
    const nlohmann::json game = Play();
    ASSERT_TRUE(game.is_object());
    const nlohmann::json& progression = game["progression"];
    EXPECT_GE(game["run"]["knockOuts"].get<int>(), 1);
    EXPECT_GE(progression["partsCollected"].get<int>(), 1) << "the dropped part was taken";
    EXPECT_EQ(progression["weaponsAssembled"], 1);
    EXPECT_EQ(progression["chestGamesPlayed"], 1);
    EXPECT_EQ(progression["objectivesCollected"], 1);
    EXPECT_FALSE(progression["workshopOpen"].get<bool>());
    EXPECT_FALSE(progression.contains("chestGameScreen")) << "the chest game was closed";
    EXPECT_LT(game["diamonds"].get<double>(), 60.0) << "the blade and the speed-up were paid with diamonds";
}

}  // namespace
