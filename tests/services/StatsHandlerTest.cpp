// Analytics milestones through the analytics interface, and the desktop analytics' JSON lines.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/services/FilePreferences.h"
#include "engine/services/LoggedAnalytics.h"
#include "engine/services/Services.h"
#include "game/services/StatsHandler.h"
#include "tests/services/TempFolder.h"

namespace {

// Flattens each call into one string, with "timed " or "end " in front, so a single list
// comparison checks names, kinds and order together. Parameters are not recorded.
class RecordingAnalytics final : public engine::Analytics {
public:
    std::vector<std::string> lines;
    void Start(const std::string&) override {}
    void LogEvent(std::string_view name, const engine::AnalyticsParameters&, bool timed) override {
        lines.push_back(std::string(timed ? "timed " : "") + std::string(name));
    }
    void EndTimedEvent(std::string_view name) override { lines.push_back("end " + std::string(name)); }
};

class StatsHandlerTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the folder and the recorder exist
    // before they are installed.
    StatsHandlerTest() {
        engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(folder_ / "preferences.json"));
        engine::Services::SetAnalytics(analytics_);
    }
    // Reset runs before the members are destroyed, so the services let go of the preferences while
    // their folder still exists.
    ~StatsHandlerTest() override { engine::Services::Reset(); }

    brakkel_test::TempFolder folder_;
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

TEST_F(StatsHandlerTest, MilestonesAreLoggedAtTheirValuesAndPlayTimeOnlyOnceEver) {
    // Only 5 is a milestone here: 4, 6 and 200 log nothing, and the second 5 is suppressed because
    // the first was remembered.
    for (const int minutes : {4, 5, 5, 6, 200}) game::StatsHandler::LogFlurryPlayTime(minutes);
    // A restart: the milestone already logged stays logged.
    engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(folder_ / "preferences.json"));
    // The new preferences object reads the same folder, so this 5 stays silent only if the mark
    // was saved to disk.
    game::StatsHandler::LogFlurryPlayTime(5);
    game::StatsHandler::LogFlurryPlayTime(3);
    // Of these counts only 8 is logged.
    for (const int kills : {7, 8, 2000}) game::StatsHandler::LogFlurryKillCount(kills);
    // Reaching level 5 first ends the timed event of level 4, then starts its own.
    game::StatsHandler::LogFlurryLevelUp(5);
    EXPECT_EQ(analytics_->lines,
              (std::vector<std::string>{"PlayTime_5", "Kills_8", "end Level_4", "timed Level_5"}));
}

TEST(LoggedAnalytics, WritesOneJsonObjectPerLineWhenAFileIsNamed) {
    brakkel_test::TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    engine::LoggedAnalytics analytics(file);
    analytics.LogEvent("Weapon_Machete", {{"level", "3"}}, true);
    analytics.EndTimedEvent("Weapon_Machete");
    // The logger is still alive while the file is read, so each line must already have been
    // written out, not left in a buffer until destruction.
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Weapon_Machete");
    EXPECT_EQ(lines[0]["parameters"]["level"], "3");
    EXPECT_EQ(lines[1]["end"], "Weapon_Machete");
}

}  // namespace
