/*
 * Chooses when ads, offers, the rating prompt and free rewards appear, and turns what the ad,
 * offer and web services report into payments on the GameModel. Boss deaths and the free-coin and
 * free-diamond buttons draw a weighted Choice, which Show carries out. Rewards come back through
 * InterstitialFinished, the offer-wall balance callbacks or the video reward check, and their
 * amounts pass IsSaneAmount before any payment. What is left of the offers is counted in
 * PlayerInfo, while flags such as isFlurryAdAvailable and videoCheckInFlight_ live in this object.
 * Start must run before DecideBossDeathAd, because it draws the kill count that method compares
 * with. Coroutines look the model up after a wait instead of relying on a pointer taken before it.
 */
#include "game/services/AdsHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/services/Services.h"
#include "game/play/PlayScene.h"
#include "game/services/ServerHandler.h"
#include "game/services/ServerReply.h"
#include "game/services/ServerSettings.h"
#include "game/state/GameModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"

namespace game {
namespace {

// The order matters: placement numbers index this table. The callers here pass 2 (BossDeath), 3
// (FreeCoins) and 5 (FreeDiamonds), so inserting or removing an entry would send their
// interstitials to the wrong location.
constexpr std::array<const char*, 7> kLocations = {"Startup", "NewVersion", "BossDeath", "FreeCoins",
                                                   "Unused",  "FreeDiamonds", "StartupEligible"};
constexpr const char* kOtherLocation = "Default";
constexpr const char* kRewardMomentPrefix = "Moment_";
constexpr const char* kSeparator = " ";
constexpr const char* kClosing = "!";
constexpr IncomeType kRewardIncome = IncomeType::FreeReward;
constexpr auto kPromotionIncome = static_cast<IncomeType>(7);
constexpr int kCoinsDropped = 15;
constexpr int kDiamondsDropped = 8;
constexpr int kPromotionDropped = 5;

std::string Text(int id) { return Localization::GetLocalizedString(id); }
std::string Amount(float value) { return engine::FormatNumber(value); }

GameModel* Model() { return GameModel::instance.Get(); }

}  // namespace

// These names must match the strings given to StartCoroutine and StopCoroutine below. The other
// coroutines are started from their call expression and need no entry here.
void AdsHandler::Reflect(engine::TypeBuilder<AdsHandler>& type) {
    type.Coroutine("AdsLoop", &AdsHandler::AdsLoop)
        .Coroutine("CheckTarvickAd", &AdsHandler::CheckTarvickAd)
        .Coroutine("RewardFreeCoinForCheckingOutGamesEnum", &AdsHandler::RewardFreeCoinForCheckingOutGamesEnum)
        .Coroutine("CheckFlurryRewardSoon", &AdsHandler::CheckFlurryRewardSoon);
}

void AdsHandler::Awake() { instance = this; }

void AdsHandler::OnDestroy() {
    // Clears the pointer only if it still names this object, so a handler whose Awake has already
    // replaced it stays reachable.
    if (instance.Get() == this) instance = nullptr;
}

void AdsHandler::Start() {
    videoRewardChecksLeft = 0;
    // Drawn once per Start: boss deaths below this count never bring an ad, and the one that
    // reaches it settles on ad time without a chance draw.
    firstBossDeathAdKillCount = engine::Random::Range(2, 5);
    const GameModel* model = Model();
    const ServerSettings& settings = ServerSettings::Current();
    // Without a model the offer wall and the ad network are not started, but analytics and both
    // coroutines still are. Connect comes before the balance request, which goes to the same
    // service.
    if (model != nullptr && model->serverVars().offerWallEnabled) {
        engine::Services::Offers().Connect(settings.offerWallId, settings.offerWallSecret);
        UpdateTapjoyUserBalance();
    }
    if (model != nullptr && model->serverVars().chartboostEnabled) engine::Services::Ads().Start(settings.adsKey);
    engine::Services::Analytics().Start(settings.analyticsKey);
    StartCoroutine("AdsLoop");
    StartCoroutine("CheckTarvickAd");
}

// A player exactly at kFreeRewardLevelLimit is eligible. The rated-R test comes first and rules
// ads out at every level.
bool AdsHandler::IsAdEligible(const GameModel& model) {
    return !GameModel::IsRatedR() && model.playerInfo().level >= kFreeRewardLevelLimit;
}

// Adds the weights up and returns the first index whose running sum exceeds r. With weights 0.5,
// 0.2, 0.2, 0.1 and r = 0.6 the sums are 0.5, then 0.7, so index 1 is chosen. The strict
// comparison means a zero weight is never picked, even at r = 0. If the weights add up to r or
// less, the offer wall is the fallback.
AdsHandler::Choice AdsHandler::PickWeighted(const std::array<float, 4>& weights, float r) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) return static_cast<Choice>(i);
    }
    return Choice::OfferWall;
}

