#pragma once
// The advertising scheduler and the free rewards: after a knock-out it decides between the
// rate prompt and an advertisement, picks the network by the server's weights, turns offer-wall
// points into diamonds, pays the reward panels, walks the free-coin tasks, runs the daily reset
// and the promotion package, and offers the in-game free reward whose payment the game's server
// confirms. The networks are the engine's (none on the desktop); this edition shows no
// advertisement to anyone, and the rate prompt remains.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/FreeCoinsTaskType.h"
#include "game/state/IncomeType.h"

namespace game {

class GameModel;
class PanelScript;

class AdsHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(AdsHandler, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AdsHandler>& type);

    inline static engine::Ref<AdsHandler> instance;

    static constexpr int kRatePromptMinLevel = 8;
    static constexpr int kFreeRewardLevelLimit = 9;
    static constexpr float kLevelUpPanelSeconds = 5.0f;
    static constexpr float kFirstVideoCheckSeconds = 30.0f;
    static constexpr float kSecondVideoCheckSeconds = 50.0f;
    static constexpr float kCheckOutRewardDelay = 4.0f;
    /// The largest reward a server reply, an offer wall or a promotion may pay at once.
    static constexpr float kMaxRewardAmount = 100000.0f;
    static constexpr std::string_view kVideoRewardPath = "/video-reward";
    static constexpr std::string_view kVideoSpace = "video";
    /// The interstitial-finished reason that counts as the player checking out a game.
    static constexpr std::string_view kClickReason = "click";
    /// The rate prompts left for a game version (three per version), followed by the version.
    static constexpr std::string_view kRatePromptsLeftKey = "rate.promptsLeft.";

    /// What a weighted choice picked.
    enum class Choice { Interstitial = 0, Second = 1, Video = 2, OfferWall = 3 };

    // Scheduler state.
    bool isFlurryAdAvailable = false;
    int firstBossDeathAdKillCount = 2;
    bool isRatePromptShown = false;
    bool isOfferWallShown = false;
    int tapPoints = 0;
    bool isLevelUpPanelShowing = false;
    // Free rewards.
    bool isNoMoreCheckOutGamesShown = false;
    engine::DateTime freeCoinTaskStartTime;
    bool isFreeDiamondExplained = false;
    // In-game reward.
    int videoRewardChecksLeft = 0;
    int lastInGameFreeRewardKillCount = 0;

    // Run counters (tests and the report).
    inline static int interstitialsAsked = 0;
    inline static int videosAsked = 0;
    inline static int offerWallsAsked = 0;
    inline static int ratePromptsShown = 0;
    inline static int videoChecksMade = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// An advertisement may be shown to this player: level 9 or more in the regular edition.
    static bool IsAdEligible(const GameModel& model);
    /// The index of the first running sum of WEIGHTS above R; past all of them the last.
    static Choice PickWeighted(const std::array<float, 4>& weights, float r);

    // Scheduler.
    void NotifyLevelUpPanelShowing();
    /// The boss-death decision for the knock-out that made the run's count RUN_KILLS.
    void DecideBossDeathAd(int runKills);
    void ShowBossDeathAds();
    void ShowChartboostAds(int placement);
    void ShowFlurryVideoAds();
    void ShowTapjoyOfferWall();
    void UpdateTapjoyUserBalance();
    void TapPointsLoaded(const std::string& points);
    void TapPointsSpent(const std::string& points);
    void TapjoyDoneActionKillBoss();
    void SubmitKiipMoment();
    void PromptRateGamePanel();
    void RateGamePanelOkButtonHandler(PanelScript* panel);
    /// An interstitial ended; a click on it pays the check-out reward.
    void InterstitialFinished(const std::string& location, const std::string& reason);
    static std::string LocationName(int placement);

    // Free rewards.
    void ShowCoinRewardPanel(float amount, IncomeType type);
    void ShowDiamondRewardPanel(float amount, IncomeType type);
    void FreeCoinButtonAction();
    void IncrementFreeCoinTask();
    void GetNextFreeCoinTask();
    void FreeCoinPanelYesButtonHandler(PanelScript* panel);
    void FreeCoinPanelNoButtonHandler(PanelScript* panel);
    void RewardFreeCoinTask(int taskType);
    void ShowFreeCoinAds();
    void ShowFreeDiamondAds();
    void FreeDiamondButtonAction();
    void RewardFreeCoinForCheckingOutGames();
    void RewardFreeDiamondForCheckingOutGames();
    /// The daily reset, after every successful server contact.
    static void CheckDailyReward(GameModel& model);
    static void ResetDailyFreeCoinAndDiamondAdsCount(GameModel& model);
    void RewardPromotionPackage(int coins, int diamonds, int hearts, engine::DateTime endsAt);
    /// The promotion panel's title and body.
    static std::string PromotionTitle(int days);

    // In-game reward.
    bool IfCanDoInGameFreeReward() const;
    void DoInGameFreeReward();
    void CheckFlurryRewards();
    bool videoCheckInFlight() const { return videoCheckInFlight_; }

private:
    engine::Coroutine AdsLoop();
    engine::Coroutine CheckTarvickAd();
    engine::Coroutine LevelUpPanelShowingEnum();
    engine::Coroutine CheckIfNeedToRewardFreeCoinTaskEnum();
    engine::Coroutine RewardFreeCoinForCheckingOutGamesEnum();
    engine::Coroutine NoMoreCheckOutGamesEnum(int bodyText);
    engine::Coroutine FreeDiamondCheckOutEnum();
    engine::Coroutine CheckFlurryRewardSoon();
    engine::Coroutine CheckFlurryRewardsEnum();
    void Show(Choice choice, int placement);
    /// Pays through the reward panel; refuses (logged) amounts that are not sane.
    void PayAndShowPanel(bool diamonds, float amount, IncomeType type);
    static bool IsSaneAmount(float amount, std::string_view what);

    int pendingSpend_ = 0;
    int levelUpTimers_ = 0;
    bool videoCheckInFlight_ = false;
};

}  // namespace game
