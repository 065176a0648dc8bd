// The advertising scheduler's decisions, the free rewards, the daily reset and the in-game
// reward, against recording stand-ins for the networks and the real loopback server.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/OfferWall.h"
#include "game/state/IncomeType.h"
#include "tests/services/ServerFixture.h"

namespace {

using game::AdsHandler;
using game::IncomeType;
using services_test::kDateOnTime;
using services_test::ServerFixture;

// Notes what the handler asks of the ad network in one list, in call order, with a prefix for the
// sort of call. Start and FetchVideo leave no trace, so tests see only what would be shown or
// saved, and no video is ever reported as available.
class RecordingAds final : public engine::AdNetwork {
public:
    std::vector<std::string> shown;
    void Start(const std::string&) override {}
    void ShowInterstitial(const std::string& location) override { shown.push_back("interstitial:" + location); }
    void FetchVideo(const std::string&) override {}
    bool IsVideoAvailable(const std::string&) const override { return false; }
    void ShowVideo(const std::string& space) override { shown.push_back("video:" + space); }
    void SaveRewardMoment(const std::string& moment) override { shown.push_back("moment:" + moment); }
};

// Keeps the callbacks instead of answering, so a test decides when an answer arrives, what it says
// and whether it comes twice. A new SpendPoints call replaces the stored spend callback; until
// then the old one can be called again.
class ScriptedOfferWall final : public engine::OfferWall {
public:
    PointsCallback loaded;
    PointsCallback spent;
    std::vector<int> spendRequests;
    void Connect(const std::string&, const std::string&) override {}
    void ShowOffers() override {}
    void RequestPoints(PointsCallback callback) override { loaded = std::move(callback); }
    void SpendPoints(int points, PointsCallback callback) override {
        spendRequests.push_back(points);
        spent = std::move(callback);
    }
    void ActionComplete(const std::string&) override {}
};

class AdsHandlerTest : public ServerFixture {
protected:
    AdsHandlerTest() {
        engine::Services::SetAds(ads_network_);
        engine::Services::SetOffers(offers_);
        server_.Script("/check", {200, kDateOnTime});
    }
    // Starts the game and lets pending work settle, then returns the handler. Values that have to
    // be in place at start-up, such as the edition flag or a server script, must be set before
    // this call.
    AdsHandler& Start() {
        StartGame();
        Settle();
        return *ads_;
    }
    // Reads only the total booked as FreeReward; coins paid under another income type would not
    // show up here.
    float EarnedCoins() const { return model_->saveFile.coinsEarntType[engine::ToInt(IncomeType::FreeReward)]; }
    float EarnedDiamonds() const {
        return model_->saveFile.diamondsEarntType[engine::ToInt(IncomeType::FreeReward)];
    }