// --- scheduler ---------------------------------------------------------------------------------

engine::Coroutine AdsHandler::AdsLoop() {
    while (true) {
        co_await engine::WaitForSeconds(4.0f);
        const GameModel* model = Model();
        // While a video is ready nothing is fetched. ShowFlurryVideoAds clears the flag, and the
        // next round, at most about four seconds later, starts fetching again.
        if (model == nullptr || isFlurryAdAvailable) continue;
        if (!IsAdEligible(*model) && !ServerHandler::isDebugMode) continue;
        engine::AdNetwork& ads = engine::Services::Ads();
        ads.FetchVideo(std::string(kVideoSpace));
        // Availability is asked straight after the fetch. A video that is still loading then is
        // noticed in a later round.
        isFlurryAdAvailable = ads.IsVideoAvailable(std::string(kVideoSpace));
    }
}

engine::Coroutine AdsHandler::CheckTarvickAd() {
    co_await engine::WaitForSeconds(1.0f);
    GameModel* model = Model();
    // The prompt appears at most twice per player record, and it is counted when the panel is
    // created, whether or not the player opens the page.
    if (model == nullptr || !model->serverVars().tarvickAdEnabled || model->playerInfo().tarvickPromptCount >= 2) {
        co_return;
    }
    OrloTool::CreateTarvickAdPanel([](PanelScript*) {
        const std::string& page = ServerSettings::Current().linkPage2;
        if (!page.empty()) engine::Services::Urls().Open(page);
    });
    model->playerInfo().tarvickPromptCount += 1;
}

void AdsHandler::NotifyLevelUpPanelShowing() { StartCoroutine(LevelUpPanelShowingEnum()); }

engine::Coroutine AdsHandler::LevelUpPanelShowingEnum() {
    // DecideBossDeathAd does nothing while this is set, so neither an ad, a rating prompt nor a
    // reward moment competes with the level-up panel.
    isLevelUpPanelShowing = true;
    ++levelUpTimers_;
    co_await engine::WaitForSeconds(kLevelUpPanelSeconds);
    // The first timer to end clears the flag, as a second panel restarts nothing.
    --levelUpTimers_;
    isLevelUpPanelShowing = false;
}

// Compares the run's kills with the drawn threshold. With a threshold of 3, kills 1 and 2 give
// eligible players a reward moment, kill 3 is ad time, and from kill 4 on chance decides. At most
// one of adTime and rewardMoment ends up true.
void AdsHandler::DecideBossDeathAd(int runKills) {
    GameModel* model = Model();
    if (model == nullptr || isLevelUpPanelShowing) return;
    const bool eligible = IsAdEligible(*model);
    const float chance = model->serverVars().bossDeathAdChance;
    bool adTime = false;
    bool rewardMoment = false;
    if (runKills < firstBossDeathAdKillCount) {
        rewardMoment = eligible;
    } else if (runKills == firstBossDeathAdKillCount) {
        adTime = true;
    } else if (engine::Random::value() < chance) {
        adTime = true;
    } else {
        // This second draw happens only after the first one failed. With a chance of 0.3 and
        // uniform draws, a late boss death is ad time in 30% of cases and a reward moment in 0.7 *
        // 0.3 = 21%.
        rewardMoment = eligible && engine::Random::value() < chance;
    }
    if (adTime) {
        PlayerInfo& p = model->playerInfo();
        engine::Preferences& prefs = engine::Services::Prefs();
        // The key contains the game version, so each new version starts again with three prompts.
        const std::string leftKey = std::string(kRatePromptsLeftKey) + GameModel::gameVersion;
        const int left = prefs.GetInt(leftKey, 3);
        // The rating prompt takes the place of the ad and does not depend on ad eligibility.
        // isRatePromptShown limits it to one for this handler, and the stored count is lowered and
        // saved before the panel opens, so a dismissed prompt is used up too.
        if (p.showRatePrompt && left > 0 && !isRatePromptShown && p.level >= kRatePromptMinLevel) {
            isRatePromptShown = true;
            prefs.SetInt(leftKey, left - 1);
            prefs.Save();
            PromptRateGamePanel();
        } else if (eligible) {
            ShowBossDeathAds();
        }
    }
    if (rewardMoment) SubmitKiipMoment();
}

