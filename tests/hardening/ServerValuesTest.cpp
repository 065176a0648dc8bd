// Server values a hostile or broken server can send: timing values out of any sane range keep
// what was stored before (a save every frame is no tuning), and a reply missing keys says so in
// one line.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/JsonValue.h"
#include "game/state/SaveFile.h"
#include "game/state/ServerVars.h"

namespace {

using game::ServerVars;

// Exercises the two ways values get into a ServerVars: a reply passed to LoadServerVarsFromServer,
// and a SaveFile record passed to the constructor. The reply tests put known values in place,
// capture the log around one load, then compare both the field and the number of errors. FullReply
// supplies a complete reply, so a case can spoil a single key and any error naming that key comes
// from its value, not its absence. The callback here answers false for every number, which keeps
// that input the same in each load.
auto NeverBelowBlood = [](int) { return false; };

/// A reply with every key the values read, at the new-game values.
nlohmann::ordered_json FullReply() {
    nlohmann::ordered_json reply = nlohmann::ordered_json::object();
    reply["serverVarsVersion"] = "9";
    reply["inGameRewardAmount"] = 250;
    reply["customBossEnabled"] = false;
// Each row of the field list becomes one assignment: the name is turned into text for the key and
// the value is stored under it, while type and travel go unused. A field added to the list
// therefore reaches this reply by itself.
#define BRAKKEL_TEST_REPLY_KEY(type, name, value, travel) reply[#name] = value;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_TEST_REPLY_KEY)
#undef BRAKKEL_TEST_REPLY_KEY
    for (const char* key : {"promotionStart", "promotionEnd"}) reply[key] = "2026-01-01T00:00:00Z";
    for (const char* key : {"promotionCoins", "promotionDiamonds", "promotionHearts"}) reply[key] = 0;
    reply["tarvickAdEnabled"] = false;
    return reply;
}

TEST(HostileServerValues, OutOfRangeTimingsKeepTheStoredValue) {
    using Read = double (*)(const ServerVars&);
    struct Case {
        const char* key;
        nlohmann::ordered_json value;
        // Returns double so that fields of different numeric types fit one table and one
        // comparison.
        Read read;
    };
    // The rows cover both ends (1e-6 and 1e12 for autoSaveSeconds), zero, negatives, and text
    // where a number belongs.
    const Case cases[] = {
        {"autoSaveSeconds", 1e-6, [](const ServerVars& v) { return double(v.autoSaveSeconds); }},
        {"autoSaveSeconds", 1e12, [](const ServerVars& v) { return double(v.autoSaveSeconds); }},
        {"autoSaveSeconds", "NaN", [](const ServerVars& v) { return double(v.autoSaveSeconds); }},
        {"serverCheckMinutes", 1e9, [](const ServerVars& v) { return double(v.serverCheckMinutes); }},
        {"dropItemSeconds", 0.001, [](const ServerVars& v) { return double(v.dropItemSeconds); }},
        {"dropItemSecondsPerKill", -60, [](const ServerVars& v) { return double(v.dropItemSecondsPerKill); }},
        {"pirateTokenHours", 0, [](const ServerVars& v) { return double(v.pirateTokenHours); }},
        {"pirateTokenHours", 1e7, [](const ServerVars& v) { return double(v.pirateTokenHours); }},
        {"bossIdleTime", 0, [](const ServerVars& v) { return double(v.bossIdleTime); }},
        {"bossDeathAdDelay", 1e5, [](const ServerVars& v) { return double(v.bossDeathAdDelay); }},
        {"freeCoinTaskMinSeconds", -1, [](const ServerVars& v) { return double(v.freeCoinTaskMinSeconds); }},
        {"speedUpMinutesPerDiamond", 1e-9, [](const ServerVars& v) { return double(v.speedUpMinutesPerDiamond); }},
        {"chestContinueSeconds", 100000, [](const ServerVars& v) { return double(v.chestContinueSeconds); }},
        {"chestContinueSeconds", 0, [](const ServerVars& v) { return double(v.chestContinueSeconds); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // A fresh object per case, so no load can affect the next one.
        ServerVars vars;
        // What an earlier reply stored, unlike the defaults.
        vars.autoSaveSeconds = 240.0f;
        vars.serverCheckMinutes = 45.0f;
        vars.dropItemSeconds = 500.0f;
        vars.dropItemSecondsPerKill = 50.0f;
        vars.pirateTokenHours = 6.0f;
        vars.bossIdleTime = 4.0f;
        vars.bossDeathAdDelay = 2.0f;
        vars.freeCoinTaskMinSeconds = 3.0f;
        vars.speedUpMinutesPerDiamond = 2.5f;
        vars.chestContinueSeconds = 12;
        // Read before the load through the same reader; an untouched field converts to the
        // identical double, so exact equality is enough.
        const double stored = c.read(vars);
        nlohmann::ordered_json reply = FullReply();
        // Overwrites the good value, leaving the other keys as FullReply set them.
        reply[c.key] = c.value;
        engine::LogCapture log;
        vars.LoadServerVarsFromServer(engine::JsonValue(reply), NeverBelowBlood);
        EXPECT_EQ(c.read(vars), stored);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.key), 1);
    }
}

TEST(HostileServerValues, ASavedTinyIntervalIsReplacedByItsDefault) {
    game::SaveFile record;
    record.autoSaveSeconds = 1e-6f;  // what an old build stored from a hostile reply
    record.dropItemSeconds = 1e30f;
    // A new object has no earlier value to keep, so the defaults are the fallback here, for one
    // value too small and one too large.
    const ServerVars vars(record);
    EXPECT_EQ(vars.autoSaveSeconds, ServerVars().autoSaveSeconds);
    EXPECT_EQ(vars.dropItemSeconds, ServerVars().dropItemSeconds);
}

TEST(HostileServerValues, APartialReplyGivesOneLine) {
    // Both replies lack autoSaveSeconds; the second shows that a version alone changes nothing.
    for (const char* text : {"{}", R"({"serverVarsVersion": "3"})"}) {
        SCOPED_TRACE(text);
        ServerVars vars;
        vars.autoSaveSeconds = 240.0f;
        engine::LogCapture log;
        vars.LoadServerVarsFromServer(*engine::JsonValue::DecodeObject(text), NeverBelowBlood);
        // Counts every error, whatever its text; with the next check, the single line must also be
        // the one naming the key.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "autoSaveSeconds"), 1) << "the line names the keys";
        EXPECT_EQ(vars.autoSaveSeconds, 240.0f);
    }
}

}  // namespace
