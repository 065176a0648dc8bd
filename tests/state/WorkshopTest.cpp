/*
 * Follows weapons from paying for their parts, through the assembly timer or a diamond speed-up,
 * to collection. The level carries the state: -3 locked, -2 assembling, -1 finished but not
 * collected, 0 owned. Time moves in two ways: RunSeconds runs frames, so the timer ticks about
 * once a second, while WallClock::Advance moves the clock without a tick. That lets a test look at
 * a due weapon before the timer does. StartWorkshop comes first in each round, since the Part and
 * Weapon helpers reach into the running model.
 */
#include "tests/state/WorkshopFixture.h"

#include <cmath>

namespace {

using game::GameModel;
using game::WeaponInfo;
using state_test::kStart;

class Workshop : public state_test::WorkshopFixture {};

TEST_F(Workshop, TheFirstSixAssembliesTakeTheFastSlotsAndTheSeventhItsFullTime) {
    GameModel& model = StartWorkshop();
    model.fastAssembleTimes = {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
    // Exactly enough for the whole list: one Gear for each of the seven weapons and one Spring for
    // the Machete, so both counts must end at 0.
    Part("Gear").count = 7;
    Part("Spring").count = 1;
    ShowObjective(game::ObjectiveID::AssembleWeapon);
    const float coins = model.playerInfo().coins;

    EXPECT_FALSE(model.CanAssembleWeapon(W("Shotgun")));  // needs no parts
    // The Machete comes last since it differs in price and parts. The first six cost 100 coins
    // each and it costs 250, which makes 850 in total.
    const char* order[] = {"Dumbbell", "BBGun", "EnergySword", "HandAxe", "Crowbar", "Pipe", "Machete"};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(order[n]);
        ASSERT_TRUE(model.CanAssembleWeapon(W(order[n])));
        model.AssembleWeapon(W(order[n]));
        const WeaponInfo& weapon = Weapon(order[n]);
        EXPECT_EQ(weapon.weaponLevel, -2);
        EXPECT_FALSE(model.CanAssembleWeapon(W(order[n])));
        // Assembly n takes slot n while slots last, so the third gets 30 seconds. The seventh
        // falls back to its table time, 60 minutes or 3600 seconds, and has no fast time, reported
        // as -1.
        const float expected = n < 6 ? model.fastAssembleTimes[n] : 3600.0f;
        EXPECT_NEAR(model.GetAssembleSecondsLeft(weapon), expected, 1e-3);
        EXPECT_EQ(model.getFastAssembleTime(W(order[n])), n < 6 ? expected : -1.0f);
    }
    EXPECT_EQ(Part("Gear").count, 0);
    EXPECT_EQ(Part("Spring").count, 0);
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins - 6 * 100.0f - 250.0f);
    EXPECT_EQ(model.playerInfo().totalAssembleWeaponCount, 7);
    EXPECT_EQ(StateOf(game::ObjectiveID::AssembleWeapon), game::ObjectiveState::Completed);
    EXPECT_EQ(model.catalogues.assemblingWeapons.size(), 7u);

    std::vector<game::WeaponID> done;
    model.DoneAssemblingDelegate.Subscribe(model, [&done](WeaponInfo* weapon) { done.push_back(weapon->weaponID); });
    // Eleven seconds cover the 10-second slot but not the 20-second one, so only the Dumbbell may
    // finish.
    RunSeconds(11.0);
    EXPECT_EQ(done, std::vector<game::WeaponID>{W("Dumbbell")});
    EXPECT_EQ(Weapon("Dumbbell").weaponLevel, -1);
    EXPECT_EQ(Weapon("BBGun").weaponLevel, -2);
    EXPECT_EQ(calls_.narrator, std::vector<int>{static_cast<int>(game::NarratorMessageID::AssemblyDone)});
    EXPECT_EQ(model.catalogues.assemblingWeapons.size(), 6u);

    // The slots, levels and start times are saved; a finished but uncollected weapon is
    // resumed and runs through completion again.
    CloseScene();
    calls_ = {};
    GameModel& next = StartWorkshop();
    // The save keeps which slot a weapon took, not its seconds. Pipe was sixth and so reads index
    // 5 of the new model's own times, not the 60 seconds set above.
    EXPECT_EQ(next.getFastAssembleTime(W("Pipe")), next.fastAssembleTimes[5]);  // the scene's times
    EXPECT_EQ(next.getFastAssembleTime(W("Machete")), -1.0f);
    EXPECT_EQ(Weapon("Dumbbell").weaponLevel, -2);
    // Seven again, not six: the finished Dumbbell went back from -1 to -2 on loading and rejoined
    // the list until the next tick completes it.
    EXPECT_EQ(next.catalogues.assemblingWeapons.size(), 7u);
    RunSeconds(1.0);
    EXPECT_EQ(Weapon("Dumbbell").weaponLevel, -1);
    EXPECT_EQ(Weapon("BBGun").weaponLevel, -2);
}

