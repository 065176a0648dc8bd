/*
 * Raises the boss knock-out event as a static delegate call and checks what the model does with
 * it: counting, play time, part drops, the advertisement decision and the timed promotion. The
 * advertisement and the payment follow after a delay, so the tests look once straight after the
 * event and again after running the scene. Server values are set on the model after it has started
 * and before the event is raised. The last test checks that stage values survive a restart.
 */
#include "tests/state/WorkshopFixture.h"

#include "game/boss/BossScript.h"

namespace {

using game::BossID;
using game::GameModel;
using game::WeaponID;
using state_test::kStart;

class KnockOut : public state_test::WorkshopFixture {
protected:
    // The flag is the one thing that varies; boss and weapon are fixed, so the counts are read
    // back under Principal.
    static void Raise(bool dramaticOrBonus) {
        game::BossScript::onBossDeath.Invoke(dramaticOrBonus, BossID::Principal, WeaponID::Machete, nullptr);
    }
};

TEST_F(KnockOut, EveryKnockOutCountsAndOnlyAPlainOneAsksForAnAdvertisement) {
    for (const bool dramaticOrBonus : {false, true}) {
        SCOPED_TRACE(dramaticOrBonus ? "dramatic or bonus" : "plain");
        // The recorded calls belong to the fixture, so the first pass's decision would otherwise
        // still be listed in the second.
        calls_ = {};
        GameModel& model = StartWorkshop();
        model.serverVars().partDropChance = 2.0f;  // certain
        const engine::TimeSpan played = model.playerInfo().totalGameTime;
        engine::WallClock::Advance(engine::TimeSpan::FromSeconds(0.5));  // not yet ticked
        // The clock moved without a frame, so no tick has counted this half second and the
        // knock-out has to add it itself. Measuring from the interval start takes in whatever was
        // left over from starting, hence at least 0.5 rather than exactly 0.5.
        const double pending = (model.GetCurrentDateTime() - model.playTimeIntervalStart).TotalSeconds();
        ASSERT_GE(pending, 0.5);

        Raise(dramaticOrBonus);
        EXPECT_NEAR((model.playerInfo().totalGameTime - played).TotalSeconds(), pending, 1e-6);
        EXPECT_EQ(model.GetBossDieCount(BossID::Principal), 1);
        EXPECT_EQ(model.playerInfo().totalKillCount, 1);
        EXPECT_EQ(model.runKillCount, 1);
        EXPECT_TRUE(calls_.adDecisions.empty());  // after the delay
        EXPECT_EQ(DroppedPickups(), 1);

        RunSeconds(model.serverVars().bossDeathAdDelay + 0.1);
        EXPECT_EQ(calls_.adDecisions, dramaticOrBonus ? std::vector<int>{} : std::vector<int>{1});
        CloseScene();
        // A leftover save would carry the boss count into the next pass, which expects 1 again.
        for (int slot = 0; slot < 3; ++slot) engine::Services::Files().Delete(SlotPath(slot));
    }
}

TEST_F(KnockOut, ATimedPromotionIsPaidOncePerRunInsideItsWindow) {
    const engine::DateTime local = kStart.ToLocalTime();
    const engine::TimeSpan day = engine::TimeSpan::FromDays(1.0);
    struct Case {
        const char* what;
        bool loaded;
        engine::DateTime start, end, lastCollected;
        bool paid;
    };
    // The window is given in local time, so the cases are built around the local form of kStart.
    // MinValue means not collected before. In the last case the collection an hour ago lies after
    // the window's start a day ago, which blocks another payment.
    const Case cases[] = {
        {"inside the window", true, local - day, local + day, engine::DateTime::MinValue, true},
        {"the window has ended", true, local - day - day, local - day, engine::DateTime::MinValue, false},
        {"server values not loaded", false, local - day, local + day, engine::DateTime::MinValue, false},
        {"collected in this window", true, local - day, local + day, local - engine::TimeSpan::FromHours(1.0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WallClock::SetFixed(kStart);
        GameModel& model = StartWorkshop();
        model.serverVars().partDropChance = -1.0f;  // no drops in the way
        model.serverVarsLoaded = c.loaded;
        game::ServerVars& server = model.serverVars();
        server.promotionStart = c.start;
        server.promotionEnd = c.end;
        server.promotionCoins = 300;
        server.promotionDiamonds = 7;
        server.promotionHearts = 2;
        model.playerInfo().lastPromotionCollectedDateTime = c.lastCollected;
        const float coins = model.playerInfo().coins;
        const float diamonds = model.playerInfo().diamonds;
        const int hearts = model.playerInfo().revives;

        Raise(false);
        // The flag is set at once although the payment takes a second. It keeps the second
        // knock-out from paying again, which would make 600 coins instead of 300.
        EXPECT_EQ(model.promotionRewarded, c.paid);
        EXPECT_FLOAT_EQ(model.playerInfo().coins, coins);  // paid a second later
        RunSeconds(1.1);
        Raise(false);  // a second knock-out in the same run
        RunSeconds(1.1);
        EXPECT_FLOAT_EQ(model.playerInfo().coins, coins + (c.paid ? 300.0f : 0.0f));
        EXPECT_FLOAT_EQ(model.playerInfo().diamonds, diamonds + (c.paid ? 7.0f : 0.0f));
        EXPECT_EQ(model.playerInfo().revives, hearts + (c.paid ? 2 : 0));
        if (c.paid) {
            // The stored time is that of the knock-out, 0.05 s after kStart in local time, and not
            // that of the later payment.
            EXPECT_EQ(model.playerInfo().lastPromotionCollectedDateTime, local + engine::TimeSpan::FromSeconds(0.05));
        }
        scene_.reset();
        ResetStatics();
    }
}

TEST_F(KnockOut, TheAdvertisingSchedulerCanShowThePromotionItself) {
    GameModel& model = StartWorkshop();
    model.serverVars().partDropChance = -1.0f;
    model.serverVarsLoaded = true;
    const engine::DateTime local = kStart.ToLocalTime();
    model.serverVars().promotionStart = local - engine::TimeSpan::FromHours(1.0);
    model.serverVars().promotionEnd = local + engine::TimeSpan::FromHours(1.0);
    model.serverVars().promotionCoins = 50;
    std::vector<std::pair<int, engine::DateTime>> shown;
    // With this hook set, the model hands over the amounts and the end of the window and leaves
    // the balance alone.
    model.standIns.rewardPromotionPackage = [&shown](int coins, int, int, engine::DateTime endsAt) {
        shown.emplace_back(coins, endsAt);
    };
    const float coins = model.playerInfo().coins;
    // The promotion also comes up on a dramatic or bonus knock-out, unlike the advertisement
    // decision.
    Raise(true);
    RunSeconds(1.1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 50);
    EXPECT_EQ(shown[0].second, model.serverVars().promotionEnd);
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins);  // the scheduler pays
}

TEST_F(KnockOut, StageValuesComeBackAfterASaveAndARestart) {
    GameModel& model = StartWorkshop();
    model.SetStageSavedVar(2, 3, 41);
    model.SetStageSavedVar(11, 29, 1);
    EXPECT_EQ(model.GetStageSavedVar(2, 3), 41);
    CloseScene();
    GameModel& next = StartWorkshop();
    EXPECT_EQ(next.GetStageSavedVar(2, 3), 41);
    EXPECT_EQ(next.GetStageSavedVar(11, 29), 1);
    // The untouched neighbour of a stored value must read 0, which shows that values return to
    // their own slots.
    EXPECT_EQ(next.GetStageSavedVar(2, 4), 0);
}

}  // namespace
