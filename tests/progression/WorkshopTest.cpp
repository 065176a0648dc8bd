// The workshop as a player drives it: assembling on the game clock, the speed-up and its
// refusal, collecting, buying, selling and the quick buy of missing parts (each with its
// shortfall case), close gating and scrolling before the rows exist.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/DateTime.h"
#include "engine/base/EnumInfo.h"
#include "game/toolkit/Localization.h"
#include "tests/progression/ProgressionFixture.h"

namespace game::testing {
namespace {

using Workshop = ProgressionTest;

// Walks the whole weapon catalogue and tests both directions: a weapon that needs parts and is
// playable must have a row, and for the others Row must return null. The separate Chainsaw check
// keeps the loop from passing on an empty list.
TEST_F(Workshop, ListsThePartsWeaponsTheMenuListsWithNamedRows) {
    WorkshopHandler& workshop = OpenWorkshop();
    for (const auto& [id, info] : model_->catalogues.weaponInfoDict) {
        const bool wanted = info->requiresParts && HUD::WeaponIsPlayable(id);
        SCOPED_TRACE(std::string(engine::EnumName(id)));
        WorkshopItemScript* row = workshop.Row(id);
        EXPECT_EQ(row != nullptr, wanted);
        if (row != nullptr) {
            EXPECT_EQ(row->gameObject().name(), std::string(engine::EnumName(id)));
        }
    }
    EXPECT_NE(workshop.Row(WeaponID::Chainsaw), nullptr);
}

// Coins equal to the price are enough here, unlike the diamond purchases further down, which need
// more than the price. Level, parts and coins are set anew on each pass, because the successful
// first pass uses them up.
TEST_F(Workshop, AssemblesWhenTheCoinsReachThePriceAndSpendsNothingOtherwise) {
    struct Case {
        float coinsOverPrice;
        bool assembles;
    };
    for (const Case c : {Case{0.0f, true}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.coinsOverPrice);
        WorkshopHandler& workshop = OpenWorkshop();
        WeaponInfo& chainsaw = weapon(WeaponID::Chainsaw);
        // The tests step weaponLevel through -3 before assembly, -2 while the timer runs, -1 when
        // ready and 0 once collected.
        chainsaw.weaponLevel = -3;
        HoldParts(WeaponID::Chainsaw, 1);
        player().coins = chainsaw.costCoin + c.coinsOverPrice;
        const float diamonds = player().diamonds;
        const std::size_t panels = Panels();
        Tap(workshop.Row(WeaponID::Chainsaw)->assembleButton);
        EXPECT_EQ(chainsaw.weaponLevel, c.assembles ? -2 : -3);
        EXPECT_FLOAT_EQ(player().coins, c.assembles ? 0.0f : chainsaw.costCoin - 1.0f);
        EXPECT_FLOAT_EQ(player().diamonds, diamonds);
        EXPECT_EQ(part(chainsaw.weaponParts[0]).count, c.assembles ? 0 : 1);
        EXPECT_EQ(Panels(), panels + (c.assembles ? 0 : 1));  // the shortfall notice
    }
}

// Follows one assembly from start to collection through the row's label, bar and button. The row
// changes as game time runs, so each group of checks has to come after its RunSeconds call.
TEST_F(Workshop, RowCountsDownOnTheGameClockAndOffersTheCollect) {
    WorkshopHandler& workshop = OpenWorkshop();
    HoldParts(WeaponID::Chainsaw, 1);
    player().coins = 10000;
    workshop.TryToAssemble(WeaponID::Chainsaw);
    WorkshopItemScript& row = *workshop.Row(WeaponID::Chainsaw);
    EXPECT_TRUE(row.isJustStarted);
    EXPECT_TRUE(row.isCoinFlownAway);
    RunSeconds(1.1f);
    // The first assembly takes the 30 s fast slot: the bar fills over those seconds.
    EXPECT_FLOAT_EQ(row.fastAssembleTime, 30.0f);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // label begins with string 88 and leaves the text after it open.
    EXPECT_EQ(row.assembleLabel->Text().rfind(Localization::GetLocalizedString(88), 0), 0u);
    RunSeconds(3.0f);
    EXPECT_EQ(row.assembleLabel->Text(), Localization::GetLocalizedString(78));
    EXPECT_GT(row.progressBar->scale.x, WorkshopItemScript::minimumBarScale);
    EXPECT_LT(row.progressBar->scale.x, WorkshopItemScript::fullBarScale);
    // The tap on a ready weapon with more than 3 s left does nothing but close the pop-up.
    model_->SetDeviceTimeOffset(engine::TimeSpan::FromSeconds(40.0));
    // About 4 s of the 30 s slot have passed, so a device clock moved on by 40 s puts the end in
    // the past. The row still needs running frames to notice it and set the level to -1.
    RunSeconds(2.5f);
    EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, -1);
    EXPECT_EQ(row.assembleLabel->Text(), Localization::GetLocalizedString(85));
    EXPECT_FLOAT_EQ(row.progressBar->scale.x, WorkshopItemScript::fullBarScale);
    // The button that started the assembly also collects the weapon once it is ready, and
    // afterwards it is disabled. The row can still be read after the close because the workshop is
    // parked, not destroyed.
    Tap(row.assembleButton);
    EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, 0);
    EXPECT_FALSE(HUD::IsCurrentlyShowingWorkshop());  // collected: the workshop closed and parked
    EXPECT_EQ(row.gotItLabel->color.a, 1.0f);
    EXPECT_FALSE(row.assembleButton->controlIsEnabled);
}

