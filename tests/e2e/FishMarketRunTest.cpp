// The fish market played through the real executable from a save whose player stands in the
// classroom with the market built and the landmine owned. The checked-in scripts
// (data/scripts/stage_fish_market*.json, made by tools/gen_fish_market_script.py) enter it from the
// world map, tap the boss's thrown items out of the air (collecting the first catch's reward brings
// the back-to-back catch on show, and the items are caught until two in a row complete it), let
// one crack the screen, open the can and launch the octopus
// onto him, send every sea creature and the urchin from the tray, toss a fish from the crate,
// swipe a cup at him and drop a landmine from the menu into the can for a burning wig; at 16:9, 4:3 and 21:9, in English and in Korean, one case each so they run side by
// side. The pictures the script asks for are left in build/ (fish_market<shape>_<name><lang>.png).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/PointerInfo.h"
#include "engine/ui/UIButton.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"
#include "game/ui/HUD.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/FishMarketSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Case = std::tuple<const char*, game::Language>;

class FishMarketRun : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        shape_ = std::get<0>(GetParam());
        language_ = std::get<1>(GetParam());
        suffix_ = std::string(shape_) + (language_ == game::Language::Korean ? "_ko" : "");
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_fish_" + std::to_string(::getpid()) + suffix_);
        fs::remove_all(dir_);
        shots_ = fs::current_path() / "build";
        fs::create_directories(shots_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The game block of a whole run of the script at this case's shape, from a fresh seed in its
    /// language; the script's pictures go to build/ (their names end in "_ko" in Korean).
    json Play() {
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_fish_market" + shape_ + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        {
            brakkel_seed::SeedScene seed(dir_ / "saves", about_["startTime"].get<std::string>().c_str());
            brakkel_seed::SeedFishMarket(seed.model());
            game::GameModel::language = language_;
            seed.Save();
            game::GameModel::language = game::Language::English;
        }
        // The pictures are named by the script; the language's mark goes in the prefix's folder
        // name so each case keeps its own.
        pictures_ = shots_ / ("fish_market" + suffix_);
        fs::remove_all(pictures_);
        fs::create_directories(pictures_);
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(about_["frames"].get<int>()) + " --size " +
                                    about_["size"].get<std::string>() + " --save-dir " + (dir_ / "saves").string() +
                                    " --script " + script + " --report " + report.string() + " --shots " +
                                    (pictures_ / "").string() + " --screenshot " + (pictures_ / "end.png").string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }
    static bool Completed(const json& game, int objective) {
        const json& done = game["objectivesCompleted"];
        return std::find(done.begin(), done.end(), objective) != done.end();
    }

    const char* shape_ = "";
    game::Language language_ = game::Language::English;
    std::string suffix_;
    fs::path dir_, shots_, pictures_;
    json about_;
};

TEST_P(FishMarketRun, EveryPropOfTheMarketDoesItsWorkAndItsObjectivesComplete) {
    const json game = Play();
    ASSERT_TRUE(game.is_object());
    EXPECT_EQ(game["scriptGaveUp"], 0) << "every wait of the script passed";
    EXPECT_EQ(game["language"], language_ == game::Language::Korean ? "Korean" : "English");
    EXPECT_EQ(game["map"]["stageEntered"], "FishMarket");
    const json& market = game["fishMarket"];
    // Throws caught and one let through: the crack took coins.
    EXPECT_GE(market["bossThrows"].get<int>(), 3);
    EXPECT_GE(market["screenHits"].get<int>(), 1);
    EXPECT_GE(market["coinsLost"].get<float>(), 5.0f);
    // The octopus as a wig, the landmine's flaming launch and the wig that burnt.
    EXPECT_GE(market["octopusLanded"].get<int>(), 2);
    EXPECT_GE(market["flamingLaunches"].get<int>(), 1);
    EXPECT_GE(market["wigsBurnt"].get<int>(), 1);
    // Every kind of creature hit him, the urchin sat on his head; the crate's fish, the cup's hit.
    ASSERT_EQ(market["creatureHits"].size(), 7u);
    for (int kind = 0; kind < 7; ++kind) EXPECT_GE(market["creatureHits"][kind].get<int>(), 1) << "kind " << kind;
    EXPECT_GE(market["urchinsStuck"].get<int>(), 1);
    EXPECT_GE(market["crateFish"].get<int>(), 1);
    EXPECT_GE(market["cupHits"].get<int>(), 1);
    for (const char* prop : {"OctopusCan", "Crate", "CoffeeStand", "CatchTray"}) {
        EXPECT_GE(game["propsHit"].value(prop, 0), 1) << prop;
    }
    // 18, two catches within 3 s: the script catches every item until a throw from both hands.
    EXPECT_GE(market["itemsTapped"].get<int>(), 3);
    for (const int objective : {16, 17, 18, 53}) EXPECT_TRUE(Completed(game, objective)) << objective;
    for (const json& name : about_["pictures"]) {
        EXPECT_TRUE(fs::exists(pictures_ / (name.get<std::string>() + ".png"))) << name;
    }
}

