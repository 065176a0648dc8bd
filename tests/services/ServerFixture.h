#pragma once
// A game model with its server client and advertising handler, talking to a real loopback
// server through the curl client. Frames advance the fixed game clock and the wall clock in
// step; while requests are in flight each frame also waits a little real time for the server.

#include <chrono>
#include <memory>
#include <thread>

#include "engine/services/CurlHttpClient.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerHandler.h"
#include "game/services/ServerSettings.h"
#include "tests/services/LoopbackHttpServer.h"
#include "tests/state/StateFixture.h"

namespace services_test {

inline constexpr const char* kDateOnTime = R"({"serverDate": "2026-03-14T10:00:00Z"})";

class ServerFixture : public state_test::StateFixture {
protected:
    ServerFixture() {
        engine::HttpClientOptions options;
        options.timeout = std::chrono::milliseconds(1500);
        engine::Services::SetHttp(std::make_shared<engine::CurlHttpClient>(options));
        game::ServerSettings::Current() = {};
        game::ServerSettings::Current().baseUrl = server_.Url("");
        game::ServerSettings::Current().checkField = "ping";
        ResetCounters();
    }
    ~ServerFixture() override {
        CloseScene();
        // The client goes first: its open connections would hold the server's shut-down.
        engine::Services::SetHttp(nullptr);
        game::ServerSettings::Current() = {};
        ResetCounters();
    }

    static void ResetCounters() {
        game::ServerHandler::checksStarted = game::ServerHandler::checksReached = 0;
        game::ServerHandler::varsApplied = game::ServerHandler::statsUploads = 0;
        game::AdsHandler::interstitialsAsked = game::AdsHandler::videosAsked = 0;
        game::AdsHandler::offerWallsAsked = game::AdsHandler::ratePromptsShown = 0;
        game::AdsHandler::videoChecksMade = 0;
    }

    /// The model, its server client and advertising handler; nothing has started yet (the first
    /// frame runs the Starts, and the model's Start begins the check cycle).
    game::ServerHandler& StartGame(game::StateStandIns standIns = {}) {
        game::GameModel& model = StartModel(standIns);
        scene_->AddSystem(std::make_unique<engine::ServicesSystem>());
        server_handler_ = model.gameObject().AddComponent<game::ServerHandler>();
        ads_ = model.gameObject().AddComponent<game::AdsHandler>();
        return *server_handler_;
    }

    /// Runs frames until no request is in flight (at most SECONDS of real time).
    void Settle(double seconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        RunSeconds(1.0 / 60.0);
        while (engine::Services::Http().InFlight() > 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunSeconds(1.0 / 60.0);
        }
        RunSeconds(1.0 / 60.0);
    }
    /// Runs SECONDS of game time, settling every request that starts on the way.
    void RunAndSettle(double seconds) {
        for (int second = 0; second < static_cast<int>(seconds); ++second) {
            RunSeconds(1.0);
            if (engine::Services::Http().InFlight() > 0) Settle();
        }
    }

    std::size_t RequestsTo(const std::string& prefix) const {
        std::size_t count = 0;
        for (const auto& request : server_.Requests()) count += request.path.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    brakkel_test::LoopbackHttpServer server_;
    game::ServerHandler* server_handler_ = nullptr;
    game::AdsHandler* ads_ = nullptr;
};

}  // namespace services_test
