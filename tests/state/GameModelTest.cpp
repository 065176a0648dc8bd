/*
 * Follows a game model through its life: the gifts of a new game, the moments at which it saves,
 * loading and migrating an earlier record, play time, reminders, the token refill, knock-outs and
 * static options. Many tests start a model, run 0.05 s so that the loaded game is applied, and
 * then move the wall clock by hand. Running the scene moves that clock too, so expected times
 * include the frames already run. Which slot file exists and how high the save count stands show
 * whether a save took place.
 */
#include "tests/state/StateFixture.h"

#include "engine/core/Event.h"
#include "game/boss/BossScript.h"

namespace {

using game::GameModel;
using game::SaveLoad;
using state_test::StateFixture;

class Model : public StateFixture {};

TEST_F(Model, ANewGameOfThisEditionStartsWithItsGifts) {
    for (const bool ratedR : {true, false}) {
        SCOPED_TRACE(ratedR ? "rated edition" : "regular edition");
        // The edition has to be set before the model starts, because the gifts are already in the
        // balance when StartModel returns. The clock goes back to kStart as the earlier pass moved
        // it and the install time is compared exactly.
        GameModel::isRatedR = ratedR;
        engine::WallClock::SetFixed(state_test::kStart);
        GameModel& model = StartModel();
        EXPECT_TRUE(model.isNewGame());
        EXPECT_FALSE(model.versionChanged());
        EXPECT_FLOAT_EQ(model.playerInfo().coins, ratedR ? 3500.0f : 2000.0f);
        EXPECT_EQ(model.playerInfo().revives, ratedR ? 13 : 8);
        // Slot 0 counts the gift: the rated edition's 1500 on top of the regular 2000 makes 3500.
        EXPECT_FLOAT_EQ(model.saveFile.coinsEarntType[0], ratedR ? 1500.0f : 0.0f);
        EXPECT_EQ(model.playerInfo().installedDateTime, state_test::kStart);
        EXPECT_EQ(model.playerInfo().installedVersion, GameModel::gameVersion);
        EXPECT_EQ(model.playerInfo().freeCoinTaskLeft, (std::vector<int>{1, 1, 0, 5, 10}));
        EXPECT_TRUE(model.playerInfo().isFirstDayPlaying);
        RunSeconds(0.05);
        CloseScene();
        // Quitting saved the new game once.
        const std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
        ASSERT_TRUE(latest);
        EXPECT_EQ(latest->record.saveCount, 1);
        // Without this the second pass would load the first pass's save instead of starting a new
        // game.
        for (int slot = 0; slot < 3; ++slot) engine::Services::Files().Delete(SlotPath(slot));
    }
}

TEST_F(Model, NothingIsSavedBeforeTheGameIsAppliedOrAfterAnImport) {
    GameModel& model = StartModel();
    model.SaveGame();  // Start has not run yet
    EXPECT_FALSE(engine::Services::Files().Exists(SlotPath(1)));
    RunSeconds(0.05);
    model.SaveGame();
    EXPECT_TRUE(engine::Services::Files().Exists(SlotPath(1)));
    model.savingDisabled = true;
    model.SaveGame();
    model.OnEnterBackgroundAction();
    // Slot 1 exists from the save above, so a missing slot 2 is what shows that neither the direct
    // call nor going to the background wrote anything.
    EXPECT_FALSE(engine::Services::Files().Exists(SlotPath(2)));
}

TEST_F(Model, IdlingSavesOnTheClockAndOnQuitAndTheNextRunLoadsIt) {
    {
        GameModel& model = StartModel();
        model.playerInfo().coins = 1234.0f;
        // 200 s spans one interval of 180 s and ends before the next at 360 s, so one auto-save is
        // due. The quitting save raises the count to the 2 that the next run reads.
        RunSeconds(200.0);
        EXPECT_EQ(model.playerInfo().saveCount, 1);  // the auto-save after 180 s
        CloseScene();  // the quitting save
    }
    GameModel& next = StartModel();
    EXPECT_FALSE(next.isNewGame());
    EXPECT_EQ(next.playerInfo().saveCount, 2);
    EXPECT_FLOAT_EQ(next.playerInfo().coins, 1234.0f);
    // The idle run counts as play time.
    EXPECT_NEAR(next.playerInfo().totalGameTime.TotalSeconds(), 200.0, 0.5);
}

TEST_F(Model, TheFirstDayEndsAfterAWholeDay) {
    // The two cases sit on either side of the limit: 23 hours after installing is still the first
    // day, exactly 24 hours is not.
    for (const auto& [hours, firstDay] : {std::pair{23, true}, std::pair{24, false}}) {
        game::SaveFile record;
        record.saveCount = 3;
        record.installedDateTime = state_test::kStart - engine::TimeSpan::FromHours(hours);
        WriteSlot(0, record.Serialise());
        GameModel& model = StartModel();
        EXPECT_EQ(model.playerInfo().isFirstDayPlaying, firstDay) << hours << " hours";
        // Each pass writes slot 0 afresh and starts its own model, so the previous scene and the
        // static state are cleared first.
        scene_.reset();
        ResetStatics();
    }
}

TEST_F(Model, ARecordOfAnOlderVersionIsMigratedAndMakesTheRatePromptDue) {
    game::SaveFile record;
    record.saveCount = 9;
    record.lastSavedVersion = "2.7.1";
    record.weaponLevel[166] = 0;
    WriteSlot(0, record.Serialise());
    GameModel& model = StartModel();
    EXPECT_TRUE(model.versionChanged());
    EXPECT_TRUE(model.playerInfo().showRatePrompt);
    // Migration is complete once StartModel returns, with no seconds run here. It turns the stored
    // level 0 of this weapon into -3 and marks the weapon as new.
    EXPECT_EQ(model.saveFile.weaponLevel[166], -3);
    EXPECT_TRUE(model.saveFile.weaponIsNew[166]);
}

TEST_F(Model, GoingAwaySavesAndSchedulesComeBackNotifications) {
    GameModel& model = StartModel();
    RunSeconds(0.05);
    scene_->ApplicationPause(true);
    EXPECT_EQ(model.playerInfo().saveCount, 1);
    const auto& scheduled = notifications_->Scheduled();
    ASSERT_EQ(scheduled.size(), 5u);
    const double day = 24.0 * 60.0 * 60.0;
    // The first reminder may fall on day two or day three, so both are accepted. Of the others,
    // the second and the last are pinned, at 7 and 60 days.
    EXPECT_TRUE(scheduled[0].secondsFromNow == 2 * day || scheduled[0].secondsFromNow == 3 * day);
    EXPECT_EQ(scheduled[1].secondsFromNow, 7 * day);
    EXPECT_EQ(scheduled[4].secondsFromNow, 60 * day);
    // Time in the background is not play time.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(5));
    scene_->ApplicationPause(false);
    EXPECT_TRUE(notifications_->Scheduled().empty());
    // Coming back has to start a new play-time interval. If the old one went on, this update would
    // add the five hours, while the expected total holds little more than the 0.05 s run above.
    model.UpdateTotalGameTime();
    EXPECT_LT(model.playerInfo().totalGameTime.TotalSeconds(), 1.0);
}

TEST_F(Model, TheGameClockIsUtcPlusTheServerOffset) {
    GameModel& model = StartModel();
    model.playerInfo().deviceTimeOffset = engine::TimeSpan::FromMinutes(-90);
    EXPECT_EQ(model.GetCurrentDateTime(), state_test::kStart - engine::TimeSpan::FromMinutes(90));
}

TEST_F(Model, AClockCorrectionIsNeverCountedAsPlayTime) {
    GameModel& model = StartModel();
    RunSeconds(0.05);
    const engine::TimeSpan played = model.playerInfo().totalGameTime;
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(10));
    // The ten seconds before the correction have to be counted under the old offset and the
    // interval restarted under the new one; otherwise the two-hour jump would enter the total.
    model.SetDeviceTimeOffset(engine::TimeSpan::FromHours(2));
    EXPECT_EQ(model.GetCurrentDateTime(), engine::WallClock::UtcNow() + engine::TimeSpan::FromHours(2));
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(5));
    model.UpdateTotalGameTime();
    // 10 s before and 5 s after the correction make 15. Of the 0.05 s run earlier, all but one
    // frame of 1/60 s was still uncounted when `played` was read, which adds about 0.033 s.
    EXPECT_NEAR((model.playerInfo().totalGameTime - played).TotalSeconds(), 15.0 + 0.05 - 1.0 / 60.0, 1e-3);
}

