/*
 * Feeds CSV text to the static Localization table and reads it back by id and language, first from
 * small generated rows and then from the game's own text file. The loaded table and
 * GameModel::language are both static, so the fixture resets them before and after each test. A
 * test loads its table first, then picks a language if it needs one other than English, then looks
 * texts up. Generated cells carry their row's tag and their column number, so an expected text
 * such as new-3 tells which row and column were read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "game/state/GameModel.h"
#include "game/toolkit/Localization.h"

namespace {

using game::Language;
using game::Localization;

// Builds a row: id, note, then one text per language ("<tag>-<language>").
std::string Row(const std::string& id, const std::string& tag, int languages = 15) {
    // Row("5", "short", 3) gives "5,note,short-0,short-1,short-2". Cells are not quoted, so a tag
    // must hold no comma or quote. The default of 15 makes 14 the last language column.
    std::string row = id + ",note";
    for (int l = 0; l < languages; ++l) row += "," + tag + "-" + std::to_string(l);
    return row;
}

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        Localization::Clear();
        game::GameModel::language = Language::English;
    }
    // Resetting here as well keeps a table or language from leaking into a later test that does
    // not use this fixture.
    ~LocalizationTest() override {
        Localization::Clear();
        game::GameModel::language = Language::English;
    }
};

TEST_F(LocalizationTest, RowsAreReadByIdAndLanguage) {
    // The table mixes awkward rows: id 12 twice, once padded with spaces, a padded comment mark,
    // an id that is no number, empty and blank lines, and a row with only three texts.
    const std::string table = Row("id", "header") + "\n" + Row("12", "old") + "\n" + Row(" 12 ", "new") + "\n" +
                              Row("  #  ", "comment") + "\n" + Row("x", "nonNumeric") + "\n\n   \n" +
                              Row("5", "short", 3) + "\n";
    Localization::LoadTable(table);
    EXPECT_EQ(Localization::GetLocalizedString(12), "new-0");  // the last row of an id wins
    game::GameModel::language = Language::Japanese;
    // The language is read at lookup time, so switching it needs no reload; Japanese takes column
    // 3.
    EXPECT_EQ(Localization::GetLocalizedString(12), "new-3");
    // The id "x" is not a number and its row ends up under id 0.
    EXPECT_EQ(Localization::GetLocalizedString(0), "nonNumeric-3");
    EXPECT_FALSE(Localization::HasText(-1));
    // A short row has no text past its last cell.
    EXPECT_EQ(Localization::GetLocalizedString(5, Language::ChineseTraditional), "short-2");
    // Norwegian is column 14 and this row ends at column 2. A known id with a missing cell gives
    // empty text without an error, unlike the unknown id in the next test.
    engine::LogCapture capture;
    EXPECT_EQ(Localization::GetLocalizedString(5, Language::Norwegian), "");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalizationTest, AMissNamesTheIdAndLanguageAndGivesEmptyText) {
    Localization::LoadTable(Row("id", "h") + "\n" + Row("1", "a"));
    game::GameModel::language = Language::German;
    engine::LogCapture capture;
    EXPECT_EQ(Localization::GetLocalizedString(777), "");
    ASSERT_EQ(capture.Count(engine::LogLevel::Error), 1);
    // The ASSERT above guarantees at least one captured line, so front() is valid.
    const std::string message = capture.Lines().front().message;
    EXPECT_NE(message.find("777"), std::string::npos);
    // 777 holds no 5, so the digit has to come from another part of the message, where German
    // appears as its number.
    EXPECT_NE(message.find("5"), std::string::npos);
}

TEST_F(LocalizationTest, CrlfTableKeepsEveryLastCellIntact) {
    std::string lf = Row("id", "h") + "\n" + Row("3", "t") + "\n";
    // This row is written by hand because Row cannot quote. Fourteen letters and the quoted cell
    // make 15 texts, so the quoted one lands in column 14, the Norwegian one.
    lf += "4,note,a,b,c,d,e,f,g,h,i,j,k,l,m,n,\"last, quoted\"\n";
    std::string crlf;
    for (const char c : lf) {
        // Each line end becomes CR LF. A carriage return left on the line would stick to the last
        // cell, which is why both lookups read the last column.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Localization::LoadTable(crlf);
    EXPECT_EQ(Localization::GetLocalizedString(3, Language::Norwegian), "t-14");
    EXPECT_EQ(Localization::GetLocalizedString(4, Language::Norwegian), "last, quoted");
}

TEST_F(LocalizationTest, CurrencyWordsSwitchToThePluralAboveOne) {
    std::string table = Row("id", "h") + "\n";
    // The ids go in pairs, the word up to one and then the plural: 6 and 7 for coins, 8 and 9 for
    // diamonds, 10 and 11 for hearts.
    for (int id = 6; id <= 11; ++id) table += Row(std::to_string(id), "w" + std::to_string(id)) + "\n";
    Localization::LoadTable(table);
    struct Case {
        float amount;
        std::string coin, diamond, heart;
    };
    // Zero and exactly 1 keep the first word, 1.5 takes the plural. NaN takes the plural too,
    // which depends on how the comparison is written: "amount > 1" is false for NaN and would give
    // the first word.
    const Case cases[] = {
        {0.0f, "w6-0", "w8-0", "w10-0"},
        {1.0f, "w6-0", "w8-0", "w10-0"},
        {1.5f, "w7-0", "w9-0", "w11-0"},
        {std::nanf(""), "w7-0", "w9-0", "w11-0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::GetCoinString(c.amount), c.coin) << c.amount;
        EXPECT_EQ(Localization::GetDiamondString(c.amount), c.diamond) << c.amount;
        EXPECT_EQ(Localization::GetHeartString(c.amount), c.heart) << c.amount;
    }
}

}  // namespace

namespace {

// Binary mode hands over the bytes as stored, line ends included. A file that cannot be opened
// gives an empty string, which the caller has to check.
std::string ReadTextTable() {
    std::ifstream in(std::string(BRAKKEL_DATA_DIR) + "/tables/texts.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counted currency words from the game's own text table: Russian takes its one, few and many
// forms by the last digits (11 to 14 are many), fractions the few form; the other languages
// keep one word up to 1 and the plural above it.
TEST_F(LocalizationTest, CountedWordsTakeTheFormTheirLanguageNeeds) {
    const std::string table = ReadTextTable();
    // Without this stop, a missing file would show up as a long list of wrong words.
    ASSERT_FALSE(table.empty());
    Localization::LoadTable(table);
    struct Case {
        Language language;
        float amount;
        const char* coin;
        const char* diamond;
        const char* heart;
    };
    // For Russian, 21 ends in 1 and takes the one form, 24 ends in 4 and takes the few form, but
    // 114 ends in 14 and takes the many form, as does 3000 with its final 0. The words are
    // compared byte by byte, so this source and the table must share one encoding.
    const Case cases[] = {
        {Language::English, 1.0f, "coin", "diamond", "heart"},
        {Language::English, 3.0f, "coins", "diamonds", "hearts"},
        {Language::German, 1.0f, "Münze", "Diamant", "Herz"},
        {Language::German, 5.0f, "Münzen", "Diamanten", "Herzen"},
        {Language::French, 2.0f, "pièces", "diamants", "cœurs"},
        {Language::Japanese, 3.0f, "コイン", "ダイヤ", "ハート"},
        {Language::Russian, 1.0f, "монета", "алмаз", "сердце"},
        {Language::Russian, 21.0f, "монета", "алмаз", "сердце"},
        {Language::Russian, 2.0f, "монеты", "алмаза", "сердца"},
        {Language::Russian, 3.0f, "монеты", "алмаза", "сердца"},
        {Language::Russian, 24.0f, "монеты", "алмаза", "сердца"},
        {Language::Russian, 1.5f, "монеты", "алмаза", "сердца"},
        {Language::Russian, 0.0f, "монет", "алмазов", "сердец"},
        {Language::Russian, 5.0f, "монет", "алмазов", "сердец"},
        {Language::Russian, 11.0f, "монет", "алмазов", "сердец"},
        {Language::Russian, 12.0f, "монет", "алмазов", "сердец"},
        {Language::Russian, 114.0f, "монет", "алмазов", "сердец"},
        {Language::Russian, 3000.0f, "монет", "алмазов", "сердец"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.language)) + " " + std::to_string(c.amount));
        game::GameModel::language = c.language;
        EXPECT_EQ(Localization::GetCoinString(c.amount), c.coin);
        EXPECT_EQ(Localization::GetDiamondString(c.amount), c.diamond);
        EXPECT_EQ(Localization::GetHeartString(c.amount), c.heart);
    }
}

}  // namespace
