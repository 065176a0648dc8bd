#include "game/state/ServerVars.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/services/JsonValue.h"
#include "game/state/SaveFile.h"

namespace game {
namespace {

enum class Travel { Both, Reply, Local, Optional };
constexpr Travel Both = Travel::Both;
constexpr Travel Reply = Travel::Reply;
constexpr Travel Local = Travel::Local;
constexpr Travel Optional = Travel::Optional;

constexpr bool InReply(Travel t) { return t != Travel::Local; }
constexpr bool WrittenBack(Travel t) { return t == Travel::Both || t == Travel::Optional; }

std::optional<bool> ParseBool(std::string_view text) {
    text = engine::Trim(text);
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

std::optional<bool> ParseValue(const std::string& text, const bool*) { return ParseBool(text); }
std::optional<int> ParseValue(const std::string& text, const int*) { return engine::ParseInt(text); }
std::optional<float> ParseValue(const std::string& text, const float*) { return engine::ParseFloat(text); }
std::optional<engine::DateTime> ParseValue(const std::string& text, const engine::DateTime*) {
    return engine::DateTime::ParseIso8601(engine::Trim(text));
}

/// The reply's value for KEY as text: nullopt (logged) when the key is missing.
std::optional<std::string> ReplyText(const engine::JsonValue& reply, std::string_view key) {
    const std::optional<engine::JsonValue> value = reply.Find(key);
    if (!value) {
        engine::Log::Error("server values: the reply has no key '" + std::string(key) + "'; the value stays");
        return std::nullopt;
    }
    return value->Text();
}

template <typename T>
void ReadField(const engine::JsonValue& reply, std::string_view key, T& field, bool optional) {
    if (optional && !reply.Has(key)) return;
    const std::optional<std::string> text = ReplyText(reply, key);
    if (!text) return;
    const std::optional<T> value = ParseValue(*text, static_cast<const T*>(nullptr));
    if (!value) {
        engine::Log::Error("server values: '" + std::string(key) + "' = '" + *text + "' does not parse; the value stays");
        return;
    }
    field = *value;
}

/// An interval that must stay above zero (a zero would save every frame or divide by zero).
void KeepPositive(float& field, float fallback, std::string_view name) {
    if (field > 0.0f) return;
    engine::Log::Error("server values: " + std::string(name) + " = " + engine::FormatNumber(field) +
                       " would stop the timers; keeping " + engine::FormatNumber(fallback));
    field = fallback;
}

/// A price, count or amount below zero would pay the player for spending; held at zero.
template <typename T>
void KeepNotNegative(T& field, std::string_view name) {
    if (field >= T{}) return;
    engine::Log::Error("server values: " + std::string(name) + " = " + engine::FormatNumber(field) +
                       " is below zero; held at 0");
    field = T{};
}

}  // namespace

ServerVars::ServerVars() = default;

ServerVars::ServerVars(const SaveFile& record)
    : serverVarsVersion(record.serverVarsVersion),
      inGameRewardAmount(record.inGameRewardAmount),
      customBossEnabled(record.customBossEnabled) {
#define BRAKKEL_SERVER_VARS_FROM_RECORD(type, name, value, travel) name = record.name;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_FROM_RECORD)
#undef BRAKKEL_SERVER_VARS_FROM_RECORD
    KeepIntervalsPositive(ServerVars());
}

void ServerVars::KeepIntervalsPositive(const ServerVars& fallback) {
    KeepPositive(autoSaveSeconds, fallback.autoSaveSeconds, "autoSaveSeconds");
    KeepPositive(serverCheckMinutes, fallback.serverCheckMinutes, "serverCheckMinutes");
    KeepPositive(speedUpMinutesPerDiamond, fallback.speedUpMinutesPerDiamond, "speedUpMinutesPerDiamond");
}

void ServerVars::LoadReply(const engine::JsonValue& reply) {
    const ServerVars before = *this;
    if (const std::optional<std::string> text = ReplyText(reply, "serverVarsVersion")) serverVarsVersion = *text;
    ReadField(reply, "inGameRewardAmount", inGameRewardAmount, false);
    ReadField(reply, "customBossEnabled", customBossEnabled, false);
#define BRAKKEL_SERVER_VARS_FROM_REPLY(type, name, value, travel) \
    if constexpr (InReply(travel)) ReadField(reply, #name, name, (travel) == Optional);
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_FROM_REPLY)
#undef BRAKKEL_SERVER_VARS_FROM_REPLY
    ReadField(reply, "promotionStart", promotionStart, false);
    ReadField(reply, "promotionEnd", promotionEnd, false);
    ReadField(reply, "promotionCoins", promotionCoins, false);
    ReadField(reply, "promotionDiamonds", promotionDiamonds, false);
    ReadField(reply, "promotionHearts", promotionHearts, false);
    ReadField(reply, "tarvickAdEnabled", tarvickAdEnabled, false);
    KeepIntervalsPositive(before);
    KeepInRange();
}

void ServerVars::KeepInRange() {
    // A check more often than once a minute would keep the server busy for nothing.
    if (serverCheckMinutes < 1.0f) {
        engine::Log::Error("server values: serverCheckMinutes = " + engine::FormatNumber(serverCheckMinutes) +
                           " held at 1");
        serverCheckMinutes = 1.0f;
    }
#define BRAKKEL_SERVER_VARS_NOT_NEGATIVE(type, name, value, travel) \
    if constexpr (std::is_same_v<type, int>) KeepNotNegative(name, #name);
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_NOT_NEGATIVE)
#undef BRAKKEL_SERVER_VARS_NOT_NEGATIVE
    for (auto [field, name] : {std::pair{&freeCoinTaskReward, "freeCoinTaskReward"},
                               std::pair{&freeDiamondReward, "freeDiamondReward"},
                               std::pair{&knockOutCoins, "knockOutCoins"},
                               std::pair{&dramaticKnockOutCoins, "dramaticKnockOutCoins"},
                               std::pair{&chestHeartValue, "chestHeartValue"},
                               std::pair{&chestDiamondValue, "chestDiamondValue"},
                               std::pair{&chestCoinValue, "chestCoinValue"}}) {
        KeepNotNegative(*field, name);
    }
    KeepNotNegative(inGameRewardAmount, "inGameRewardAmount");
    KeepNotNegative(promotionCoins, "promotionCoins");
    KeepNotNegative(promotionDiamonds, "promotionDiamonds");
    KeepNotNegative(promotionHearts, "promotionHearts");
}

void ServerVars::WriteTo(SaveFile& record) const {
    record.serverVarsVersion = serverVarsVersion;
    record.inGameRewardAmount = inGameRewardAmount;
    record.customBossEnabled = customBossEnabled;
#define BRAKKEL_SERVER_VARS_TO_RECORD(type, name, value, travel) \
    if constexpr (WrittenBack(travel)) record.name = name;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_TO_RECORD)
#undef BRAKKEL_SERVER_VARS_TO_RECORD
}

}  // namespace game
