/*
 * Talks to the game's server in a repeating cycle of coroutines, each waiting for its own request.
 * A cycle starts a connection check, loads the server variables when they are due and schedules
 * the next cycle. The check's reply corrects the game clock and leads to the daily reset; the
 * variables' reply may ask for one statistics upload, whose reply may in turn put a crown on the
 * current boss. The connected and loaded flags live here and are copied to the model by SyncModel
 * after a change. With an empty base address no request is sent, but the cycle goes on.
 */
#include "game/services/ServerHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/DateTime.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/services/Services.h"
#include "game/boss/BossScript.h"
#include "game/native/DesktopNativePlugin.h"
#include "game/native/OrloPlugin.h"
#include "game/play/PlayScene.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerReply.h"
#include "game/services/ServerSettings.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/toolkit/OrloTool.h"

namespace game {
namespace {

constexpr std::string_view kCacheMarker = "?t=";
constexpr std::string_view kCacheSeparator = "-";
constexpr const char* kPlayerIdTitle = "Player ID";

std::string Flag(bool value) { return value ? "True" : "False"; }
// Drops the fraction, so 12.9 is sent as "12". NaN and infinity become 0 first, because converting
// them to an integer is undefined.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::isfinite(value) ? value : 0.0f)); }

// An index past the end reads as a zero value, so a list shorter than the form expects still fills
// its fields.
template <typename T>
T At(const std::vector<T>& values, std::size_t index) {
    return index < values.size() ? values[index] : T{};
}

// Waits until the request's reply is in (completed inside the frame loop's services pass). The
// caller's frame owns the request; the condition only observes it, since the scheduler may keep a
// wait's condition after the frame that made it is gone.
engine::WaitUntil Reply(const std::shared_ptr<const engine::HttpRequest>& request) {
    const engine::HttpRequest* pending = request.get();
    return engine::WaitUntil([pending] { return pending->IsDone(); });
}

}  // namespace

void ServerHandler::Reflect(engine::TypeBuilder<ServerHandler>& type) {
    type.Coroutine("CheckOrloServerAgainSoon", &ServerHandler::CheckOrloServerAgainSoon)
        .Coroutine("CheckConnectionToOrloServerEnum", &ServerHandler::CheckConnectionToOrloServerEnum)
        .Coroutine("LoadServerVarsEnum", &ServerHandler::LoadServerVarsEnum)
        .Coroutine("UpdatePlayerInfoEnum", &ServerHandler::UpdatePlayerInfoEnum);
}

void ServerHandler::Awake() {
    instance = this;
    SetBaseServerURL();
    const GameModel* model = GameModel::instance.Get();
    // Only a new game gets its device id here; any other keeps the one already in its profile.
    if (model != nullptr && model->isNewGame()) SetDeviceID();
}

void ServerHandler::OnDestroy() {
    // Clears the shared reference only if it still points at this handler, so destroying an older
    // one cannot unregister its successor.
    if (instance.Get() == this) instance = nullptr;
}

void ServerHandler::CheckServer() {
    ServerHandler* handler = instance.Get();
    if (handler == nullptr) return;
    // CheckOrloServer starts a timer that renews itself, so calling it a second time would leave
    // two cycles running side by side. Later calls therefore make a plain connection check.
    if (handler->cycleStarted_) {
        handler->CheckConnectionToOrloServer();
    } else {
        handler->CheckOrloServer();
    }
}

bool ServerHandler::IsConnected() {
    const ServerHandler* handler = instance.Get();
    return handler != nullptr && handler->isConnectedToOrloServer;
}

void ServerHandler::SetBaseServerURL() {
    // One address for every edition and platform on the desktop: the configured one.
    baseOrloServerURL = ServerSettings::Current().baseUrl;
}

// On Android the id is overwritten with a fixed text at each call. Elsewhere an id that is already
// set is kept, and a missing plugin or an empty identifier both end in kNoDeviceId.
void ServerHandler::SetDeviceID() {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    PlayerInfo& profile = model->playerInfo();
    if (GameModel::IsAndroid()) {
        profile.deviceID = std::string(kNoAndroidDeviceId);
        return;
    }
    if (!profile.deviceID.empty()) return;
    DesktopNativePlugin* plugin = OrloPlugin::Installed();
    const std::string identifier = plugin != nullptr ? plugin->GetIDFA() : std::string();
    profile.deviceID = identifier.empty() ? std::string(kNoDeviceId) : identifier;
}

// The check is only started here and its reply comes later, so loading the variables depends on
// the model's internet state and not on this check's result.
void ServerHandler::CheckOrloServer() {
    cycleStarted_ = true;
    CheckConnectionToOrloServer();
    const GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->HasInternet() && !isServerVarsLoaded) LoadServerVarsFromServer();
    StartCoroutine(CheckOrloServerAgainSoon());
}

