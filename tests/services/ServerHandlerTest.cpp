// The server client against a real loopback server: the check cycle, the clock offset, the
// server variables, the statistics upload, the one-value posts and bad replies of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "game/state/WeaponInfo.h"
#include "tests/services/ServerFixture.h"

namespace {

using namespace std::chrono_literals;
using brakkel_test::LoopbackHttpServer;
using services_test::kDateOnTime;
using services_test::ServerFixture;
using state_test::kStart;

// Returns the first field of that name. The marker text keeps a field that was not sent apart from
// one sent empty, and shows up plainly in a failed comparison.
std::string FieldValue(const LoopbackHttpServer::Received& request, const std::string& name) {
    for (const auto& [key, value] : request.fields) {
        if (key == name) return value;
    }
    return "<missing>";
}

// Matches the whole path and returns the latest such request, or nullptr if there is none. The
// pointer leads into the caller's vector. Requests() returns a copy, so that copy must be kept in
// a named variable for as long as the result is used.
const LoopbackHttpServer::Received* LastTo(const std::vector<LoopbackHttpServer::Received>& requests,
                                           const std::string& path) {
    const LoopbackHttpServer::Received* last = nullptr;
    for (const auto& request : requests) {
        if (request.path == path) last = &request;
    }
    return last;
}

class ServerHandlerTest : public ServerFixture {};

TEST_F(ServerHandlerTest, TheCycleChecksAtStartAndAgainAfterTheInterval) {
    server_.Script("/check", {200, kDateOnTime});
    // Half a minute asked: held at one minute.
    server_.Script("/vars/ios/2.8/vars.json", {200, R"({"serverVarsVersion": "v7", "serverCheckMinutes": 0.5})"});
    // StartGame only builds the objects. The first frame inside Settle starts the cycle, which is
    // why the replies can be scripted beforehand.
    game::ServerHandler& handler = StartGame();
    Settle();
    EXPECT_TRUE(handler.isConnectedToOrloServer);
    EXPECT_TRUE(model_->connectedToServer);
    EXPECT_TRUE(handler.isServerVarsLoaded);
    EXPECT_EQ(RequestsTo("/check"), 1u);
    EXPECT_EQ(RequestsTo("/vars/"), 1u);
    // The reply asked for 0.5 minutes, and the value stored is the lower limit of 1.
    EXPECT_FLOAT_EQ(model_->serverVars().serverCheckMinutes, 1.0f);

    const auto requests = server_.Requests();
    EXPECT_EQ(FieldValue(*LastTo(requests, "/check"), "ping"), "ping") << "the fixed check field";

    // The first wait was read before the reply (30 minutes); the next cycle waits one minute.
    RunAndSettle(29 * 60 + 50);
    // 29 * 60 + 50 is 1790 seconds of game time, ten short of the 30-minute wait. The next 20
    // seconds cross it, and from then on 61 seconds are enough for another cycle.
    EXPECT_EQ(RequestsTo("/check"), 1u);
    RunAndSettle(20);
    EXPECT_EQ(RequestsTo("/check"), 2u);
    EXPECT_EQ(RequestsTo("/vars/"), 2u) << "the variables are loaded again each cycle";
    RunAndSettle(61);
    EXPECT_EQ(RequestsTo("/check"), 3u);
    // One application for each of the three cycles, although the reply was the same each time.
    EXPECT_EQ(game::ServerHandler::varsApplied, 3);
}

TEST_F(ServerHandlerTest, TheServerClockReachesEveryWallClockTimerWithoutCountingAsPlay) {
    // This is three hours later than kDateOnTime, the reply the other tests use for a server that
    // agrees with the game's clock. The expected offset is therefore +3 hours.
    server_.Script("/check", {200, R"({"serverDate": "2026-03-14T13:00:00Z"})"});
    StartGame();
    game::WeaponInfo* pipe = model_->catalogues.GetWeaponInfo(game::WeaponID::Pipe);
    ASSERT_NE(pipe, nullptr);
    // The time is in minutes. Ten hours is longer than the three-hour jump, so the seconds left
    // fall by the full 10800 and are not cut short at zero.
    pipe->assembleTime = 600.0f;  // ten hours
    pipe->assembleStartTime = kStart;
    const double leftBefore = model_->GetAssembleSecondsLeft(*pipe);
    const engine::TimeSpan playedBefore = model_->playerInfo().totalGameTime;
    Settle();

    EXPECT_NEAR(model_->playerInfo().deviceTimeOffset.TotalHours(), 3.0, 0.01);
    EXPECT_NEAR((model_->GetCurrentDateTime() - engine::WallClock::UtcNow()).TotalHours(), 3.0, 0.01);
    // The five seconds of tolerance leave room for the frames that Settle runs while it waits for
    // the server.
    EXPECT_NEAR(leftBefore - model_->GetAssembleSecondsLeft(*pipe), 3 * 3600.0, 5.0) << "assembly timers run on it";
    EXPECT_LT((model_->playerInfo().totalGameTime - playedBefore).TotalSeconds(), 60.0)
        << "the jump of the clock is not play time";
    // Both sides are compared in UTC, so the machine's time zone does not matter.
    EXPECT_EQ(model_->playerInfo().lastConnectToOrloServerTime.ToUniversalTime(),
              engine::DateTime(2026, 3, 14, 13, 0, 0, 0, engine::DateTimeKind::Utc));
}

TEST_F(ServerHandlerTest, AnAbsurdClockOffsetIsRefused) {
    // Two years ahead of the game's clock. The date itself is readable, so it is the size of the
    // offset that gets it refused.
    server_.Script("/check", {200, R"({"serverDate": "2028-03-14T10:00:00Z"})"});
    engine::LogCapture log;
    StartGame();
    Settle();
    // The offset stays at exactly zero: it is dropped whole, not reduced to some largest allowed
    // value.
    EXPECT_EQ(model_->playerInfo().deviceTimeOffset.Ticks(), 0);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "clock offset"), 1);
}