TEST_F(Model, TheChestTokenRefillsOnceWhenDueAndConnected) {
    GameModel& model = StartModel();
    RunSeconds(0.05);
    game::PlayerInfo& profile = model.playerInfo();
    profile.pirateTokens = 1;
    // Spending the last token starts the refill timer. Four hours are enough for it to fall due,
    // but the refill waits for the server connection. Once connected, one token arrives and the
    // timer stops, so the rest of the three seconds adds no more.
    profile.DecrementPirateTokens(model.GetCurrentDateTime());
    ASSERT_TRUE(profile.isPirateTokenTimeRunning);
    engine::WallClock::Advance(engine::TimeSpan::FromHours(4));
    RunSeconds(1.1);
    EXPECT_EQ(profile.pirateTokens, 0);  // no server connection yet
    model.connectedToServer = true;
    RunSeconds(3.0);
    EXPECT_EQ(profile.pirateTokens, 1);
    EXPECT_FALSE(profile.isPirateTokenTimeRunning);
}

TEST_F(Model, KnockOutsReachTheHandlerThroughTheBossEvent) {
    auto& knockOut = game::BossScript::onBossDeath;
    GameModel& model = StartModel();
    RunSeconds(0.05);
    knockOut.Invoke(false, static_cast<game::BossID>(2), static_cast<game::WeaponID>(1), nullptr);
    knockOut.Invoke(true, static_cast<game::BossID>(2), static_cast<game::WeaponID>(1), nullptr);
    EXPECT_EQ(model.playerInfo().bossDieCount[2], 2);
    EXPECT_EQ(model.playerInfo().totalKillCount, 2);
    EXPECT_EQ(model.runKillCount, 2);
    // The drop counter ends at 1 after two knock-outs, so it does not simply follow the kill
    // counts, which take in both kinds.
    EXPECT_EQ(model.playerInfo().dropItemKillCounter, 1);
}

