/*
 * Feeds short text rows to OrloTool::ParseRow and checks which slots come back filled. The grammar
 * cases are data: each RowCase becomes its own test, and ExpectFields compares the whole result,
 * absent slots included. The last two tests build numbered rows at and beyond the slot limit, and
 * capture the log because the warning is part of the behaviour they check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/toolkit/OrloTool.h"

namespace {

using game::OrloTool;

// The name becomes the end of the test's name, so it must be unique in the list and hold only
// letters and digits, as GoogleTest requires.
struct RowCase {
    const char* name;
    std::string row;
    std::vector<std::string> fields;  // the stored fields; every later slot must be absent
};

// Loops over the parser's slots instead of the expected fields, so a field stored in excess is
// caught too. For the row a,"b,c slot 0 must hold "a" and every slot from 1 on must be absent.
void ExpectFields(const OrloTool::Row& parsed, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (i < fields.size()) {
            // ASSERT leaves the function here, before the next line would dereference an empty
            // optional.
            ASSERT_TRUE(parsed[i].has_value()) << "slot " << i;
            EXPECT_EQ(*parsed[i], fields[i]) << "slot " << i;
        } else {
            EXPECT_FALSE(parsed[i].has_value()) << "slot " << i << " should be absent";
        }
    }
}

// GoogleTest finds this through argument-dependent lookup, so it must stay in the same namespace
// as RowCase. Failures then show the case name instead of raw bytes.
void PrintTo(const RowCase& rowCase, std::ostream* out) { *out << rowCase.name; }

class ParseRowCases : public testing::TestWithParam<RowCase> {};

TEST_P(ParseRowCases, StoresExactlyTheseFields) {
    ExpectFields(OrloTool::ParseRow(GetParam().row), GetParam().fields);
}

// The join text is ",", so a quoted field gets back the commas that split it, except that empty
// stretches inside the quotes collapse.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseRowCases,
    testing::Values(
        RowCase{"EmptyMiddleField", "a,,b", {"a", "", "b"}},
        RowCase{"EmptyRowIsOneEmptyField", "", {""}},
        RowCase{"TrailingSeparatorGivesEmptyLastField", "a,", {"a", ""}},
        RowCase{"QuotedCommaSurvives", "\"x,y\",z", {"x,y", "z"}},
        RowCase{"QuotedSeparatorAlone", "\",\"", {","}},
        RowCase{"DoubledSeparatorInQuotesCollapses", "\"a,,b\"", {"a,b"}},
        RowCase{"TwoQuotesAreAnEmptyField", "\"\",x", {"", "x"}},
        RowCase{"QuotedPieceWithoutCommas", "\"plain\"", {"plain"}},
        RowCase{"LoneQuoteOpensAField", "\",b\"", {",b"}},
        RowCase{"LoneQuoteClosesAField", "\"a,\"", {"a,"}},
        RowCase{"NothingIsTrimmed", " a , b ", {" a ", " b "}},
        RowCase{"QuoteInsideUnquotedPieceStays", "a\"b,c", {"a\"b", "c"}},
        RowCase{"DoubledQuoteInsideQuotesStays", "\"say \"\"hi\"\"\",x", {"say \"\"hi\"\"", "x"}},
        RowCase{"UnclosedQuoteIsNotStored", "a,\"b,c", {"a"}},
        RowCase{"CarriageReturnStaysOnLastField", "a,b\r", {"a", "b\r"}},
        RowCase{"CarriageReturnLosesQuotedLastField", "a,\"b,c\"\r", {"a"}},
        RowCase{"MultiByteTextPassesThrough", "Schwert,\"épée, courte\",剣", {"Schwert", "épée, courte", "剣"}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Each field's text is its own slot number, so 3 gives "0,1,2". No comma follows the last field,
// since that would add an empty one.
std::string RowOfFields(int count) {
    std::string row;
    for (int i = 0; i < count; ++i) {
        if (i > 0) row += ',';
        row += std::to_string(i);
    }
    return row;
}

TEST(ParseRow, HundredFieldsFillEverySlotSilently) {
    engine::LogCapture log;
    const OrloTool::Row parsed = OrloTool::ParseRow(RowOfFields(100));
    EXPECT_EQ(parsed.front(), "0");
    EXPECT_EQ(parsed.back(), "99");
    EXPECT_TRUE(log.Lines().empty());
}

// 103 fields for 100 slots leave 3 over, and one warning must report them all. The last slot still
// reading "99" shows that the surplus fields did not overwrite it.
TEST(ParseRow, FieldsPastTheHundredthAreDroppedWithAWarning) {
    engine::LogCapture log;
    const OrloTool::Row parsed = OrloTool::ParseRow(RowOfFields(103));
    EXPECT_EQ(parsed.back(), "99");
    // Has to be an ASSERT, because the next lines index the first log line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].message.find("3 dropped"), std::string::npos);
}

}  // namespace
