#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;

TEST(Log, CaptureCountsAndFilter) {
    Log::SetPrintEnabled(false);
    engine::LogCapture capture;
    const auto errorsBefore = Log::Count(LogLevel::Error);
    Log::Info("loaded table", "GameModel");
    Log::Warning("missing clip Hello");
    Log::Error("slot 2 unreadable");
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].context, "GameModel");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "clip"), 1);
    EXPECT_TRUE(capture.Contains("slot 2"));
    EXPECT_EQ(Log::Count(LogLevel::Error), errorsBefore + 1);
    EXPECT_EQ(engine::ParseLogLevel("warning"), LogLevel::Warning);
    EXPECT_FALSE(engine::ParseLogLevel("loud").has_value());
    Log::SetPrintEnabled(true);
}

// Outside text quoted in a line: every control, C1 control and byte that is not UTF-8 shown, cut
// on a character boundary.
TEST(LogEscaping, TheEscapedFormShowsEveryByte) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    const Case cases[] = {
        {"plain é text", 200, "plain é text"},
        {"\x1b[31m", 200, "\\x1B[31m"},
        {"a\nb\tc\r", 200, "a\\x0Ab\\x09c\\x0D"},
        {"\xc2\x9b\xc2\xa0", 200, "\\xC2\\x9B\xc2\xa0"},
        {"\xff\xe2\x82", 200, "\\xFF\\xE2\\x82"},
        {std::string("a\0b", 3), 200, "a\\x00b"},
        {"back\\slash", 200, "back\\\\slash"},
        {"abcdé", 5, "abcd..."},
        {"abcdé", 6, "abcdé"},
        {"\xed\xa0\x80", 200, "\\xED\\xA0\\x80"},  // a surrogate is no character
    };
    for (const Case& c : cases) EXPECT_EQ(engine::EscapeForLog(c.in, c.max), c.out) << c.in;
}

// A line that quotes outside text without escaping it still reaches sinks and the terminal
// safe: controls and bad bytes shown, its own line feeds and backslashes left as they are.
TEST(LogEscaping, EveryLineIsMadeSafeAsItIsLogged) {
    engine::Log::SetPrintEnabled(false);
    engine::LogCapture capture;
    engine::Log::Error("raw \x1b]0;x\x07 \xff\nsecond \\x41", std::string("ctx\r", 4));
    engine::Log::SetPrintEnabled(true);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].message, "raw \\x1B]0;x\\x07 \\xFF\nsecond \\x41");
    EXPECT_EQ(capture.Lines()[0].context, "ctx\\x0D");
}
