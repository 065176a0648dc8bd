/*
 * Runs save records of different versions through SaveMigration and checks what comes out. The
 * version parsing is tested by itself first, also under another locale. The choice of steps is
 * then read from marks: a record is filled with values that differ from what the steps write,
 * migrated, and looked at again. The last tests follow old objective data into a new table and
 * lock weapons in a record with a shortened weapon list.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "game/state/SaveFile.h"
#include "game/state/SaveMigration.h"

namespace {

using game::SaveFile;
using game::SaveMigration;

TEST(Migration, VersionTextsCompareByTheirFirstTwoParts) {
    EXPECT_EQ(SaveMigration::ConvertVersionTo2Digits("1.6.2"), "1.6");
    EXPECT_EQ(SaveMigration::ConvertVersionTo2Digits("2.8"), "2.8");
    EXPECT_EQ(SaveMigration::ConvertVersionTo2Digits("3"), "3");
    EXPECT_EQ(SaveMigration::ConvertVersionTo2Digits(""), "");
    EXPECT_NEAR(SaveMigration::ComparableVersion("1.6.2"), 1.6, 1e-5);
    // A text without a number counts as 0, so the added millionth is all that is left. That lies
    // below the version limits of the steps, which is why an unreadable version takes the whole
    // migration.
    EXPECT_NEAR(SaveMigration::ComparableVersion("garbage"), 0.000001, 1e-12);
    // The float of "2.8" lies just below 2.8; the added millionth puts it at or above.
    EXPECT_GE(SaveMigration::ComparableVersion("2.8"), 2.8);
    EXPECT_LT(SaveMigration::ComparableVersion("2.7"), 2.8);
}

TEST(Migration, ParsesTheSameUnderACommaLocale) {
    // With a null name setlocale only reports the current locale. The text is copied because a
    // later setlocale call may overwrite the buffer it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    // Parsed while the other locale is active, but checked after the old one is back, so that
    // neither a skip nor a failed check leaves the process in the wrong locale.
    const double version = SaveMigration::ComparableVersion("1.6");
    std::setlocale(LC_ALL, before.c_str());
    if (!switched) GTEST_SKIP() << "no other locale installed";
    EXPECT_NEAR(version, 1.6, 1e-5);
}

/// Which steps a migration ran, read from markers each step leaves in a record.
struct Marks {
    bool exMarkReset;    // below 1.2
    bool objectivesNew;  // below 1.3
    bool bossNameReset;  // below 1.5
    bool locked116;      // below 1.7
    bool locked133;      // below 2.0
    bool locked166;      // below 2.8
};

// The starting values must differ from what the steps leave, or a mark would say nothing: 5 and 3
// against 0, "Uncle" against another name, 0 or 1 against the locked level -3. The result is
// filled by position, so its order has to follow the fields of Marks.
Marks MigrateFrom(const std::string& version, bool isNewGame) {
    SaveFile r;
    r.lastSavedVersion = version;
    r.objectiveExMarkCount = 5;
    r.objectiveProgress.assign(r.objectiveProgress.size(), 3);
    r.customBossName = "Uncle";
    r.weaponLevel[116] = 0;
    r.weaponLevel[133] = 0;
    r.weaponLevel[166] = 1;
    const std::vector<int> tableIds(r.objectiveIDs.size(), 1);
    SaveMigration::Migrate(r, isNewGame, tableIds);
    return {r.objectiveExMarkCount == 0, r.objectiveProgress[0] == 0, r.customBossName != "Uncle",
            r.weaponLevel[116] == -3 && r.weaponIsNew[116], r.weaponLevel[133] == -3, r.weaponLevel[166] == -3};
}

TEST(Migration, StepsRunByVersion) {
    struct Case {
        const char* version;
        bool isNewGame;
        Marks expected;
    };
    // "1.6.2" counts as 1.6: not below 1.2, 1.3 or 1.5, but below 1.7, 2.0 and 2.8, which gives
    // three times false and then three times true.
    const Case cases[] = {
        {"1.6.2", false, {false, false, false, true, true, true}},
        {"1.1", false, {true, true, true, true, true, true}},
        {"not a version", false, {true, true, true, true, true, true}},
        {"1.9", false, {false, false, false, false, true, true}},
        {"2.7", false, {false, false, false, false, false, true}},
        {"2.8", false, {false, false, false, false, false, false}},
        {"3.0", false, {false, false, false, false, false, false}},
        // A new game only takes the first step.
        {"0.0", true, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const Marks m = MigrateFrom(c.version, c.isNewGame);
        EXPECT_EQ(m.exMarkReset, c.expected.exMarkReset);
        EXPECT_EQ(m.objectivesNew, c.expected.objectivesNew);
        EXPECT_EQ(m.bossNameReset, c.expected.bossNameReset);
        EXPECT_EQ(m.locked116, c.expected.locked116);
        EXPECT_EQ(m.locked133, c.expected.locked133);
        EXPECT_EQ(m.locked166, c.expected.locked166);
    }
}

TEST(Migration, OldObjectiveStatesAndKillCountsCarryOver) {
    SaveFile r;
    r.lastSavedVersion = "1.2";
    r.objectiveState = {4, 3, 2};
    r.bossDieCount = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Id 10 takes the old state 4, 60 is passed over and gets 0, 11 takes 3 and 12 takes 2.
    const std::vector<int> tableIds = {10, 60, 11, 12, 13};
    SaveMigration::Migrate(r, false, tableIds);
    EXPECT_EQ(r.objectiveIDs, tableIds);
    // Ids below 50 take the old states in order; the last entry is never filled.
    EXPECT_EQ(r.objectiveState, (std::vector<int>{4, 0, 3, 2, 0}));
    ASSERT_GE(r.bossDieCount.size(), 9u);
    EXPECT_EQ(r.bossDieCount[7], 8);
    EXPECT_EQ(r.bossDieCount[8], 0);  // only the first eight carry over
}

TEST(Migration, LockingTouchesOnlyIndicesTheRecordHolds) {
    SaveFile r;
    // With 150 entries, 149 is the last valid index. Version 2.6 is below 2.8, so a locking step
    // still runs on the short lists and must not make them grow.
    r.weaponLevel.assign(150, 0);
    r.weaponIsNew.assign(150, false);
    r.lastSavedVersion = "2.6";
    SaveMigration::Migrate(r, false, r.objectiveIDs);
    EXPECT_EQ(r.weaponLevel.size(), 150u);
    EXPECT_EQ(r.weaponLevel[149], 0);  // 150 and 156 lie outside
    SaveMigration::LockNewWeapon(10, r);
    EXPECT_EQ(r.weaponLevel[10], -3);
    EXPECT_TRUE(r.weaponIsNew[10]);
}

}  // namespace