TEST_F(ServerHandlerTest, ServerValuesMissingUnparsableOrOutOfRangeAreKeptOrClamped) {
    server_.Script("/check", {200, kDateOnTime});
    server_.Script("/vars/ios/2.8/vars.json",
                   {200, R"({"serverVarsVersion": "v9", "knockOutCoins": "12.5", "chestPlayCost": -40,
                             "dailyFreeCoinTasks": "many", "serverCheckMinutes": 0,
                             "freeCoinTaskReward": -500, "bossDeathAdChance": [1]})"});
    StartGame();
    // A freshly built ServerVars supplies the expected values for the "kept" checks, so those
    // checks stay right when a default changes.
    const game::ServerVars defaults;
    Settle();
    const game::ServerVars& vars = model_->serverVars();
    EXPECT_EQ(vars.serverVarsVersion, "v9");
    EXPECT_FLOAT_EQ(vars.knockOutCoins, 12.5f) << "a number sent as text reads the same";
    // A number out of range is clamped, so -40 becomes 0. A value that cannot be read as a number,
    // such as "many" or [1], leaves the field as it was. The two cases must not be mixed up:
    // clamping an unreadable value would wipe a good default.
    EXPECT_EQ(vars.chestPlayCost, 0) << "a negative price would pay the player";
    EXPECT_FLOAT_EQ(vars.freeCoinTaskReward, 0.0f);
    EXPECT_EQ(vars.dailyFreeCoinTasks, defaults.dailyFreeCoinTasks) << "unparsable: kept";
    EXPECT_FLOAT_EQ(vars.bossDeathAdChance, defaults.bossDeathAdChance) << "wrong type: kept";
    EXPECT_FLOAT_EQ(vars.dropItemSeconds, defaults.dropItemSeconds) << "missing: kept";
    EXPECT_GE(vars.serverCheckMinutes, 1.0f) << "a zero interval would check every frame";
}

