/*
 * Checks command-line parsing and the repeatability of seeded headless runs. The parsing tests go
 * through ParseArgs and look at whichever side of the variant comes back, options or error.
 * Repeatability is checked at two levels: RunSeeded drives an Application in-process with a Dice
 * component and returns its JSON report, while the last test starts the real executable twice
 * through the shell and compares the two report files byte for byte. Both levels fix the seed, the
 * start time and the frame count, so a difference between two runs points at state that leaks in
 * from elsewhere.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

// The vector owns the views for the length of the call, which lets tests pass a plain brace list.
// The characters belong to string literals, so they outlive the parsed result.
std::variant<AppOptions, CommandLineError> ParseArgs(std::vector<std::string_view> args) {
    return CommandLine::Parse(std::span<const std::string_view>(args));
}

// The list mixes the two spellings, "--flag value" and "--flag=value". Giving --screenshot-at
// twice adds two entries, kept in the order given.
TEST(CommandLineParse, ReadsEveryFlag) {
    const auto parsed = ParseArgs({"--headless", "--frames", "600", "--seed", "42", "--data", "d", "--save-dir=s",
                                   "--script", "touches.json", "--report", "-", "--start-time",
                                   "2026-03-01T10:00:00Z", "--log-level", "warning", "--screenshot", "shot.png",
                                   "--photo", "face.jpg", "--weapon", "Machete", "--screenshot-at", "30:a.png",
                                   "--screenshot-at=90:out/b:c.png", "--shots", "build/run_"});
    // The streamed message is evaluated only on failure, when the variant does hold a
    // CommandLineError; on success that std::get would throw.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
    const AppOptions& o = std::get<AppOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.saveDir, "s");
    EXPECT_EQ(o.scriptPath, "touches.json");
    EXPECT_EQ(o.reportPath, "-");
    EXPECT_EQ(o.startTimeTicks, DateTime(2026, 3, 1, 10, 0, 0).Ticks());
    EXPECT_EQ(o.logLevel, LogLevel::Warning);
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.photoPath, "face.jpg");
    EXPECT_EQ(o.weapon, "Machete");
    ASSERT_EQ(o.screenshotsAt.size(), 2u);
    EXPECT_EQ(o.screenshotsAt[0].frame, 30);
    EXPECT_EQ(o.screenshotsAt[0].path, "a.png");
    EXPECT_EQ(o.screenshotsAt[1].frame, 90);
    EXPECT_EQ(o.screenshotsAt[1].path, "out/b:c.png") << "only the first colon separates the frame";
    EXPECT_EQ(o.shotPrefix, "build/run_");
    EXPECT_FALSE(o.showHelp);
    EXPECT_TRUE(std::get<AppOptions>(ParseArgs({"--help"})).showHelp);
    // A negative seed wraps to unsigned 32 bits instead of being refused, so -1 becomes
    // 0xffffffff.
    EXPECT_EQ(std::get<AppOptions>(ParseArgs({"--seed", "-1"})).seed, 0xffffffffu);
}

// Each row pairs bad arguments with text the error must contain: the flag, the offending value or
// the expected form. Several rows are close to valid input: 5x starts with a number, February 30
// is well formed but no real day, 99999999999 does not fit 32 bits, and "12:" has a frame but no
// file.
TEST(CommandLineParse, RefusesBadInputWithAClearMessage) {
    struct Case {
        std::vector<std::string_view> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--fly"}, "--fly"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "5x"}, "5x"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--start-time", "yesterday"}, "ISO 8601"},
        {{"--start-time", "2026-02-30T00:00:00Z"}, "--start-time"},
        {{"--log-level", "loud"}, "loud"},
        {{"--data", ""}, "--data"},
        {{"--headless=yes"}, "takes no value"},
        {{"headless"}, "headless"},
        {{"--screenshot-at", "shot.png"}, "FRAME:FILE"},
        {{"--screenshot-at", "0:shot.png"}, "--screenshot-at"},
        {{"--screenshot-at", "12:"}, "FRAME:FILE"},
        {{"--screenshot-at", "soon:shot.png"}, "soon"},
        {{"--shots", ""}, "--shots"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseArgs(c.args);
        // This has to be an ASSERT, because std::get below throws if the arguments were accepted.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.mentions;
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find(c.mentions), std::string::npos)
            << std::get<CommandLineError>(parsed).message;
    }
}

// A stand-in game: draws from the random source and reads the wall clock every frame.
struct Dice : Behaviour {
    // Static, so the report hook reads the rolls without having to find the component. The vector
    // is shared by successive runs in the process, hence the clear in RunSeeded.
    static inline std::vector<int> rolls;
    void Update() override { rolls.push_back(Random::Range(0, 1000)); }
};

// The options are filled in by hand, so the start time is given both as text and as ticks, and the
// two must name the same instant. The hooks have to be set before Run, which calls them.
nlohmann::ordered_json RunSeeded(std::uint32_t seed) {
    AppOptions options;
    options.headless = true;
    options.frames = 30;
    options.seed = seed;
    options.startTime = "2026-01-01T00:00:00Z";
    options.startTimeTicks = DateTime(2026, 1, 1).Ticks();
    options.logLevel = LogLevel::None;
    Application app(options);
    Dice::rolls.clear();
    app.hooks().installGame = [](Application& a) { a.scene().CreateGameObject("Dice").AddComponent<Dice>(); };
    app.hooks().fillReport = [](Application&, nlohmann::ordered_json& report, const ReportWants&) {
        report["rolls"] = Dice::rolls;
        report["now"] = WallClock::UtcNow().ToIso8601();
    };
    EXPECT_EQ(app.Run(), 0);
    return app.finalReport();
}

TEST(ApplicationRun, SeededHeadlessRunsRepeatExactly) {
    const auto first = RunSeeded(7);
    const auto second = RunSeeded(7);
    // Comparing the dumps of ordered_json catches a change in key order as well as in values.
    EXPECT_EQ(first.dump(), second.dump());
    EXPECT_EQ(first["frames"], 30);
    EXPECT_EQ(first["rolls"].size(), 30u);
    EXPECT_EQ(first["objectsAlive"], 1);
    // Thirty frames of 1/60 s take the clock half a second past its midnight start.
    EXPECT_EQ(first["now"], "2026-01-01T00:00:00.5000000Z") << "the wall clock ran on the frame clock";
    EXPECT_NE(RunSeeded(8)["rolls"].dump(), first["rolls"].dump());
}

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ApplicationRun, ExecutableReportIsIdenticalWhenRunTwice) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const auto dir = std::filesystem::temp_directory_path() / ("brakkel_report_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> reports;
    for (int run = 0; run < 2; ++run) {
        const auto path = dir / ("report" + std::to_string(run) + ".json");
        // Each run starts from no save, in a folder of its own, so both see the same new game.
        const auto saves = dir / ("saves" + std::to_string(run));
        const std::string command = std::string(BRAKKEL_EXE) +
                                    " --headless --frames 120 --seed 1234 --start-time 2026-05-01T08:00:00Z"
                                    " --log-level none --data " BRAKKEL_DATA_DIR " --save-dir " + saves.string() +
                                    " --report " + path.string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        reports.push_back(ReadFile(path));
    }
    std::filesystem::remove_all(dir);
    // Two missing reports would compare equal as empty strings, so that case is ruled out first.
    ASSERT_FALSE(reports[0].empty());
    EXPECT_EQ(reports[0], reports[1]);
    const auto report = nlohmann::json::parse(reports[0]);
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["seed"], 1234);
    // 120 frames of 1/60 s make 2 s; the tolerance absorbs floating-point rounding.
    EXPECT_NEAR(report["gameTime"].get<double>(), 2.0, 1e-9);
    EXPECT_TRUE(report.contains("objectsAlive"));
    EXPECT_TRUE(report["log"].contains("error"));

    const std::string bad = std::string(BRAKKEL_EXE) + " --frames nope 2>/dev/null";
    // std::system returns a wait status, from which WEXITSTATUS takes the program's own exit code.
    const int status = std::system(bad.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