void AdsHandler::Show(Choice choice, int placement) {
    switch (choice) {
        case Choice::Interstitial: ShowChartboostAds(placement); break;
        case Choice::Second:
            // Only the boss-death placement gives this choice an interstitial. For placements 3
            // and 5 the same weight slot means that no ad is shown.
            if (placement == 2) {
                ++interstitialsAsked;
                engine::Services::Ads().ShowInterstitial("AppLovin");
            }
            break;  // the free-coin and free-diamond choosers' "nothing shown"
        case Choice::Video: ShowFlurryVideoAds(); break;
        case Choice::OfferWall: ShowTapjoyOfferWall(); break;
    }
}

// Reads the model without testing it, so the caller must have one; DecideBossDeathAd returns early
// when it is null. The weights are listed in the order of the Choice values, since PickWeighted
// turns the index into a Choice.
void AdsHandler::ShowBossDeathAds() {
    const ServerVars& v = Model()->serverVars();
    Show(PickWeighted({v.bossDeathChartboostWeight, v.bossDeathAppLovinWeight, v.bossDeathVideoWeight,
                       v.bossDeathOfferWallWeight},
                      engine::Random::value()),
         2);
}

// Placement 2 gives "BossDeath"; a negative number, or one past the table such as 7, gives
// "Default" instead of reading outside it.
std::string AdsHandler::LocationName(int placement) {
    return placement >= 0 && placement < static_cast<int>(kLocations.size()) ? kLocations[static_cast<std::size_t>(placement)]
                                                                              : kOtherLocation;
}

void AdsHandler::ShowChartboostAds(int placement) {
    ++interstitialsAsked;
    engine::Services::Ads().ShowInterstitial(LocationName(placement));
}

void AdsHandler::ShowFlurryVideoAds() {
    ++videosAsked;
    engine::Services::Ads().ShowVideo(std::string(kVideoSpace));
    // The ready video counts as used the moment it is asked for, which lets AdsLoop fetch the next
    // one.
    isFlurryAdAvailable = false;
    videoRewardChecksLeft = 2;
}

void AdsHandler::ShowTapjoyOfferWall() {
    ++offerWallsAsked;
    engine::Services::Offers().ShowOffers();
    isOfferWallShown = true;
}

void AdsHandler::UpdateTapjoyUserBalance() {
    // The callback holds a Ref and tests it instead of capturing this, so an answer is dropped
    // when the Ref no longer yields a handler.
    engine::Services::Offers().RequestPoints([self = engine::Ref<AdsHandler>(this)](const std::string& points) {
        if (AdsHandler* ads = self.Get()) ads->TapPointsLoaded(points);
    });
}

void AdsHandler::TapPointsLoaded(const std::string& points) {
    engine::Log::Info("offers: points loaded '" + engine::EscapeForLog(points, 48) + "'");
    // Text that is not a number counts as 0 points, and nothing is spent.
    tapPoints = engine::ParseInt(engine::Trim(points)).value_or(0);
    // While a spend awaits its answer, a new balance is only recorded. Spending it as well could
    // take the same points twice.
    if (tapPoints <= 0 || pendingSpend_ > 0) return;
    pendingSpend_ = tapPoints;
    engine::Services::Offers().SpendPoints(tapPoints, [self = engine::Ref<AdsHandler>(this)](const std::string& spent) {
        if (AdsHandler* ads = self.Get()) ads->TapPointsSpent(spent);
    });
}

void AdsHandler::TapPointsSpent(const std::string& points) {
    engine::Log::Info("offers: points spent '" + engine::EscapeForLog(points, 48) + "'");
    // Pays what the service confirms it spent, at most what was asked, once per spend.
    const int confirmed = engine::ParseInt(engine::Trim(points)).value_or(0);
    // With 40 points asked, a reply of 40 pays 40, 55 is cut to 40, and unreadable or negative
    // text pays 0. A repeated reply finds pendingSpend_ at 0, so the range is 0 to 0 and it pays
    // nothing.
    const int paid = std::clamp(confirmed, 0, pendingSpend_);
    pendingSpend_ = 0;
    if (paid > 0) ShowDiamondRewardPanel(static_cast<float>(paid), kRewardIncome);
}

void AdsHandler::TapjoyDoneActionKillBoss() { engine::Services::Offers().ActionComplete("killBoss"); }

