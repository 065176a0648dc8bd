/*
 * Checks how a player profile turns xp, knock-outs, upgrades and chest tokens into new state, and
 * that this state survives being written into a save record. The fixture builds a profile from a
 * default record, gives it an artificial rank table and records what the xp delegate broadcasts.
 * The tests set profile fields directly, call one method and compare both the fields and the
 * recorded events. The delegates are static and shared by the whole process, so the fixture clears
 * them around each test. A separate test runs without a rank table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveFile.h"
#include "game/state/ServerVars.h"

namespace {

using game::PlayerInfo;

/// Levels 1 to 60 needing 100 xp each; the title changes every ten levels.
std::map<int, game::RankInfo> Ranks() {
    std::map<int, game::RankInfo> ranks;
    for (int level = 1; level <= 60; ++level) {
        // Integer division groups the levels by ten: levels 1 to 10 give "Rank 0", level 11 gives
        // "Rank 1", and 59 and 60 both give "Rank 5".
        const std::string title = "Rank " + std::to_string((level - 1) / 10);
        ranks[level] = game::RankInfo{level, 100.0f, level, {title}, {title + " full"}};
    }
    return ranks;
}

class Profile : public ::testing::Test {
protected:
    // The profile is handed the address of server, so server has to stay declared before profile:
    // members are built in declaration order and destroyed in reverse.
    Profile() : profile(game::SaveFile(), &server) {
        profile.SetAllRankInfoByGameModel(Ranks());
        // Clearing first drops subscribers left by other tests, so events holds only this
        // profile's broadcasts.
        PlayerInfo::UpdateXPDelegate.Clear();
        PlayerInfo::UpdateXPDelegate.Subscribe([this](float xp, std::string title, bool up, bool rank) {
            events.push_back({xp, std::move(title), up, rank});
        });
    }
    ~Profile() override {
        // The xp subscriber captured this, and the multiplier test subscribes a reference to a
        // local vector. Neither may stay in a static delegate once the test is over.
        PlayerInfo::UpdateXPDelegate.Clear();
        PlayerInfo::UpdateMultiplierDelegate.Clear();
    }
    struct XPEvent {
        float xp;
        std::string title;
        bool levelledUp, rankChanged;
    };
    game::ServerVars server;
    PlayerInfo profile;
    std::vector<XPEvent> events;
};

// The profile is reused from row to row, so each row sets level and xp itself. With 100 xp per
// level, level 10 plus 250 goes to 11 and keeps 150, although 150 would pay for another level.
// Level 60 has no next level, so 30 + 500 is cut to 100.
TEST_F(Profile, ExperienceLevelsUpOneLevelPerCall) {
    struct Case {
        int level;
        float xp, add;
        int levelAfter;
        float xpAfter;
        bool rankChanged;
    };
    const Case cases[] = {
        {5, 10, 50, 5, 60, false},     // no level-up
        {5, 10, 90, 6, 0, false},      // exactly the missing experience
        {10, 0, 250, 11, 150, true},   // leftover stays for later calls; a new title
        {59, 10, 200, 60, 110, false},
        {60, 30, 500, 60, 100, false}, // pinned at the last level's need
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " + " + std::to_string(c.add));
        profile.level = c.level;
        profile.xp = c.xp;
        events.clear();
        profile.AddXP(c.add);
        EXPECT_EQ(profile.level, c.levelAfter);
        EXPECT_FLOAT_EQ(profile.xp, c.xpAfter);
        // One broadcast is expected per call, with or without a level-up. The assert also guards
        // the indexing below.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].levelledUp, c.levelAfter != c.level);
        EXPECT_EQ(events[0].rankChanged, c.rankChanged);
    }
}

// The first 100 xp lead from level 6 to 7, where both flags are set. The second 100 lead to 8,
// where the low healing rate ends.
TEST_F(Profile, LevelUpsFollowTheHealingRateAndTheRatePrompt) {
    profile.level = 6;
    profile.xp = 0;
    profile.AddXP(100);
    EXPECT_TRUE(profile.isLowHealingRate);
    EXPECT_TRUE(profile.showRatePrompt);  // the server's rate-prompt level is 7
    profile.AddXP(100);
    EXPECT_EQ(profile.level, 8);
    EXPECT_FALSE(profile.isLowHealingRate);
}

TEST_F(Profile, TheMultiplierGrowsWithLevelAndUpgrades) {
    std::vector<std::pair<double, int>> heard;
    PlayerInfo::UpdateMultiplierDelegate.Subscribe([&heard](double m, int p) { heard.emplace_back(m, p); });
    profile.level = 23;
    profile.RecalculateMultipier();
    EXPECT_NEAR(profile.multiplier, 1.13, 1e-12);
    // The integer form is the percentage above 1, so 1.13 reads as 13. As a double, 1.13 lies
    // slightly below its decimal value, and cutting off (1.13 - 1) * 100 would give 12.
    EXPECT_EQ(profile.GetMultiplierAsInt(), 13);
    profile.IncrementWeaponUpgrade(true, 300.0f);
    EXPECT_EQ(profile.GetMultiplierAsInt(), 14);
    EXPECT_EQ(profile.uniqueWeaponsUpgraded, 1);
    EXPECT_FLOAT_EQ(profile.coinsSpentUniqueWeaponUpgrade, 300.0f);
    // Two broadcasts: one from the recalculation and one from the weapon upgrade, which updates
    // the multiplier without a separate call.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].second, 14);
}

TEST_F(Profile, KnockOutsCountDownTheDrop) {
    profile.IncrementBossDieCount(static_cast<game::BossID>(1));
    EXPECT_EQ(profile.bossDieCount[1], 1);
    EXPECT_EQ(profile.totalKillCount, 1);
    // A knock-out takes one from the counter of 3 and 60 seconds from the 600-second drop timer.
    EXPECT_EQ(profile.dropItemKillCounter, 2);
    EXPECT_FLOAT_EQ(profile.dropItemTimer, 540.0f);
    engine::LogCapture log;
    // An ID the profile does not accept logs one error and counts nothing. The timer is untouched
    // as well: 540 less the 40 seconds below gives exactly 500.
    profile.IncrementBossDieCount(static_cast<game::BossID>(99));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(profile.totalKillCount, 1);
    profile.IncrementTotalGameTime(engine::TimeSpan::FromSeconds(40));
    EXPECT_FLOAT_EQ(profile.dropItemTimer, 500.0f);
    profile.ResetDropItemCounters();
    EXPECT_FLOAT_EQ(profile.dropItemTimer, 600.0f);
    EXPECT_EQ(profile.dropItemKillCounter, 3);
}

TEST_F(Profile, TheLastChestTokenStartsTheRefillOnce) {
    const engine::DateTime ten(2026, 1, 1, 10, 0, 0);
    const engine::DateTime eleven(2026, 1, 1, 11, 0, 0);
    profile.pirateTokens = 1;
    profile.DecrementPirateTokens(ten);
    EXPECT_TRUE(profile.isPirateTokenTimeRunning);
    EXPECT_EQ(profile.freePirateTokenUsedTime, ten);
    // The refill is still running, so this token is spent at eleven without moving the start time
    // from ten.
    profile.IncrementPirateTokens(1);
    profile.DecrementPirateTokens(eleven);
    EXPECT_EQ(profile.freePirateTokenUsedTime, ten);  // not restarted while it runs

    profile.freePirateContinueLeft = 0;
    // Capturing starts here so that only the refused decrement is counted; the counter stops at 0
    // instead of going negative.
    engine::LogCapture log;
    profile.DecrementFreePirateContinueLeft();
    EXPECT_EQ(profile.freePirateContinueLeft, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Goes from profile to record, to a second profile and to a second record, then compares the
// records. Two records that both kept their defaults would also be equal, so the last checks look
// at changed values directly.
TEST_F(Profile, EverySavedFieldGoesBackIntoTheRecord) {
    profile.coins = 77.5f;
    profile.playerName = "Sam";
    profile.bossDieCount[3] = 4;
    profile.installedDateTime = engine::DateTime(2025, 6, 1);
    game::SaveFile record;
    profile.WriteTo(record);
    const PlayerInfo again(record, nullptr);
    game::SaveFile second;
    again.WriteTo(second);
    EXPECT_EQ(second.ToSaveObject(), record.ToSaveObject());
    EXPECT_EQ(record.coins, 77.5f);
    EXPECT_EQ(record.bossDieCount[3], 4);
}

}  // namespace

namespace {

// With no rank table the xp is still added, but the missing row is logged and the level stays
// where it was.
TEST(ProfileWithoutRanks, AMissingRankRowNeverLevelsUp) {
    PlayerInfo profile(game::SaveFile(), nullptr);
    engine::LogCapture log;
    profile.AddXP(5.0f);
    EXPECT_EQ(profile.level, 1);
    EXPECT_FLOAT_EQ(profile.xp, 5.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
