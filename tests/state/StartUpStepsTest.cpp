/*
 * Tests what the game model asks of its surroundings when it starts, pauses, resumes and goes to
 * the background. The hooks passed to the model append a line of text to a list, so the kind and
 * order of the calls can be compared at once. A start may be preceded by a record in slot 0;
 * without one the model begins a new game. Several tests start the model repeatedly and must close
 * the scene and clear leftovers between runs.
 */
#include "tests/state/StateFixture.h"

#include <map>

#include "game/services/StatsHandler.h"
#include "game/toolkit/Localization.h"
#include "tests/common/BarePlayScene.h"

namespace {

using game::GameModel;

/// What start-up and the lifecycle asked of the narrator, advertising and HUD hooks.
class StartUpSteps : public state_test::StateFixture {
protected:
    // The localization table is static and would otherwise carry over into other tests.
    ~StartUpSteps() override { game::Localization::Clear(); }

    // The record and the tables have to be on disk before StartModel, because the model is created
    // there. Passing null writes no slot.
    GameModel& Start(const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        UseTables(tables_);
        game::StateStandIns standIns;
        standIns.introTutorial = [this] { asked_.push_back("intro"); };
        standIns.rewardFreeCoinTask = [this](int task) { asked_.push_back("free-coin task " + std::to_string(task)); };
        standIns.showAnnouncement = [this](int placement) { asked_.push_back("placement " + std::to_string(placement)); };
        standIns.loadBanner = [this] { asked_.push_back("banner"); };
        return StartModel(standIns);
    }

    // Table texts by name, empty unless a test fills it, so by default the model finds no tables.
    std::map<std::string, std::string> tables_;
    std::vector<std::string> asked_;
};

TEST_F(StartUpSteps, TheStartUpCallsDependOnTheRecord) {
    struct Case {
        const char* what;
        bool newGame, firstDay, connected, otherServerVersion, rewardTask, bannerOn;
        int level;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"a new game", true, true, false, false, false, false, 1, {"intro"}},
        {"a first day's second start", false, true, false, false, false, false, 1, {}},
        {"later days, server values of another version",
         false, false, true, true, false, false, 1, {"placement 0", "placement 1"}},
        {"a free-coin task left running", false, true, false, false, true, false, 1, {"free-coin task 3"}},
        {"the banner from level 8", false, true, false, false, false, true, 8, {"banner"}},
        {"no banner at level 7", false, true, false, false, false, true, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked_.clear();
        game::SaveFile record;
        // A record with count 0 is never chosen, so any positive count is needed for it to load.
        record.saveCount = 2;
        record.installedDateTime = state_test::kStart;
        record.isFirstDayPlaying = c.firstDay;
        record.needToRewardFreeCoinTaskOnStartUp = c.rewardTask;
        // Set in each record, but reported only where the reward flag is on, which gives
        // "free-coin task 3".
        record.currentFreeCoinsTaskType = 3;
        record.level = c.level;
        GameModel& model = Start(c.newGame ? nullptr : &record);
        // The model exists but Start waits for the first frame, so values set here are already in
        // place when the start-up steps run.
        model.serverVars().customBossEnabled = c.bannerOn;
        if (c.otherServerVersion) model.serverVars().serverVarsVersion = "1.0";
        model.connectedToServer = c.connected;
        RunSeconds(1.0);
        EXPECT_EQ(asked_, c.asked);
        EXPECT_FALSE(model.playerInfo().needToRewardFreeCoinTaskOnStartUp);
        CloseScene();
        // A slot left behind would be loaded by the next row.
        for (int slot = 0; slot < 3; ++slot) engine::Services::Files().Delete(SlotPath(slot));
    }
}

TEST_F(StartUpSteps, LeavingAndComingBackReportTheWeaponInHand) {
    GameModel& model = Start();
    RunSeconds(0.05);
    game::testing::AddBarePlayScene(*scene_).SelectWeapon(game::WeaponID::Machete);
    // Drops the event from selecting the machete, so only the pause and the resume are compared.
    game::StatsHandler::ClearEvents();
    model.OnApplicationPause(true);
    model.OnApplicationPause(false);
    const int machete = engine::ToInt(game::WeaponID::Machete);
    EXPECT_EQ(game::StatsHandler::Events(),
              (std::vector<game::StatsHandler::Event>{{"WeaponDeselected", machete}, {"WeaponSelected", machete}}));
}

TEST_F(StartUpSteps, ComeBackNotificationsUseTheBossLinesOfTheLanguage) {
    // German sits five columns after English in both tables. ComeBack has English text only, so
    // "Feigling!" from the Taunt row is the only German boss line available.
    tables_["tables/boss_lines"] =
        "bossTextID,note,ratedR,English\n"
        "ComeBack,,,We miss you!\n"
        "Taunt,,,Coward!,,,,,Feigling!\n";
    game::Localization::Clear();
    game::Localization::LoadTable("id,note,English\n55,,Play now,,,,,Jetzt spielen\n");
    for (const auto& [language, text, label] :
         {std::tuple{game::Language::English, "We miss you!", "Play now"},
          std::tuple{game::Language::German, "Feigling!", "Jetzt spielen"}}) {
        SCOPED_TRACE(text);
        // The notification service outlives each scene; without this the second language would add
        // to the first one's five.
        notifications_->CancelAll();
        GameModel& model = Start();
        // Running past that point matters: a language chosen earlier would be overwritten by the
        // saved one.
        RunSeconds(0.2);  // the saved language is applied 0.1 s in
        GameModel::ChangeLanguage(language);
        model.OnEnterBackgroundAction();
        const auto& scheduled = notifications_->Scheduled();
        ASSERT_EQ(scheduled.size(), 5u);
        for (const auto& notification : scheduled) {
            EXPECT_EQ(notification.text, text);
            EXPECT_EQ(notification.actionLabel, label);
        }
        CloseScene();
    }
}

}  // namespace