void AdsHandler::SubmitKiipMoment() {
    const PlayScene* play = PlayScene::instance.Get();
    // Without a play scene the moment is saved under the bare prefix.
    const std::string weapon = play != nullptr ? std::string(engine::EnumName(play->GetCurrentWeaponID())) : "";
    engine::Services::Ads().SaveRewardMoment(kRewardMomentPrefix + weapon);
}

void AdsHandler::PromptRateGamePanel() {
    ++ratePromptsShown;
    OrloTool::CreateAlertPanel([self = engine::Ref<AdsHandler>(this)](PanelScript* panel) {
        if (AdsHandler* ads = self.Get()) ads->RateGamePanelOkButtonHandler(panel);
    }, {}, Text(26), Text(27));
}

void AdsHandler::RateGamePanelOkButtonHandler(PanelScript*) {
    if (GameModel* model = Model()) {
        // The refusal of further prompts is saved before the store page opens, so it holds even if
        // the player does not come back to this session. It is also set when no page is
        // configured.
        model->playerInfo().showRatePrompt = false;
        model->SaveGame();
    }
    if (ServerHandler* server = ServerHandler::instance.Get()) server->UpdatePlayerLastRatedVersion();
    const std::string& page = ServerSettings::Current().ratePage;
    if (page.empty()) {
        engine::Log::Info("rate: no store page set");
    } else {
        engine::Services::Urls().Open(page);
    }
}

void AdsHandler::InterstitialFinished(const std::string& location, const std::string& reason) {
    engine::Log::Info("ads: interstitial " + location + " finished (" + reason + ")");
    // Only an interstitial that ended with a click earns the check-out reward; any other reason is
    // just logged.
    if (reason == kClickReason) RewardFreeCoinForCheckingOutGames();
}

// --- free rewards ------------------------------------------------------------------------------

bool AdsHandler::IsSaneAmount(float amount, std::string_view what) {
    // Zero passes, while negative, infinite and NaN amounts and those above kMaxRewardAmount are
    // refused. Callers test this before they touch a balance, because many amounts come from
    // server values.
    if (std::isfinite(amount) && amount >= 0.0f && amount <= kMaxRewardAmount) return true;
    engine::Log::Error("rewards: " + std::string(what) + " of " + engine::FormatNumber(amount) + " refused");
    return false;
}

// Pays first, saves, and only then shows the notice, so a reward is already stored if the game
// ends while the panel is open. A refused amount changes nothing and shows no panel.
void AdsHandler::PayAndShowPanel(bool diamonds, float amount, IncomeType type) {
    GameModel* model = Model();
    if (model == nullptr || !IsSaneAmount(amount, diamonds ? "diamond reward" : "coin reward")) return;
    if (diamonds) {
        model->AddDiamonds(amount, static_cast<float>(kDiamondsDropped), type);
    } else {
        model->AddCoins(amount, static_cast<float>(kCoinsDropped), type);
    }
    model->SaveGame();
    const std::string word = diamonds ? Localization::GetDiamondString(amount) : Localization::GetCoinString(amount);
    // A notice: the payment is made; closing the panel changes nothing.
    OrloTool::CreateAlertPanel(Text(1), Text(2) + Amount(amount) + kSeparator + word + Text(3));
}

void AdsHandler::ShowCoinRewardPanel(float amount, IncomeType type) { PayAndShowPanel(false, amount, type); }

void AdsHandler::ShowDiamondRewardPanel(float amount, IncomeType type) { PayAndShowPanel(true, amount, type); }

void AdsHandler::IncrementFreeCoinTask() {
    GameModel* model = Model();
    if (model == nullptr) return;
    int& type = model->playerInfo().currentFreeCoinsTaskType;
    // The remainder wraps the last task type round to 0.
    type = (type + 1) % engine::EnumCount<FreeCoinsTaskType>();
}

void AdsHandler::GetNextFreeCoinTask() {
    IncrementFreeCoinTask();
    FreeCoinButtonAction();
}