// The wait is fixed before it begins, so a serverCheckMinutes that arrives meanwhile counts from
// the next cycle. A value of 0.2 is raised to 1 minute, or 60 seconds; without a model the wait is
// 30 minutes, or 1800 seconds.
engine::Coroutine ServerHandler::CheckOrloServerAgainSoon() {
    const GameModel* model = GameModel::instance.Get();
    // Never sooner than a minute, whatever the server sends.
    const float minutes = std::max(1.0f, model != nullptr ? model->serverVars().serverCheckMinutes : 30.0f);
    co_await engine::WaitForSeconds(minutes * 60.0f);
    // CheckOrloServer loads the variables only while this flag is false, so without this reset
    // they would be fetched once and never refreshed. The model sees them as not loaded until the
    // new reply is applied.
    isServerVarsLoaded = false;
    SyncModel();
    CheckOrloServer();
}

void ServerHandler::CheckConnectionToOrloServer() {
    // Counts offline checks as well, so checksStarted can exceed the number of requests sent.
    ++checksStarted;
    if (baseOrloServerURL.empty()) {
        // Offline by choice: the same as an unreachable server, one line, nothing changed.
        isConnectedToOrloServer = false;
        SyncModel();
        engine::Log::Info("server: no server set, the check is skipped (offline)");
        return;
    }
    StartCoroutine(CheckConnectionToOrloServerEnum());
}

engine::Coroutine ServerHandler::CheckConnectionToOrloServerEnum() {
    const std::string url = baseOrloServerURL + std::string(kCheckPath);
    const std::string& field = ServerSettings::Current().checkField;
    const auto request = engine::Services::Http().Post(url, {{field, field}});
    co_await Reply(request);
    // Stays false unless the reply is a JSON object with a readable ISO 8601 date. A web page
    // returned by a network's login screen, for example, does not count as the server.
    bool reached = false;
    const std::optional<engine::JsonValue> reply = ServerReply::Read(request->Response(), "connection check", url);
    if (reply) {
        const std::optional<engine::JsonValue> date = reply->Find(kDateKey);
        if (date && engine::DateTime::ParseIso8601(engine::Trim(date->Text()))) {
            // Set whether or not ApplyServerDate accepts the clock offset: the flag says that the
            // server answered properly, not that the clock was changed.
            reached = true;
            ApplyServerDate(*reply, date->Text());
        }
    }
    isConnectedToOrloServer = reached;
    SyncModel();
    if (reached) {
        ++checksReached;
    } else {
        engine::Log::Info("server: not reached; the clock and the daily offers stay as they are");
    }
}

void ServerHandler::ApplyServerDate(const engine::JsonValue&, const std::string& dateText) {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    // The result is dereferenced without a test, so dateText must be known to parse.
    // CheckConnectionToOrloServerEnum tries the same trimmed text before it calls.
    const engine::DateTime serverDate = *engine::DateTime::ParseIso8601(engine::Trim(dateText));
    // Both sides are in UTC, so the time zone plays no part. With the server at 12:05 and the
    // device at 12:00 the offset is plus 5 minutes.
    const engine::TimeSpan offset = serverDate.ToUniversalTime() - engine::WallClock::UtcNow();
    // The limit holds in both directions, and exactly 365 days still passes. A refusal also skips
    // the contact time and the daily reset below.
    if (std::abs(offset.TotalDays()) > kMaxOffsetDays) {
        engine::Log::Error("server: clock offset of " + engine::FormatNumber(static_cast<float>(offset.TotalDays())) +
                           " days refused; the clock stays");
        return;
    }
    SetDeviceTimeOffset(offset);
    PlayerInfo& profile = model->playerInfo();
    profile.lastConnectToOrloServerTime = serverDate;
    // Comes last so that the daily reset finds the new offset and contact time already in the
    // model.
    AdsHandler::CheckDailyReward(*model);
}