// The seed's promise, in-process: the game started again from its save (which unlocks the first
// objectives anew) has only the market's three on show and nothing else unlocked, so collecting
// the first catch in the objectives panel brings the back-to-back catch into the freed row.
TEST(FishMarketSeed, CollectingTheFirstCatchBringsTheBackToBackCatchOnShow) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_fish_seed_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* start = "2026-05-01T08:00:00Z";
    {
        brakkel_seed::SeedScene seed(dir, start);
        brakkel_seed::SeedFishMarket(seed.model());
        seed.Save();
    }
    brakkel_seed::SeedScene again(dir, start);
    game::GameModel& model = again.model();
    std::vector<int> showing, unlocked;
    for (const auto& [id, info] : model.catalogues.objectiveInfoDict) {
        if (info && info->Is(game::ObjectiveState::Showing)) showing.push_back(static_cast<int>(id));
        if (info && info->Is(game::ObjectiveState::Unlocked)) unlocked.push_back(static_cast<int>(id));
    }
    std::sort(showing.begin(), showing.end());
    EXPECT_EQ(showing, (std::vector<int>{16, 17, 53}));
    EXPECT_TRUE(unlocked.empty()) << "first unlocked: " << (unlocked.empty() ? -1 : unlocked[0]);
    // The first catch: 16 completes and unlocks 18; its reward collected from its row.
    constexpr auto kFirst = static_cast<game::ObjectiveID>(16);
    constexpr auto kBackToBack = static_cast<game::ObjectiveID>(18);
    model.objectives.UnlockObjectiveIfLocked(kBackToBack);
    ASSERT_TRUE(model.objectives.CompleteObjectiveIfShowing(kFirst));
    const game::HUD* hud = game::HUD::Find();
    ASSERT_TRUE(hud != nullptr && hud->objectivePanel);
    auto* panel = hud->objectivePanel->GetComponent<game::ObjectivePanelScript>();
    ASSERT_NE(panel, nullptr);
    game::ObjectiveMenuItemScript* row = panel->Row(kFirst);
    ASSERT_TRUE(row != nullptr && row->collectNowButton && row->collectNowButton->inputDelegate);
    engine::PointerInfo tap;
    tap.evt = engine::PointerEvent::Tap;
    row->collectNowButton->inputDelegate(tap);
    again.game().RunFrames(90);  // the row leaves, the next comes in
    EXPECT_EQ(model.objectives.GetObjectiveState(kFirst), game::ObjectiveState::Collected);
    EXPECT_EQ(model.objectives.GetObjectiveState(kBackToBack), game::ObjectiveState::Showing);
    EXPECT_NE(panel->Row(kBackToBack), nullptr);
    again.game().Close();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FishMarketRun,
                         ::testing::Combine(::testing::Values("", "_4x3", "_21x9"),
                                            ::testing::Values(game::Language::English, game::Language::Korean)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             const char* shape = std::get<0>(info.param);
                             return (shape[0] == '\0' ? std::string("Wide") : std::string(shape + 1)) +
                                    (std::get<1>(info.param) == game::Language::Korean ? "Korean" : "English");
                         });

}  // namespace
