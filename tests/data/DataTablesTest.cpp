// The shipped tables: each is read as its loader reads it and checked for what the loader needs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "engine/base/Strings.h"
#include "game/state/BossID.h"
#include "game/state/BossTextID.h"
#include "game/state/Language.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageType.h"
#include "game/state/ObjectiveID.h"
#include "game/state/PowerUpID.h"
#include "game/state/StageID.h"
#include "game/state/StageState.h"
#include "game/state/WeaponCategory.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"
#include "game/state/WeaponUniqueness.h"
#include "game/toolkit/OrloConst.h"
#include "tests/data/TableFile.h"

namespace {

using datatest::ReadTable;
using datatest::TableFile;
using datatest::TableRow;
using game::OrloConst;

// Reads the shipped tables and holds their cells against the enums, number parsers and constants
// of the game. One parameterised test covers the shape common to the listed tables, and a test per
// table then covers the meaning of its columns, which are numbered from zero. Identifiers are
// checked in two directions: a row must name a member, and the collected names are then compared
// with what the enum or a fixed rule expects, so that a missing row shows up too. Row checks
// mostly use EXPECT, so one run can report several bad rows; ASSERT stands where the following
// lines rely on the result.
struct TableSpec {
    const char* name;
    std::size_t columns;  // one past the highest column its loader reads
};

// The widths agree with the last columns read by the tests below: weapons ends with 14 texts from
// column 12, so 12 + 14 = 26, and ranks with column 13 + 13 * 2 = 39, so 40. Change both together.
const TableSpec kTables[] = {
    {"texts", 17},      {"weapons", 26},    {"weapon_parts", 22}, {"stages", 26},
    {"bosses", 21},     {"boss_lines", 18}, {"power_ups", 21},    {"objectives", 36},
    {"ranks", 40},      {"narrator_lines", 19},
};

template <typename E>
bool IsMember(const std::string& name) {
    return engine::EnumParse<E>(name).has_value();
}

// Comparing a table's identifiers with this full set catches both a member without a row and a row
// without a member.
template <typename E>
std::set<std::string> MemberNames() {
    std::set<std::string> names;
    for (const auto& member : engine::EnumMembers<E>()) names.emplace(member.name);
    return names;
}

// Gives one piece more than the cell has separators, with the filler text cut out of each. The
// result is never an empty list: an empty cell gives one empty piece, which the callers then test
// as a name.
std::vector<std::string> SplitList(const std::string& cell) {
    std::vector<std::string> pieces;
    std::string piece;
    // The extra separator at the end flushes the last piece, which would otherwise be lost.
    for (const char c : cell + OrloConst::listSeparator) {
        if (c != OrloConst::listSeparator) {
            piece += c;
            continue;
        }
        std::string cleaned;
        for (std::size_t i = 0; i < piece.size();) {
            // A match skips the whole filler, anything else copies one character. With a filler of
            // 3 characters at the start of a piece of 8, i goes from 0 to 3 and the other 5 are
            // kept. The filler must not be empty, or i would stand still.
            if (piece.compare(i, OrloConst::stageFillerText.size(), OrloConst::stageFillerText) == 0) {
                i += OrloConst::stageFillerText.size();
            } else {
                cleaned += piece[i++];
            }
        }
        pieces.push_back(cleaned);
        piece.clear();
    }
    return pieces;
}

// Rows whose identifier is a member; checks uniqueness of the identifier column on the way.
template <typename E>
std::set<std::string> ExpectUniqueMemberIds(const TableFile& table, std::size_t column = 0) {
    std::set<std::string> seen;
    for (const TableRow& row : table.rows) {
        // The identifier enters the set even when it is no member, so a misspelt one also spoils
        // the caller's comparison with the enum.
        const std::string id = row.Trimmed(column);
        EXPECT_TRUE(IsMember<E>(id)) << table.Where(row) << ": '" << id << "' is no identifier";
        EXPECT_TRUE(seen.insert(id).second) << table.Where(row) << ": '" << id << "' repeats";
    }
    return seen;
}

// Checks only that the cell parses; limits on the value are left to the caller.
void ExpectFloat(const TableFile& table, const TableRow& row, std::size_t column) {
    EXPECT_TRUE(engine::ParseFloat(row.Cell(column)).has_value())
        << table.Where(row) << " column " << column << ": '" << row.Cell(column) << "' is no number";
}

void ExpectInt(const TableFile& table, const TableRow& row, std::size_t column) {
    EXPECT_TRUE(engine::ParseInt(row.Cell(column)).has_value())
        << table.Where(row) << " column " << column << ": '" << row.Cell(column) << "' is no integer";
}

// A cell of nothing but white space counts as missing, and the message names the column, which
// tells which text is absent.
void ExpectTexts(const TableFile& table, const TableRow& row, const std::vector<std::size_t>& columns) {
    for (const std::size_t column : columns) {
        EXPECT_FALSE(engine::IsNullOrWhiteSpace(row.Cell(column)))
            << table.Where(row) << " column " << column << " has no text";
    }
}

// The second argument is a number of columns, not the last column: Range(12, 14) gives 12 to 25,
// and Range(13, 14, 2) gives 13, 15 and so on up to 39.
std::vector<std::size_t> Range(std::size_t first, std::size_t count, std::size_t step = 1) {
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < count; ++i) columns.push_back(first + i * step);
    return columns;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TableSpec. Without
// it a failure would show the parameter as raw bytes.
void PrintTo(const TableSpec& spec, std::ostream* out) { *out << spec.name; }

class EveryTable : public testing::TestWithParam<TableSpec> {};

TEST_P(EveryTable, IsLineFeedOnlyAndEveryRowHasTheColumnsItsLoaderReads) {
    const TableFile table = ReadTable(GetParam().name);
    ASSERT_TRUE(table.found) << datatest::TablePath(GetParam().name);
    EXPECT_EQ(table.text.find('\r'), std::string::npos) << "a carriage return in " << table.name;
    EXPECT_FALSE(table.rows.empty());
    for (const TableRow& row : table.rows) {
        // Extra columns are allowed; only a row too short for its loader fails.
        EXPECT_GE(row.Count(), GetParam().columns) << table.Where(row);
    }
}

// The table's name becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableSpec>& info) { return std::string(info.param.name); });

TEST(TextTable, EveryTextTheGameAsksForHasAllFifteenLanguages) {
    const TableFile table = ReadTable("texts");
    // The map points into table.rows, so the table must outlive it and its rows must not be
    // changed meanwhile.
    std::map<int, const TableRow*> byId;
    for (const TableRow& row : table.rows) {
        const auto id = engine::ParseInt(row.Cell(0));
        ASSERT_TRUE(id.has_value()) << table.Where(row) << ": the id is no number";
        EXPECT_TRUE(byId.emplace(*id, &row).second) << table.Where(row) << ": id " << *id << " repeats";
        ExpectTexts(table, row, Range(2, OrloConst::languageCount));
    }
    // Only the listed numbers must exist. A row with a number in a gap, such as 13 or 19, is still
    // allowed, but its texts were checked above like the others.
    std::vector<int> required;
    const auto span = [&](int first, int last) {
        for (int id = first; id <= last; ++id) required.push_back(id);
    };
    span(1, 12), span(14, 18), span(20, 23), span(25, 47), span(51, 52), span(55, 55), span(63, 73);
    span(75, 76), span(78, 88), span(91, 92), span(94, 103), span(106, 108), span(111, 112);
    span(117, 120), span(123, 141), span(146, 147);
    for (const int id : required) EXPECT_TRUE(byId.count(id)) << "text " << id << " is missing";

    // The what's-new title carries the placeholder that the version replaces.
    ASSERT_TRUE(byId.count(146));
    // The assertion before this loop matters: on a missing key, byId[146] would insert a null
    // pointer and the loop would follow it. Columns 2 to 16 are the fifteen languages.
    for (std::size_t column = 2; column < 17; ++column) {
        EXPECT_NE(byId[146]->Cell(column).find(OrloConst::whatsNewVersionPlaceholder), std::string::npos)
            << "text 146 column " << column;
    }
}

TEST(WeaponTable, RowsAreWeaponsWithValidCellsAndEveryPlayerWeaponHasOne) {
    const TableFile table = ReadTable("weapons");
    const std::set<std::string> ids = ExpectUniqueMemberIds<game::WeaponID>(table);
    for (const TableRow& row : table.rows) {
        EXPECT_TRUE(IsMember<game::WeaponCategory>(row.Trimmed(2))) << table.Where(row);
        for (const std::size_t column : {3u, 4u, 5u}) ExpectFloat(table, row, column);
        for (const std::size_t column : {6u, 7u}) ExpectInt(table, row, column);
        const auto uniqueness = engine::ParseInt(row.Cell(6));
        EXPECT_TRUE(uniqueness && engine::EnumIsDefined<game::WeaponUniqueness>(*uniqueness)) << table.Where(row);
        // Counts the filled slots among the three. A weapon with at least one part must have
        // uniqueness 1 and one without parts must not; a uniqueness cell that does not parse
        // compares unequal to 1.
        int parts = 0;
        for (const std::size_t column : {8u, 9u, 10u}) {
            EXPECT_TRUE(IsMember<game::WeaponPartID>(row.Trimmed(column))) << table.Where(row);
            if (row.Trimmed(column) != "NoPart") ++parts;
        }
        // The menus treat a weapon with parts as a workshop weapon, the rows' looks by uniqueness.
        EXPECT_EQ(parts > 0, uniqueness == 1) << table.Where(row) << ": parts and uniqueness disagree";
        if (parts == 0) {
            // The fallback of 0 makes a price that does not parse fail here too, instead of being
            // read from an empty optional.
            EXPECT_GE(engine::ParseFloat(row.Cell(3)).value_or(0.0f), 1.0f) << table.Where(row) << ": unbuyable";
        }
        ExpectTexts(table, row, {1});
        ExpectTexts(table, row, Range(12, 14));
    }
    for (const auto& member : engine::EnumMembers<game::WeaponID>()) {
        const int id = engine::ToInt(member.value);
        // These numbers must have no row, and the comparison below works both ways: a row for
        // weapon 18 fails just as a missing row for weapon 19 does.
        const bool noRow = id == 0 || id == 18 || id == 36 || id == 106 || id > 170;
        EXPECT_EQ(ids.count(std::string(member.name)) == 1, !noRow) << member.name;
    }
}

TEST(WeaponPartTable, RowsArePartsWithPricesFlagsAndNames) {
    const TableFile table = ReadTable("weapon_parts");
    const std::set<std::string> ids = ExpectUniqueMemberIds<game::WeaponPartID>(table);
    // NoPart is a member of the enum, so the identifier check above accepts it and it has to be
    // ruled out separately.
    EXPECT_EQ(ids.count("NoPart"), 0u) << "part 0 is the empty slot, not a part";
    // The constant counts the empty slot as well, hence the one added to the number of rows.
    EXPECT_EQ(ids.size() + 1, static_cast<std::size_t>(OrloConst::weaponPartIDCount));
    for (const TableRow& row : table.rows) {
        ExpectFloat(table, row, 1);
        ExpectFloat(table, row, 2);
        for (const std::size_t column : {4u, 5u}) {
            const std::string flag = row.Trimmed(column);
            // Only these two exact spellings pass, so another case or an empty cell is an error.
            EXPECT_TRUE(flag == OrloConst::partFlagText || flag == "FALSE") << table.Where(row);
        }
        ExpectTexts(table, row, Range(7, 15));
    }
}

TEST(StageTable, RowsAreStagesWhoseReferencesAreMembers) {
    const TableFile table = ReadTable("stages");
    const std::set<std::string> ids = ExpectUniqueMemberIds<game::StageID>(table);
    for (const TableRow& row : table.rows) {
        EXPECT_TRUE(IsMember<game::StageState>(row.Trimmed(3))) << table.Where(row);
        ExpectInt(table, row, 4);
        for (const std::size_t column : {5u, 6u, 7u, 11u}) ExpectFloat(table, row, column);
        EXPECT_TRUE(IsMember<game::StageID>(row.Cell(8))) << table.Where(row) << ": required stage";
        for (const std::string& weapon : SplitList(row.Cell(9))) {
            EXPECT_TRUE(IsMember<game::WeaponID>(weapon)) << table.Where(row) << ": required weapon '" << weapon << "'";
        }
        // Parts are trimmed after the split, so blanks around a separator do no harm here; the
        // weapon pieces above go to the enum check as they were cut.
        for (const std::string& part : SplitList(row.Cell(10))) {
            EXPECT_TRUE(IsMember<game::WeaponPartID>(std::string(engine::Trim(part))))
                << table.Where(row) << ": findable part '" << part << "'";
        }
        ExpectTexts(table, row, {1});
        ExpectTexts(table, row, Range(12, 14));
    }
    for (const auto& member : engine::EnumMembers<game::StageID>()) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix. A reserved stage that does have a row fails below.
        const bool reserved = std::string(member.name).rfind("ReservedStage", 0) == 0;
        EXPECT_EQ(ids.count(std::string(member.name)) == 1, !reserved) << member.name;
    }
}

