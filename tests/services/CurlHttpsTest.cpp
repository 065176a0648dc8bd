/*
 * Sends the same HTTPS post to a loopback server with a self-signed certificate twice: first from
 * a client with default options, then from one whose CA bundle is that certificate. The first must
 * end in an error before the server records a request, the second must bring back the scripted
 * reply.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/services/CurlHttpClient.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/services/SelfSignedCertificate.h"
#include "tests/services/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Calls Poll from this thread about every 10 ms and gives up after 5 s, so a stalled transfer
// fails the test instead of hanging it. IsDone is read again at the end, so a request finished by
// the last Poll still counts.
bool PollUntilDone(engine::HttpClient& client, const engine::HttpRequest& request) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!request.IsDone() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(10ms);
    }
    return request.IsDone();
}

TEST(CurlHttpClient, CertificatesAreCheckedByDefault) {
    const brakkel_test::SelfSignedCertificate certificate;
    brakkel_test::LoopbackHttpServer server(certificate.certificate(), certificate.key());
    server.Script("/check", {200, R"({"date": "now"})"});

    engine::CurlHttpClient strict;
    const auto refused = strict.Post(server.Url("/check"), {{"a", "b"}});
    ASSERT_TRUE(PollUntilDone(strict, *refused));
    EXPECT_FALSE(refused->Response().ok()) << "an untrusted certificate must fail";
    EXPECT_TRUE(server.Requests().empty()) << "nothing was sent to the untrusted server";

    // Trusting exactly that certificate lets the same request through, still checked.
    brakkel_test::TempFolder folder;
    const auto bundle = folder / "trusted.pem";
    brakkel_test::WriteText(bundle, certificate.pem());
    engine::HttpClientOptions options;
    options.caBundlePath = bundle.string();
    engine::CurlHttpClient trusting(options);
    const auto accepted = trusting.Post(server.Url("/check"), {{"a", "b"}});
    ASSERT_TRUE(PollUntilDone(trusting, *accepted));
    ASSERT_TRUE(accepted->Response().ok()) << accepted->Response().error;
    EXPECT_EQ(accepted->Response().text, R"({"date": "now"})");
    // The server is shared by both clients, so a count of 1 covers the refused attempt as well.
    ASSERT_EQ(server.Requests().size(), 1u);
}

}  // namespace