TEST_F(ServerHandlerTest, TheStatisticsUploadSendsTheFormInOrderAndIsMadeOncePerRun) {
    server_.Script("/check", {200, kDateOnTime});
    // updatePlayerInfo in the variables is what sets off the upload; the test never calls it
    // directly.
    server_.Script("/vars/ios/2.8/vars.json", {200, R"({"serverVarsVersion": "v1", "updatePlayerInfo": true})"});
    server_.Script("/stats", {200, R"({"playerId": "P-123456789", "coins": 0, "diamonds": 0})"});
    StartGame();
    // No frame has run yet, so these values are in place before the upload reads them.
    model_->playerInfo().level = 7;
    model_->playerInfo().totalKillCount = 42;
    model_->saveFile.chestGameTemplatePlay = {1, 2, 3, 4, 5, 6};
    // 25.9 has to arrive as "25": the fraction is cut off, where rounding would give "26".
    model_->saveFile.diamondsSpentRevive = 25.9f;
    model_->saveFile.diamondsSpentChestGameContinue = std::vector<float>(8, 0.0f);
    // Only the last of the eight entries is non-zero, so "continueSpent7" shows that the whole
    // list is sent and that its field names count from zero. In the same way "chestPlays5" carries
    // the sixth chest value, 6.
    model_->saveFile.diamondsSpentChestGameContinue[7] = 99.0f;
    Settle();
    ASSERT_EQ(RequestsTo("/stats"), 1u);
    const auto requests = server_.Requests();
    const LoopbackHttpServer::Received& upload = *LastTo(requests, "/stats");
    EXPECT_EQ(upload.method, "POST");

    std::vector<std::string> names;
    for (const auto& field : upload.fields) names.push_back(field.first);
    const std::vector<std::string> head = {"lastSubmission", "playerId", "deviceId", "platform", "ratedR",
                                           "totalGameTime", "level", "totalKillCount"};
    // Stops the test if the list is short, since the next line takes the first eight names without
    // checking.
    ASSERT_GE(names.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 8), head);
    EXPECT_EQ(FieldValue(upload, "deviceId"), "desktop");
    EXPECT_EQ(FieldValue(upload, "platform"), "IPhonePlayer");
    EXPECT_EQ(FieldValue(upload, "ratedR"), "True");
    EXPECT_EQ(FieldValue(upload, "level"), "7");
    EXPECT_EQ(FieldValue(upload, "totalKillCount"), "42");
    EXPECT_EQ(FieldValue(upload, "chestPlays5"), "6");
    EXPECT_EQ(FieldValue(upload, "diamondsSpentRevive"), "25") << "spending totals are sent as whole numbers";
    EXPECT_EQ(FieldValue(upload, "continueSpent7"), "99");
    EXPECT_EQ(FieldValue(upload, "coinsEarntWeaponHit"), "0");
    EXPECT_EQ(FieldValue(upload, "debug"), "False");
    // 22 single fields, 12 chest fields, 9 totals, 8 continues, 3 earned totals, 2 per income type.
    EXPECT_EQ(names.size(), 22u + 12u + 9u + 8u + 3u + 2u * 9u);
    EXPECT_EQ(model_->playerInfo().OrloID, "P-123456789");
    // The submission time is compared with the game's own date and time, which includes any server
    // offset.
    EXPECT_LT(std::abs((model_->GetCurrentDateTime() - model_->playerInfo().lastStatsSubmissionTime).TotalSeconds()), 5.0);

    // The next cycle asks again: the request is honoured once per run.
    RunAndSettle(30 * 60 + 5);
    // This reply sets no serverCheckMinutes, so the second cycle comes after the usual 30 minutes.
    // It fetches the same variables, updatePlayerInfo included, and still causes no second upload.
    EXPECT_EQ(RequestsTo("/vars/"), 2u);
    EXPECT_EQ(RequestsTo("/stats"), 1u);
    EXPECT_EQ(game::ServerHandler::statsUploads, 1);
}