TEST(BossTable, EveryBossHasARowWithPricesAndAHomeStage) {
    const TableFile table = ReadTable("bosses");
    const std::set<std::string> ids = ExpectUniqueMemberIds<game::BossID>(table);
    EXPECT_EQ(ids, MemberNames<game::BossID>());
    for (const TableRow& row : table.rows) {
        ExpectFloat(table, row, 3);
        ExpectFloat(table, row, 4);
        ExpectInt(table, row, 5);
        EXPECT_TRUE(IsMember<game::StageID>(row.Cell(6))) << table.Where(row) << ": home stage";
        ExpectTexts(table, row, {1});
        ExpectTexts(table, row, Range(7, 14));
    }
}

TEST(BossLineTable, EveryGroupHeadsOnceAndSpeaksEveryLanguage) {
    const TableFile table = ReadTable("boss_lines");
    std::set<std::string> groups;
    std::map<std::string, int> lines;
    // A group is named only in its first row; rows with an empty first cell belong to the last
    // name seen. First cells A, empty, empty, B give three rows to A and one to B.
    std::string current;
    for (const TableRow& row : table.rows) {
        if (!row.Cell(0).empty()) {
            current = row.Cell(0);
            EXPECT_TRUE(IsMember<game::BossTextID>(current)) << table.Where(row) << ": '" << current << "'";
            EXPECT_TRUE(groups.insert(current).second) << table.Where(row) << ": group repeats";
        }
        // Stops at once if the table begins with an unnamed row, since its line could be counted
        // for no group.
        ASSERT_FALSE(current.empty()) << table.Where(row) << ": a line before any group";
        ExpectTexts(table, row, Range(3, OrloConst::languageCount));
        // A row with something in column 2 still needs all its texts, but does not count towards
        // the one line that a group must have in every edition.
        if (row.Cell(2).empty()) ++lines[current];
    }
    EXPECT_EQ(groups, MemberNames<game::BossTextID>());
    // Indexing creates a zero for a group that had no counted line, so such a group fails here
    // rather than being passed over.
    for (const std::string& group : groups) EXPECT_GE(lines[group], 1) << group << " has no line in every edition";
}

