#include "engine/services/ServicesSystem.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/JsonValue.h"
#include "engine/services/Services.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/services/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Asks the server for its clock the way game scripts do: start the request, wait in a
// coroutine, read the reply when it is done.
class ClockProbe : public engine::Behaviour {
    BRAKKEL_COMPONENT(ClockProbe, engine::Behaviour)
public:
    std::string url;
    std::string serverDate;
    int replyFrame = -1;
    int updatesSeenDone = 0;
    std::shared_ptr<const engine::HttpRequest> request;

    void Start() override { StartCoroutine(Ask()); }
    void Update() override {
        if (request && request->IsDone()) ++updatesSeenDone;
    }

    engine::Coroutine Ask() {
        request = engine::Services::Http().Post(url, {{"check", "check"}});
        co_await engine::WaitUntil([this] { return request->IsDone(); });
        replyFrame = engine::Time::frameCount();
        if (auto reply = engine::JsonValue::DecodeObject(request->Response().text)) {
            if (auto date = reply->Find("date")) serverDate = date->Text();
        }
    }
};

TEST(ServicesSystem, RepliesArriveInsideTheFrameLoop) {
    brakkel_test::LoopbackHttpServer server;
    server.Script("/check", {200, R"({"date": "2026-12-26T10:00:00Z"})"});
    engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>());

    engine::Scene scene;
    scene.AddSystem(std::make_unique<engine::ServicesSystem>());
    auto& object = scene.CreateGameObject("ServerHandler");
    auto& probe = *object.AddComponent<ClockProbe>();
    probe.url = server.Url("/check");

    scene.RunFrame();
    ASSERT_TRUE(probe.request);
    // Without frames nothing arrives, however long the reply has been waiting.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(probe.request->IsDone());
    EXPECT_TRUE(probe.serverDate.empty());

    for (int frame = 0; frame < 300 && probe.replyFrame < 0; ++frame) {
        scene.RunFrame();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(probe.serverDate, "2026-12-26T10:00:00Z");
    // The request completed before Update in the frame whose coroutine pass read it.
    EXPECT_EQ(probe.updatesSeenDone, 1);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].fields, (std::vector<std::pair<std::string, std::string>>{{"check", "check"}}));
    engine::Services::Reset();
}

// A headless run waits for the replies in flight before each frame hands them out, so a slow
// server (or a loaded machine) cannot move the frame a reply lands in; a windowed game never waits.
TEST(ServicesSystem, AHeadlessRunWaitsForItsRepliesAndAWindowedGameDoesNot) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        brakkel_test::LoopbackHttpServer server;
        server.Script("/check", {200, R"({"date": "2026-12-26T10:00:00Z"})", "application/json", 500ms});
        brakkel_test::TempFolder folder;
        engine::Services::InstallDesktop([](std::string_view) { return std::nullopt; }, folder / "run", headless);
        engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>());
        {
            engine::Scene scene;
            scene.AddSystem(std::make_unique<engine::ServicesSystem>());
            auto& probe = *scene.CreateGameObject("ServerHandler").AddComponent<ClockProbe>();
            probe.url = server.Url("/check");
            scene.RunFrame();
            ASSERT_TRUE(probe.request);
            const int asked = engine::Time::frameCount();
            scene.RunFrame();
            if (headless) {
                EXPECT_EQ(probe.serverDate, "2026-12-26T10:00:00Z");
                EXPECT_EQ(probe.replyFrame, asked + 1);
            } else {
                EXPECT_FALSE(probe.request->IsDone());
                EXPECT_EQ(probe.replyFrame, -1);
            }
        }
        // The client goes before the server: its open connection would hold the server's shut-down.
        engine::Services::Reset();
    }
}

}  // namespace
