// The whole game, headless, pointed at a loopback server with --server, and the same run with
// no server: the report counts the checks, the applied variables and the uploads, and the
// offline run plays the same game with its checks failing quietly.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/services/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kStartTime = "2026-05-01T08:00:00Z";

struct GameRun {
    json report;
    int status = -1;
    std::string log;
};

// Headless frames run faster than real time while the server's replies come in real time: the run
// is long enough for them to arrive on a loaded machine too.
GameRun RunGame(const fs::path& dir, const std::string& name, const std::string& extra) {
    const fs::path report = dir / (name + ".json");
    const fs::path log = dir / (name + ".log");
    const std::string command = "env -u BRAKKEL_SERVER SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(BRAKKEL_EXE) + " --headless --frames 3000 --seed 3 --start-time " +
                                kStartTime + " --save-dir " + (dir / name).string() + " --report " + report.string() +
                                " " + extra + " 2> " + log.string();
    GameRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(report);
    if (in) run.report = json::parse(in, nullptr, false);
    std::ifstream logIn(log);
    std::stringstream text;
    text << logIn.rdbuf();
    run.log = text.str();
    return run;
}

TEST(ServerRun, TheReportCountsTheServerWorkAndOfflinePlaysTheSameGame) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_server_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    brakkel_test::LoopbackHttpServer server;
    server.Script("/check", {200, R"({"serverDate": "2026-05-01T08:00:00Z"})"});
    server.Script("/vars/ios/2.8/vars.json", {200, R"({"serverVarsVersion": "2.8", "updatePlayerInfo": true})"});
    server.Script("/stats", {200, R"({"playerId": "run-player"})"});

    const GameRun online = RunGame(dir, "online", "--server " + server.Url(""));
    const GameRun offline = RunGame(dir, "offline", "");
    ASSERT_EQ(online.status, 0) << online.log;
    ASSERT_EQ(offline.status, 0) << offline.log;
    ASSERT_TRUE(online.report.is_object());
    ASSERT_TRUE(offline.report.is_object());

    const json& on = online.report["game"];
    EXPECT_GE(on["serverChecks"]["reached"].get<int>(), 1);
    EXPECT_TRUE(on["serverChecks"]["connected"].get<bool>());
    EXPECT_EQ(on["serverVarsApplied"].get<int>(), 1);
    EXPECT_EQ(on["statsUploads"].get<int>(), 1);

    const json& off = offline.report["game"];
    EXPECT_GE(off["serverChecks"]["started"].get<int>(), 1);
    EXPECT_EQ(off["serverChecks"]["reached"].get<int>(), 0);
    EXPECT_EQ(off["serverVarsApplied"].get<int>(), 0);
    EXPECT_EQ(off["statsUploads"].get<int>(), 0);
    EXPECT_EQ(offline.log.find("server error"), std::string::npos) << "offline is not an error";
    for (const char* field : {"level", "coins", "diamonds", "knockOuts"}) {
        EXPECT_EQ(on[field], off[field]) << field;
    }
    fs::remove_all(dir);
}

}  // namespace
