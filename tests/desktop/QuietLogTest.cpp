// A player who starts the game from a terminal sees the start-up summary, warnings and errors
// only; the analytics events are debug lines, shown when asked for.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Result of one run of the game. The status stays -1 unless the process exited normally, and the
// report stays null when none was written.
struct GameRun {
    int status = -1;
    std::map<std::string, int> linesByTag;  // "[start]", "[warning]", ... and "other"
    std::string text;
    nlohmann::json report;
};

// A file that cannot be opened gives an empty string instead of an error, and RunGame relies on
// this to notice a missing report.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class QuietLog : public ::testing::Test {
protected:
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    QuietLog() : dir_(fs::temp_directory_path() / ("brakkel-quiet-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir_);
    }
    ~QuietLog() override {
        // The overload that takes an error code reports failure without throwing, which matters
        // inside a destructor.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    /// 600 headless frames from a clean save folder, the log kept by the line's tag.
    GameRun RunGame(const std::string& name, const std::string& extra = {}) const {
        const fs::path log = dir_ / (name + ".log");
        const fs::path report = dir_ / (name + ".json");
        // The dummy SDL drivers remove the need for a display or sound device. Only the error
        // stream reaches the log file, and standard output is discarded. The run's name separates
        // log, report and save folder, so two runs in one test share nothing.
        const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + BRAKKEL_EXE +
                                    " --headless --frames 600 --seed 5 --data " BRAKKEL_DATA_DIR " --save-dir " +
                                    (dir_ / name).string() + " --report " + report.string() + " " + extra + " 2>" +
                                    log.string() + " >/dev/null";
        GameRun run;
        // The result is a wait status, not the exit code, so the macros have to unpack it.
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.text = ReadText(log);
        std::istringstream lines(run.text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t end = line.find(']');
            // The tag keeps its brackets: in "[warning] text" the closing one is at index 8, so
            // the first 9 characters are taken. A line without a leading bracketed tag counts as
            // "other".
            const std::string tag = line.starts_with("[") && end != std::string::npos ? line.substr(0, end + 1) : "other";
            run.linesByTag[tag] += 1;
        }
        const std::string reportText = ReadText(report);
        if (!reportText.empty()) run.report = nlohmann::json::parse(reportText);
        return run;
    }

    fs::path dir_;
};

TEST_F(QuietLog, TheDefaultLevelShowsTheSummaryWarningsAndErrorsOnly) {
    // Not const, because the map's index operator inserts a zero for a tag that never appeared.
    // That is how an absent "[info]" reads as 0 below.
    GameRun run = RunGame("default");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.linesByTag["[start]"], 1) << run.text;
    EXPECT_EQ(run.linesByTag["[info]"], 0) << run.text;
    EXPECT_EQ(run.linesByTag["[debug]"], 0) << run.text;
    EXPECT_EQ(run.linesByTag["other"], 0) << run.text;
    // Every warning and error is one line: nothing repeats per frame or per second.
    ASSERT_TRUE(run.report.contains("log"));
    // Compares the printed lines with the game's own counters. A message spilling onto a second
    // line would land in "other", which must be 0.
    EXPECT_EQ(run.linesByTag["[warning]"], run.report["log"]["warning"].get<int>()) << run.text;
    EXPECT_EQ(run.linesByTag["[error]"], run.report["log"]["error"].get<int>()) << run.text;
    EXPECT_EQ(run.linesByTag["[error]"], 0) << run.text;
    EXPECT_LE(run.linesByTag["[warning]"], 10) << "a clean start warns once per missing operation at most\n" << run.text;
}

TEST_F(QuietLog, TheLogLevelFlagStillOpensTheDetail) {
    GameRun debug = RunGame("debug", "--log-level debug");
    ASSERT_EQ(debug.status, 0);
    EXPECT_GE(debug.linesByTag["[debug]"], 9) << "the play time every second, as debug lines";
    EXPECT_NE(debug.text.find("Analytics: PlayTime"), std::string::npos);
    EXPECT_GT(debug.linesByTag["[info]"], 0);
    // "none" must silence even the "[start]" line that the default level prints once, so the whole
    // log has to be empty.
    GameRun none = RunGame("none", "--log-level none");
    ASSERT_EQ(none.status, 0);
    EXPECT_TRUE(none.text.empty()) << none.text;
}

}  // namespace