// The scale is 3.63 * (total - remaining + 1) / total, held between 0.05 and 3.63. A fast slot
// replaces the total when it is given; -1 means there is none. In the second case 3.63 * 1 / 600
// is about 0.006, so the minimum applies. In the last case the slot gives about 2.0, where the
// full 300 s would give about 3.5.
TEST_F(Workshop, BarScaleFollowsTheTimerOrTheFastSlot) {
    struct Case {
        double total, remaining;
        float fast, expected;
    };
    const Case cases[] = {
        {600.0, 540.0, -1.0f, 3.63f * 61.0f / 600.0f},  // ten minutes, a minute in
        {600.0, 600.0, -1.0f, 0.05f},                   // the start never shows less than the minimum
        {3.0, 1.0, -1.0f, 3.63f},                       // full one second before the end
        {300.0, 10.0, 20.0f, 3.63f * 11.0f / 20.0f},    // a fast slot of 20 s fills over those seconds
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WorkshopItemScript::BarScale(c.total, c.remaining, c.fast), c.expected, 1e-4f);
    }
}

// The refusal has to run first: it leaves the weapon at -2, so the second pass can still finish
// the same assembly. Exactly the cost, 10 diamonds, is refused; 11 are accepted and leave 1.
TEST_F(Workshop, SpeedUpFinishesForMoreDiamondsThanTheCostAndRefusesOtherwise) {
    WorkshopHandler& workshop = OpenWorkshop();
    HoldParts(WeaponID::Chainsaw, 1);
    player().coins = 10000;
    player().totalAssembleWeaponCount = 6;  // past the fast slots: the catalogue's 5 minutes
    workshop.TryToAssemble(WeaponID::Chainsaw);
    WorkshopItemScript& row = *workshop.Row(WeaponID::Chainsaw);
    const float cost = model_->GetDiamondCostToSpeedUpAssemble(WeaponID::Chainsaw);
    EXPECT_FLOAT_EQ(cost, 10.0f);  // 5 minutes left: a quarter hour at 1.5 minutes a diamond
    struct Case {
        float diamonds;
        bool finishes;
    };
    for (const Case c : {Case{cost, false}, Case{cost + 1.0f, true}}) {
        SCOPED_TRACE(c.diamonds);
        player().diamonds = c.diamonds;
        const std::size_t panels = Panels();
        // SpeedUpAction only puts the question; diamonds and level change in SpeedUpYesHandler.
        // The handler is called directly instead of tapping the panel, so the question still
        // counts in the panel total below.
        workshop.SpeedUpAction(&row);
        EXPECT_EQ(Panels(), panels + 1);  // the question
        workshop.SpeedUpYesHandler(&row);
        EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, c.finishes ? -1 : -2);
        EXPECT_FLOAT_EQ(player().diamonds, c.finishes ? 1.0f : c.diamonds);
        EXPECT_EQ(Panels(), panels + (c.finishes ? 1 : 2));  // a refusal shows the shortfall notice
    }
}