TEST_F(Workshop, SpeedUpPricesRoundEveryStartedQuarterHourUp) {
    GameModel& model = StartWorkshop();
    struct Case {
        float minutes, perDiamond, diamonds;
    };
    // The price is started quarter hours * 15 / minutes per diamond. 31 minutes start three
    // quarters, so 45 / 1.5 = 30; at 2 minutes per diamond one quarter is 7.5, which comes out as
    // 8. Zero or negative time costs nothing.
    const Case cases[] = {{1.0f, 1.5f, 10.0f},  {15.0f, 1.5f, 10.0f}, {15.5f, 1.5f, 20.0f}, {31.0f, 1.5f, 30.0f},
                          {0.0f, 1.5f, 0.0f},   {-20.0f, 1.5f, 0.0f}, {15.0f, 2.0f, 8.0f}};
    for (const Case& c : cases) {
        model.serverVars().speedUpMinutesPerDiamond = c.perDiamond;
        EXPECT_EQ(model.GetDiamondCostToSpeedUpAssemble(c.minutes), c.diamonds) << c.minutes << " at " << c.perDiamond;
    }
    model.serverVars().speedUpMinutesPerDiamond = 1.5f;

    // The weapon form prices the minutes left on the game clock.
    model.playerInfo().totalAssembleWeaponCount = 6;  // past the fast slots
    Part("Gear").count = 1;
    model.AssembleWeapon(W("Pipe"));
    EXPECT_EQ(model.GetDiamondCostToSpeedUpAssemble(W("Pipe")), 40.0f);  // 60 minutes
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(30.5));
    EXPECT_EQ(model.GetDiamondCostToSpeedUpAssemble(W("Pipe")), 20.0f);  // 29.5 minutes
    // The game clock is the device clock plus this offset, and the stored start time does not move
    // with it. Another 15 minutes therefore count as elapsed, leaving one started quarter.
    model.playerInfo().deviceTimeOffset = engine::TimeSpan::FromMinutes(15.0);
    EXPECT_EQ(model.GetDiamondCostToSpeedUpAssemble(W("Pipe")), 10.0f);  // 14.5 minutes
}

TEST_F(Workshop, ASpeedUpNeedsMoreDiamondsThanThePriceAndTheNextTickCompletesIt) {
    GameModel& model = StartWorkshop();
    // The assembly count chooses the slot, so 6 gives the Pipe its full hour: four quarters at 10
    // diamonds, a price of 40.
    model.playerInfo().totalAssembleWeaponCount = 6;
    Part("Gear").count = 1;
    model.AssembleWeapon(W("Pipe"));
    std::vector<game::WeaponID> done;
    model.DoneAssemblingDelegate.Subscribe(model, [&done](WeaponInfo* weapon) { done.push_back(weapon->weaponID); });

    // A locked weapon is not sped up into the player's hands.
    model.playerInfo().diamonds = 100.0f;
    model.SpeedUpAssemblingWeapon(W("Crowbar"));
    EXPECT_EQ(Weapon("Crowbar").weaponLevel, -3);
    EXPECT_FLOAT_EQ(model.playerInfo().diamonds, 100.0f);

    model.playerInfo().diamonds = 40.0f;  // exactly the price
    model.SpeedUpAssemblingWeapon(W("Pipe"));
    EXPECT_EQ(Weapon("Pipe").weaponLevel, -2);
    EXPECT_FLOAT_EQ(model.playerInfo().diamonds, 40.0f);
    EXPECT_EQ(model.playerInfo().weaponsSpedUp, 0);

    // One diamond above the price is the least that works: 41 - 40 leaves 1. The level changes at
    // once, but the delegate waits for the next tick.
    model.playerInfo().diamonds = 41.0f;
    model.SpeedUpAssemblingWeapon(W("Pipe"));
    EXPECT_EQ(Weapon("Pipe").weaponLevel, -1);
    EXPECT_FLOAT_EQ(model.playerInfo().diamonds, 1.0f);
    EXPECT_EQ(model.playerInfo().weaponsSpedUp, 1);
    EXPECT_FLOAT_EQ(model.saveFile.diamondsSpentWeaponAssembleSpeedUp, 40.0f);
    EXPECT_TRUE(done.empty());  // the timer announces it

    // The workshopIsOpen hook reads this field when it is called, so setting it after the start
    // still takes effect. It silences the narrator, not the delegate.
    workshopOpen_ = true;  // the workshop shows it itself: no narrator line
    RunSeconds(1.0);
    EXPECT_EQ(done, std::vector<game::WeaponID>{W("Pipe")});
    EXPECT_TRUE(calls_.narrator.empty());
    EXPECT_TRUE(model.catalogues.assemblingWeapons.empty());
    EXPECT_TRUE(model.CollectWeapon(W("Pipe")));
}