// Starts at the stored task type and moves on past types with nothing left. If type 0 is used up
// and type 1 has one left, the type moves to 1 and its panel opens. The type stays put while that
// panel is open, because the Yes handler reads it to choose the link. The loop limit ends the walk
// after one full round and one more step.
void AdsHandler::FreeCoinButtonAction() {
    GameModel* model = Model();
    if (model == nullptr) return;
    PlayerInfo& p = model->playerInfo();
    // Walk to the first offer; the advertisement task (type 3) always ends the walk.
    for (int steps = 0; steps < engine::EnumCount<FreeCoinsTaskType>() + 1; ++steps) {
        const int type = p.currentFreeCoinsTaskType;
        // A type outside the list counts as having none left, so the walk skips it unless it is
        // type 3.
        const int left = type >= 0 && static_cast<std::size_t>(type) < p.freeCoinTaskLeft.size()
                             ? p.freeCoinTaskLeft[static_cast<std::size_t>(type)]
                             : 0;
        if (type == 3) {
            // The type moves on before the ad is shown, so the next press starts with the task
            // after the advertisement.
            IncrementFreeCoinTask();
            ShowFreeCoinAds();
            return;
        }
        if (type >= 0 && type <= 2 && left >= 1) {
            const float coins = model->serverVars().freeCoinTaskReward;
            const std::string amount = Amount(coins) + kSeparator + Localization::GetCoinString(coins);
            const std::string body = type == 0   ? Text(4) + amount + Text(117)
                                     : type == 1 ? Text(5) + amount + Text(118)
                                                 : "Visit our other game and get " + Amount(coins) + " coins!";
            auto self = engine::Ref<AdsHandler>(this);
            OrloTool::CreateConfirmationPanel(
                [self](PanelScript* panel) {
                    if (AdsHandler* ads = self.Get()) ads->FreeCoinPanelYesButtonHandler(panel);
                },
                [self](PanelScript* panel) {
                    if (AdsHandler* ads = self.Get()) ads->FreeCoinPanelNoButtonHandler(panel);
                },
                {}, Text(12), body, "OK", Text(14));
            return;
        }
        IncrementFreeCoinTask();
    }
}

// Declining moves to the next type and walks on at once, so the player sees the next offer or an
// ad.
void AdsHandler::FreeCoinPanelNoButtonHandler(PanelScript*) { GetNextFreeCoinTask(); }

void AdsHandler::FreeCoinPanelYesButtonHandler(PanelScript*) {
    GameModel* model = Model();
    if (model == nullptr) return;
    const int type = model->playerInfo().currentFreeCoinsTaskType;
    const ServerSettings& settings = ServerSettings::Current();
    const std::string link = type == 0 ? std::string(OrloConst::makerSiteAddress) : type == 1 ? settings.linkPage1 : settings.linkPage2;
    // The flag is saved before the link opens, so the record shows a task under way if the game
    // ends while the player is away. The coroutine clears it again after its wait.
    model->playerInfo().needToRewardFreeCoinTaskOnStartUp = true;
    model->SaveGame();
    StartCoroutine(CheckIfNeedToRewardFreeCoinTaskEnum());
    if (!link.empty()) engine::Services::Urls().Open(link);
}

// Waits one second of engine time but measures the absence with the wall clock, so a pause of the
// game between the two readings counts as time away. With a minimum of 10 seconds, coming back
// after 12 pays, while an absence of exactly 10 does not.
engine::Coroutine AdsHandler::CheckIfNeedToRewardFreeCoinTaskEnum() {
    freeCoinTaskStartTime = engine::WallClock::Now();
    co_await engine::WaitForSeconds(1.0f);
    GameModel* model = Model();
    if (model == nullptr) co_return;
    PlayerInfo& p = model->playerInfo();
    p.needToRewardFreeCoinTaskOnStartUp = false;
    const double away = (engine::WallClock::Now() - freeCoinTaskStartTime).TotalSeconds();
    if (away > model->serverVars().freeCoinTaskMinSeconds) {
        // The type is read only now, so it must still be the one the player accepted.
        RewardFreeCoinTask(p.currentFreeCoinsTaskType);
    } else {
        engine::Log::Info("free coins: back too soon, nothing paid");
    }
}

// Takes one from the task's remaining count when the panel is made, and adds the coins when the
// player answers it. The amount is fixed at that point: the callbacks carry their own copy, so a
// later change of the server value does not alter what the text promised.
void AdsHandler::RewardFreeCoinTask(int taskType) {
    GameModel* model = Model();
    if (model == nullptr || taskType < 0 || taskType > 4) return;
    PlayerInfo& p = model->playerInfo();
    if (static_cast<std::size_t>(taskType) < p.freeCoinTaskLeft.size()) p.freeCoinTaskLeft[static_cast<std::size_t>(taskType)] -= 1;
    const float coins = model->serverVars().freeCoinTaskReward;
    if (!IsSaneAmount(coins, "free-coin task")) return;
    const std::string body = Text(taskType == 3 ? 18 : 2) + kSeparator + Amount(coins) + kSeparator +
                             Localization::GetCoinString(coins) + kClosing;
    // Okay and close both pay: the panel is how the player collects the task.
    auto pay = [coins](PanelScript*) {
        if (GameModel* m = Model()) m->AddCoins(coins, static_cast<float>(kCoinsDropped), kRewardIncome);
    };
    OrloTool::CreateAlertPanel(pay, pay, Text(1), body);
}