    std::shared_ptr<RecordingAds> ads_network_ = std::make_shared<RecordingAds>();
    std::shared_ptr<ScriptedOfferWall> offers_ = std::make_shared<ScriptedOfferWall>();
};

TEST(AdsHandlerChoice, WeightsPickByRunningSumsAndFallBackToTheOfferWall) {
    using Choice = AdsHandler::Choice;
    struct Case {
        std::array<float, 4> weights;
        float r;
        Choice expected;
    };
    // A choice wins when r lies below the running sum of the weights so far. With 0.5 and 0.5, r =
    // 0.7 passes the first sum 0.5 and falls below 1.0, which gives Second. With r = 0 the zero
    // weights must be passed over, so the comparison has to be strict. Four weights of 0.2 reach
    // only 0.8, so 0.9 is left for the offer wall.
    const Case cases[] = {
        {{1, 0, 0, 0}, 0.99f, Choice::Interstitial}, {{0.5f, 0.5f, 0, 0}, 0.7f, Choice::Second},
        {{0.5f, 0.5f, 0, 0}, 0.2f, Choice::Interstitial}, {{0, 0, 1, 0}, 0.0f, Choice::Video},
        {{0, 0, 0, 0}, 0.0f, Choice::OfferWall},        {{0.2f, 0.2f, 0.2f, 0.2f}, 0.9f, Choice::OfferWall},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsHandler::PickWeighted(c.weights, c.r), c.expected) << c.r;
}

TEST_F(AdsHandlerTest, BossDeathDecisionsFollowTheEditionFlag) {
    for (const bool ratedR : {true, false}) {
        SCOPED_TRACE(ratedR ? "rated-R edition" : "regular edition");
        // Set before Start(), so that the whole run sees the edition. The loop ends with false,
        // which leaves the regular edition in place.
        game::GameModel::isRatedR = ratedR;
        AdsHandler& ads = Start();
        model_->playerInfo().level = 9;
        // Keeps the rating prompt out of the way, so that only the ad decisions are seen.
        model_->playerInfo().showRatePrompt = false;
        // With the threshold at 3, kills 1 and 2 come before the first ad and save a moment, while
        // kill 3 shows the interstitial.
        ads.firstBossDeathAdKillCount = 3;
        // Drops whatever was shown during start-up, so the counts below belong to the three
        // decisions alone.
        ads_network_->shown.clear();
        ads.DecideBossDeathAd(1);
        ads.DecideBossDeathAd(2);
        ads.DecideBossDeathAd(3);
        if (ratedR) {
            EXPECT_TRUE(ads_network_->shown.empty()) << "nobody is ad-eligible in this edition";
        } else {
            ASSERT_EQ(ads_network_->shown.size(), 3u);
            // rfind with position 0 looks only at the start of the text, which makes it a prefix
            // test.
            EXPECT_EQ(ads_network_->shown[0].rfind("moment:", 0), 0u) << "kills before the first ad: a moment";
            EXPECT_EQ(ads_network_->shown[2], "interstitial:BossDeath");
        }
        ads_network_->shown.clear();
        model_->playerInfo().level = 8;
        ads.DecideBossDeathAd(3);
        EXPECT_TRUE(ads_network_->shown.empty()) << "level 8 is not eligible in either edition";
        // Ends this round's scene before the loop starts another game; the ads reference must not
        // be used after this.
        CloseScene();
    }
}

TEST_F(AdsHandlerTest, TheRatePromptComesOncePerRunFromLevelEightAndNeverWithinTheLevelUpPanel) {
    AdsHandler& ads = Start();
    model_->playerInfo().showRatePrompt = true;
    // The threshold equals the kill number passed below, so the level and the panel are what hold
    // the prompt back.
    ads.firstBossDeathAdKillCount = 2;
    model_->playerInfo().level = 7;
    ads.DecideBossDeathAd(2);
    EXPECT_EQ(AdsHandler::ratePromptsShown, 0) << "below level 8";
    model_->playerInfo().level = 8;
    ads.NotifyLevelUpPanelShowing();
    ads.DecideBossDeathAd(2);
    EXPECT_EQ(AdsHandler::ratePromptsShown, 0) << "the level-up panel suppresses the decision";
    // Long enough for the suppression by the level-up panel to run out. The same call that was
    // ignored before now shows the prompt.
    RunSeconds(5.5);
    ads.DecideBossDeathAd(2);
    EXPECT_EQ(AdsHandler::ratePromptsShown, 1);
    ads.DecideBossDeathAd(2);
    EXPECT_EQ(AdsHandler::ratePromptsShown, 1) << "once per run";
    // A key that was never written would return the default 3, so 2 proves that the prompt was
    // counted and stored.
    EXPECT_EQ(engine::Services::Prefs().GetInt("rate.promptsLeft.2.8", 3), 2);
}

TEST_F(AdsHandlerTest, TheOfferWallPaysOnlyWhatASpendConfirmsOncePerSpend) {
    AdsHandler& ads = Start();
    // Only RequestPoints sets this callback, so the check also proves that the handler has asked
    // for its balance by now.
    ASSERT_TRUE(offers_->loaded);
    offers_->loaded("0");
    EXPECT_TRUE(offers_->spendRequests.empty()) << "no points, nothing spent";
    offers_->loaded("40");
    offers_->loaded("40");  // a second balance before the spend answered
    ASSERT_EQ(offers_->spendRequests, std::vector<int>{40}) << "one spend at a time";
    // The wall confirms 25 of the 40 asked for, and the smaller amount is what counts.
    offers_->spent("25");
    EXPECT_FLOAT_EQ(EarnedDiamonds(), 25.0f) << "only the confirmed amount";
    // Calls the same stored callback again, as a network might deliver an answer twice.
    offers_->spent("40");
    EXPECT_FLOAT_EQ(EarnedDiamonds(), 25.0f) << "a repeated answer pays nothing";
    offers_->loaded("10");
    // The answer claims 999 for a spend of 10, so just 10 is added to the earlier 25. That the
    // second spend went out at all shows that the first one was closed.
    offers_->spent("999");
    EXPECT_FLOAT_EQ(EarnedDiamonds(), 35.0f) << "never more than was asked";
    EXPECT_EQ(ads.tapPoints, 10);
}

TEST_F(AdsHandlerTest, TheDailyResetHappensAtGameClockMidnightOnce) {
    AdsHandler& ads = Start();
    (void)ads;
    game::PlayerInfo& p = model_->playerInfo();
    // Every counter starts in its used-up state, so each value checked after the reset must have
    // been written by it.
    p.isFirstDayPlaying = false;
    p.freeCoinTaskLeft[3] = 0;
    p.freeDiamondsTaskLeft = 0;
    p.inGameFreeRewardShowCount = 4;
    p.freePirateContinueLeft = 0;
    p.lastDailyRewardReceivedTime = engine::DateTime(2026, 3, 13, 23, 59, 0, 0, engine::DateTimeKind::Utc);
    // The device says 23:58 on the 13th; the server says 00:01 on the 14th.
    engine::WallClock::SetFixed(engine::DateTime(2026, 3, 13, 23, 58, 0, 0, engine::DateTimeKind::Utc));
    // Only the server's time has passed midnight. A reset that went by the device clock would not
    // happen here.
    server_.Script("/check", {200, R"({"serverDate": "2026-03-14T00:01:00Z"})"});
    server_handler_->CheckConnectionToOrloServer();
    Settle();
    EXPECT_EQ(p.freeCoinTaskLeft[3], model_->serverVars().dailyFreeCoinTasks);
    EXPECT_EQ(p.freeDiamondsTaskLeft, model_->serverVars().dailyFreeDiamondTasks);
    EXPECT_EQ(p.inGameFreeRewardShowCount, 0);
    EXPECT_EQ(p.freePirateContinueLeft, 1);

    // A partly used counter serves as the marker: another reset would put it back to the daily
    // number.
    p.freeCoinTaskLeft[3] = 2;
    server_handler_->CheckConnectionToOrloServer();
    Settle();
    EXPECT_EQ(p.freeCoinTaskLeft[3], 2) << "a second contact the same day resets nothing";

    // Captured from here on, so the single expected error belongs to the contact with the earlier
    // date.
    engine::LogCapture log;
    // One day back from the last contact. Treating any change of date as a new day would hand out
    // the rewards again.
    server_.Script("/check", {200, R"({"serverDate": "2026-03-13T00:01:00Z"})"});
    server_handler_->CheckConnectionToOrloServer();
    Settle();
    EXPECT_EQ(p.freeCoinTaskLeft[3], 2) << "a clock gone back resets nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "daily reset"), 1);
}

TEST_F(AdsHandlerTest, FreeCoinsWalkToTheAdvertisementTaskAndPromotionTitlesCountWholeDays) {
    AdsHandler& ads = Start();
    game::PlayerInfo& p = model_->playerInfo();
    // Slots 0 to 2 are used up. Slot 3 still has five goes, yet both presses are expected to end
    // on slot 4 and show an interstitial each time.
    p.freeCoinTaskLeft = {0, 0, 0, 5, 10};
    p.currentFreeCoinsTaskType = 0;
    ads.FreeCoinButtonAction();
    EXPECT_EQ(p.currentFreeCoinsTaskType, 4);
    ads.FreeCoinButtonAction();
    EXPECT_EQ(p.currentFreeCoinsTaskType, 4) << "from 4 through the empty link tasks to 3 and on";
    EXPECT_EQ(ads_network_->shown, (std::vector<std::string>{"interstitial:FreeCoins", "interstitial:FreeCoins"}));

    // Titles for 0 and 1 days are the same text, and from 2 on the number appears. The spaces in
    // the search keep a 2 inside a longer number from matching.
    EXPECT_NE(AdsHandler::PromotionTitle(2), AdsHandler::PromotionTitle(1));
    EXPECT_EQ(AdsHandler::PromotionTitle(1), AdsHandler::PromotionTitle(0));
    EXPECT_NE(AdsHandler::PromotionTitle(2).find(" 2 "), std::string::npos);
}

TEST_F(AdsHandlerTest, RewardsOfAbsurdAmountsAreRefused) {
    AdsHandler& ads = Start();
    engine::LogCapture log;
    // One amount is far too large and the other negative. Each must leave the totals alone and log
    // one error, hence the count of 2.
    ads.ShowCoinRewardPanel(1e9f, IncomeType::FreeReward);
    ads.ShowDiamondRewardPanel(-5.0f, IncomeType::FreeReward);
    EXPECT_FLOAT_EQ(EarnedCoins(), 0.0f);
    EXPECT_FLOAT_EQ(EarnedDiamonds(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused"), 2);
    // An ordinary amount afterwards is paid in full, so a refusal does not block later rewards.
    ads.ShowCoinRewardPanel(100.0f, IncomeType::FreeReward);
    EXPECT_FLOAT_EQ(EarnedCoins(), 100.0f);
}

TEST_F(AdsHandlerTest, TheInGameRewardIsOfferedFromLevelTenUntilTheDailyLimit) {
    AdsHandler& ads = Start();
    game::PlayerInfo& p = model_->playerInfo();
    p.level = 9;
    EXPECT_FALSE(ads.IfCanDoInGameFreeReward());
    p.level = 10;
    EXPECT_TRUE(ads.IfCanDoInGameFreeReward());
    // The number of ignored offers is also the number of kills to wait. Setting the last offer to
    // the current kill count makes the distance 0, and two more kills bring it to the required 2.
    p.inGameFreeRewardIgnoreCount = 2;
    ads.lastInGameFreeRewardKillCount = model_->runKillCount;
    EXPECT_FALSE(ads.IfCanDoInGameFreeReward()) << "two ignored offers wait two kills";
    model_->runKillCount += 2;
    EXPECT_TRUE(ads.IfCanDoInGameFreeReward());
    p.inGameFreeRewardShowCount = model_->serverVars().dailyFreeCoinTasks;
    EXPECT_FALSE(ads.IfCanDoInGameFreeReward());
    // Put back below the limit, so that the platform is the one thing left to refuse the offer.
    p.inGameFreeRewardShowCount = 0;
    game::GameModel::buildPlatform = 1;
    EXPECT_FALSE(ads.IfCanDoInGameFreeReward()) << "never on the other platform";
}

TEST_F(AdsHandlerTest, TheInGameRewardChecksAt30And80SecondsAndPaysWhatTheServerGrants) {
    server_.Script("/video-reward", {200, R"({"coins": 100, "diamonds": 0, "message": "thanks"})"});
    AdsHandler& ads = Start();
    // Shows the video at once and plans two checks with the server. The coins come from the
    // server's reply, not from the showing of the video.
    ads.DoInGameFreeReward();
    EXPECT_EQ(ads.videoRewardChecksLeft, 2);
    EXPECT_EQ(ads_network_->shown.back(), "video:video");
    // The times add up from the start of the video: 29 s is just before the first check and 31 s
    // just after it. Further down, 79 s and 81 s enclose the second in the same way.
    RunAndSettle(29);
    EXPECT_EQ(RequestsTo("/video-reward"), 0u);
    RunAndSettle(2);
    ASSERT_EQ(RequestsTo("/video-reward"), 1u);
    EXPECT_FLOAT_EQ(EarnedCoins(), 100.0f);
    const auto fields = server_.Requests().back().fields;
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].second, "da39a3ee5e6b4b0d3255bfef95601890afd80709") << "the digest of the empty address";
    EXPECT_EQ(fields[3].second, "1");
    // The server reports each earned reward once: the second check finds nothing new.
    server_.Script("/video-reward", {200, R"({"coins": 0, "diamonds": 3})"});
    RunAndSettle(48);
    EXPECT_EQ(RequestsTo("/video-reward"), 1u);
    RunAndSettle(2);
    EXPECT_EQ(RequestsTo("/video-reward"), 2u);
    EXPECT_FLOAT_EQ(EarnedCoins(), 100.0f);
    EXPECT_FLOAT_EQ(EarnedDiamonds(), 3.0f);
    EXPECT_EQ(ads.videoRewardChecksLeft, 0);
}

TEST_F(AdsHandlerTest, TwoVideoChecksInFlightPayOnce) {
    // The delay keeps the first check unanswered while the other calls are made.
    server_.Script("/video-reward", {200, R"({"coins": 50})", "application/json", std::chrono::milliseconds(300)});
    AdsHandler& ads = Start();
    ads.videoRewardChecksLeft = 2;
    ads.CheckFlurryRewards();
    ads.CheckFlurryRewards();  // the menu closed again while the first was waiting
    // A third call with only two checks left: one request goes out in all, and the counter stops
    // at 0 instead of going to -1.
    ads.CheckFlurryRewards();
    Settle();
    EXPECT_EQ(RequestsTo("/video-reward"), 1u);
    EXPECT_FLOAT_EQ(EarnedCoins(), 50.0f);
    EXPECT_EQ(ads.videoRewardChecksLeft, 0) << "never below zero";
}

}  // namespace
