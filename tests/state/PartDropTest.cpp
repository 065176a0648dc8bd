/*
 * Checks how the weapon parts that drop are weighted and drawn. A PartDropTable is built from a
 * need per part and the part records, and keeps running sums for all, rare and pirate-only parts,
 * from which the picks draw. Build comes first; Lower then changes the same need list together
 * with the sums, so both have to be given the list that belongs to the table. The last two tests
 * go through a whole model and follow purchases, sales, pickups and the drop chance of a
 * knock-out.
 */
#include "tests/state/WorkshopFixture.h"

#include <memory>

#include "engine/base/Random.h"
#include "game/state/PartDropTable.h"

namespace {

using game::PartDropTable;
using game::WeaponPartID;
using game::WeaponPartInfo;
using game::WeaponPartRareness;

/// Parts for the table tests: id, price, rare, pirate-only.
struct PartRow {
    WeaponPartID id;
    float price;
    bool rare, pirate;
};

// Plain rows are turned into owned records here because an initializer list cannot give away the
// unique pointers that the map holds.
PartDropTable::PartMap Parts(std::initializer_list<PartRow> rows) {
    PartDropTable::PartMap parts;
    for (const PartRow& row : rows) parts[row.id] = std::make_unique<WeaponPartInfo>(row.id, row.price, row.rare, row.pirate, 10);
    return parts;
}

std::vector<int> Need(std::initializer_list<std::pair<WeaponPartID, int>> counts) {
    // One entry for each part id, indexed by the id's number, with 0 for parts that are not
    // listed. Build and Lower write into this list.
    std::vector<int> need(static_cast<std::size_t>(engine::EnumCount<WeaponPartID>()), 0);
    for (const auto& [id, count] : counts) need[static_cast<std::size_t>(id)] = count;
    return need;
}

// The arrays hold running sums, so an entry is not a part's own weight; back() is the total.
float Weight(const std::vector<float>& sums, WeaponPartID id) { return PartDropTable::WeightAt(sums, id); }

class PartDrops : public ::testing::Test {
protected:
    // The fixed seed makes the random picks the same in each run.
    PartDrops() { engine::Random::InitState(7); }
};

TEST_F(PartDrops, WeightsAreTheNeedOverThePriceInEachArray) {
    const auto parts = Parts({{WeaponPartID::Gear, 2, false, false},
                              {WeaponPartID::Spring, 4, false, false},
                              {WeaponPartID::Crystal, 10, true, false},
                              {WeaponPartID::Lens, 5, true, false},
                              {WeaponPartID::TreasureMap, 25, false, true},
                              {WeaponPartID::Magnet, 0, false, false}});
    // Chain is needed but has no record, and Crystal has a record but no need, so both kinds of
    // mismatch are covered.
    std::vector<int> need = Need({{WeaponPartID::Gear, 7},
                                  {WeaponPartID::Spring, -3},
                                  {WeaponPartID::Lens, 3},
                                  {WeaponPartID::TreasureMap, 0},
                                  {WeaponPartID::Magnet, 4},
                                  {WeaponPartID::Chain, 5}});
    engine::LogCapture log;
    PartDropTable table;
    table.Build(need, parts);

    struct Expect {
        WeaponPartID id;
        int need;
        float all, rare, pirate;
    };
    // The weight is the need divided by the price: Gear 7 / 2 = 3.5, Lens 3 / 5 = 0.6. The need
    // column is read after Build, which writes its corrections back into the list: Spring goes
    // from -3 to 1 and weighs 1 / 4, TreasureMap from 0 to 1 and weighs 1 / 25.
    const Expect expected[] = {
        {WeaponPartID::Gear, 7, 3.5f, 0.0f, 0.0f},
        {WeaponPartID::Spring, 1, 0.25f, 0.0f, 0.0f},      // held more than needed: a common part keeps 1
        {WeaponPartID::Crystal, 0, 0.0f, 0.0f, 0.0f},      // a rare part nobody needs never drops
        {WeaponPartID::Lens, 3, 0.6f, 0.6f, 0.0f},
        {WeaponPartID::TreasureMap, 1, 0.04f, 0.0f, 0.04f},
        {WeaponPartID::Magnet, 4, 0.0f, 0.0f, 0.0f},       // no price: not dropped rather than infinite
        {WeaponPartID::Chain, 5, 0.0f, 0.0f, 0.0f},        // no catalogue record
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(engine::EnumName(e.id));
        EXPECT_EQ(need[static_cast<std::size_t>(e.id)], e.need);
        EXPECT_NEAR(Weight(table.all(), e.id), e.all, 1e-5);
        EXPECT_NEAR(Weight(table.rare(), e.id), e.rare, 1e-5);
        EXPECT_NEAR(Weight(table.pirate(), e.id), e.pirate, 1e-5);
    }
    EXPECT_NEAR(table.all().back(), 3.5f + 0.25f + 0.6f + 0.04f, 1e-5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Magnet"), 1);
}

TEST_F(PartDrops, LoweringTakesOneUnitOffThePartAndEverySumAfterIt) {
    const auto parts = Parts({{WeaponPartID::Gear, 2, false, false},
                              {WeaponPartID::Spring, 4, false, false},
                              {WeaponPartID::Lens, 5, true, false},
                              {WeaponPartID::TreasureMap, 25, false, true}});
    std::vector<int> need =
        Need({{WeaponPartID::Gear, 3}, {WeaponPartID::Spring, 1}, {WeaponPartID::Lens, 1}, {WeaponPartID::TreasureMap, 3}});
    PartDropTable table;
    table.Build(need, parts);
    // 3 / 2 + 1 / 4 + 1 / 5 + 3 / 25 = 2.07. Lowering Gear by one unit takes 1 / 2 off, which
    // leaves 1.57.
    const float total = table.all().back();

    table.Lower(WeaponPartID::Gear, need, parts);  // 3 -> 2: lowered
    EXPECT_EQ(need[1], 2);
    EXPECT_NEAR(Weight(table.all(), WeaponPartID::Gear), 1.0f, 1e-5);
    EXPECT_NEAR(table.all().back(), total - 0.5f, 1e-5);
    // Need and weight part here: the need falls to 1 while the weight stays at 1.0, the value for
    // two units.
    table.Lower(WeaponPartID::Gear, need, parts);  // 2 -> 1: a common part keeps its last unit
    EXPECT_EQ(need[1], 1);
    EXPECT_NEAR(Weight(table.all(), WeaponPartID::Gear), 1.0f, 1e-5);

    table.Lower(WeaponPartID::Lens, need, parts);  // rare: lowered to 0 in both arrays
    EXPECT_NEAR(Weight(table.all(), WeaponPartID::Lens), 0.0f, 1e-5);
    EXPECT_NEAR(table.rare().back(), 0.0f, 1e-5);

    engine::LogCapture log;
    table.Lower(WeaponPartID::Lens, need, parts);  // below nothing: logged
    EXPECT_GE(log.Count(engine::LogLevel::Error, "rare"), 1);
    table.Lower(WeaponPartID::TreasureMap, need, parts);  // 3 -> 2
    table.Lower(WeaponPartID::TreasureMap, need, parts);  // 2 -> 1: not lowered
    // Started at 3 / 25 = 0.12. The first call took 0.04 off, the second lowered the need alone.
    EXPECT_NEAR(Weight(table.pirate(), WeaponPartID::TreasureMap), 0.08f, 1e-5);
}

TEST_F(PartDrops, ABossDropIsNeverPirateOnlyWhileAnotherPartCanDrop) {
    const auto parts = Parts({{WeaponPartID::Gear, 1, false, false}, {WeaponPartID::TreasureMap, 1, false, true}});
    // Half the weight is pirate-only, so a pirate draw comes up on almost every pick.
    std::vector<int> need = Need({{WeaponPartID::Gear, 1}, {WeaponPartID::TreasureMap, 1}});
    PartDropTable table;
    table.Build(need, parts);
    // A single draw would give the map about half the time, so 200 picks without one show that
    // pirate-only draws are repeated.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(table.PickBossDrop(), WeaponPartID::Gear);
    // The chest draws from every part.
    bool pirateSeen = false;
    for (int i = 0; i < 200 && !pirateSeen; ++i) pirateSeen = table.PickChest() == WeaponPartID::TreasureMap;
    EXPECT_TRUE(pirateSeen);

    // Only pirate-only parts weigh anything: the draw after the last redraw stands.
    const auto pirates = Parts({{WeaponPartID::TreasureMap, 1, false, true}});
    std::vector<int> pirateNeed = Need({{WeaponPartID::TreasureMap, 2}});
    // Building again replaces the old weights; a Gear weight left over from the first build would
    // let Gear be picked below.
    table.Build(pirateNeed, pirates);
    EXPECT_EQ(table.PickBossDrop(), WeaponPartID::TreasureMap);
}

TEST_F(PartDrops, APickWithNothingToDrawGivesNoPartInsteadOfLoopingForever) {
    struct Case {
        const char* what;
        PartDropTable::PartMap parts;
        std::vector<int> need;
    };
    // Four ways to end up with a total of 0, where no draw could ever hit a part. The last one has
    // a need list shorter than the part ids. The array is not const because Build writes to the
    // need.
    Case cases[] = {
        {"no parts at all", Parts({}), Need({})},
        {"only rare parts nobody needs", Parts({{WeaponPartID::Lens, 5, true, false}}), Need({})},
        {"only parts without a price", Parts({{WeaponPartID::Gear, 0, false, false}}), Need({{WeaponPartID::Gear, 3}})},
        {"an empty need table", Parts({{WeaponPartID::Gear, 2, false, false}}), {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartDropTable table;
        table.Build(c.need, c.parts);
        engine::LogCapture log;
        EXPECT_EQ(table.PickBossDrop(), WeaponPartID::NoPart);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "nothing dropped"), 1);
        EXPECT_EQ(table.PickChest(), WeaponPartID::NoPart);
        EXPECT_EQ(table.PickChest(WeaponPartRareness::PirateOnly), WeaponPartID::NoPart);
    }
}

TEST_F(PartDrops, AChestPickOfARarenessFallsBackToTheNextWiderSet) {
    const auto parts = Parts({{WeaponPartID::Gear, 2, false, false}, {WeaponPartID::Lens, 5, true, false}});
    struct Case {
        int lensNeed;
        WeaponPartRareness asked;
        WeaponPartID only;
        int warnings;
    };
    // The order is pirate-only, then rare, then all parts, with one warning for each set passed
    // over. In the last row the first two are both empty, which makes two warnings and leaves Gear
    // as the one part with a weight.
    const Case cases[] = {
        {3, WeaponPartRareness::PirateOnly, WeaponPartID::Lens, 1},  // no pirate part: a rare one
        {3, WeaponPartRareness::Rare, WeaponPartID::Lens, 0},
        {0, WeaponPartRareness::Rare, WeaponPartID::Gear, 1},        // no rare weight: every part (Gear)
        {0, WeaponPartRareness::PirateOnly, WeaponPartID::Gear, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lensNeed) + " " + std::string(engine::EnumName(c.asked)));
        std::vector<int> need = Need({{WeaponPartID::Gear, 1}, {WeaponPartID::Lens, c.lensNeed}});
        PartDropTable table;
        table.Build(need, parts);
        engine::LogCapture log;
        EXPECT_EQ(table.PickChest(c.asked), c.only);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
}

class ModelParts : public state_test::WorkshopFixture {};

TEST_F(ModelParts, BuyingLowersTheDropWeightAndPickingUpDoesNot) {
    game::GameModel& model = StartWorkshop();
    // Reads the model's table again on each call, so it shows the weight as it is at that moment.
    const auto gearWeight = [&model] { return Weight(model.partDrops().all(), WeaponPartID::Gear); };
    EXPECT_NEAR(gearWeight(), 7.0f / 2.0f, 1e-5);  // seven locked weapons need a gear

    model.AddWeaponPart(WeaponPartID::Gear);
    EXPECT_EQ(Part("Gear").count, 1);
    EXPECT_EQ(model.playerInfo().totalWeaponPartCollected, 1);
    EXPECT_NEAR(gearWeight(), 3.5f, 1e-5);

    // Enough for both purchases: 2 for the Gear leaves the 28 checked below, and the Crystal costs
    // 10. The objective must be showing beforehand for the purchase to complete it.
    model.playerInfo().diamonds = 30.0f;
    ShowObjective(game::ObjectiveID::BuyWeaponPart);
    model.BuyWeaponPart(WeaponPartID::Gear);
    EXPECT_EQ(Part("Gear").count, 2);
    EXPECT_NEAR(gearWeight(), 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(model.playerInfo().diamonds, 28.0f);
    EXPECT_FLOAT_EQ(model.saveFile.diamondsSpentWeaponPartsCommon, 2.0f);
    EXPECT_EQ(StateOf(game::ObjectiveID::BuyWeaponPart), game::ObjectiveState::Completed);
    model.BuyWeaponPart(WeaponPartID::Crystal);
    EXPECT_FLOAT_EQ(model.saveFile.diamondsSpentWeaponPartsUnique, 10.0f);

    const float coins = model.playerInfo().coins;
    model.SellWeaponPart(WeaponPartID::Gear);
    EXPECT_EQ(Part("Gear").count, 1);
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins + Part("Gear").sellPrice);
    model.AddWeaponPart(WeaponPartID::NoPart);  // ignored
    // Emptied by hand, so the sale that follows has nothing to give. The count must not fall below
    // 0, and the coins stay at the sum reached with the Gear.
    Part("Spring").count = 0;
    model.SellWeaponPart(WeaponPartID::Spring);  // nothing held: nothing sold
    EXPECT_EQ(Part("Spring").count, 0);
    EXPECT_FLOAT_EQ(model.playerInfo().coins, coins + Part("Gear").sellPrice);

    // Boss drops come from the live weights: never the pirate-only map while gears are needed.
    for (int i = 0; i < 50; ++i) EXPECT_NE(model.PickBossDroppedWeaponPart(), WeaponPartID::TreasureMap);
}

TEST_F(ModelParts, TheKnockOutDropChanceFallsAsPartsAreCollected) {
    game::GameModel& model = StartWorkshop();
    // The chance starts at 0.45 and loses 0.02 with each part collected: 0.45 - 14 x 0.02 = 0.17.
    // At 15 it reaches 0.15 and stays there, as the row for 40 shows.
    const std::pair<int, float> cases[] = {{0, 0.45f}, {14, 0.17f}, {15, 0.15f}, {40, 0.15f}};
    for (const auto& [collected, chance] : cases) {
        model.playerInfo().totalWeaponPartCollected = collected;
        EXPECT_NEAR(model.BossDeathItemChance(), chance, 1e-6) << collected;
    }

    // Set to known values first, as a drop is expected to set both the timer and the kill counter
    // to the server's values.
    model.playerInfo().dropItemTimer = 5.0f;
    model.playerInfo().dropItemKillCounter = 0;
    model.serverVars().partDropChance = 2.0f;  // certain
    EXPECT_TRUE(model.DropBossDeathItem());
    EXPECT_EQ(DroppedPickups(), 1);
    EXPECT_FLOAT_EQ(model.playerInfo().dropItemTimer, model.serverVars().dropItemSeconds);
    EXPECT_EQ(model.playerInfo().dropItemKillCounter, model.serverVars().dropItemKills);

    // While the workshop tutorial's part-drop line can still come, nothing drops.
    auto line = std::make_unique<game::NarratorMessageInfo>();
    line->maxTimesCanShow = 1;
    // The reference stays good after the move below: ownership goes to the dictionary, but the
    // record itself stays where it is.
    game::NarratorMessageInfo& tutorial = *line;
    model.catalogues.narratorMessageInfoDict.Set(game::NarratorMessageID::WorkshopPartDropped, std::move(line));
    EXPECT_FALSE(model.DropBossDeathItem());
    // The line may be shown once, so this uses it up and drops are possible again. The refusal
    // before it came although the chance was certain.
    tutorial.increaseTimesSeen();
    EXPECT_TRUE(model.DropBossDeathItem());
    EXPECT_EQ(DroppedPickups(), 2);
    model.serverVars().partDropChance = -1.0f;  // never
    EXPECT_FALSE(model.DropBossDeathItem());
    EXPECT_EQ(DroppedPickups(), 2);
}

}  // namespace