// Needs a model, which FreeCoinButtonAction has already tested for.
void AdsHandler::ShowFreeCoinAds() {
    const ServerVars& v = Model()->serverVars();
    Show(PickWeighted({v.freeCoinChartboostWeight, v.freeCoinNoAdWeight, v.freeCoinVideoWeight, v.freeCoinOfferWallWeight},
                      engine::Random::value()),
         3);
}

void AdsHandler::ShowFreeDiamondAds() {
    const ServerVars& v = Model()->serverVars();
    Show(PickWeighted({v.freeDiamondChartboostWeight, v.freeDiamondNoAdWeight, v.freeDiamondVideoWeight,
                       v.freeDiamondOfferWallWeight},
                      engine::Random::value()),
         5);
}

void AdsHandler::FreeDiamondButtonAction() {
    if (GameModel::IsIPhone() && !isFreeDiamondExplained) {
        isFreeDiamondExplained = true;
        OrloTool::CreateConfirmationPanel(
            [](PanelScript*) {
                if (GameModel* model = Model()) model->playerInfo().tapJoyComShownCount -= 1;
            },
            {}, {}, Text(1), Text(25));
        return;
    }
    ShowFreeDiamondAds();
}

void AdsHandler::RewardFreeCoinForCheckingOutGames() {
    GameModel* model = Model();
    if (model == nullptr) return;
    const std::vector<int>& left = model->playerInfo().freeCoinTaskLeft;
    // Index 3 is the advertisement task. The count is only looked at here; RewardFreeCoinTask
    // lowers it after the delay, so a restarted coroutine uses up one task, not two.
    if (left.size() > 3 && left[3] > 0) {
        // Restarted by name: two clicks within the delay pay once.
        StopCoroutine("RewardFreeCoinForCheckingOutGamesEnum");
        StartCoroutine("RewardFreeCoinForCheckingOutGamesEnum");
    } else if (!isNoMoreCheckOutGamesShown) {
        // The flag is shared with the free-diamond path, so the "no more" notice appears once for
        // both together.
        isNoMoreCheckOutGamesShown = true;
        StartCoroutine(NoMoreCheckOutGamesEnum(16));
    }
}

engine::Coroutine AdsHandler::RewardFreeCoinForCheckingOutGamesEnum() {
    co_await engine::WaitForSeconds(kCheckOutRewardDelay);
    RewardFreeCoinTask(3);
}

engine::Coroutine AdsHandler::NoMoreCheckOutGamesEnum(int bodyText) {
    co_await engine::WaitForSeconds(kCheckOutRewardDelay);
    OrloTool::CreateAlertPanel(Text(15), Text(bodyText));
}

// Unlike the coin path, this takes one from the daily count at once and starts a separate
// coroutine for each call. Two clicks within the delay therefore use two tasks and open two
// panels, and with one task left the second click finds none.
void AdsHandler::RewardFreeDiamondForCheckingOutGames() {
    GameModel* model = Model();
    if (model == nullptr) return;
    int& left = model->playerInfo().freeDiamondsTaskLeft;
    if (left > 0) {
        left -= 1;
        StartCoroutine(FreeDiamondCheckOutEnum());
    } else if (!isNoMoreCheckOutGamesShown) {
        isNoMoreCheckOutGamesShown = true;
        StartCoroutine(NoMoreCheckOutGamesEnum(17));
    }
}

engine::Coroutine AdsHandler::FreeDiamondCheckOutEnum() {
    co_await engine::WaitForSeconds(kCheckOutRewardDelay);
    const GameModel* model = Model();
    if (model == nullptr) co_return;
    const float diamonds = model->serverVars().freeDiamondReward;
    if (!IsSaneAmount(diamonds, "free-diamond reward")) co_return;
    const std::string body = Text(18) + kSeparator + Amount(diamonds) + kSeparator +
                             Localization::GetDiamondString(diamonds) + kClosing;
    OrloTool::CreateAlertPanel(
        [diamonds](PanelScript*) {
            if (GameModel* m = Model()) m->AddDiamonds(diamonds, static_cast<float>(kDiamondsDropped), kRewardIncome);
        },
        {}, Text(1), body);
}

