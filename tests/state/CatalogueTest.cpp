/*
 * Starts the game model on small inline tables and a hand-made save, then checks the catalogues
 * that come out of merging the two. Table rows name weapons, parts, stages and bosses by
 * identifier, while the save holds their states in arrays indexed by the numeric values of those
 * identifiers. The edition flag and the data folder are static members of the model, so they are
 * set before it starts, because loading depends on them. Other tests then let time run or make
 * purchases, and read the result from the catalogues, the player's profile and the next save.
 */
#include "tests/state/StateFixture.h"

#include <map>

namespace {

using game::GameModel;
using state_test::StateFixture;

// Rows: id, name L0, category, coins, upgrade, minutes, uniqueness, rated-R, three parts, note,
// then L1..L14 left out (missing language cells read as empty texts).
const char* kWeapons =
    "weaponID,name,category,costCoin,costUpgrade,assembleMinutes,uniqueness,ratedR,part1,part2,part3,note\n"
    "Shotgun,Shotgun,Guns,500,750,0,0,0,NoPart,NoPart,NoPart,\n"
    "# a comment row\n"
    "\n"
    "Machete,Machete,Melee,250,400,5,1,0,Gear,Spring,NoPart,\n"
    "Dumbbell,Dumbbell,Melee,300,450,0,0,1,NoPart,NoPart,NoPart,\n"
    "GarageCar,Car,Melee,900,1000,0,0,0,Gear,NoPart,NoPart,\n"
    "NotAWeapon,x,Melee,1,1,0,0,0,NoPart,NoPart,NoPart,\n";
// Gear has the value 1 and Spring 2; the tests use these numbers to index the held and needed part
// counts.
const char* kParts =
    "weaponPartID,costDiamond,dropWeight,note,isRare,isPirateOnly,unused,English\n"
    "Gear,2,1,,FALSE,FALSE,,Gear\n"
    "Spring,3,1,,TRUE,TRUE,,Spring\n";
// Row order is not identifier order: Playground is 0 and Classroom 1, so index 0 of the save's
// stage arrays belongs to the second row. List cells are separated by semicolons, and Playground's
// empty weapon cell covers the case of no requirement.
const char* kStages =
    "stageID,title,note,state,reqLevel,costCoins,costDiamonds,costSpeedUp,reqStage,reqWeapons,findableParts,minutes\n"
    "Classroom,Classroom,,Unlocked,1,0,0,0,Classroom,Shotgun; Machete,Gear; Spring,0\n"
    "Playground,Playground,,Available,4,2500,25,5,Classroom,,Gear,2\n";
// Coach names a stage that does not exist, to show that the row is kept with its requirement set
// to -1. Teacher and Coach differ in diamond price, 4 against 5, which decides how each may be
// paid for.
const char* kBosses =
    "bossID,name,note,costCoin,costDiamond,reqLevel,reqStage\n"
    "Principal,Principal,,0,0,1,Classroom\n"
    "Teacher,Teacher,,500,4,3,Classroom\n"
    "Coach,Coach,,500,5,3,Nowhere\n"
    "PhotoBoss,Photo,,0,0,8,Classroom\n";

class Catalogue : public StateFixture {
protected:
    // The save slot and the tables must be in place before StartModel, since the catalogues are
    // filled from both while it runs. Without RECORD no slot is written, and the states come from
    // the tables.
    GameModel& Start(const game::SaveFile* record = nullptr) {
        if (record != nullptr) WriteSlot(0, record->Serialise());
        UseTables({{"tables/weapons", kWeapons},
                   {"tables/weapon_parts", kParts},
                   {"tables/stages", kStages},
                   {"tables/bosses", kBosses}});
        return StartModel();
    }
    // NAME must be an identifier of WeaponID, because the parse result is dereferenced directly.
    static game::WeaponID W(const char* name) { return *engine::EnumParse<game::WeaponID>(name); }
};

TEST_F(Catalogue, WeaponsMergeWithTheSaveAndCountTheMissingParts) {
    game::SaveFile record;
    record.saveCount = 2;
    // Level 0 means owned but not upgraded, and a negative level means not owned. Owning the car
    // takes its Gear out of the need count.
    record.weaponLevel[static_cast<int>(W("GarageCar"))] = 0;  // the last identifier
    record.weaponPartCount[2] = 2;                              // two springs held
    GameModel& model = Start(&record);
    const game::Catalogues& c = model.catalogues;
    ASSERT_NE(c.GetWeaponInfo(W("Dumbbell")), nullptr);  // rated edition: its rows are in
    EXPECT_EQ(c.GetWeaponInfo(W("GarageCar"))->weaponLevel, 0);
    EXPECT_FALSE(c.GetWeaponInfo(W("Shotgun"))->requiresParts);
    const game::WeaponInfo* machete = c.GetWeaponInfo(W("Machete"));
    ASSERT_NE(machete, nullptr);
    EXPECT_TRUE(machete->requiresParts);
    EXPECT_EQ(machete->weaponLevel, -3);
    EXPECT_EQ(c.weaponPartNeedCount[1], 1);   // gear: the machete only (the car is owned)
    // Spring: needed once, two held; the drop weights then clamp the surplus to 0 (and a rare
    // part nobody needs stays at 0).
    EXPECT_EQ(c.weaponPartNeedCount[2], 0);
    const game::WeaponPartInfo* spring = c.GetWeaponPartInfo(static_cast<game::WeaponPartID>(2));
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->rareness, 2);
    EXPECT_FALSE(spring->canDropByBoss);
    EXPECT_FLOAT_EQ(spring->sellPrice, 45.0f);
    // Category 0 is Melee: Machete, Dumbbell and GarageCar. The row with the unknown identifier
    // adds nothing.
    EXPECT_EQ(c.weaponListByCategory[0].size(), 3u);
}