TEST_F(Model, StageValuesLiveInTheRecord) {
    GameModel& model = StartModel();
    // Stage 11 and slot 29 are the highest valid indices. Writes beyond either are ignored, and
    // reads there give 0.
    model.SetStageSavedVar(11, 29, 6);
    model.SetStageSavedVar(12, 0, 6);   // no such stage
    model.SetStageSavedVar(0, 30, 6);   // no such slot
    EXPECT_EQ(model.GetStageSavedVar(11, 29), 6);
    EXPECT_EQ(model.GetStageSavedVar(12, 0), 0);
    EXPECT_EQ(model.GetStageSavedVar(0, 30), 0);
}

TEST_F(Model, OptionsAndScreenClasses) {
    // Both setters cap the upper end: 1.5 becomes 1 and 0.3 becomes 0.25. Values under the cap are
    // kept as given, including -0.5.
    GameModel::SetGameVolume(1.5f);
    EXPECT_EQ(GameModel::gameVolume, 1.0f);
    GameModel::SetGameVolume(-0.5f);
    EXPECT_EQ(GameModel::gameVolume, -0.5f);
    GameModel::SetBossVoiceVolume(0.3f);
    EXPECT_EQ(GameModel::bossVoiceVolume, 0.25f);
    GameModel::SetBossVoiceVolume(0.1f);
    EXPECT_EQ(GameModel::bossVoiceVolume, 0.1f);

    struct Case {
        float aspect;
        int platform, screen, hud;
    };
    // The same aspect can fall into different classes by platform: 1.33 is screen 2 on platform 0
    // and screen 0 on platform 1. The platform must therefore be set before the ratio. The HUD
    // class is chosen separately, as 1.6 and 1.55 share screen 0 but get HUD 3 and 0.
    const Case cases[] = {{1.6f, 0, 0, 3}, {1.55f, 0, 0, 0}, {1.75f, 0, 1, 1}, {1.78f, 0, 1, 1},
                          {1.33f, 0, 2, 2}, {1.33f, 1, 0, 0}, {1.65f, 1, 1, 3}};
    for (const Case& c : cases) {
        GameModel::buildPlatform = c.platform;
        GameModel::SetScreenRatio(c.aspect);
        EXPECT_EQ(GameModel::screenRatio, c.screen) << c.aspect << " on " << c.platform;
        EXPECT_EQ(GameModel::hudScreenRatio, c.hud) << c.aspect << " on " << c.platform;
    }

    std::vector<game::Language> heard;
    GameModel::ChangedLanguageDelegate.Subscribe([&heard](game::Language l) { heard.push_back(l); });
    GameModel::ChangeLanguage(game::Language::Swedish);
    EXPECT_EQ(GameModel::language, game::Language::Swedish);
    EXPECT_EQ(heard, std::vector<game::Language>{game::Language::Swedish});
}

}  // namespace