TEST(PowerUpTable, EveryPowerUpButTheEmptyOneHasARow) {
    const TableFile table = ReadTable("power_ups");
    std::set<std::string> ids = ExpectUniqueMemberIds<game::PowerUpID>(table);
    // The empty power-up needs no row, so its name is added by hand before the comparison with the
    // full enum.
    ids.insert("NoPowerUp");
    EXPECT_EQ(ids, MemberNames<game::PowerUpID>());
    for (const TableRow& row : table.rows) {
        ExpectFloat(table, row, 3);
        ExpectFloat(table, row, 4);
        ExpectTexts(table, row, Range(1, 2));
        ExpectTexts(table, row, Range(5, 16));
    }
}

TEST(ObjectiveTable, EveryObjectiveOnceAroundOneSplitMarker) {
    const TableFile table = ReadTable("objectives");
    std::set<std::string> ids;
    int markers = 0;
    for (const TableRow& row : table.rows) {
        const std::string id = row.Trimmed(0);
        // The marker must be taken out before the identifier check, as it is counted on its own
        // and its other cells are not examined.
        if (id == OrloConst::objectiveSplitMarker) {
            ++markers;
            continue;
        }
        EXPECT_TRUE(IsMember<game::ObjectiveID>(id)) << table.Where(row) << ": '" << id << "'";
        EXPECT_TRUE(ids.insert(id).second) << table.Where(row) << ": '" << id << "' repeats";
        for (const std::size_t column : {3u, 4u, 5u, 6u}) ExpectInt(table, row, column);
        const std::string face = row.Trimmed(7);
        // An empty face is allowed; a filled one must name a boss.
        EXPECT_TRUE(face.empty() || IsMember<game::BossID>(face)) << table.Where(row) << ": face '" << face << "'";
        ExpectTexts(table, row, Range(1, 2));
        ExpectTexts(table, row, Range(8, 28));
    }
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(ids, MemberNames<game::ObjectiveID>());
}