engine::TimeSpan ServerHandler::GetDeviceTimeOffset() const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->playerInfo().deviceTimeOffset : engine::TimeSpan();
}

void ServerHandler::SetDeviceTimeOffset(engine::TimeSpan offset) {
    if (GameModel* model = GameModel::instance.Get()) model->SetDeviceTimeOffset(offset);
}

void ServerHandler::LoadServerVarsFromServer() {
    if (baseOrloServerURL.empty()) return;
    StartCoroutine(LoadServerVarsEnum());
}

// The debug switch wins over the platform, and only the iOS path contains the game version. The
// time parts are not padded, so 9:05:07 ends in "-9-5-7"; the address changes every second, which
// keeps a cache from answering with an old file.
std::string ServerHandler::ServerVarsUrl() const {
    std::string url = baseOrloServerURL;
    if (isDebugMode) {
        url += kVarsDebugPath;
    } else if (GameModel::IsAndroid()) {
        url += kVarsAndroidPath;
    } else {
        url += std::string(kVarsIosPath) + GameModel::gameVersion + std::string(kVarsIosSuffix);
    }
    const engine::DateTime local = engine::WallClock::Now();
    const std::string gap(kCacheSeparator);
    url += std::string(kCacheMarker) + std::to_string(local.Year()) + gap + std::to_string(local.Month()) + gap +
           std::to_string(local.Day()) + gap + std::to_string(local.Hour()) + gap + std::to_string(local.Minute()) +
           gap + std::to_string(local.Second());
    return url;
}

engine::Coroutine ServerHandler::LoadServerVarsEnum() {
    const std::string url = ServerVarsUrl();
    engine::Log::Info("server: variables from " + engine::EscapeForLog(url));
    const auto request = engine::Services::Http().Get(url);
    co_await Reply(request);
    const std::optional<engine::JsonValue> reply = ServerReply::Read(request->Response(), "server variables", url);
    // Looked up after the wait, since the model may have gone while the request was under way.
    GameModel* model = GameModel::instance.Get();
    if (reply && model != nullptr) {
        const std::optional<engine::JsonValue> asked = reply->Find(kUploadRequestKey);
        // A missing key or a value that is not a boolean counts as no request. A failed reply
        // never gets here, so the flag then keeps its earlier value.
        isPlayerInfoUpdateRequested = asked && asked->AsBool().value_or(false);
        model->LoadServerVarsFromServer(*reply);  // gore stays off up to and including the blood level
        engine::Log::Info("server: variables " + engine::EscapeForLog(model->serverVars().serverVarsVersion, 48) + " applied");
        isServerVarsLoaded = true;
        ++varsApplied;
        SyncModel();
    }
    // The second flag is set when the upload starts, not when it ends, so another variables reply
    // arriving in between cannot start a second one. Nothing here sets it back.
    if (isPlayerInfoUpdateRequested && !isPlayerInfoUpdated) {
        isPlayerInfoUpdated = true;
        UpdatePlayerInfo();
    }
}

void ServerHandler::UpdatePlayerInfo() {
    if (baseOrloServerURL.empty()) return;
    StartCoroutine(UpdatePlayerInfoEnum());
}

