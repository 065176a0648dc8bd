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
