/*
 * Moves the server-tuned values between the save record, a JSON reply and the live object. The
 * constructor, LoadReply, KeepInRange and WriteTo each expand the same field list with their own
 * macro, so a field added there joins these passes according to its type and travel mark.
 * LoadReply reads all keys first, then checks timings against a copy of the earlier values, and
 * last raises negative amounts to zero.
 */
#include "game/state/ServerVars.h"

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/services/JsonValue.h"
#include "game/state/SaveFile.h"

namespace game {
namespace {

enum class Travel { Both, Reply, Local, Optional };
// The field list writes its travel marks as bare words, so these names must be in scope wherever a
// macro here uses them.
constexpr Travel Both = Travel::Both;
constexpr Travel Reply = Travel::Reply;
constexpr Travel Local = Travel::Local;
constexpr Travel Optional = Travel::Optional;

// Optional counts as in the reply; ReadField deals with its key being absent.
constexpr bool InReply(Travel t) { return t != Travel::Local; }
constexpr bool WrittenBack(Travel t) { return t == Travel::Both || t == Travel::Optional; }

// Accepts only the two words, in any mix of ASCII case: "TRUE" gives true, while "1" gives
// nullopt. Only the text is lowered, so the words compared with it must be lower case.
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

// The unused pointer only selects the overload by field type; ReadField passes null, so it must
// not be dereferenced. A field of a new type needs its own overload here.
std::optional<bool> ParseValue(const std::string& text, const bool*) { return ParseBool(text); }
std::optional<int> ParseValue(const std::string& text, const int*) { return engine::ParseInt(text); }
std::optional<float> ParseValue(const std::string& text, const float*) { return engine::ParseFloat(text); }
std::optional<engine::DateTime> ParseValue(const std::string& text, const engine::DateTime*) {
    return engine::DateTime::ParseIso8601(engine::Trim(text));
}

/// Keys a reply lacks, gathered so a short reply gives one line rather than one per key.
using MissingKeys = std::vector<std::string_view>;

/// The reply's value for KEY as text: nullopt when the key is missing (noted in MISSING).
std::optional<std::string> ReplyText(const engine::JsonValue& reply, std::string_view key, MissingKeys& missing) {
    const std::optional<engine::JsonValue> value = reply.Find(key);
    if (!value) {
        missing.push_back(key);
        return std::nullopt;
    }
    return value->Text();
}

template <typename T>
void ReadField(const engine::JsonValue& reply, std::string_view key, T& field, bool optional, MissingKeys& missing) {
    // Returns before ReplyText can note the key, so an absent optional key is not reported as
    // missing.
    if (optional && !reply.Has(key)) return;
    const std::optional<std::string> text = ReplyText(reply, key, missing);
    if (!text) return;
    const std::optional<T> value = ParseValue(*text, static_cast<const T*>(nullptr));
    if (!value) {
        engine::Log::Error("server values: '" + engine::EscapeForLog(key) + "' = '" + engine::EscapeForLog(*text, 64) +
                           "' does not parse; the value stays");
        return;
    }
    field = *value;
}

void ReportMissing(const MissingKeys& missing) {
    if (missing.empty()) return;
    std::string names;
    // One pair of quotes surrounds the whole list, so two missing keys read as 'a, b'.
    for (const std::string_view key : missing) names += (names.empty() ? "" : ", ") + std::string(key);
    engine::Log::Error("server values: the reply has no key" + std::string(missing.size() == 1 ? " '" : "s '") + names +
                       "'; " + (missing.size() == 1 ? "its value stays" : "their values stay"));
}

/// A timing value and the range a player can live with: a save every frame or a timer that
/// never ends is no tuning. A value outside it falls back (the stored value, or the default
/// for a saved record).
struct TimingRange {
    // A pointer to member lets one table row address the same field in both the checked object and
    // the fallback.
    float ServerVars::*field;
    std::string_view name;
    float floor;
    float ceiling;
};

constexpr float kDay = 24.0f * 60.0f * 60.0f;
constexpr TimingRange kTimings[] = {
    {&ServerVars::autoSaveSeconds, "autoSaveSeconds", 10.0f, kDay},
    {&ServerVars::serverCheckMinutes, "serverCheckMinutes", 1.0f, 24.0f * 60.0f},
    {&ServerVars::speedUpMinutesPerDiamond, "speedUpMinutesPerDiamond", 0.01f, 7.0f * 24.0f * 60.0f},
    {&ServerVars::dropItemSeconds, "dropItemSeconds", 10.0f, kDay},
    {&ServerVars::dropItemSecondsPerKill, "dropItemSecondsPerKill", 0.0f, kDay},
    {&ServerVars::freeCoinTaskMinSeconds, "freeCoinTaskMinSeconds", 0.0f, kDay},
    {&ServerVars::pirateTokenHours, "pirateTokenHours", 0.01f, 30.0f * 24.0f},
    {&ServerVars::bossDeathAdDelay, "bossDeathAdDelay", 0.0f, 60.0f},
    {&ServerVars::bossIdleTime, "bossIdleTime", 0.1f, 3600.0f},
};

/// Holds FIELD inside RANGE, falling back to FALLBACK with one line. A positive check interval
/// under a minute is held at a minute, as the server's own tuning expects.
void KeepTiming(float& field, float fallback, const TimingRange& range) {
    // Written as a test for being inside the range, so that NaN, which fails both comparisons,
    // goes on to the fallback.
    if (field >= range.floor && field <= range.ceiling) return;
    // Only this field is raised to its floor: 0.5 becomes 1, while 0, a negative value or one
    // above 1440 takes the fallback.
    if (range.field == &ServerVars::serverCheckMinutes && field > 0.0f && field < range.floor) {
        engine::Log::Error("server values: serverCheckMinutes = " + engine::FormatNumber(field) + " held at 1");
        field = range.floor;
        return;
    }
    engine::Log::Error("server values: " + std::string(range.name) + " = " + engine::FormatNumber(field) +
                       " is outside " + engine::FormatNumber(range.floor) + " to " + engine::FormatNumber(range.ceiling) +
                       "; keeping " + engine::FormatNumber(fallback));
    field = fallback;
}

/// A price, count or amount below zero would pay the player for spending; held at zero.
template <typename T>
void KeepNotNegative(T& field, std::string_view name) {
    // NaN fails this comparison too and ends up as 0.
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
// Copies every mirrored field whatever its travel mark, including those that WriteTo leaves out.
#define BRAKKEL_SERVER_VARS_FROM_RECORD(type, name, value, travel) name = record.name;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_FROM_RECORD)
#undef BRAKKEL_SERVER_VARS_FROM_RECORD
    KeepTimingsInRange(ServerVars());
}

// The fallback is used without a check of its own, so it should already be in range. The
// constructor passes the new-game values, which all are; LoadReply passes the values held before
// the reply.
void ServerVars::KeepTimingsInRange(const ServerVars& fallback) {
    for (const TimingRange& range : kTimings) KeepTiming(this->*range.field, fallback.*range.field, range);
    // The countdown is whole seconds; the same idea as the table above.
    if (chestContinueSeconds < 1 || chestContinueSeconds > 600) {
        engine::Log::Error("server values: chestContinueSeconds = " + std::to_string(chestContinueSeconds) +
                           " is outside 1 to 600; keeping " + std::to_string(fallback.chestContinueSeconds));
        chestContinueSeconds = fallback.chestContinueSeconds;
    }
}

void ServerVars::LoadReply(const engine::JsonValue& reply) {
    // Taken before any field is overwritten, since a bad timing must return to its earlier value.
    // With autoSaveSeconds at 180, a reply of 2 is first stored, then found below the floor of 10
    // and put back to 180.
    const ServerVars before = *this;
    MissingKeys missing;
    if (const std::optional<std::string> text = ReplyText(reply, "serverVarsVersion", missing)) serverVarsVersion = *text;
    ReadField(reply, "inGameRewardAmount", inGameRewardAmount, false, missing);
    ReadField(reply, "customBossEnabled", customBossEnabled, false, missing);
// The field's own name is the JSON key, so renaming a field in the list also changes the key
// looked up in the reply. Local fields are skipped.
#define BRAKKEL_SERVER_VARS_FROM_REPLY(type, name, value, travel) \
    if constexpr (InReply(travel)) ReadField(reply, #name, name, (travel) == Optional, missing);
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_FROM_REPLY)
#undef BRAKKEL_SERVER_VARS_FROM_REPLY
    ReadField(reply, "promotionStart", promotionStart, false, missing);
    ReadField(reply, "promotionEnd", promotionEnd, false, missing);
    ReadField(reply, "promotionCoins", promotionCoins, false, missing);
    ReadField(reply, "promotionDiamonds", promotionDiamonds, false, missing);
    ReadField(reply, "promotionHearts", promotionHearts, false, missing);
    ReadField(reply, "tarvickAdEnabled", tarvickAdEnabled, false, missing);
    // Has to follow the last read, so that one line can name every missing key.
    ReportMissing(missing);
    KeepTimingsInRange(before);
    KeepInRange();
}

void ServerVars::KeepInRange() {
// Picks up every mirrored int by its type. Mirrored floats are not covered, so a float amount that
// must not go negative has to be named in the list below.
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
    // These four are not in the mirrored field list, so the macro above does not reach them.
    KeepNotNegative(inGameRewardAmount, "inGameRewardAmount");
    KeepNotNegative(promotionCoins, "promotionCoins");
    KeepNotNegative(promotionDiamonds, "promotionDiamonds");
    KeepNotNegative(promotionHearts, "promotionHearts");
}

void ServerVars::WriteTo(SaveFile& record) const {
    record.serverVarsVersion = serverVarsVersion;
    record.inGameRewardAmount = inGameRewardAmount;
    record.customBossEnabled = customBossEnabled;
// Leaves the record's spareFloat4, bossMaxHP, dailyFreeDiamondTasks and freeDiamondReward
// untouched, as their marks are Local or Reply.
#define BRAKKEL_SERVER_VARS_TO_RECORD(type, name, value, travel) \
    if constexpr (WrittenBack(travel)) record.name = name;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_TO_RECORD)
#undef BRAKKEL_SERVER_VARS_TO_RECORD
}

}  // namespace game