TEST_F(Workshop, CollectingWaitsUntilAtMostThreeSecondsRemain) {
    GameModel& model = StartWorkshop();
    model.playerInfo().totalAssembleWeaponCount = 6;
    Part("Gear").count = 1;
    model.AssembleWeapon(W("Pipe"));
    const int unlocked = model.playerInfo().totalWeaponsBought;
    EXPECT_FALSE(model.CollectWeapon(W("Crowbar")));  // locked: nothing to collect
    model.AssembleWeapon(W("Crowbar"));               // no gear left: refused
    EXPECT_EQ(Weapon("Crowbar").weaponLevel, -3);
    EXPECT_EQ(Part("Gear").count, 0);

    // Leaves 3.5 seconds, just too many; the half second added below brings it to exactly 3, which
    // is accepted. No frame runs in between, so the weapon goes from -2 straight to 0 without
    // passing -1.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(3600.0 - 3.5));
    EXPECT_FALSE(model.CollectWeapon(W("Pipe")));
    EXPECT_EQ(Weapon("Pipe").weaponLevel, -2);
    EXPECT_NE(play_->GetCurrentWeaponID(), W("Pipe"));

    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(model.CollectWeapon(W("Pipe")));
    EXPECT_EQ(Weapon("Pipe").weaponLevel, 0);
    EXPECT_EQ(model.playerInfo().totalWeaponsBought, unlocked + 1);
    EXPECT_EQ(calls_.collectedLines, std::vector<int>{static_cast<int>(W("Pipe"))});
    EXPECT_EQ(play_->GetCurrentWeaponID(), W("Pipe"));

    // Collected before the timer saw it end: it is not announced as done afterwards.
    RunSeconds(5.0);
    EXPECT_TRUE(calls_.narrator.empty());
    EXPECT_EQ(Weapon("Pipe").weaponLevel, 0);
}

TEST_F(Workshop, TheTimerCompletesOneDueAssemblyPerPlaceAndTick) {
    struct Case {
        double startedSecondsAgo;
        double clockOffsetSeconds;
        int firstTickLevel;
    };
    // 3598 s old on the device clock at start-up: 3599 s at the first tick (not yet), 3600 s at
    // the second; a server clock two seconds ahead makes it due at the first tick.
    const Case cases[] = {{3598.0, 0.0, -2}, {3598.0, 2.0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockOffsetSeconds);
        // The previous round moved the clock. Start times below are relative to kStart, so it has
        // to be back there before the model starts.
        engine::WallClock::SetFixed(kStart);
        game::SaveFile record;
        record.saveCount = 4;
        record.deviceTimeOffset = engine::TimeSpan::FromSeconds(c.clockOffsetSeconds);
        for (const char* name : {"Dumbbell", "BBGun"}) {
            // The record's arrays are indexed by weapon ID.
            const auto id = static_cast<std::size_t>(W(name));
            record.weaponLevel[id] = -2;
            record.weaponAssembleStartTime[id] = kStart - engine::TimeSpan::FromSeconds(c.startedSecondsAgo);
        }
        StartWorkshop(&record);
        RunSeconds(1.0);
        EXPECT_EQ(Weapon("Dumbbell").weaponLevel, c.firstTickLevel);
        EXPECT_EQ(Weapon("BBGun").weaponLevel, -2);  // due at the same time, one tick behind
        RunSeconds(1.0);
        EXPECT_EQ(Weapon("Dumbbell").weaponLevel, -1);
        // If the Dumbbell finished on the first tick, the BBGun follows on the second; otherwise
        // it has to wait for the third.
        EXPECT_EQ(Weapon("BBGun").weaponLevel, c.firstTickLevel == -1 ? -1 : -2);
        RunSeconds(1.0);
        EXPECT_EQ(Weapon("BBGun").weaponLevel, -1);
        // The scene goes before the statics are reset and the slots deleted, so the next round
        // finds no record but its own.
        scene_.reset();
        ResetStatics();
        for (int slot = 0; slot < 3; ++slot) engine::Services::Files().Delete(SlotPath(slot));
    }
}

TEST_F(Workshop, TheTickReportsThePlayTimeInWholeMinutes) {
    game::SaveFile record;
    record.saveCount = 2;
    record.totalGameTime = engine::TimeSpan::FromSeconds(59 * 60 + 58);
    StartWorkshop(&record);
    RunSeconds(1.0);  // 59:59.05
    RunSeconds(1.0);  // 60:00.05
    // Minutes are cut down, not rounded: 59:59.05 is reported as 59. StartWorkshop clears the
    // events after its own first frames, so the list holds just these two ticks.
    EXPECT_EQ(LoggedPlayMinutes(), (std::vector<int>{59, 60}));
}

}  // namespace