TEST_F(Catalogue, EditionOnlyRowsStayOutOfTheRegularEdition) {
    // Must come before Start, as rated rows are dropped while the tables load.
    GameModel::isRatedR = false;
    GameModel& model = Start();
    engine::LogCapture log;
    EXPECT_EQ(model.catalogues.GetWeaponInfo(W("Dumbbell")), nullptr);
    // Shotgun, Machete and GarageCar remain; Dumbbell is rated and NotAWeapon is no known
    // identifier.
    EXPECT_EQ(model.catalogues.weaponInfoDict.size(), 3u);
}

TEST_F(Catalogue, StagesAndBossesTakeTheirStatesFromTheSave) {
    game::SaveFile record;
    record.saveCount = 1;
    record.stageState[0] = 1;  // the playground is being built
    record.bossPurchaseState[1] = 1;
    GameModel& model = Start(&record);
    const game::Catalogues& c = model.catalogues;
    const game::StageInfo* playground = c.GetStageInfo(static_cast<game::StageID>(0));
    ASSERT_NE(playground, nullptr);
    EXPECT_EQ(playground->stageState, 1);
    // An empty requirement cell gives a single -1, not an empty list.
    EXPECT_EQ(playground->reqWeapons, std::vector<int>{-1});
    ASSERT_EQ(c.constructingStages.size(), 1u);
    const game::StageInfo* classroom = c.GetStageInfo(static_cast<game::StageID>(1));
    EXPECT_EQ(classroom->reqWeapons, (std::vector<int>{static_cast<int>(W("Shotgun")), static_cast<int>(W("Machete"))}));
    EXPECT_EQ(classroom->findableWeaponParts, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.GetBossInfo(static_cast<game::BossID>(1))->bossPurchaseState, 1);
    EXPECT_EQ(c.GetBossInfo(static_cast<game::BossID>(2))->reqStage, -1);
    EXPECT_EQ(c.GetBossInfo(static_cast<game::BossID>(8))->bossPurchaseState, 1);  // always owned
    EXPECT_EQ(c.bossInfoList.size(), 4u);
}

TEST_F(Catalogue, AConstructionUnlocksAtTheFirstTickAfterItsTime) {
    game::SaveFile record;
    record.saveCount = 1;
    record.stageState[0] = 1;  // the playground: two minutes of building
    // Two minutes are 120 seconds and 118 have passed at the start. After 1.05 seconds the total
    // is 119.05, so the stage is still being built; one second more makes 120.05 and it unlocks.
    record.stageConstructionStartTime[0] = state_test::kStart - engine::TimeSpan::FromSeconds(118);
    GameModel& model = Start(&record);
    std::vector<int> lines;
    model.standIns.playNarratorMessage = [&lines](int line) { lines.push_back(line); };
    RunSeconds(1.05);
    const game::StageInfo* playground = model.catalogues.GetStageInfo(static_cast<game::StageID>(0));
    EXPECT_EQ(playground->stageState, 1);
    RunSeconds(1.0);
    EXPECT_EQ(playground->stageState, 2);
    EXPECT_EQ(model.playerInfo().stagesUnlocked, 1);
    EXPECT_GE(model.playerInfo().saveCount, 2);  // unlocking saves
    RunSeconds(2.0);  // an unlocked stage is left alone
    // Exactly one line in the list shows that the narrator speaks once, even though the model ran
    // on for two seconds after the unlock.
    EXPECT_EQ(lines, std::vector<int>{static_cast<int>(game::NarratorMessageID::ConstructionDone)});
}

