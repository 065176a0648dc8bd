/*
 * Runs CurlHttpClient against a local server whose replies and delays are scripted per path.
 * Requests start at once but finish only inside Poll, which is where callbacks run, so most tests
 * drive the client through PollUntil. In each test that uses both, the server is declared before
 * the client, so the client is destroyed first. The cases cover decoding, form fields, failures,
 * completion order, size limits and file addresses.
 */
#include "engine/services/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/services/JsonValue.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/services/TempFolder.h"

namespace {

using brakkel_test::LoopbackHttpServer;
using engine::CurlHttpClient;
using engine::HttpRequest;
using namespace std::chrono_literals;

// Stands in for the frame loop: polls at about 60 Hz until DONE holds or time runs out.
template <typename Done>
bool PollUntil(engine::HttpClient& client, Done done, std::chrono::milliseconds limit = 5000ms) {
    // The steady clock is not affected by changes of the system time. DONE is asked before the
    // first poll, so a condition that already holds returns true without polling; running out of
    // time returns false, which callers turn into a failed assertion.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        std::this_thread::sleep_for(16ms);
    }
    return true;
}

TEST(CurlHttpClient, GetDecodesJsonAndCompletesOnlyWhenPolled) {
    LoopbackHttpServer server;
    // The flag is sent as the text "true", not as a JSON boolean, and AsBool below must accept it.
    server.Script("/vars", {200, R"({"checkServerIntervalMinutes": 15, "label": "v2", "flag": "true"})"});
    CurlHttpClient client;
    int calls = 0;
    const auto request = client.Get(server.Url("/vars"), [&](const HttpRequest&) { ++calls; });

    // The reply is surely on the socket by now, but nothing completes outside Poll.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    // A request counts as in flight until Poll hands it over, even when its reply has already
    // arrived.
    EXPECT_EQ(client.InFlight(), 1u);

    ASSERT_TRUE(PollUntil(client, [&] { return request->IsDone(); }));
    // Several polls may have run by now, yet the callback must be called exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlight(), 0u);
    const auto& response = request->Response();
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    const auto reply = engine::JsonValue::DecodeObject(response.text);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Find("checkServerIntervalMinutes")->AsFloat(), 15.0f);
    EXPECT_EQ(reply->Find("label")->Text(), "v2");
    EXPECT_EQ(reply->Find("flag")->AsBool(), true);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST(CurlHttpClient, PostSendsFieldsInOrderAndEncoded) {
    LoopbackHttpServer server;
    server.Script("/upload", {200, R"({"ok": 1})"});
    CurlHttpClient client;
    // The names are out of alphabetical order and "zeta" comes twice, so storing the fields in a
    // map would lose an entry or change the order. The values cover characters with a meaning in
    // forms, an empty value and non-ASCII letters.
    const engine::FormFields fields = {
        {"zeta", "1"}, {"alpha", "two words"}, {"m&m", "a=b&c?d/e%f+g"}, {"empty", ""}, {"utf8", "\xC3\xA9t\xC3\xA9"},
        {"zeta", "again"},
    };
    const auto request = client.Post(server.Url("/upload"), fields);
    ASSERT_TRUE(PollUntil(client, [&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Response().ok()) << request->Response().error;
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // The server's decoded fields must match the originals pair by pair, order included.
    EXPECT_EQ(received[0].fields, fields);
}

TEST(CurlHttpClient, ErrorStatusTimeoutAndRefusalAreReported) {
    LoopbackHttpServer server;
    server.Script("/broken", {500, "server fell over", "text/plain"});
    server.Script("/slow", {200, "{}", "application/json", 3000ms});
    int refusedPort = 0;
    {
        // Opens a server only to learn its port, then closes it at the end of the block. Nothing
        // listens there afterwards, so connecting is refused.
        LoopbackHttpServer closed;
        refusedPort = closed.Port();
    }
    engine::HttpClientOptions options;
    // Well below the 3000 ms of the slow path, and well below the 5 s that PollUntil waits, so the
    // client's own timeout is what ends the request.
    options.timeout = 300ms;
    CurlHttpClient client(options);

    const auto broken = client.Get(server.Url("/broken"));
    const auto slow = client.Get(server.Url("/slow"));
    const auto refused = client.Get("http://127.0.0.1:" + std::to_string(refusedPort) + "/x");
    ASSERT_TRUE(PollUntil(client, [&] { return broken->IsDone() && slow->IsDone() && refused->IsDone(); }));

    // An error status counts as a failure but keeps its status and body, so callers can still read
    // what the server said.
    EXPECT_EQ(broken->Response().error, "HTTP 500");
    EXPECT_EQ(broken->Response().status, 500);
    EXPECT_EQ(broken->Response().text, "server fell over");
    EXPECT_FALSE(broken->Response().timedOut);

    EXPECT_FALSE(slow->Response().ok());
    EXPECT_TRUE(slow->Response().timedOut);

    EXPECT_FALSE(refused->Response().ok());
    EXPECT_FALSE(refused->Response().timedOut);
    // No reply came at all, so there is no status to report. Together with timedOut this tells a
    // refusal from a slow server.
    EXPECT_EQ(refused->Response().status, 0);
}

TEST(CurlHttpClient, SeveralInFlightCompleteInArrivalOrder) {
    LoopbackHttpServer server;
    server.Script("/late", {200, R"("late")", "application/json", 600ms});
    server.Script("/middle", {200, R"("middle")", "application/json", 300ms});
    server.Script("/early", {200, R"("early")"});
    CurlHttpClient client;
    std::vector<std::string> order;
    const auto record = [&](const HttpRequest& request) { order.push_back(request.Response().text); };
    // Asked for in the order late, middle, early, with delays of 600, 300 and 0 ms, so arrival
    // reverses the order. The returned handles are dropped, which means the client itself must
    // keep the requests alive until they are done.
    client.Get(server.Url("/late"), record);
    client.Get(server.Url("/middle"), record);
    client.Post(server.Url("/early"), {{"a", "b"}}, record);
    EXPECT_EQ(client.InFlight(), 3u);
    ASSERT_TRUE(PollUntil(client, [&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{R"("early")", R"("middle")", R"("late")"}));
}

TEST(CurlHttpClient, AfterAWaitEveryReplyIsInAndTheyComeInTheOrderAsked) {
    LoopbackHttpServer server;
    server.Script("/late", {200, R"("late")", "application/json", 400ms});
    server.Script("/early", {200, R"("early")"});
    CurlHttpClient client;
    std::vector<std::string> order;
    const auto record = [&](const HttpRequest& request) { order.push_back(request.Response().text); };
    const auto late = client.Get(server.Url("/late"), record);
    client.Post(server.Url("/early"), {{"a", "b"}}, record);
    // Blocks until both replies are in, but runs no callbacks; those still wait for Poll.
    client.AwaitInFlight();
    EXPECT_FALSE(late->IsDone()) << "only Poll hands replies out";
    client.Poll();
    // A single Poll delivers both, and "late" comes first although its reply arrived 400 ms after
    // the other. Once everything is in, the order of asking decides, not the order of arrival.
    EXPECT_EQ(order, (std::vector<std::string>{R"("late")", R"("early")"}));
    EXPECT_EQ(client.InFlight(), 0u);
    client.AwaitInFlight();  // nothing in flight: returns at once
}

TEST(CurlHttpClient, CallbackMayStartTheNextRequest) {
    LoopbackHttpServer server;
    server.Script("/first", {200, "1"});
    server.Script("/second", {200, "2"});
    CurlHttpClient client;
    std::shared_ptr<const HttpRequest> second;
    // The second Get is made from within Poll, while the client is still handing out replies, so
    // its list of requests must cope with growing at that moment.
    client.Get(server.Url("/first"), [&](const HttpRequest&) { second = client.Get(server.Url("/second")); });
    // The handle is null until the first callback has run, so it is tested before use.
    ASSERT_TRUE(PollUntil(client, [&] { return second && second->IsDone(); }));
    EXPECT_EQ(second->Response().text, "2");
}

TEST(CurlHttpClient, OversizedReplyFails) {
    LoopbackHttpServer server;
    server.Script("/big", {200, std::string(100000, 'x'), "text/plain"});
    engine::HttpClientOptions options;
    // The reply is a hundred times this limit, so the client has to stop while receiving.
    options.maxReplyBytes = 1000;
    CurlHttpClient client(options);
    const auto request = client.Get(server.Url("/big"));
    ASSERT_TRUE(PollUntil(client, [&] { return request->IsDone(); }));
    EXPECT_FALSE(request->Response().ok());
    // A failed reply may still carry some text, but never more than the limit.
    EXPECT_LE(request->Response().text.size(), 1000u);
}

TEST(CurlHttpClient, FileAddressReadsLocalFileAtNextPoll) {
    brakkel_test::TempFolder folder;
    const auto path = folder / "face.png";
    // The length 9 is given because the data contains a NUL; without it the text would end after
    // four bytes.
    brakkel_test::WriteText(path, std::string("\x89PNG\0data", 9));
    CurlHttpClient client;
    const auto present = client.Get(engine::FileUrl(path.string()));
    const auto missing = client.Get(engine::FileUrl((folder / "none.png").string()));
    // Even a local file is not ready straight away, so callers can treat file and web addresses
    // alike. One Poll is then enough for both requests.
    EXPECT_FALSE(present->IsDone());
    client.Poll();
    ASSERT_TRUE(present->IsDone());
    EXPECT_TRUE(present->Response().ok());
    EXPECT_EQ(present->Response().text, std::string("\x89PNG\0data", 9));
    ASSERT_TRUE(missing->IsDone());
    // A missing file gives a finished request with a failed response, just as a failed download
    // does.
    EXPECT_FALSE(missing->Response().ok());
}

TEST(CurlHttpClient, OnlyWebSchemesAreFetched) {
    CurlHttpClient client;
    // A refused scheme still returns a request that completes with an error, so the caller needs
    // no separate path for it.
    const auto request = client.Get("ftp://127.0.0.1/file");
    ASSERT_TRUE(PollUntil(client, [&] { return request->IsDone(); }));
    EXPECT_FALSE(request->Response().ok());
}

TEST(CurlHttpClient, FormEncodingIsOrderedAndEscaped) {
    // A space becomes %20 rather than a plus sign, & and = within a value are escaped, and b stays
    // ahead of a because the fields are not sorted.
    EXPECT_EQ(CurlHttpClient::EncodeForm({{"b", "1 2"}, {"a", "x&y=z"}}), "b=1%202&a=x%26y%3Dz");
    EXPECT_EQ(CurlHttpClient::EncodeForm({}), "");
}

}  // namespace
