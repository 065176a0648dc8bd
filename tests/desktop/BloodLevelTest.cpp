// Young players see no blood: the blood level holds up to and including the server's level, and
// a server load turns gore off while it holds.
#include <nlohmann/json.hpp>

#include "engine/services/JsonValue.h"
#include "game/state/GameModel.h"
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;

class BloodLevel : public state_test::StateFixture {};

TEST_F(BloodLevel, BelowTheLevelUpToAndIncludingIt) {
    GameModel& model = StartModel();
    model.serverVars().unrealisticMode = false;  // the server allows blood
    model.serverVars().bloodLevel = 5;
    for (const auto& [level, below] : {std::pair{1, true}, std::pair{5, true}, std::pair{6, false}, std::pair{30, false}}) {
        SCOPED_TRACE(level);
        model.playerInfo().level = level;
        EXPECT_EQ(model.BelowLevelToHaveBlood(), below);
        EXPECT_EQ(GameModel::IsNoBlood(), below) << "the weapons' and the boss's no-blood rule";
    }
}

TEST_F(BloodLevel, AServerLoadForcesGoreOffWhileThePlayerIsBelowIt) {
    GameModel& model = StartModel();
    engine::LogCapture quiet;  // the short reply leaves the other keys out, each with an error
    for (const auto& [level, gore] : {std::pair{5, false}, std::pair{6, true}}) {
        SCOPED_TRACE(level);
        model.playerInfo().level = level;
        nlohmann::ordered_json reply = {{"goreEnabled", true}, {"bloodLevel", 5}};
        model.LoadServerVarsFromServer(engine::JsonValue(reply));
        EXPECT_EQ(model.serverVars().bloodLevel, 5);
        EXPECT_EQ(model.serverVars().goreEnabled, gore);
    }
    // The level just read counts: a reply that raises the blood level turns gore off for a
    // player who was past the old one.
    model.playerInfo().level = 6;
    nlohmann::ordered_json reply = {{"goreEnabled", true}, {"bloodLevel", 10}};
    model.LoadServerVarsFromServer(engine::JsonValue(reply));
    EXPECT_FALSE(model.serverVars().goreEnabled);
}

}  // namespace