engine::FormFields ServerHandler::BuildStatsForm(GameModel& model) {
    PlayerInfo& p = model.playerInfo();
    const SaveFile& s = model.saveFile;
    // Brings the play time up to date before the form reads it, which is why the model is not
    // const.
    model.UpdateTotalGameTime();
    engine::FormFields form = {
        {"lastSubmission", p.lastStatsSubmissionTime.ToIso8601()},
        {std::string(kPlayerIdKey), p.OrloID},
        {"deviceId", p.deviceID},
        {"platform", GameModel::IsAndroid() ? "Android" : "IPhonePlayer"},
        {"ratedR", Flag(GameModel::IsRatedR())},
        {"totalGameTime", p.totalGameTime.ToString()},
        {"level", std::to_string(p.level)},
        {"totalKillCount", std::to_string(p.totalKillCount)},
        {"objectivesCompleted", std::to_string(p.objectivesCompleted)},
        {"stagesUnlocked", std::to_string(p.stagesUnlocked)},
        {"totalWeaponsBought", std::to_string(p.totalWeaponsBought)},
        {"uniqueWeaponsBought", std::to_string(p.uniqueWeaponsBought)},
        {"totalWeaponsUpgraded", std::to_string(p.totalWeaponsUpgraded)},
        {"uniqueWeaponsUpgraded", std::to_string(p.uniqueWeaponsUpgraded)},
        {"coinsSpentCoinWeaponUpgrade", engine::FormatNumber(p.coinsSpentCoinWeaponUpgrade)},
        {"coinsSpentUniqueWeaponUpgrade", engine::FormatNumber(p.coinsSpentUniqueWeaponUpgrade)},
        {"installedDateTime", p.installedDateTime.ToIso8601()},
        {"installedVersion", p.installedVersion},
        {std::string(kVersionKey), GameModel::gameVersion},
        {"lastSavedVersion", p.lastSavedVersion},
        {"lastSavedDateTime", s.lastSavedDateTime.ToIso8601()},
        {"debug", Flag(isDebugMode)},
    };
    constexpr std::size_t kChestTemplates = 6;
    constexpr std::size_t kChestContinues = 8;
    // The field counts are fixed, whatever the length of the saved lists: chestSpent0 to
    // chestSpent5, and the same for chestPlays. At supplies 0 for entries the save does not have.
    for (std::size_t j = 0; j < kChestTemplates; ++j) {
        form.emplace_back("chestSpent" + std::to_string(j), std::to_string(At(s.chestGameTemplateDiamondSpending, j)));
        form.emplace_back("chestPlays" + std::to_string(j), std::to_string(At(s.chestGameTemplatePlay, j)));
    }
    const std::pair<const char*, float> spent[] = {
        {"diamondsSpentTotal", s.diamondsSpentTotal},
        {"diamondsSpentWeaponPartsCommon", s.diamondsSpentWeaponPartsCommon},
        {"diamondsSpentWeaponPartsUnique", s.diamondsSpentWeaponPartsUnique},
        {"diamondsSpentWeaponAssembleSpeedUp", s.diamondsSpentWeaponAssembleSpeedUp},
        {"diamondsSpentStageBuy", s.diamondsSpentStageBuy},
        {"diamondsSpentStageSpeedUp", s.diamondsSpentStageSpeedUp},
        {"diamondsSpentRevive", s.diamondsSpentRevive},
        {"diamondsSpentChestGamePlay", s.diamondsSpentChestGamePlay},
        {"diamondsSpentBossBuy", s.diamondsSpentBossBuy},
    };
    for (const auto& [name, value] : spent) form.emplace_back(name, Whole(value));
    for (std::size_t k = 0; k < kChestContinues; ++k) {
        form.emplace_back("continueSpent" + std::to_string(k), Whole(At(s.diamondsSpentChestGameContinue, k)));
    }
    form.emplace_back("totalCoinsEarnt", Whole(s.totalCoinsEarnt));
    form.emplace_back("totalDiamondsEarnt", Whole(s.totalDiamondsEarnt));
    form.emplace_back("totalHeartsEarnt", Whole(s.totalHeartsEarnt));
    // Field names come from the enum's own names, so renaming an IncomeType value renames two
    // fields and adding one adds two. The cast expects the values to run from 0 without gaps, and
    // the same number indexes the saved lists.
    const std::size_t types = static_cast<std::size_t>(engine::EnumCount<IncomeType>());
    for (std::size_t t = 0; t < types; ++t) {
        const std::string name(engine::EnumName(static_cast<IncomeType>(t)));
        form.emplace_back("diamondsEarnt" + name, Whole(At(s.diamondsEarntType, t)));
    }
    for (std::size_t t = 0; t < types; ++t) {
        const std::string name(engine::EnumName(static_cast<IncomeType>(t)));
        form.emplace_back("coinsEarnt" + name, Whole(At(s.coinsEarntType, t)));
    }
    return form;
}

