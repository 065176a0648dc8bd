/*
 * Checks the world map's stage rules on a started model: how an icon looks, where a tap leads,
 * when a stage opens up, how construction time runs and what the paid actions take. The fixture
 * turns the playground into a stage with round numbers, and the tests then set its state and the
 * wallet and call the static functions of MapStageIcon and MapStageActions. Those functions keep
 * their outcome in the shared StageInfo and player data, so the checks read the state and balances
 * back from there. Time reaches them as an argument taken from the model's clock, which lets a
 * test move hours ahead without waiting.
 */
#include <gtest/gtest.h>

#include "engine/base/EnumInfo.h"
#include "game/state/BossInfo.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/state/WeaponInfo.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStageIcon.h"
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;
using game::MapStageActions;
using game::MapStageIcon;
using game::MapTapRoute;
using game::StageID;
using game::StageInfo;
using Result = MapStageActions::Result;

// These are the raw integers held in stageState. Building raises a stage from 0 to 1 and the timer
// or a speed-up from 1 to 2, while a purchase goes straight to 2 from either -1 or 0.
constexpr int kUnavailable = -1, kAvailable = 0, kBuilding = 1, kUnlocked = 2;

/// A started model with the real tables; the playground is made a plain test stage: 100 coins,
/// 10 diamonds, level 3, no weapon, a 60-minute construction.
class MapStage : public state_test::StateFixture {
protected:
    // The model is started and run briefly before the table entries are overwritten, so the test
    // values are laid over a model that is already up. Classroom is only looked up here, so a test
    // that depends on its state has to set it.
    MapStage() {
        model = &StartModel();
        RunSeconds(0.05);
        stage = model->catalogues.GetStageInfo(StageID::Playground);
        classroom = model->catalogues.GetStageInfo(StageID::Classroom);
        stage->stageState = kAvailable;
        stage->costCoins = 100.0f;
        stage->costDiamonds = 10.0f;
        stage->reqLevel = 3;
        stage->reqStage = static_cast<int>(StageID::Classroom);
        stage->reqWeapons = {-1};
        stage->constructionDuration = engine::TimeSpan::FromMinutes(60);
        Wallet(1000.0f, 1000.0f, 5);
    }
    // Replaces both balances and the level rather than adding to them, so a test can call it again
    // midway to set up the next payment.
    void Wallet(float coins, float diamonds, int level) {
        model->playerInfo().SetCoins(coins);
        model->playerInfo().SetDiamonds(diamonds);
        model->playerInfo().level = level;
    }
    // Reads the model's clock afresh at each call, so a call made after WallClock::Advance gives
    // the later time.
    engine::DateTime Now() const { return model->GetCurrentDateTime(); }
    float Coins() const { return model->playerInfo().coins; }
    float Diamonds() const { return model->playerInfo().diamonds; }

    // Borrowed pointers into the model and its catalogues: the fixture frees none of them, and a
    // change made through them is what the tested functions see.
    GameModel* model = nullptr;
    StageInfo* stage = nullptr;
    StageInfo* classroom = nullptr;
};