// Compares whole UTC day numbers, not elapsed hours. From 23:50 to 00:10 UTC the number rises by
// one and the offers are refilled after 20 minutes, while 00:10 to 23:50 on the same day changes
// nothing. Players on their first day are skipped.
void AdsHandler::CheckDailyReward(GameModel& model) {
    PlayerInfo& p = model.playerInfo();
    if (p.isFirstDayPlaying) return;
    const engine::DateTime now = model.GetCurrentDateTime();
    const std::int64_t today = now.ToUniversalTime().Ticks() / engine::TimeSpan::TicksPerDay;
    const std::int64_t last = p.lastDailyRewardReceivedTime.ToUniversalTime().Ticks() / engine::TimeSpan::TicksPerDay;
    if (today > last) {
        engine::Log::Info("daily reset: a new day, the free offers are refilled");
        p.lastDailyRewardReceivedTime = now;
        ResetDailyFreeCoinAndDiamondAdsCount(model);
        p.freePirateContinueLeft = 1;
    } else if (today < last) {
        engine::Log::Error("daily reset: the clock went back a day or more; the daily period restarts");
        // The stored time moves back without a refill. If it stayed in the future, no refill would
        // come until the clock had passed it again.
        p.lastDailyRewardReceivedTime = now;
    }
}

// Refills only the advertisement entry of the coin tasks; the counts for types 0 to 2 are not
// renewed daily.
void AdsHandler::ResetDailyFreeCoinAndDiamondAdsCount(GameModel& model) {
    PlayerInfo& p = model.playerInfo();
    const ServerVars& v = model.serverVars();
    if (p.freeCoinTaskLeft.size() > 3) p.freeCoinTaskLeft[3] = v.dailyFreeCoinTasks;
    p.freeDiamondsTaskLeft = v.dailyFreeDiamondTasks;
    p.inGameFreeRewardShowCount = 0;
}

std::string AdsHandler::PromotionTitle(int days) {
    if (days > 1) return Text(20) + kSeparator + Text(22) + " " + std::to_string(days) + " " + Text(23) + kClosing;
    return Text(20) + kSeparator + Text(21) + kClosing;
}

void AdsHandler::RewardPromotionPackage(int coins, int diamonds, int hearts, engine::DateTime endsAt) {
    const GameModel* model = Model();
    if (model == nullptr) return;
    // All three amounts are tested before anything is shown, so one bad value refuses the whole
    // package. Zero is allowed and simply leaves that kind out.
    for (const int amount : {coins, diamonds, hearts}) {
        if (!IsSaneAmount(static_cast<float>(amount), "promotion")) return;
    }
    // The current time is converted to local time first, so endsAt is taken as local time too.
    const double left = (endsAt - model->GetCurrentDateTime().ToLocalTime()).TotalDays();
    // Part days are dropped: 2.7 days left gives 2 and a title with the number, while 1.9 gives 1
    // and the title without one, as does an end already past.
    const int days = static_cast<int>(std::floor(left));
    std::string body;
    if (coins > 0) body += std::to_string(coins) + kSeparator + Localization::GetCoinString(static_cast<float>(coins));
    if (diamonds > 0) {
        body += std::string(kSeparator) + std::to_string(diamonds) + kSeparator +
                Localization::GetDiamondString(static_cast<float>(diamonds));
    }
    if (hearts > 0) {
        body += std::string(kSeparator) + std::to_string(hearts) + kSeparator +
                Localization::GetHeartString(static_cast<float>(hearts));
    }
    body += kClosing;
    // The callback is copied for okay and for close, and both copies must see the same flag. A
    // plain bool captured by value would give each its own, and the package could be paid twice.
    auto paid = std::make_shared<bool>(false);
    // Okay and close both collect; the package is paid once whichever comes first.
    auto pay = [coins, diamonds, hearts, paid](PanelScript*) {
        GameModel* m = Model();
        // Without a model the flag stays unset, so a call that could not pay does not use the
        // package up.
        if (m == nullptr || *paid) return;
        *paid = true;
        if (coins > 0) m->AddCoins(static_cast<float>(coins), static_cast<float>(kPromotionDropped), kPromotionIncome);
        if (diamonds > 0) {
            m->AddDiamonds(static_cast<float>(diamonds), static_cast<float>(kPromotionDropped), kPromotionIncome);
        }
        if (hearts > 0) m->AddHearts(hearts, kPromotionIncome);
    };
    OrloTool::CreateAlertPanel(pay, pay, PromotionTitle(days), body);
}

// --- in-game reward ----------------------------------------------------------------------------

