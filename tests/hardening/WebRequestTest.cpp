// A hostile server on loopback: every redirect hop must pass the address rule the server's own
// address passes, loops end, and a reply is stopped as soon as it passes the limit, however it
// is sent (a declared length, chunks, or gzip that inflates a thousandfold).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include <filesystem>

#include "engine/services/CurlHttpClient.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/Services.h"
#include "game/services/ServerReply.h"
#include "game/services/ServerSettings.h"
#include "tests/hardening/HostileServer.h"

namespace {

using brakkel_test::HostileServer;

/// Polls CLIENT until REQUEST is done (or ten seconds pass).
void Wait(engine::CurlHttpClient& client, const std::shared_ptr<const engine::HttpRequest>& request) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(WebRequests, EveryRedirectHopPassesTheAddressRule) {
    HostileServer server;
    server.Json("/target", R"({"serverDate": "2026-01-01T00:00:00Z"})");
    struct Case {
        const char* name;
        int status;
        std::string location;
        bool followed;
        const char* error;  // part of the error when refused
    };
    const Case cases[] = {
        {"302 to plain http elsewhere", 302, "http://198.51.100.7/check", false, "refused: "},
        {"307 to plain http elsewhere", 307, "http://example.com/check", false, "refused: "},
        {"to a file", 302, "file:///etc/passwd", false, "refused: "},
        {"to ftp", 301, "ftp://127.0.0.1/x", false, "refused: "},
        {"to gopher", 302, "gopher://127.0.0.1/x", false, "refused: "},
        {"to this server (allowed like --server)", 302, server.Url("/target"), true, ""},
        {"relative, to this server", 307, "/target", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Redirect("/check", c.status, c.location);
        const int before = server.Hits("/target");
        engine::CurlHttpClient client;
        const auto request = client.Post(server.Url("/check"), {{"ping", "ping"}});
        Wait(client, request);
        ASSERT_TRUE(request->IsDone());
        const engine::HttpResponse& response = request->Response();
        if (c.followed) {
            EXPECT_TRUE(response.ok()) << response.error;
            EXPECT_EQ(server.Hits("/target"), before + 1);
            EXPECT_NE(response.text.find("serverDate"), std::string::npos);
        } else {
            EXPECT_FALSE(response.ok());
            EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
            EXPECT_TRUE(response.text.empty() || response.text.find("serverDate") == std::string::npos);
        }
    }
}

TEST(WebRequests, RedirectLoopsEnd) {
    HostileServer server;
    server.Redirect("/a", 302, server.Url("/b"));
    server.Redirect("/b", 307, server.Url("/a"));
    server.Redirect("/self", 302, "/self");
    for (const char* path : {"/a", "/self"}) {
        SCOPED_TRACE(path);
        engine::CurlHttpClient client;
        const auto request = client.Get(server.Url(path));
        Wait(client, request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_NE(request->Response().error.find("redirects"), std::string::npos) << request->Response().error;
    }
    EXPECT_LE(server.Hits("/a") + server.Hits("/b"), 6) << "at most the first request and five hops";
}

TEST(WebRequests, AReplyStopsAtTheLimitHoweverItIsSent) {
    HostileServer server;
    constexpr std::uint64_t kGiB = 1ull << 30;
    server.Huge("/sized", kGiB, true);
    server.Huge("/chunked", kGiB, false);
    // A quarter of a gigabyte inflated is as far past the limit as a whole one, and quicker to make.
    server.GzipBomb("/bomb", kGiB / 4);
    for (const char* path : {"/sized", "/chunked", "/bomb"}) {
        SCOPED_TRACE(path);
        engine::HttpClientOptions options;
        options.maxReplyBytes = 1u << 20;
        engine::CurlHttpClient client(options);
        const auto started = std::chrono::steady_clock::now();
        const auto request = client.Get(server.Url(path));
        Wait(client, request);
        ASSERT_TRUE(request->IsDone());
        EXPECT_NE(request->Response().error.find("larger than"), std::string::npos) << request->Response().error;
        EXPECT_TRUE(request->Response().text.empty());
        // Far from the whole gigabyte: the transfer stopped once past the limit.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
    EXPECT_LT(server.BytesSent(), 3 * kGiB / 4);
}

// The game's own client stops at the game's reply limit (1 MiB), not the client's default.
TEST(WebRequests, TheGamesClientUsesTheGamesReplyLimit) {
    HostileServer server;
    server.Huge("/chunked", 1ull << 30, false);
    const auto folder = std::filesystem::temp_directory_path() / ("brakkel-web-" + std::to_string(::getpid()));
    engine::Services::SetPrefs(std::make_shared<engine::FilePreferences>(folder / "preferences.json"));
    game::ServerSettings::Install("");
    const auto request = engine::Services::Http().Get(server.Url("/chunked"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        engine::Services::Http().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->Response().error.find("larger than " + std::to_string(game::ServerReply::kMaxBytes)),
              std::string::npos)
        << request->Response().error;
    engine::Services::Reset();
    game::ServerSettings::Current() = {};
    std::filesystem::remove_all(folder);
}

}  // namespace