// Compares channel by channel with a small tolerance, so a failure names the channel that differs.
void ExpectColor(const engine::Color& got, const engine::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

// LookFor is given the stage, the player's level and the time but no wallet, so the build-now
// light cannot depend on coins. RouteTap is given the stage alone, which is why both available
// rows lead to the same panel although their levels differ.
TEST_F(MapStage, IconLookAndTapRouteByState) {
    struct Case {
        int state, level;
        engine::Color tint;
        bool lit, marker, buildNow;
        MapTapRoute route;
    };
    const engine::Color dim = MapStageIcon::lockedColor;
    // The two available rows sit on either side of the required level 3: level 2 leaves the
    // build-now light off and level 3 turns it on. The unlocked row uses level 1 to show that an
    // open stage no longer asks for a level.
    const Case cases[] = {
        {kUnavailable, 9, engine::Color(0, 0, 0, 0), false, false, false, MapTapRoute::UnavailablePanel},
        {kAvailable, 2, dim, false, false, false, MapTapRoute::LockedPanel},  // one level short
        {kAvailable, 3, dim, false, false, true, MapTapRoute::LockedPanel},
        {kBuilding, 9, engine::Color(0.51f, 0.51f, 0.51f, 0.79f), false, true, false, MapTapRoute::ConstructionPanel},
        {kUnlocked, 1, engine::Color::white, true, false, false, MapTapRoute::EnterStage},
    };
    // Set once for all rows, because progress is checked just where the construction marker is
    // expected. The tolerance of 1e-4 on a 60-minute build allows about 0.36 seconds of clock
    // movement.
    stage->constructionStartTime = Now() - engine::TimeSpan::FromMinutes(18);  // 30 % of 60 minutes
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " level " + std::to_string(c.level));
        stage->stageState = c.state;
        const game::MapIconLook look = MapStageIcon::LookFor(*stage, c.level, Now());
        ExpectColor(look.tint, c.tint);
        EXPECT_EQ(look.objectsLit, c.lit);
        EXPECT_EQ(look.constructionMarker, c.marker);
        EXPECT_EQ(look.buildNowLit, c.buildNow);
        EXPECT_EQ(MapStageActions::RouteTap(stage), c.route);
        if (c.marker) {
            EXPECT_NEAR(look.progress, 0.3f, 1e-4f);
        }
    }
    EXPECT_EQ(MapStageActions::RouteTap(nullptr), MapTapRoute::Nothing);  // the pirate ship
    classroom->stageState = kUnlocked;
    EXPECT_EQ(MapStageActions::RouteTap(classroom), MapTapRoute::EnterStage);
    StageInfo* hallway = model->catalogues.GetStageInfo(StageID::Hallway);
    hallway->stageState = kUnlocked;
    EXPECT_EQ(MapStageActions::RouteTap(hallway), MapTapRoute::EnterStage);
    StageInfo* diner = model->catalogues.GetStageInfo(StageID::FastFood);
    diner->stageState = kUnlocked;
    EXPECT_EQ(MapStageActions::RouteTap(diner), MapTapRoute::EnterStage);
    StageInfo* haunted = model->catalogues.GetStageInfo(StageID::HauntedHouse);
    haunted->stageState = kUnlocked;
    EXPECT_EQ(MapStageActions::RouteTap(haunted), MapTapRoute::EnterStage);
    // This entry lives on the stack and is in no catalogue, so the route has to come from the
    // fields of the entry itself. It is unlocked like the stages above, and the id alone makes the
    // result differ.
    StageInfo reserved;  // an id with no stage behind it still says "coming soon"
    reserved.stageID = StageID::ReservedStage5;
    reserved.stageState = kUnlocked;
    EXPECT_EQ(MapStageActions::RouteTap(&reserved), MapTapRoute::ComingSoon);
}

// The required stage is looked up in the catalogues and must be unlocked; being available is not
// enough. The return value tells whether the state was changed.
TEST_F(MapStage, UnavailableStageBecomesAvailableOnlyAtOpenOnceItsRequirementIsUnlocked) {
    stage->stageState = kUnavailable;
    classroom->stageState = kAvailable;
    EXPECT_FALSE(MapStageIcon::PromoteAtOpen(*stage, model->catalogues));
    EXPECT_EQ(stage->stageState, kUnavailable);

    classroom->stageState = kUnlocked;
    EXPECT_TRUE(MapStageIcon::PromoteAtOpen(*stage, model->catalogues));
    EXPECT_EQ(stage->stageState, kAvailable);

    // Needing no stage promotes at once; promotion never touches a stage further along.
    StageInfo* hallway = model->catalogues.GetStageInfo(StageID::Hallway);
    hallway->stageState = kUnavailable;
    // A reqStage of -1 means that no other stage is required.
    hallway->reqStage = -1;
    EXPECT_TRUE(MapStageIcon::PromoteAtOpen(*hallway, model->catalogues));
    // Classroom is still unlocked here, so the refusal comes from the stage already being under
    // construction and not from an unmet requirement.
    stage->stageState = kBuilding;
    EXPECT_FALSE(MapStageIcon::PromoteAtOpen(*stage, model->catalogues));
    EXPECT_EQ(stage->stageState, kBuilding);
}

