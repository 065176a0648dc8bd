// Identifier values that other parts of the game, the save format and the tables rely on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "game/state/BodyPartType.h"
#include "game/state/BossExpression.h"
#include "game/state/BossID.h"
#include "game/state/BossSound.h"
#include "game/state/BossState.h"
#include "game/state/BossTextID.h"
#include "game/state/IncomeType.h"
#include "game/state/Language.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/ObjectiveID.h"
#include "game/state/ObjectiveState.h"
#include "game/state/PlaySceneCover.h"
#include "game/state/Sound.h"
#include "game/state/StageID.h"
#include "game/state/StageSavedVar.h"
#include "game/state/StageState.h"
#include "game/state/TouchType.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponLevel.h"
#include "game/state/WeaponPartID.h"
#include "game/state/WoundID.h"
#include "game/toolkit/OrloConst.h"
#include "tests/data/TableFile.h"

namespace {

// One expectation in the pinned table. The enumeration name and value only label a failure. Both
// names are views that own no text, so what they point to must outlive the vector: here string
// literals and whatever storage EnumName hands back.
struct FixedId {
    std::string enumeration;
    int value;
    std::string_view expected;
    std::string_view actual;
};

// The template argument picks the enum that is tested, while the string beside it is only a label,
// so the two have to be kept in step by hand. The lookup runs from number to name: 7 cast to
// WeaponID must come back as "Landmine".
template <typename E>
FixedId Fixed(const char* enumeration, int value, std::string_view name) {
    return {enumeration, value, name, engine::EnumName(static_cast<E>(value))};
}

// The numbers are written as plain literals instead of enum members, so a member that moves to
// another value fails here even though all code using its name still compiles. Only the listed
// values are pinned: StageID 3, 5 and 9 have no row, so renaming those passes unnoticed.
TEST(Identifiers, FixedValuesNameTheMembersTheGameExpects) {
    const std::vector<FixedId> fixed = {
        Fixed<game::WeaponID>("WeaponID", 0, "NoWeapon"),
        Fixed<game::WeaponID>("WeaponID", 7, "Landmine"),
        Fixed<game::WeaponID>("WeaponID", 38, "LiquorBottles"),
        Fixed<game::WeaponID>("WeaponID", 47, "LightBulbs"),
        Fixed<game::WeaponID>("WeaponID", 51, "ChristmasTree"),
        Fixed<game::WeaponID>("WeaponID", 55, "Chainsaw"),
        Fixed<game::WeaponID>("WeaponID", 56, "PartySpeakers"),
        Fixed<game::WeaponID>("WeaponID", 60, "Spinfuser"),
        Fixed<game::WeaponID>("WeaponID", 67, "HalloweenSkull"),
        Fixed<game::WeaponID>("WeaponID", 74, "IceBall"),
        Fixed<game::WeaponID>("WeaponID", 80, "Plank"),
        Fixed<game::WeaponID>("WeaponID", 86, "FireHydrant"),
        Fixed<game::WeaponID>("WeaponID", 88, "ChainedBlades"),
        Fixed<game::WeaponID>("WeaponID", 89, "SmashHammer"),
        Fixed<game::WeaponID>("WeaponID", 95, "Quibbs"),
        Fixed<game::WeaponID>("WeaponID", 106, "BonusSlicingBlade"),
        Fixed<game::WeaponID>("WeaponID", 109, "IceGun"),
        Fixed<game::WeaponID>("WeaponID", 170, "ChocolateFountain"),
        Fixed<game::WeaponPartID>("WeaponPartID", 0, "NoPart"),
        Fixed<game::StageID>("StageID", 0, "Playground"),
        Fixed<game::StageID>("StageID", 1, "Classroom"),
        Fixed<game::StageID>("StageID", 2, "Hallway"),
        Fixed<game::StageID>("StageID", 4, "Arcade"),
        Fixed<game::StageID>("StageID", 6, "FishMarket"),
        Fixed<game::StageID>("StageID", 7, "FastFood"),
        Fixed<game::StageID>("StageID", 8, "Spaceship"),
        Fixed<game::StageID>("StageID", 10, "HauntedHouse"),
        Fixed<game::StageID>("StageID", 11, "CandyShop"),
        Fixed<game::BossID>("BossID", 0, "Principal"),
        Fixed<game::BossID>("BossID", 8, "PhotoBoss"),
        Fixed<game::BossID>("BossID", 9, "BossEditor"),
        Fixed<game::Sound>("Sound", 4, "ButtonClick"),
        Fixed<game::Sound>("Sound", 7, "CoinDrop"),
        Fixed<game::Sound>("Sound", 10, "Refuse"),
        Fixed<game::WoundID>("WoundID", 4, "Scorch"),
        Fixed<game::WoundID>("WoundID", 8, "Tickle"),
        Fixed<game::WoundID>("WoundID", 9, "Bump"),
        Fixed<game::WoundID>("WoundID", 10, "Freeze"),
        Fixed<game::WoundID>("WoundID", 11, "IceBlock"),
        Fixed<game::BossSound>("BossSound", 1, "KnockOutCry"),
        Fixed<game::BossSound>("BossSound", 23, "Chew"),
        Fixed<game::BossExpression>("BossExpression", 7, "KnockedOut"),
        Fixed<game::BossExpression>("BossExpression", 15, "Whacked"),
        Fixed<game::BossTextID>("BossTextID", 5, "Grumble"),
        Fixed<game::BossTextID>("BossTextID", 12, "StartUp"),
        Fixed<game::BossTextID>("BossTextID", 14, "BossSelection"),
        Fixed<game::ObjectiveID>("ObjectiveID", 0, "Placeholder"),
        Fixed<game::ObjectiveID>("ObjectiveID", 78, "PhotoFace"),
        Fixed<game::NarratorMessageID>("NarratorMessageID", 102, "AssemblyDone"),
        Fixed<game::NarratorMessageID>("NarratorMessageID", 106, "WeaponCollected2"),
        Fixed<game::Language>("Language", 0, "English"),
        Fixed<game::Language>("Language", 14, "Norwegian"),
        Fixed<game::BodyPartType>("BodyPartType", 0, "Head"),
        Fixed<game::BodyPartType>("BodyPartType", 5, "RightFoot"),
        Fixed<game::WeaponLevel>("WeaponLevel", -3, "Locked"),
        Fixed<game::WeaponLevel>("WeaponLevel", 1, "Upgraded"),
        Fixed<game::StageState>("StageState", -1, "Unavailable"),
        Fixed<game::StageState>("StageState", 2, "Unlocked"),
        Fixed<game::ObjectiveState>("ObjectiveState", 4, "Collected"),
        Fixed<game::BossState>("BossState", 13, "Flattened"),
        Fixed<game::StageSavedVar>("StageSavedVar", 29, "Visited"),
        Fixed<game::IncomeType>("IncomeType", 7, "Crown"),
        Fixed<game::PlaySceneCover>("PlaySceneCover", 1, "ChestGame"),
        Fixed<game::TouchType>("TouchType", 2, "Ended"),
    };
    // EXPECT instead of ASSERT lets the loop go on after a mismatch. If a shift in an enum moves
    // several members, one run then reports each of them with its enum and number.
    for (const FixedId& id : fixed) {
        EXPECT_EQ(id.actual, id.expected) << id.enumeration << " " << id.value;
    }
}

// The two enums are linked by exact spelling, not by number, so adding or renaming a stage needs
// the same change in BossTextID. The check runs one way: a text group that matches no stage is
// allowed.
TEST(Identifiers, EveryStageHasABossLineGroupOfTheSameName) {
    for (const auto& stage : engine::EnumMembers<game::StageID>()) {
        EXPECT_TRUE(engine::EnumParse<game::BossTextID>(stage.name).has_value()) << stage.name;
    }
}

// A voice counts as a cartoon variant when its name ends in the suffix. Cutting the suffix off
// must leave the name of another BossSound member, so renaming one of the pair without the other
// fails here.
TEST(Identifiers, EveryCartoonVoiceHasItsRealisticClip) {
    const std::string_view suffix = game::OrloConst::cartoonSoundSuffix;
    int variants = 0;
    for (const auto& sound : engine::EnumMembers<game::BossSound>()) {
        const std::string_view name = sound.name;
        // The length test has to come first. The sizes are unsigned, so for a 3-letter name and a
        // 5-letter suffix the subtraction would wrap to a huge start position and substr would
        // throw. Using <= also skips a name equal to the suffix, which would leave an empty base
        // name.
        if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) continue;
        ++variants;
        EXPECT_TRUE(engine::EnumParse<game::BossSound>(name.substr(0, name.size() - suffix.size())).has_value())
            << name;
    }
    // Without this check the test would pass without testing anything if the suffix changed and no
    // name matched it any more.
    EXPECT_GT(variants, 0);
}