TEST_F(ServerHandlerTest, AnUploadReplyWithoutAPlayerIdKeepsTheStoredOne) {
    server_.Script("/check", {200, kDateOnTime});
    game::ServerHandler& handler = StartGame();
    Settle();
    model_->playerInfo().OrloID = "KEEP-ME";
    // In turn: no id, an empty id, a null, and an object where text belongs. None of them may
    // overwrite the stored id, which would cut the player off from their record on the server.
    for (const char* reply : {R"({})", R"({"playerId": ""})", R"({"playerId": null})", R"({"playerId": {"a": 1}})"}) {
        SCOPED_TRACE(reply);
        server_.Script("/stats", {200, reply});
        // A direct call uploads every time; the once-per-run limit applies to the request that
        // comes with the server variables.
        handler.UpdatePlayerInfo();
        Settle();
        EXPECT_EQ(model_->playerInfo().OrloID, "KEEP-ME");
    }
    // A proper id is still accepted after the four bad replies, which shows that the id was kept
    // because of what those replies held and not because uploads had stopped.
    server_.Script("/stats", {200, R"({"playerId": "NEW-ID"})"});
    handler.UpdatePlayerInfo();
    Settle();
    EXPECT_EQ(model_->playerInfo().OrloID, "NEW-ID");
}

TEST_F(ServerHandlerTest, OneValuePostsCarryTheirFieldsAndNeedAServer) {
    server_.Script("/check", {200, kDateOnTime});
    game::ServerHandler& handler = StartGame();
    Settle();
    model_->playerInfo().OrloID = "ABCDEFGHIJKLMNOP";
    handler.PromptOrloID();
    handler.UpdatePlayerLastRatedVersion();
    handler.UpdatePlayerPushNotificationToken("token-1");
    Settle();
    const auto requests = server_.Requests();
    // LastTo gives nullptr when nothing was sent to the path, so each pointer is asserted before
    // it is used.
    ASSERT_NE(LastTo(requests, "/player-id"), nullptr);
    // Comparing the whole list also rules out extra fields and a different order.
    EXPECT_EQ(LastTo(requests, "/player-id")->fields,
              (std::vector<std::pair<std::string, std::string>>{{"playerId", "ABCDEFGHIJKLMNOP"}}));
    ASSERT_NE(LastTo(requests, "/rated"), nullptr);
    EXPECT_EQ(LastTo(requests, "/rated")->fields,
              (std::vector<std::pair<std::string, std::string>>{{"playerId", "ABCDEFGHIJKLMNOP"}, {"version", "2.8"}}));
    ASSERT_NE(LastTo(requests, "/push-token"), nullptr);
    EXPECT_EQ(FieldValue(*LastTo(requests, "/push-token"), "token"), "token-1");

    // Without a server nothing is sent, but the token is still kept.
    const std::size_t sent = server_.Requests().size();
    // An empty address is how the handler knows that it has no server. The three calls below must
    // then return without sending anything.
    handler.baseOrloServerURL.clear();
    handler.UpdatePlayerLastRatedVersion();
    handler.UpdatePlayerPushNotificationToken("token-2");
    handler.UpdatePlayerInfo();
    Settle();
    EXPECT_EQ(server_.Requests().size(), sent);
    EXPECT_EQ(model_->playerInfo().pushNotificationToken, "token-2");
}

TEST_F(ServerHandlerTest, TheVariablesAddressBreaksCachesWithTheLocalTime) {
    StartGame();
    // The game's wall clock moves with the frames, and none runs between this reading and the call
    // below, so both see the same second. The parts carry no leading zeros: 09:05:00 on 4 March
    // 2026 would read 2026-3-4-9-5-0.
    const engine::DateTime local = engine::WallClock::Now();
    const std::string expected = server_.Url("/vars/ios/2.8/vars.json?t=") + std::to_string(local.Year()) + "-" +
                                 std::to_string(local.Month()) + "-" + std::to_string(local.Day()) + "-" +
                                 std::to_string(local.Hour()) + "-" + std::to_string(local.Minute()) + "-" +
                                 std::to_string(local.Second());
    EXPECT_EQ(server_handler_->ServerVarsUrl(), expected);
}