TEST_F(MapStage, ConstructionCountsDownOnTheGameClockAndPricesTheSpeedUpFromTimeLeft) {
    ASSERT_EQ(MapStageActions::BuildWithCoins(*model, *stage, Now()), Result::Done);
    EXPECT_NEAR(MapStageIcon::ConstructionProgress(*stage, Now()), 0.0f, 1e-3f);
    // 60 minutes at 1.5 minutes per diamond: 40 diamonds.
    EXPECT_FLOAT_EQ(MapStageActions::SpeedUpPrice(*model, *stage, Now()), 40.0f);

    // The clock jumps but no model frame runs, so the stage is still building while progress and
    // price are read.
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(50));
    EXPECT_NEAR(MapStageIcon::ConstructionProgress(*stage, Now()), 50.0f / 60.0f, 1e-3f);
    // Ten minutes are left, and a started quarter hour counts whole: 15 / 1.5 = 10 diamonds, where
    // the bare minutes would give about 6.7.
    EXPECT_FLOAT_EQ(MapStageActions::SpeedUpPrice(*model, *stage, Now()), 10.0f);  // one quarter hour

    // Past the end: no negative price, progress unclamped, and the model's timer unlocks it.
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(20));
    EXPECT_FLOAT_EQ(MapStageActions::SpeedUpPrice(*model, *stage, Now()), 0.0f);
    // 70 of 60 minutes have passed, so progress is about 1.17; code that draws it has to expect
    // values above 1.
    EXPECT_GT(MapStageIcon::ConstructionProgress(*stage, Now()), 1.0f);
    // The unlock happens while the model runs, so the state can be checked only after some running
    // time has gone by.
    RunSeconds(1.1);
    EXPECT_EQ(stage->stageState, kUnlocked);
}

TEST_F(MapStage, BuildChargesCoinsOnlyWithRequirementsMetAndMoneyEnough) {
    struct Case {
        const char* what;
        float coins;
        int level;
        bool weaponOwned;
        Result result;
    };
    // Each refused row breaks one condition and meets the others, so its result points to that
    // condition. 99 coins fall short of the price of 100, while exactly 100 pay it and leave 0.
    const Case cases[] = {
        {"level short", 1000, 2, true, Result::RequirementsNotMet},
        {"weapon missing", 1000, 5, false, Result::RequirementsNotMet},
        {"coins short", 99, 5, true, Result::NotEnoughCoins},
        {"exact price", 100, 5, true, Result::Done},
    };
    game::WeaponInfo* plank = model->catalogues.GetWeaponInfo(game::WeaponID::Plank);
    ASSERT_NE(plank, nullptr);
    // The fixture's stage needs no weapon, so one is required here to bring the weapon rule into
    // play.
    stage->reqWeapons = {static_cast<int>(game::WeaponID::Plank)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A successful build leaves the stage in kBuilding, so the state is put back for every row
        // and the rows do not depend on their order.
        stage->stageState = kAvailable;
        Wallet(c.coins, 50, c.level);
        // Weapon level 0 already counts as owned, while -3 counts as not owned.
        plank->weaponLevel = c.weaponOwned ? 0 : -3;
        EXPECT_EQ(MapStageActions::BuildWithCoins(*model, *stage, Now()), c.result);
        const bool done = c.result == Result::Done;
        EXPECT_FLOAT_EQ(Coins(), done ? 0.0f : c.coins);
        EXPECT_FLOAT_EQ(Diamonds(), 50.0f);
        EXPECT_EQ(stage->stageState, done ? kBuilding : kAvailable);
    }
}