TEST(RankTable, EveryLevelFromOneToSixtyOnceWithRewardAndExperience) {
    const TableFile table = ReadTable("ranks");
    std::set<int> levels;
    // Without a row, front() on the next line would be undefined, so the test ends here.
    ASSERT_FALSE(table.rows.empty());
    // Later rows may leave the rank blank and inherit it from above, so only the first must have
    // one.
    EXPECT_FALSE(engine::IsNullOrWhiteSpace(table.rows.front().Cell(1))) << "the first level has no rank to inherit";
    for (const TableRow& row : table.rows) {
        const auto level = engine::ParseInt(row.Cell(0));
        ASSERT_TRUE(level.has_value()) << table.Where(row);
        EXPECT_TRUE(levels.insert(*level).second) << table.Where(row) << ": level repeats";
        ExpectInt(table, row, 3);
        ExpectFloat(table, row, 6);
        EXPECT_GT(engine::ParseFloat(row.Cell(6)).value_or(0.0f), 0.0f) << table.Where(row);
        ExpectTexts(table, row, {2});
        // Takes every second column from 13 to 39; the columns between them are not checked here.
        ExpectTexts(table, row, Range(13, 14, 2));
    }
    // Sets are compared, so a gap or a level outside 1 to 60 fails, while the order of the rows
    // plays no part.
    std::set<int> expected;
    for (int level = 1; level <= 60; ++level) expected.insert(level);
    EXPECT_EQ(levels, expected);
}

TEST(NarratorTable, EveryLineOnceWithTypeCapAndAllLanguages) {
    const TableFile table = ReadTable("narrator_lines");
    const std::set<std::string> ids = ExpectUniqueMemberIds<game::NarratorMessageID>(table);
    // Together with the uniqueness check above, this means exactly one row for each narrator
    // message.
    EXPECT_EQ(ids, MemberNames<game::NarratorMessageID>());
    for (const TableRow& row : table.rows) {
        ExpectFloat(table, row, 2);
        EXPECT_TRUE(IsMember<game::NarratorMessageType>(row.Trimmed(3))) << table.Where(row);
        ExpectTexts(table, row, {1});
        ExpectTexts(table, row, Range(5, 14));
    }
}

}  // namespace
