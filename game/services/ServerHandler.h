#pragma once
// The game's client of its own server: the connection check that sets the game clock's offset
// and runs the daily reset, the server variables, the statistics upload, the one-value posts
// and the device id. Lives on the game model's object; every request is awaited in its own
// coroutine, so nothing blocks a frame and several requests can be in flight.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/HttpClient.h"
#include "engine/services/JsonValue.h"

namespace game {

class GameModel;

class ServerHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(ServerHandler, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ServerHandler>& type);

    inline static engine::Ref<ServerHandler> instance;

    // Run counters for the report.
    inline static int checksStarted = 0;
    inline static int checksReached = 0;
    inline static int varsApplied = 0;
    inline static int statsUploads = 0;

    // Request paths below the base address, and the reply keys this server speaks.
    static constexpr std::string_view kCheckPath = "/check";
    static constexpr std::string_view kVarsIosPath = "/vars/ios/";
    static constexpr std::string_view kVarsIosSuffix = "/vars.json";
    static constexpr std::string_view kVarsAndroidPath = "/vars/android/vars.json";
    static constexpr std::string_view kVarsDebugPath = "/vars/debug/vars.json";
    static constexpr std::string_view kStatsPath = "/stats";
    static constexpr std::string_view kStatsDebugPath = "/stats-debug";
    static constexpr std::string_view kPlayerIdPath = "/player-id";
    static constexpr std::string_view kRatedPath = "/rated";
    static constexpr std::string_view kTokenPath = "/push-token";
    static constexpr std::string_view kDateKey = "serverDate";
    static constexpr std::string_view kUploadRequestKey = "updatePlayerInfo";
    static constexpr std::string_view kPlayerIdKey = "playerId";
    static constexpr std::string_view kVersionKey = "version";
    static constexpr std::string_view kDiamondsKey = "diamonds";
    static constexpr std::string_view kCoinsKey = "coins";
    /// The device id when the platform gives none.
    static constexpr std::string_view kNoDeviceId = "desktop";
    static constexpr std::string_view kNoAndroidDeviceId = "android-unknown";
    /// The largest clock correction believed (a server a year off is broken, not right).
    static constexpr double kMaxOffsetDays = 365.0;
    /// The largest crown a reply may put on the boss.
    static constexpr float kMaxCrownAmount = 100000.0f;

    // The debug switch of the server paths (off in a release build).
    inline static bool isDebugMode = false;

    std::string baseOrloServerURL;
    bool isServerVarsLoaded = false;
    bool isPlayerInfoUpdateRequested = false;
    bool isPlayerInfoUpdated = false;
    bool isConnectedToOrloServer = false;

    void Awake() override;
    void OnDestroy() override;

    /// The base address from the server settings in force ("" offline).
    void SetBaseServerURL();
    /// A new game's device id.
    void SetDeviceID();
    /// Connection check, server variables when online and not loaded, and the next cycle.
    void CheckOrloServer();
    void CheckConnectionToOrloServer();
    void LoadServerVarsFromServer();
    /// The statistics upload (nothing without a base address).
    void UpdatePlayerInfo();
    /// Shows the first 8 characters of the player's id and posts it.
    void PromptOrloID();
    void UpdatePlayerLastRatedVersion();
    void UpdatePlayerPushNotificationToken(const std::string& token);
    engine::TimeSpan GetDeviceTimeOffset() const;
    void SetDeviceTimeOffset(engine::TimeSpan offset);

    /// The statistics upload's form, read from the model now.
    static engine::FormFields BuildStatsForm(GameModel& model);
    /// The server-variables address with its cache-breaking suffix (device local time).
    std::string ServerVarsUrl() const;
    /// The check cycle has been started (the first check of a run starts it).
    bool cycleStarted() const { return cycleStarted_; }

    /// The game state's hook: the first call of a run starts the whole cycle, later ones (back
    /// from the background, a stage download) a connection check.
    static void CheckServer();
    /// The last check reached the server (false without a handler).
    static bool IsConnected();

private:
    engine::Coroutine CheckOrloServerAgainSoon();
    engine::Coroutine CheckConnectionToOrloServerEnum();
    engine::Coroutine LoadServerVarsEnum();
    engine::Coroutine UpdatePlayerInfoEnum();
    /// Fire and forget: the reply is never read.
    void PostValue(std::string_view path, const engine::FormFields& fields) const;
    void ApplyServerDate(const engine::JsonValue& reply, const std::string& dateText);
    void SyncModel() const;

    bool cycleStarted_ = false;
};

}  // namespace game