bool AdsHandler::IfCanDoInGameFreeReward() const {
    const GameModel* model = Model();
    if (model == nullptr || GameModel::IsAndroid()) return false;
    const PlayerInfo& p = model->playerInfo();
    // The level must be above the limit here, whereas IsAdEligible also accepts the limit itself.
    if (p.level <= kFreeRewardLevelLimit) return false;
    // With an ignore count of 5 and the last reward at kill 8, kill 12 gives 4 and waits, and kill
    // 13 gives 5 and passes.
    if (model->runKillCount - lastInGameFreeRewardKillCount < p.inGameFreeRewardIgnoreCount) {
        engine::Log::Info("free reward: waiting for more knock-outs");
        return false;
    }
    if (p.inGameFreeRewardShowCount >= model->serverVars().dailyFreeCoinTasks) {
        engine::Log::Info("free reward: today's rewards are used up");
        return false;
    }
    return true;
}

void AdsHandler::DoInGameFreeReward() {
    GameModel* model = Model();
    if (model == nullptr) return;
    // The daily allowance is used by showing the video, not by being paid, so a video without a
    // reward counts as well.
    model->playerInfo().inGameFreeRewardShowCount += 1;
    ShowFlurryVideoAds();
    StartCoroutine("CheckFlurryRewardSoon");
    videoRewardChecksLeft = 2;
}

// Asks twice, so a reward the server does not report at the first check can still be collected at
// the second.
engine::Coroutine AdsHandler::CheckFlurryRewardSoon() {
    co_await engine::WaitForSeconds(kFirstVideoCheckSeconds);
    engine::Log::Info("free reward: first check");
    CheckFlurryRewards();
    co_await engine::WaitForSeconds(kSecondVideoCheckSeconds);
    engine::Log::Info("free reward: second check");
    CheckFlurryRewards();
}

void AdsHandler::CheckFlurryRewards() {
    // Each call uses up one check, even when it is skipped because an answer is pending, and the
    // count never drops below 0.
    videoRewardChecksLeft = std::max(0, videoRewardChecksLeft - 1);
    if (videoCheckInFlight_) {
        // One answer at a time: a second check would let one earned reward be paid twice.
        engine::Log::Info("free reward: a check is already waiting for its answer");
        return;
    }
    StartCoroutine(CheckFlurryRewardsEnum());
}

engine::Coroutine AdsHandler::CheckFlurryRewardsEnum() {
    const ServerHandler* server = ServerHandler::instance.Get();
    const GameModel* model = Model();
    // These exits come before videoCheckInFlight_ is set, so they cannot leave it standing and
    // block later checks.
    if (server == nullptr || model == nullptr || server->baseOrloServerURL.empty()) co_return;
    const std::string url = server->baseOrloServerURL + std::string(kVideoRewardPath);
    engine::Log::Info("free reward: checking " + engine::EscapeForLog(url));
    const engine::FormFields fields = {{"mac", OrloTool::SHA1Sum("")},
                                       {"device", OrloTool::SHA1Sum(model->playerInfo().deviceID)},
                                       {"bundle", ""},
                                       {"count", "1"}};
    videoCheckInFlight_ = true;
    ++videoChecksMade;
    const auto request = engine::Services::Http().Post(url, fields);
    // The wait observes the request; this frame owns it (the scheduler may keep the wait's
    // condition after the frame is gone, so the condition holds no ownership).
    const engine::HttpRequest* pending = request.get();
    co_await engine::WaitUntil([pending] { return pending->IsDone(); });
    // Cleared as soon as the request is done and before the reply is read, so an unreadable answer
    // does not stop the next check.
    videoCheckInFlight_ = false;
    const std::optional<engine::JsonValue> reply = ServerReply::Read(request->Response(), "video reward", url);
    if (!reply) co_return;
    const float coins = ServerReply::Amount(*reply, ServerHandler::kCoinsKey);
    const float diamonds = ServerReply::Amount(*reply, ServerHandler::kDiamondsKey);
    const std::optional<engine::JsonValue> message = reply->Find("message");
    engine::Log::Info("free reward: " + Amount(coins) + " coins, " + Amount(diamonds) + " diamonds" +
                      (message ? " (" + engine::EscapeForLog(message->Text()) + ")" : std::string()));
    // One reply can pay both kinds, each with its own panel. Zero amounts are left out here, since
    // IsSaneAmount would let them through.
    if (coins > 0.0f) ShowCoinRewardPanel(coins, kRewardIncome);
    if (diamonds > 0.0f) ShowDiamondRewardPanel(diamonds, kRewardIncome);
}

}  // namespace game
