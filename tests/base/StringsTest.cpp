/*
 * Runs tables of inputs through the number formatting, number parsing, trimming and upper-casing
 * functions and compares the exact text or value. Parsing returns an optional, so bad input shows
 * as an empty result. Text outside ASCII is spelled as UTF-8 bytes in hex escapes, which also lets
 * the tables hold broken sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

using namespace engine;

TEST(Strings, FormatFloatAsTheRuntimeDid) {
    // At most seven significant digits are kept and trailing zeros dropped, so 12345678 rounds to
    // 1.234568E+07 and 1.1f * 3.0f shows as 3.3. The exponent form starts at 1E+07 on the large
    // side, with 9999999 still plain, and below 0.0001 on the small side. Negative zero loses its
    // sign.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {2000.0f, "2000"},        {1.5f, "1.5"},           {0.1f, "0.1"},
        {-2.5f, "-2.5"},          {100.0f, "100"},         {0.3333333f, "0.3333333"},
        {1.0f / 3.0f, "0.3333333"}, {1234567.0f, "1234567"}, {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"}, {16777216.0f, "1.677722E+07"}, {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},      {0.00001f, "1E-05"},     {1.5e-7f, "1.5E-07"},
        {3.4028235e38f, "3.402823E+38"}, {0.0f, "0"},      {-0.0f, "0"},
        {0.7f, "0.7"},            {1.1f * 3.0f, "3.3"},    {123.456f, "123.456"},
        {std::numeric_limits<float>::infinity(), "Infinity"}, {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
}

TEST(Strings, FormatDoubleAndIntegers) {
    // Doubles keep up to fifteen digits: 123456789012345 has just fifteen and stays plain, while
    // 1e15 needs sixteen and takes the exponent form.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {2000.0, "2000"}, {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"}, {0.1, "0.1"}, {-1.25e-6, "-1.25E-06"}, {1.0 / 3.0 * 1e20, "3.33333333333333E+19"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    EXPECT_EQ(FormatNumber(42), "42");
    EXPECT_EQ(FormatNumber(-7), "-7");
    // Nine billion is too large for a 32-bit int, so this row covers the 64-bit form.
    EXPECT_EQ(FormatNumber(std::int64_t{9'000'000'000}), "9000000000");
}

TEST(Strings, ParseIsLocaleIndependentAndWhole) {
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseFloat(" 2 \t"), 2.0f);
    EXPECT_EQ(ParseFloat("+3"), 3.0f);
    EXPECT_EQ(ParseFloat("-1e3"), -1000.0f);
    // Parsing keeps all the precision of a double, while formatting does not: the table above
    // prints 0.1 + 0.2 as 0.3. Text from FormatNumber may therefore parse back to a slightly
    // different value.
    EXPECT_EQ(ParseDouble("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseInt64("9000000000"), 9'000'000'000);
    // Spaces around a number are allowed, but the rest must be used up whole: 1.5x fails on its
    // last letter and 1,5 on the comma. One sign is accepted, not two.
    for (const char* bad : {"", "   ", "1,5", "abc", "1.5x", "+-1", "++1", "-+1"}) {
        EXPECT_FALSE(ParseFloat(bad).has_value()) << bad;
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    }
    // One more than the largest 32-bit int gives no value rather than a clamped or wrapped one.
    // The float case 1e50 below is likewise past the largest float.
    EXPECT_FALSE(ParseInt("2147483648").has_value());
    EXPECT_FALSE(ParseInt("1.0").has_value());
    EXPECT_FALSE(ParseFloat("1e50").has_value());
}

TEST(Strings, TrimRemovesTheRuntimesWhiteSpace) {
    // White space has to be matched as whole UTF-8 sequences, from either end. The last byte of é,
    // A9, is also the last byte of the paragraph separator E2 80 A9, and A0 alone is only the
    // second half of a no-break space. Trimming by single bytes would cut such letters apart.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\n\v\fx\f", "x"},
        {"\xC2\xA0x\xE3\x80\x80", "x"},                        // no-break space, ideographic space
        {"\xC2\x85x\xE2\x80\xA9", "x"},                        // next line, paragraph separator
        {"\xE2\x80\x82\xE2\x80\x8A" "x" "\xE2\x80\xAF\xE2\x81\x9F", "x"},  // en space .. hair space, narrow nbsp, mmsp
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},                    // zero-width space is not white space
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},                    // nor is the byte-order mark
        {"caf\xC3\xA9 ", "caf\xC3\xA9"},                       // a multi-byte letter at the end survives
        {"\xA0x ", "\xA0x"},                                   // a stray continuation byte is not space
        {"x\xC2", "x\xC2"},                                    // truncated sequence kept
        {"", ""},
        {" \t ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << c.in;
    EXPECT_EQ(TrimStart("  x  "), "x  ");
    EXPECT_EQ(TrimEnd("  x  "), "  x");
    EXPECT_TRUE(IsNullOrWhiteSpace("\xE3\x80\x80 "));
    EXPECT_FALSE(IsNullOrWhiteSpace(" . "));
}

TEST(Strings, ToUpperCoversTheGamesLatinAndCyrillicLetters) {
    // The result can differ in length from the input: the two bytes of ı become the one byte I. In
    // Cyrillic the lead byte may change too, as р is D1 80 and Р is D0 A0. Some literals are split
    // because a hex escape takes in every hex digit after it: the E of ER would otherwise join the
    // escape before it.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"rookie 3", "ROOKIE 3"},
        {"verrouill\xC3\xA9 \xC3\xA0 l'\xC3\xA9t\xC3\xA9", "VERROUILL\xC3\x89 \xC3\x80 L'\xC3\x89T\xC3\x89"},  // é à
        {"gr\xC3\xB6\xC3\x9F\x65r", "GR\xC3\x96\xC3\x9F" "ER"},   // ö -> Ö, ß stays
        {"\xC3\xB7\xC3\xBF", "\xC3\xB7\xC5\xB8"},                  // ÷ stays, ÿ -> Ÿ
        {"\xC3\xA6\xC3\xB8\xC3\xA5", "\xC3\x86\xC3\x98\xC3\x85"},  // æ ø å
        {"\xC5\x9F\x61\xC4\x9F\xC4\xB1", "\xC5\x9E" "A" "\xC4\x9E" "I"},  // ş a ğ ı (Turkish)
        {"\xC5\x82\xC5\xBA\xC5\xBE", "\xC5\x81\xC5\xB9\xC5\xBD"},  // ł ź ž: small after capital
        {"\xC4\xB8", "\xC4\xB8"},                                     // ĸ has no capital
        {"\xD0\xB7\xD0\xB0\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD0\xBE",
         "\xD0\x97\xD0\x90\xD0\x9A\xD0\xA0\xD0\xAB\xD0\xA2\xD0\x9E"},  // закрыто
        {"\xD1\x91\xD0\x96", "\xD0\x81\xD0\x96"},                  // ё -> Ё, a capital stays
        {"\xE6\x96\xB0\xE6\x89\x8B", "\xE6\x96\xB0\xE6\x89\x8B"},  // Chinese has no capitals
        {"x\xC3", "X\xC3"},                                             // truncated sequence kept
        {"\xA0y", "\xA0Y"},                                             // stray continuation byte kept
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpper(c.in), c.out) << c.in;
}