// An array indexed by an id needs one slot more than the highest id. The counts agree with the ids
// pinned above: Norwegian is 14 and there are 15 languages, RightFoot is 5 of 6 body parts,
// IceBlock is 11 of 12 wounds.
TEST(Identifiers, CountsSizeTheSaveArrays) {
    EXPECT_EQ(game::OrloConst::languageCount, 15);
    EXPECT_EQ(game::OrloConst::bodyPartTypeCount, 6);
    EXPECT_EQ(game::OrloConst::woundIDCount, 12);
    // Every array indexed by a weapon id must reach the newest weapon.
    EXPECT_GT(game::OrloConst::weaponIDCount, 170);
    // A lower bound, unlike the exact counts above, so new task types can be added without
    // touching this test.
    EXPECT_GE(game::OrloConst::freeCoinsTaskTypeCount, 5);
}

// A new game holds 3500 coins: the weapon the intro asks for must be a coin weapon within reach,
// and the workshop tutorial's weapon must need the three parts it hands out.
TEST(NewGame, IntroWeaponIsABuyableCoinWeaponAndTheTutorialWeaponNeedsThreeParts) {
    const datatest::TableFile weapons = datatest::ReadTable("weapons");
    // ReadTable returns no rows when the file cannot be opened, and the loop would then check
    // nothing. These flags turn a missing table, or a renamed weapon row, into a failure.
    bool sawIntro = false, sawWorkshop = false;
    for (const datatest::TableRow& row : weapons.rows) {
        if (row.Trimmed(0) == "Plank") {
            sawIntro = true;
            // A price that is absent or cannot be parsed becomes 0, which the lower bound of 1
            // then rejects. Both bounds are inclusive, so a price of exactly 3500 still passes.
            const float price = engine::ParseFloat(row.Cell(3)).value_or(0.0f);
            EXPECT_GE(price, 1.0f);
            EXPECT_LE(price, 3500.0f);
            // An absent cell reads as empty text, so the table has to spell out "NoPart" for this
            // to hold.
            EXPECT_EQ(row.Trimmed(8), "NoPart");
        }
        if (row.Trimmed(0) == "Chainsaw") {
            sawWorkshop = true;
            // Column 8, which must read "NoPart" for the intro weapon, and the two columns after
            // it must each hold something else here.
            for (const std::size_t column : {8u, 9u, 10u}) EXPECT_NE(row.Trimmed(column), "NoPart");
        }
    }
    EXPECT_TRUE(sawIntro);
    EXPECT_TRUE(sawWorkshop);
}

}  // namespace