TEST_F(MapStage, BuyingUnlocksTheStageAndItsBossesForDiamondsAndAnEqualBalancePays) {
    stage->stageState = kUnavailable;
    Wallet(0, 9.5f, 1);
    EXPECT_EQ(MapStageActions::BuyWithDiamonds(*model, *stage), Result::NotEnoughDiamonds);
    EXPECT_EQ(stage->stageState, kUnavailable);

    Wallet(0, 10, 1);  // requirements play no part in a purchase
    // The counter is compared with its earlier value, because the starting count comes from the
    // model and not from this test.
    const int unlockedBefore = model->playerInfo().stagesUnlocked;
    EXPECT_EQ(MapStageActions::BuyWithDiamonds(*model, *stage), Result::Done);
    EXPECT_EQ(stage->stageState, kUnlocked);
    EXPECT_FLOAT_EQ(Diamonds(), 0.0f);
    EXPECT_EQ(model->playerInfo().stagesUnlocked, unlockedBefore + 1);
    // The purchase also reaches into the boss list: bosses whose required stage is the playground
    // must end with purchase state 1.
    for (const game::BossInfo* boss : model->catalogues.bossInfoList) {
        if (boss->reqStage == static_cast<int>(StageID::Playground)) {
            EXPECT_EQ(boss->bossPurchaseState, 1) << engine::EnumName(boss->bossID);
        }
    }
}

TEST_F(MapStage, SpeedUpFinishesTheConstructionForItsPriceOnly) {
    ASSERT_EQ(MapStageActions::BuildWithCoins(*model, *stage, Now()), Result::Done);
    // A full hour is left, which costs 40 diamonds. 39 are refused and leave the construction
    // running; 45 pay and leave 5. The coin balance is 0, so no coins are needed.
    Wallet(0, 39, 5);
    EXPECT_EQ(MapStageActions::SpeedUp(*model, *stage, Now()), Result::NotEnoughDiamonds);
    EXPECT_EQ(stage->stageState, kBuilding);
    Wallet(0, 45, 5);
    EXPECT_EQ(MapStageActions::SpeedUp(*model, *stage, Now()), Result::Done);
    EXPECT_EQ(stage->stageState, kUnlocked);
    EXPECT_FLOAT_EQ(Diamonds(), 5.0f);
}

// Two panels open for one stage: the second one's handler finds the state moved and spends nothing.
TEST_F(MapStage, ASecondPanelForTheSameStageSpendsNothing) {
    // Each row names a starting state and two actions run one after the other on the same stage.
    // The first must succeed and the second must be refused.
    struct Case {
        const char* what;
        int startState;
        Result (*first)(GameModel&, StageInfo&, engine::DateTime);
        Result (*second)(GameModel&, StageInfo&, engine::DateTime);
    };
    // These lambdas capture nothing, so they convert to the plain function pointers in Case.
    // Buying needs no time but takes the argument anyway to share the signature.
    auto buy = [](GameModel& m, StageInfo& s, engine::DateTime) { return MapStageActions::BuyWithDiamonds(m, s); };
    auto build = [](GameModel& m, StageInfo& s, engine::DateTime now) { return MapStageActions::BuildWithCoins(m, s, now); };
    auto speedUp = [](GameModel& m, StageInfo& s, engine::DateTime now) { return MapStageActions::SpeedUp(m, s, now); };
    const Case cases[] = {
        {"locked buy twice", kAvailable, buy, buy},
        {"unavailable buy twice", kUnavailable, buy, buy},
        {"build twice", kAvailable, build, build},
        {"build then buy", kAvailable, build, buy},
        {"buy then build", kAvailable, buy, build},
        {"speed-up twice", kBuilding, speedUp, speedUp},
        {"speed-up then build", kBuilding, speedUp, build},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->stageState = c.startState;
        // Starting the construction now leaves the full hour, so the speed-up rows have a real
        // price of 40 diamonds to charge. Rows that begin with a build or a purchase do not rely
        // on this value.
        stage->constructionStartTime = Now();
        // The wallet covers both actions in every row, so the second refusal cannot come from a
        // lack of money.
        Wallet(1000, 1000, 5);
        ASSERT_EQ(c.first(*model, *stage, Now()), Result::Done);
        // Taken after the first action, so the comparison below covers the second action alone.
        const float coins = Coins(), diamonds = Diamonds();
        const int state = stage->stageState;
        EXPECT_EQ(c.second(*model, *stage, Now()), Result::StateMoved);
        EXPECT_FLOAT_EQ(Coins(), coins);
        EXPECT_FLOAT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(stage->stageState, state);
    }
}

}  // namespace