TEST_F(Catalogue, PurchasesFollowThePricesAndReachTheNextSave) {
    GameModel& model = Start();
    RunSeconds(0.05);
    game::PlayerInfo& profile = model.playerInfo();
    profile.coins = 250.0f;
    EXPECT_TRUE(model.BuyCoinWeapon(W("Machete")));  // coins equal to the price are enough
    EXPECT_FLOAT_EQ(profile.coins, 0.0f);
    EXPECT_EQ(profile.totalWeaponsBought, 1);
    EXPECT_EQ(profile.uniqueWeaponsBought, 1);
    EXPECT_FALSE(model.BuyCoinWeapon(W("Machete")));  // already owned

    // Both of Teacher's prices are within reach here, 500 coins and 4 diamonds. The coins are the
    // ones spent, which leaves 600 - 500 = 100.
    profile.coins = 600.0f;
    profile.diamonds = 4.0f;
    EXPECT_TRUE(model.BuyBoss(static_cast<game::BossID>(1)));   // diamond price 4: bought with coins
    EXPECT_FLOAT_EQ(profile.coins, 100.0f);
    EXPECT_FALSE(model.BuyBoss(static_cast<game::BossID>(2)));  // diamond price 5: diamonds only
    EXPECT_FLOAT_EQ(profile.coins, 100.0f);

    game::WeaponInfo* machete = model.catalogues.GetWeaponInfo(W("Machete"));
    // Set before the subscription below, so that this change cannot be mistaken for an event
    // raised by UnlockWeapon.
    machete->weaponLevel = 1;
    int events = 0;
    machete->UpdatedWeaponLevelDelegate.Subscribe([&events](int) { ++events; });
    machete->UnlockWeapon();  // an upgraded weapon stays upgraded, silently, but is counted
    EXPECT_EQ(machete->weaponLevel, 1);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(profile.totalWeaponsBought, 2);

    const game::SaveFile& saved = model.SaveToSaveFile();
    EXPECT_EQ(saved.weaponLevel[static_cast<int>(W("Machete"))], 1);
    EXPECT_EQ(saved.bossPurchaseState[1], 1);
    // Classroom has index 1, and its Unlocked cell in the table reaches the save as state 2.
    EXPECT_EQ(saved.stageState[1], 2);
}

}  // namespace

namespace {

// Calls StartModel without Start, so the tables are read from the data folder and not from the
// inline texts.
TEST_F(Catalogue, TheShippedTablesLoadCleanly) {
    GameModel::dataFolder = BRAKKEL_DATA_DIR;
    // Has to exist before the model starts, or the messages logged during loading would be missed.
    engine::LogCapture log;
    GameModel& model = StartModel();
    // The folder is static and would carry over into later tests, so it is put back as soon as
    // loading is done.
    GameModel::dataFolder = "data";
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.message;
    }
    EXPECT_GT(model.catalogues.weaponInfoDict.size(), 100u);
    EXPECT_EQ(model.catalogues.stageInfoDict.size(), 10u);
    EXPECT_GE(model.catalogues.bossInfoDict.size(), 9u);
    EXPECT_EQ(model.catalogues.weaponPartInfoDict.size(), 30u);
    // Every level has its rank row, so experience levels up only when earned.
    for (int level = 1; level <= 60; ++level) {
        const game::RankInfo* rank = model.playerInfo().GetRankInfo(level);
        ASSERT_NE(rank, nullptr) << level;
        EXPECT_GT(rank->xpNeeded, 0.0f) << level;
        EXPECT_FALSE(rank->title[static_cast<int>(game::Language::German)].empty()) << level;
    }
}

}  // namespace