// The comparison is strict: a balance equal to the price is refused and shows a notice, and one
// diamond more buys the part and leaves 1. The refusal comes first, so the count is still 0 when
// the second pass starts.
TEST_F(Workshop, BuysAPartOnlyForMoreDiamondsThanItsPrice) {
    WorkshopHandler& workshop = OpenWorkshop();
    WeaponPartInfo& motor = part(WeaponPartID::Motor);
    motor.count = 0;
    for (const float extra : {0.0f, 1.0f}) {
        SCOPED_TRACE(extra);
        player().diamonds = motor.costDiamond + extra;
        const std::size_t panels = Panels();
        workshop.OpenPopUpBar(WeaponPartID::Motor);
        EXPECT_TRUE(workshop.isPopUpOpen);
        Tap(workshop.buyButton);
        const bool bought = extra > 0.0f;
        EXPECT_EQ(motor.count, bought ? 1 : 0);
        EXPECT_FLOAT_EQ(player().diamonds, bought ? 1.0f : motor.costDiamond);
        EXPECT_EQ(Panels(), panels + (bought ? 0 : 1));
        // Slot 1 is the Motor's place among the Chainsaw's parts, the same index it has in the
        // quick buy test's array. A purchase in the pop-up must also reach the label in the
        // weapon's row.
        EXPECT_EQ(workshop.Row(WeaponID::Chainsaw)->partSlots[1]->countLabel->Text(), bought ? "1" : "0");
    }
}

