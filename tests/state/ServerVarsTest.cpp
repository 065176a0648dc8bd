/*
 * Tests how server values are loaded from a JSON reply and how they travel to and from the save
 * record. Most tests start from a complete reply, spoil or remove single keys, load it and look at
 * both the values and the logged errors. A bad key costs only its own value; the rest of the reply
 * still applies. The loader is also given a predicate on the blood level, which decides whether
 * gore has to stay off.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/services/JsonValue.h"
#include "game/state/SaveFile.h"
#include "game/state/ServerVars.h"

namespace {

using game::ServerVars;

/// A reply that carries every key with a changed value.
nlohmann::ordered_json FullReply() {
    nlohmann::ordered_json reply = nlohmann::ordered_json::object();
    reply["serverVarsVersion"] = "9.9";
    reply["inGameRewardAmount"] = 300;
    reply["customBossEnabled"] = true;
// Each field in the mirror list becomes a key spelled like the member, with the value from the
// list. A field added to that list enters this reply by itself, while the keys around the macro
// are outside it and are set by hand.
#define BRAKKEL_TEST_REPLY_KEY(type, name, value, travel) reply[#name] = value;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_TEST_REPLY_KEY)
#undef BRAKKEL_TEST_REPLY_KEY
    reply["promotionStart"] = "2026-01-01T00:00:00Z";
    // Deliberately in another form than promotionStart, with a space and no zone letter; both have
    // to parse.
    reply["promotionEnd"] = "2026-01-08 00:00:00";
    reply["promotionCoins"] = 100;
    reply["promotionDiamonds"] = 5;
    reply["promotionHearts"] = 1;
    reply["tarvickAdEnabled"] = true;
    return reply;
}

// For tests where the player's level must not hold gore back.
auto NeverBelowBlood = [](int) { return false; };

// Text is accepted where it converts cleanly: "12" for an integer and "True" for a flag, without
// an error being logged.
TEST(ServerValues, AFullReplyReplacesTheValues) {
    nlohmann::ordered_json json = FullReply();
    json["partDropChance"] = 0.5;
    json["chestPlayCost"] = "12";  // a number sent as text reads the same
    json["goreEnabled"] = "True";
    ServerVars vars;
    engine::LogCapture log;
    vars.LoadServerVarsFromServer(engine::JsonValue(json), NeverBelowBlood);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(vars.serverVarsVersion, "9.9");
    EXPECT_EQ(vars.inGameRewardAmount, 300);
    EXPECT_TRUE(vars.customBossEnabled);
    EXPECT_FLOAT_EQ(vars.partDropChance, 0.5f);
    EXPECT_EQ(vars.chestPlayCost, 12);
    EXPECT_TRUE(vars.goreEnabled);
    EXPECT_EQ(vars.promotionCoins, 100);
    EXPECT_EQ(vars.promotionEnd, engine::DateTime(2026, 1, 8));
    EXPECT_TRUE(vars.tarvickAdEnabled);
}

TEST(ServerValues, MissingOrBadKeysKeepTheCurrentValue) {
    using Read = double (*)(const ServerVars&);
    // The readers capture nothing, so they fit a plain function pointer, and they return double so
    // that one table can hold floats, integers, flags and dates.
    const Read autoSave = [](const ServerVars& v) { return double(v.autoSaveSeconds); };
    const Read dropChance = [](const ServerVars& v) { return double(v.partDropChance); };
    struct Case {
        const char* key;
        nlohmann::ordered_json value;
        bool removed;
        Read read;
        double kept;
    };
    // Rows cover a removed key, the wrong type, null, empty text, and numbers that parse but are
    // refused: the two intervals and the diamond rate must be above zero, and 1.5 is no integer.
    const Case cases[] = {
        {"autoSaveSeconds", nullptr, true, autoSave, 90.0},
        {"autoSaveSeconds", "soon", false, autoSave, 90.0},
        {"autoSaveSeconds", 0, false, autoSave, 90.0},
        {"serverCheckMinutes", -5, false, [](const ServerVars& v) { return double(v.serverCheckMinutes); }, 20.0},
        {"speedUpMinutesPerDiamond", 0.0, false, [](const ServerVars& v) { return double(v.speedUpMinutesPerDiamond); }, 2.0},
        {"partDropChance", "", false, dropChance, 0.25},
        {"partDropChance", nullptr, false, dropChance, 0.25},
        {"chestPlayCost", 1.5, false, [](const ServerVars& v) { return double(v.chestPlayCost); }, 7.0},
        {"goreEnabled", "maybe", false, [](const ServerVars& v) { return v.goreEnabled ? 1.0 : 0.0; }, 0.0},
        {"promotionStart", "not a date", false,
         [](const ServerVars& v) { return double(v.promotionStart.Ticks()); }, double(engine::DateTime(2020, 5, 5).Ticks())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // Built anew for each row, so exactly one key is wrong.
        nlohmann::ordered_json json = FullReply();
        if (c.removed) {
            json.erase(c.key);
        } else {
            json[c.key] = c.value;
        }
        ServerVars vars;
        // These are the kept values of the table. Some differ from the defaults, such as 90
        // against 180 seconds, so falling back to a default would not pass for keeping the current
        // value.
        vars.autoSaveSeconds = 90.0f;
        vars.serverCheckMinutes = 20.0f;
        vars.speedUpMinutesPerDiamond = 2.0f;
        vars.partDropChance = 0.25f;
        vars.chestPlayCost = 7;
        vars.goreEnabled = false;
        vars.promotionStart = engine::DateTime(2020, 5, 5);
        engine::LogCapture log;
        vars.LoadServerVarsFromServer(engine::JsonValue(json), NeverBelowBlood);
        // Counts only errors that mention the key, and expects a single one.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.key), 1);
        EXPECT_EQ(c.read(vars), c.kept);
        // Every other key of the reply still applied.
        EXPECT_EQ(vars.serverVarsVersion, "9.9");
    }
}

// Unlike autoSaveSeconds above, these two keys may be absent without an error. The values set
// beforehand stay in place.
TEST(ServerValues, OptionalKeysAreReadOnlyWhenPresent) {
    nlohmann::ordered_json json = FullReply();
    json.erase("unrealisticMode");
    json.erase("bloodLevel");
    ServerVars vars;
    vars.unrealisticMode = false;
    vars.bloodLevel = 2;
    engine::LogCapture log;
    vars.LoadServerVarsFromServer(engine::JsonValue(json), NeverBelowBlood);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(vars.unrealisticMode);
    EXPECT_EQ(vars.bloodLevel, 2);
}

// The predicate is true while the level is at or below the blood level. With blood level 5, a
// level 5 player gets no gore although the reply enables it, and a level 6 player does.
TEST(ServerValues, GoreStaysOffForYoungPlayers) {
    for (const auto& [playerLevel, goreExpected] : {std::pair{5, false}, std::pair{6, true}}) {
        nlohmann::ordered_json json = FullReply();
        json["goreEnabled"] = true;
        json["bloodLevel"] = 5;
        ServerVars vars;
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const int level = playerLevel;
        vars.LoadServerVarsFromServer(engine::JsonValue(json), [level](int bloodLevel) { return level <= bloodLevel; });
        EXPECT_EQ(vars.goreEnabled, goreExpected) << "level " << playerLevel;
    }
}

// WriteTo leaves these four fields of the record alone, so they hold their defaults of 5, 10, 200
// and 1, while ordinary fields such as knockOutCoins are stored. A server change to them therefore
// lasts only until the next start.
TEST(ServerValues, FourValuesAreNeverWrittenBack) {
    game::SaveFile record;
    ServerVars vars(record);
    vars.dailyFreeDiamondTasks = 8;
    vars.freeDiamondReward = 40.0f;
    vars.bossMaxHP = 999.0f;
    vars.spareFloat4 = 3.0f;
    vars.knockOutCoins = 11.0f;
    vars.serverVarsVersion = "7.1";
    vars.WriteTo(record);
    EXPECT_EQ(record.knockOutCoins, 11.0f);
    EXPECT_EQ(record.serverVarsVersion, "7.1");
    EXPECT_EQ(record.dailyFreeDiamondTasks, 5);
    EXPECT_EQ(record.freeDiamondReward, 10.0f);
    EXPECT_EQ(record.bossMaxHP, 200.0f);
    EXPECT_EQ(record.spareFloat4, 1.0f);
    // After a restart the values come from the record again.
    EXPECT_EQ(ServerVars(record).dailyFreeDiamondTasks, 5);
}

// The check against zero and negative intervals also applies when loading from a record. Each
// replaced value logs one error, hence two.
TEST(ServerValues, ASavedZeroIntervalIsReplacedByItsDefault) {
    game::SaveFile record;
    record.autoSaveSeconds = 0.0f;
    record.speedUpMinutesPerDiamond = -1.0f;
    engine::LogCapture log;
    const ServerVars vars(record);
    EXPECT_EQ(vars.autoSaveSeconds, 180.0f);
    EXPECT_EQ(vars.speedUpMinutesPerDiamond, 1.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