// One way for the server to fail. name becomes part of the test's name, so it may hold only
// letters, digits and underscores. With refused set, the game is pointed at a port without a
// server and reply is never delivered.
struct BadReply {
    const char* name;
    LoopbackHttpServer::Reply reply;
    bool refused = false;
};

class BadReplyTest : public ServerFixture, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadReplyTest, IsLoggedAndChangesNothing) {
    const BadReply& bad = GetParam();
    // Both addresses give the bad reply, so good variables cannot slip in beside a failed check.
    server_.Script("/check", bad.reply);
    server_.Script("/vars/ios/2.8/vars.json", bad.reply);
    if (bad.refused) {
        // A port that was just free: nothing listens there.
        int port = 0;
        {
            LoopbackHttpServer closed;
            port = closed.Port();
        }
        // The address has to change before StartGame creates the handler, as the fixture has
        // already set it to the working server.
        game::ServerSettings::Current().baseUrl = "http://127.0.0.1:" + std::to_string(port);
    }
    // Capturing starts before the first frame so that no message from the first check is lost.
    engine::LogCapture log;
    game::ServerHandler& handler = StartGame();
    // Copies taken before any request goes out; the checks below compare against them.
    const game::ServerVars before = model_->serverVars();
    const float coins = model_->playerInfo().coins;
    // The fixture's client gives up after 1.5 seconds, so six seconds leave room for more than one
    // request to time out in turn.
    Settle(6.0);
    EXPECT_FALSE(handler.isConnectedToOrloServer);
    EXPECT_EQ(model_->playerInfo().deviceTimeOffset.Ticks(), 0);
    EXPECT_EQ(model_->serverVars().serverVarsVersion, before.serverVarsVersion);
    EXPECT_FLOAT_EQ(model_->serverVars().knockOutCoins, before.knockOutCoins);
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, coins);
    // The lines may be logged at either level, so the two counts are added before they are
    // compared.
    EXPECT_GE(log.Count(engine::LogLevel::Info, "server") + log.Count(engine::LogLevel::Error, "server"), 2);
    EXPECT_EQ(game::ServerHandler::checksReached, 0);
}

// Several replies look right in part, so that one skipped test would show. Timeout holds a good
// reply for 4 seconds against the client's 1.5. Status500 has a readable body whose date would
// move the clock by two hours and whose coins would become 99. AnArray is valid JSON but not an
// object. TenMegabytes is a valid object with a readable date, padded with 10 << 20 = 10485760
// characters, so only its size sets it apart.
INSTANTIATE_TEST_SUITE_P(
    Replies, BadReplyTest,
    ::testing::Values(BadReply{"Timeout", {200, kDateOnTime, "application/json", 4000ms}},
                      BadReply{"Refused", {200, kDateOnTime}, true},
                      BadReply{"Status500", {500, R"({"serverDate": "2026-03-14T12:00:00Z", "knockOutCoins": 99})"}},
                      BadReply{"NotJson", {200, "<html>maintenance</html>", "text/html"}},
                      BadReply{"Empty", {200, ""}},
                      BadReply{"AnArray", {200, R"([{"serverDate": "2026-03-14T12:00:00Z"}])"}},
                      BadReply{"WrongTypes", {200, R"({"serverDate": 17, "knockOutCoins": {"x": 1}})"}},
                      BadReply{"UnreadableDate", {200, R"({"serverDate": "next tuesday"})"}},
                      BadReply{"TenMegabytes",
                               {200, R"({"serverDate": "2026-03-14T12:00:00Z", "pad": ")" + std::string(10u << 20, 'x') +
                                         "\"}"}}),
    [](const ::testing::TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

}  // namespace