// Selling the last copy needs a yes, so with one held the tap only adds a panel and changes
// neither count nor coins. With none held the sell button is drawn at half alpha and the tap has
// no effect.
TEST_F(Workshop, SellsAtOnceWithTwoCopiesAsksWithOneAndDoesNothingWithNone) {
    WorkshopHandler& workshop = OpenWorkshop();
    WeaponPartInfo& motor = part(WeaponPartID::Motor);
    struct Case {
        int held, left;
        std::size_t questions;
    };
    for (const Case c : {Case{2, 1, 0}, Case{1, 1, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.held);
        motor.count = c.held;
        const float coins = player().coins;
        const std::size_t panels = Panels();
        workshop.OpenPopUpBar(WeaponPartID::Motor);
        EXPECT_FLOAT_EQ(workshop.sellButtonSprite->color.a, c.held > 0 ? 1.0f : 0.5f);
        Tap(workshop.sellButton);
        EXPECT_EQ(motor.count, c.left);
        // Only the first case sells: (2 - 1) * sellPrice is added. In the others held equals left,
        // so the coins must stay as they were.
        EXPECT_FLOAT_EQ(player().coins, coins + (c.held - c.left) * motor.sellPrice);
        EXPECT_EQ(Panels(), panels + c.questions);
    }
    workshop.SellWeaponPartAction();  // the question's yes with the one copy left
}

TEST_F(Workshop, QuickBuyOffersTheMissingPartsTotalAndNeedsMoreDiamonds) {
    WorkshopHandler& workshop = OpenWorkshop();
    WeaponInfo& chainsaw = weapon(WeaponID::Chainsaw);
    // Clears the Chainsaw's parts so that the single Chain set next is the only one held, leaving
    // Motor and Blade to buy.
    HoldParts(WeaponID::Chainsaw, 0);
    part(WeaponPartID::Chain).count = 1;
    part(WeaponPartID::Motor).costDiamond = 2.9f;
    part(WeaponPartID::Blade).costDiamond = 3.9f;
    std::array<WeaponPartID, 3> missing{};
    // 2.9 and 3.9 count as 2 and 3, which makes 5; truncating their sum of 6.8 would give 6. The
    // array keeps the weapon's slot order, with NoPart where the part is already held.
    EXPECT_EQ(WorkshopHandler::QuickBuyTotal(chainsaw, &missing), 5);  // each price truncated on its own
    EXPECT_EQ(missing, (std::array<WeaponPartID, 3>{WeaponPartID::NoPart, WeaponPartID::Motor, WeaponPartID::Blade}));
    // -1 means that no quick buy can be offered, which keeps it apart from a real total.
    EXPECT_EQ(WorkshopHandler::QuickBuyTotal(weapon(WeaponID::TankCannon)), -1);  // a pirate-only part is missing

    // Coins are plentiful, so only the missing parts and the diamonds decide what happens. Five
    // diamonds against a total of 5 must change nothing; six pass the check, and the same call
    // goes on to assemble.
    player().coins = 10000;
    player().diamonds = 5;
    const std::size_t panels = Panels();
    Tap(workshop.Row(WeaponID::Chainsaw)->assembleButton);  // parts missing: the offer
    EXPECT_EQ(Panels(), panels + 1);
    workshop.QuickBuyYesAction(WeaponID::Chainsaw, 5);
    EXPECT_EQ(part(WeaponPartID::Motor).count, 0);
    EXPECT_FLOAT_EQ(player().diamonds, 5.0f);
    EXPECT_EQ(chainsaw.weaponLevel, -3);
    player().diamonds = 6;
    workshop.QuickBuyYesAction(WeaponID::Chainsaw, 5);
    EXPECT_EQ(chainsaw.weaponLevel, -2);  // bought and assembled at once
    EXPECT_NEAR(player().diamonds, 6.0f - 2.9f - 3.9f, 1e-4f);
    EXPECT_EQ(part(WeaponPartID::Motor).count, 0);  // taken by the assembly
}

// A pirate-only part shows a fixed text in place of a price, and its pop-up leads to the chest
// game. Level 6 is refused without taking diamonds and level 7 is let through, so the boundary is
// tested on both sides.
TEST_F(Workshop, PirateOnlyPartsPointToTheChestGameFromItsLevel) {
    WorkshopHandler& workshop = OpenWorkshop();
    part(WeaponPartID::PirateCompass).count = 0;
    workshop.OpenPopUpBar(WeaponPartID::PirateCompass);
    EXPECT_EQ(workshop.priceLabel->Text(), WorkshopHandler::piratePriceText);
    EXPECT_EQ(workshop.rarenessLabel->Text(), Localization::GetLocalizedString(82));
    player().level = 6;
    const float diamonds = player().diamonds;
    Tap(workshop.chestGameButton);  // below the level: the not-unlocked notice, the workshop stays
    EXPECT_TRUE(HUD::IsCurrentlyShowingWorkshop());
    EXPECT_FLOAT_EQ(player().diamonds, diamonds);
    player().level = 7;
    Tap(workshop.chestGameButton);
    EXPECT_FALSE(HUD::IsCurrentlyShowingWorkshop());
}

TEST_F(Workshop, ClosesOnlyASecondAfterItsRowsAreBuiltAndParks) {
    // The workshop is shown directly and run for two frames only: long enough for the rows to be
    // built, but well within the second during which closing is refused.
    hud_->ShowWorkshop(WeaponID::Chainsaw);
    Run(2);
    auto* workshop = hud_->workshop->GetComponent<WorkshopHandler>();
    ASSERT_TRUE(workshop->isLoaded);
    Tap(workshop->closeButton);
    EXPECT_TRUE(HUD::IsCurrentlyShowingWorkshop());
    // Passes the one-second wait, so from here on only the open pop-up can hold back the close.
    RunSeconds(1.1f);
    workshop->OpenPopUpBar(WeaponPartID::Motor);
    Tap(workshop->closeButton);  // the first tap closes only the pop-up
    EXPECT_FALSE(workshop->isPopUpOpen);
    EXPECT_TRUE(HUD::IsCurrentlyShowingWorkshop());
    Tap(workshop->closeButton);
    EXPECT_FALSE(HUD::IsCurrentlyShowingWorkshop());
    EXPECT_GT(hud_->workshop->transform().localPosition().x, 1000.0f);  // parked, not destroyed
    hud_->ShowWorkshop(WeaponID::Chainsaw);
    Run(1);
    // Showing the workshop again must bring back the same parked object, and canClose must hold
    // after a single frame, with no second wait.
    EXPECT_EQ(hud_->workshop.Get(), &workshop->gameObject());
    EXPECT_TRUE(workshop->canClose);
}

TEST_F(Workshop, ScrollToWeaponBeforeTheRowsExistLandsOnceTheyDo) {
    // Instantiating the prefab directly gives access to the handler before its Start has run.
    // ScrollToWeapon must then remember its target, since there is no row to scroll to yet.
    engine::GameObject* made = engine::Object::Instantiate(hud_->workshopPrefab.Get());
    auto* workshop = made->GetComponent<WorkshopHandler>();
    workshop->ScrollToWeapon(WeaponID::TankCannon);  // Start has not run yet
    EXPECT_FALSE(workshop->isLoaded);
    Run(2);
    EXPECT_TRUE(workshop->isLoaded);
    // Gives the scroll time to come to rest; the position is compared with its final value.
    RunSeconds(2.5f);
    const int index = workshop->Row(WeaponID::TankCannon)->indexInScrollList;
    // A row near the end of the list cannot be scrolled all the way to its own offset, so the
    // expected position is capped at maxScroll.
    EXPECT_NEAR(workshop->scrollList->scrollPosition(),
                std::min(workshop->scrollList->ItemOffset(index), workshop->scrollList->maxScroll()), 1e-3f);
    // Without this, a list that cannot scroll would pass the check above with 0 on both sides.
    EXPECT_GT(workshop->scrollList->scrollPosition(), 0.0f);
}

}  // namespace
}  // namespace game::testing