engine::Coroutine ServerHandler::UpdatePlayerInfoEnum() {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) co_return;
    const std::string url = baseOrloServerURL + std::string(isDebugMode ? kStatsDebugPath : kStatsPath);
    // The form is built before the wait and so holds the figures at the moment of sending.
    const auto request = engine::Services::Http().Post(url, BuildStatsForm(*model));
    ++statsUploads;
    co_await Reply(request);
    const std::optional<engine::JsonValue> reply = ServerReply::Read(request->Response(), "statistics upload", url);
    // Fetched again because the pointer from before the wait may no longer be valid.
    model = GameModel::instance.Get();
    if (!reply || model == nullptr) co_return;
    PlayerInfo& profile = model->playerInfo();
    // Moves only after a usable reply; the form just sent still carried the previous submission
    // time.
    profile.lastStatsSubmissionTime = model->GetCurrentDateTime();
    const float diamonds = ServerReply::Amount(*reply, kDiamondsKey);
    const float coins = ServerReply::Amount(*reply, kCoinsKey);
    // A reply without an id keeps the one the player has.
    const std::optional<engine::JsonValue> id = reply->Find(kPlayerIdKey);
    // Only a plain, non-empty value may replace the player's id, so null, an object or an array
    // leaves it alone.
    if (id && !id->IsNull() && !id->IsObject() && !id->IsArray() && !id->Text().empty()) profile.OrloID = id->Text();
    // Most replies need no crown: 0 diamonds with 1 coin stops here, while 1 diamond or 2 coins
    // goes on.
    if (diamonds < 1.0f && coins <= 1.0f) co_return;
    // One amount over the limit refuses both: 200000 coins with 5 diamonds pays nothing. Exactly
    // 100000 is accepted.
    if (diamonds > kMaxCrownAmount || coins > kMaxCrownAmount) {
        engine::Log::Error("server: crown of " + engine::FormatNumber(coins) + " coins and " +
                           engine::FormatNumber(diamonds) + " diamonds refused");
        co_return;
    }
    const PlayScene* play = PlayScene::instance.Get();
    // Without a play scene or a current boss the crown is dropped, not kept for later.
    if (BossScript* boss = play != nullptr ? play->GetCurrentBoss() : nullptr) {
        // One amount can be negative when the other passed the test above: minus 5 coins with 3
        // diamonds becomes 0 and 3.
        boss->AddCrownToBoss(std::max(coins, 0.0f), std::max(diamonds, 0.0f));
        engine::Log::Info("server: a crown for the boss");
    }
}

void ServerHandler::PostValue(std::string_view path, const engine::FormFields& fields) const {
    // Being offline skips only the post, so what callers do themselves, such as showing a panel or
    // storing a token, still happens.
    if (baseOrloServerURL.empty()) return;
    engine::Services::Http().Post(baseOrloServerURL + std::string(path), fields);
}

void ServerHandler::PromptOrloID() {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const std::string& id = model->playerInfo().OrloID;
    // Only the panel shortens the id; the post below sends it whole.
    OrloTool::CreateAlertPanel(kPlayerIdTitle, id.substr(0, std::min<std::size_t>(8, id.size())));
    PostValue(kPlayerIdPath, {{std::string(kPlayerIdKey), id}});
}

void ServerHandler::UpdatePlayerLastRatedVersion() {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    PostValue(kRatedPath, {{std::string(kPlayerIdKey), model->playerInfo().OrloID},
                           {std::string(kVersionKey), GameModel::gameVersion}});
}

void ServerHandler::UpdatePlayerPushNotificationToken(const std::string& token) {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    PlayerInfo& profile = model->playerInfo();
    engine::Log::Info("server: push token changes from '" + engine::EscapeForLog(profile.pushNotificationToken) + "' to '" + engine::EscapeForLog(token) + "'");
    profile.pushNotificationToken = token;
    PostValue(kTokenPath, {{std::string(kPlayerIdKey), profile.OrloID}, {"token", token}});
}

// Must follow every change of either flag, or the model goes on working with the old state.
void ServerHandler::SyncModel() const {
    if (GameModel* model = GameModel::instance.Get()) {
        model->connectedToServer = isConnectedToOrloServer;
        model->serverVarsLoaded = isServerVarsLoaded;
    }
}

}  // namespace game
