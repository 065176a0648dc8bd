/*
 * Pays coins, diamonds and hearts into a running game model and spends them, then compares three
 * records of the same change: the balance in the player info, the totals in the save file and the
 * values sent to the update delegates. The fixture starts the model for the regular edition and
 * subscribes recorders that stay connected for the whole test. Tests that need the play scene or
 * the earning rate run the scene for 0.05 s first, because the model's start applies the loaded
 * game there.
 */
#include "tests/state/StateFixture.h"

#include "tests/common/BarePlayScene.h"

namespace {

using game::GameModel;
using game::IncomeType;
using state_test::StateFixture;

class Currencies : public StateFixture {
protected:
    Currencies() {
        GameModel::isRatedR = false;
        model = &StartModel();
        // The coin delegate carries the change and the other two carry the new total. Spending 20
        // coins therefore records -20, while spending 4 of 10 diamonds records 6.
        GameModel::UpdateCoinsDelegate.Subscribe([this](float change) { coinEvents.push_back(change); });
        GameModel::UpdateDiamondsDelegate.Subscribe([this](float total) { diamondEvents.push_back(total); });
        GameModel::UpdateHeartsDelegate.Subscribe([this](int total) { heartEvents.push_back(total); });
    }
    /// Pickups the play scene dropped since the last call, once the drops have run.
    int Dropped() {
        // Drops appear with a delay, so the scene runs for 1.1 s before counting. Pickups stay on
        // the ground between calls, hence the difference to the stored count. Skipping a call
        // after a gain would add its pickups to the next result.
        RunSeconds(1.1);
        const int now = game::testing::PickupsOnGround();
        const int dropped = now - pickups_;
        pickups_ = now;
        return dropped;
    }
    GameModel* model = nullptr;
    int pickups_ = 0;
    std::vector<float> coinEvents, diamondEvents;
    std::vector<int> heartEvents;
};

TEST_F(Currencies, GainsSplitBetweenPickupsAndTheBalance) {
    struct Case {
        float amount, onGround, credited;
        int dropped;
    };
    // The ground share is capped at the gain and the rest is credited: 10 with 4 on the ground
    // gives 4 pickups and 6 coins. Pickups are whole, so a share of 0.5 drops none and 2.5 drops
    // two, yet neither fraction is added to the credit.
    const Case cases[] = {{10, 15, 0, 10}, {10, 4, 6, 4}, {10, 0.5f, 9.5f, 0}, {10, 0, 10, 0}, {2.5f, 2.5f, 0, 2}};
    RunSeconds(0.05);  // the model's start, before there is a scene to select in
    game::testing::AddBarePlayScene(*scene_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " with " + std::to_string(c.onGround) + " on the ground");
        model->playerInfo().coins = 100.0f;
        coinEvents.clear();
        model->AddCoins(c.amount, c.onGround, IncomeType::Gameplay);
        EXPECT_FLOAT_EQ(model->playerInfo().coins, 100.0f + c.credited);
        // One event is expected even when nothing is credited; it then carries 0.
        ASSERT_EQ(coinEvents.size(), 1u);
        EXPECT_FLOAT_EQ(coinEvents[0], c.credited);
        EXPECT_EQ(Dropped(), c.dropped);
    }
    model->playerInfo().diamonds = 4.0f;
    diamondEvents.clear();
    // The share of 8 exceeds the gain of 3, so three diamonds drop, the balance stays at 4 and the
    // event repeats that total.
    model->AddDiamonds(3.0f, 8.0f, IncomeType::FreeReward);
    EXPECT_EQ(diamondEvents, std::vector<float>{4.0f});
    EXPECT_EQ(Dropped(), 3);
}

TEST_F(Currencies, GainsAreCountedByWhereTheyCameFrom) {
    const float before = model->saveFile.totalCoinsEarnt;
    model->AddCoins(40.0f, IncomeType::Objective);
    model->AddDiamonds(3.0f, IncomeType::LevelUp);
    model->AddHearts(2, IncomeType::HeartPurchase);
    // The literal indices pin the slot each income type is counted in, so a gain that lands in
    // another slot fails here.
    EXPECT_FLOAT_EQ(model->saveFile.coinsEarntType[3], 40.0f);
    EXPECT_FLOAT_EQ(model->saveFile.totalCoinsEarnt, before + 40.0f);
    EXPECT_FLOAT_EQ(model->saveFile.diamondsEarntType[4], 3.0f);
    EXPECT_FLOAT_EQ(model->saveFile.heartsEarntType[2], 2.0f);

    // A non-positive gain is an error and is not counted as earned; hearts refuse it outright.
    engine::LogCapture log;
    const int hearts = model->playerInfo().revives;
    model->AddCoins(-5.0f, IncomeType::Objective);
    model->AddHearts(0, IncomeType::HeartPurchase);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_FLOAT_EQ(model->saveFile.coinsEarntType[3], 40.0f);
    EXPECT_EQ(model->playerInfo().revives, hearts);
}

TEST_F(Currencies, SpendingRaisesItsEvents) {
    model->playerInfo().coins = 50.0f;
    model->playerInfo().diamonds = 10.0f;
    model->playerInfo().revives = 3;
    model->SpendCoins(20.0f);
    model->SpendDiamonds(4.0f);
    model->SpendHearts(2);  // only the revive button's single heart is taken
    model->SpendHearts(1);
    EXPECT_EQ(coinEvents, std::vector<float>{-20.0f});
    EXPECT_EQ(diamondEvents, std::vector<float>{6.0f});
    // The refused request for two hearts still announces the unchanged 3; the single heart then
    // leaves 2.
    EXPECT_EQ(heartEvents, (std::vector<int>{3, 2}));
    EXPECT_FLOAT_EQ(model->saveFile.diamondsSpentTotal, 4.0f);
    EXPECT_FALSE(model->HasEnoughCoins(30.0f));  // strictly more than the price
    EXPECT_TRUE(model->HasEnoughCoins(29.5f));
}

TEST_F(Currencies, HitsEarnAtTheBonusRateUntilEnoughWeaponsAreBought) {
    RunSeconds(0.05);  // the saved game is applied, which computes the rate
    game::PlayerInfo& profile = model->playerInfo();
    profile.level = 20;  // multiplier 1.1
    profile.RecalculateMultipier();
    profile.totalWeaponsBought = 6;
    model->UpdateCoinsRate();
    profile.coins = 0.0f;
    model->AddCoinsViaWeapon(2.0f);
    // 2.0 times the level multiplier 1.1 times the bonus rate 1.5 is 3.3. With the seventh weapon
    // the bonus falls away and 2.2 remains. The rate is stored, so UpdateCoinsRate has to follow a
    // change of the weapon count.
    EXPECT_FLOAT_EQ(profile.coins, 3.3f);
    EXPECT_FLOAT_EQ(model->saveFile.coinsEarntType[8], 3.3f);
    profile.totalWeaponsBought = 7;
    model->UpdateCoinsRate();
    profile.coins = 0.0f;
    model->AddCoinsViaWeapon(2.0f);
    EXPECT_FLOAT_EQ(profile.coins, 2.2f);
}

TEST_F(Currencies, TheLoadedBalancesAreAnnouncedAtStart) {
    coinEvents.clear();
    RunSeconds(0.05);
    ASSERT_EQ(coinEvents.size(), 1u);
    // The whole loaded balance goes out as one change at start.
    EXPECT_FLOAT_EQ(coinEvents[0], 2000.0f);
    EXPECT_EQ(heartEvents, std::vector<int>{8});
    EXPECT_FLOAT_EQ(model->coinEarnRate(), 1.5f);
}

}  // namespace
