/*
 * Pins down the save record: the values a new game starts with, a lossless trip through Serialise
 * and Deserialise, and the refusal of bytes that are not a record. Whole records are compared
 * through ToSaveObject, so the round trip does not have to name each field. Deserialise reports
 * failure through an empty record and an error text.
 */
#include <gtest/gtest.h>

#include "engine/base/EnumInfo.h"
#include "game/state/BossID.h"
#include "game/state/SaveFile.h"
#include "game/state/WeaponID.h"

namespace {

using game::SaveFile;

TEST(SaveFileRecord, NewGameDefaults) {
    const SaveFile r;
    EXPECT_EQ(r.coins, 2000.0f);
    EXPECT_EQ(r.diamonds, 0.0f);
    EXPECT_EQ(r.revives, 8);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.pirateTokens, 1);
    EXPECT_EQ(r.freePirateContinueLeft, 1);
    EXPECT_EQ(r.lastSelectedWeapon, -1);
    EXPECT_EQ(r.lastSelectedStage, 1);
    EXPECT_EQ(r.dropItemTimer, 600.0f);
    EXPECT_EQ(r.dropItemKillCounter, 3);
    EXPECT_EQ(r.gameVolume, 1.0f);
    EXPECT_EQ(r.bossVoiceVolume, 0.25f);
    EXPECT_TRUE(r.bossTalkBubbleIsOn);
    EXPECT_TRUE(r.offerSaveImport);
    EXPECT_TRUE(r.isFirstDayPlaying);
    EXPECT_EQ(r.saveCount, 0);
    EXPECT_EQ(r.stageState[1], 2);
    EXPECT_EQ(r.stageState[0], 0);
    EXPECT_EQ(r.bossPurchaseState[0], 1);
    EXPECT_EQ(r.bossPurchaseState[1], 0);
    // The weapon and boss arrays have one entry per enum value, so their default length follows
    // the enums.
    ASSERT_EQ(r.weaponLevel.size(), static_cast<std::size_t>(engine::EnumCount<game::WeaponID>()));
    for (const int level : r.weaponLevel) EXPECT_EQ(level, -3);
    EXPECT_EQ(r.bossDieCount.size(), static_cast<std::size_t>(engine::EnumCount<game::BossID>()));
    EXPECT_EQ(r.fastAssembleWeaponIDs, std::vector<int>(6, -1));
    for (const auto& vars : r.stageSavedVars) EXPECT_EQ(vars, std::vector<int>(30, 0));
    // The server mirror block starts from the values the game plays with before any reply.
    EXPECT_EQ(r.autoSaveSeconds, 180.0f);
    EXPECT_EQ(r.speedUpMinutesPerDiamond, 1.5f);
    EXPECT_EQ(r.chestContinueCost8, 499);
    EXPECT_TRUE(r.unrealisticMode);
}

// The changed values cover cases that are easy to lose: text outside ASCII, a negative number in
// the last of 30 stage variables, a UTC time and a fractional number of hours.
TEST(SaveFileRecord, RoundTripKeepsEveryMember) {
    SaveFile r;
    r.playerName = "Ünïcode name";
    r.OrloID.clear();
    r.coins = 12345.5f;
    r.level = 42;
    r.saveCount = 17;
    r.weaponLevel[5] = 1;
    r.weaponIsNew[7] = true;
    r.stageSavedVars[11][29] = -4;
    r.weaponAssembleStartTime[3] = engine::DateTime(2025, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
    r.totalGameTime = engine::TimeSpan::FromHours(30.25);
    r.objectiveIDs[2] = 77;
    // The remainder keeps the index inside the array whatever its length.
    r.coinsEarntType[8 % r.coinsEarntType.size()] = 3.5f;
    r.goreEnabled = true;
    r.bloodLevel = 9;

    const game::SaveFileReadResult back = SaveFile::Deserialise(r.Serialise());
    // Stops before the empty optional is read and prints the reason for the refusal.
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->ToSaveObject(), r.ToSaveObject());
}

// Array lengths come from the stored record and are not padded to the current enum counts: 100
// weapon levels come back as 100, and 8 boss counts as 8. Code that indexes a loaded array cannot
// assume the enum's length.
TEST(SaveFileRecord, ShorterArraysOfAnOlderRecordStillRead) {
    SaveFile r;
    r.weaponLevel.resize(100, 0);
    r.bossDieCount.assign(8, 2);
    const game::SaveFileReadResult back = SaveFile::Deserialise(r.Serialise());
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->weaponLevel.size(), 100u);
    EXPECT_EQ(back.record->bossDieCount, std::vector<int>(8, 2));
}

TEST(SaveFileRecord, RefusesWhatIsNotARecordOfThisLayout) {
    std::vector<std::uint8_t> bytes = SaveFile().Serialise();
    // The inputs are no bytes at all, plain text, and the first half of a valid record, which
    // begins correctly but ends too early.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)),
    };
    for (const auto& input : bad) {
        const game::SaveFileReadResult result = SaveFile::Deserialise(input);
        EXPECT_FALSE(result.record);
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
