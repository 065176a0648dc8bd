// Where the server's address comes from, which addresses are allowed, and HTTPS with the
// certificate checked: refused when the game does not trust it, accepted with the test's CA.

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/ServerAddress.h"
#include "tests/services/SelfSignedCertificate.h"
#include "tests/services/ServerFixture.h"
#include "tests/services/TempFolder.h"

namespace {

using services_test::kDateOnTime;
using services_test::ServerFixture;

TEST(ServerAddress, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://games.example.org", true},        {"https://games.example.org:8443/api", true},
        {"http://127.0.0.1:8080", true},            {"http://127.9.8.7", true},
        {"http://localhost:5000/x", true},          {"http://[::1]:9000", true},
        {"http://games.example.org", false},        {"http://127.0.0.1.evil.example", false},
        {"http://user@games.example.org", false},   {"http://10.0.0.2", false},
        {"ftp://127.0.0.1", false},                 {"file:///etc/passwd", false},
        {"https://", false},                        {"https://games.example.org/a b", false},
        {"127.0.0.1:8080", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ServerAddress::IsAllowed(c.url), c.allowed) << c.url;
    }
}

// The sources are filled from the weakest to the strongest and none is cleared again, so each
// later expectation shows the new source winning over those still set.
TEST(ServerSettings, TheCommandLineBeatsTheEnvironmentWhichBeatsThePreferences) {
    brakkel_test::TempFolder folder;
    engine::FilePreferences prefs(folder / "preferences.json");
    std::map<std::string, std::string> environment;
    // The reader captures the map by reference, so a variable added further down is seen by the
    // next Resolve without building a new reader.
    const engine::EnvironmentReader env = [&environment](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(std::string(name));
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };

    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "").baseUrl, "") << "no server by default";
    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "").analyticsKey, "") << "no key built in";
    prefs.SetString("server.url", "https://prefs.example.org/");
    // The trailing slash of the stored address is dropped.
    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "").baseUrl, "https://prefs.example.org");
    environment["BRAKKEL_SERVER"] = "https://env.example.org";
    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "").baseUrl, "https://env.example.org");
    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "http://127.0.0.1:7000").baseUrl, "http://127.0.0.1:7000");

    // The capture has to exist before the refused Resolve, because the error is logged during that
    // call.
    engine::LogCapture log;
    EXPECT_EQ(game::ServerSettings::Resolve(prefs, env, "http://games.example.org").baseUrl, "")
        << "a refused address means offline, not a fallback to another";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "refused"), 1);
}

// The certificate is declared before the server because members are built in declaration order,
// and the server's initialiser takes the certificate and key from it.
class TlsServerTest : public ServerFixture {
protected:
    brakkel_test::SelfSignedCertificate certificate_;
    brakkel_test::LoopbackHttpServer secure_{certificate_.certificate(), certificate_.key()};
};

// The untrusted pass runs first and the trusted one second, against the same server, so the
// request list at the end covers both.
TEST_F(TlsServerTest, AnUntrustedCertificateIsRefusedAndTheConfiguredCaAccepted) {
    secure_.Script("/check", {200, R"({"serverDate": "2026-03-14T11:00:00Z"})"});
    brakkel_test::TempFolder folder;
    const auto bundle = folder / "ca.pem";
    brakkel_test::WriteText(bundle, certificate_.pem());

    for (const bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "CA configured" : "system CAs only");
        // The address and CA bundle are stored before Install, which is given an empty
        // command-line address and so has to take the server from the preferences. Each pass also
        // gets a new client, so no connection or setting carries over from the one before.
        engine::Services::Prefs().SetString("server.url", secure_.Url(""));
        engine::Services::Prefs().SetString("server.caBundle", trusted ? bundle.string() : "");
        engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>());
        game::ServerSettings::Install("");
        game::ServerHandler& handler = StartGame();
        Settle();
        EXPECT_EQ(handler.isConnectedToOrloServer, trusted);
        // The scripted date puts the server one hour ahead, giving an offset of 1.0 once the reply
        // is read; the refused pass leaves it at 0.
        EXPECT_NEAR(model_->playerInfo().deviceTimeOffset.TotalHours(), trusted ? 1.0 : 0.0, 0.01);
        CloseScene();
    }
    // The one check counted belongs to the trusted pass. A second would mean that the request had
    // been sent despite the refused certificate.
    std::size_t checks = 0;
    for (const auto& request : secure_.Requests()) checks += request.path == "/check" ? 1 : 0;
    EXPECT_EQ(checks, 1u) << "nothing reached the server it did not trust";
}

}  // namespace
