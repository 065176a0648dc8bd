#include "engine/core/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/FixedFrameClock.h"
#include "engine/core/RealtimeFrameClock.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A windowed run without a frame limit still ends if no window ever opens.
constexpr int kHeadlessDefaultFrames = 600;

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    if (current_ == this) current_ = nullptr;
}

int Application::Run() {
    current_ = this;
    Log::SetLevel(options_.logLevel);
    Log::ResetCounts();
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    Random::InitState(static_cast<int>(seed_));

    scene_ = std::make_unique<Scene>();
    if (!options_.startTime.empty()) {
        // The wall clock runs on the frame clock from the given start, so a headless run with
        // a start time reads the same "now" on every run.
        const DateTime start(options_.startTimeTicks, DateTimeKind::Utc);
        WallClock::SetSource([start] { return start.AddTicks(std::llround(Time::unscaledTimeAsDouble() * 1e7)); });
    }

    if (hooks_.installInput) hooks_.installInput(*this);
    if (!options_.headless && hooks_.installWindow) hooks_.installWindow(*this);
    if (!options_.headless && !windowed_) {
        Log::Warning("No window could be opened; running headless");
    }
    if (hooks_.installServices) hooks_.installServices(*this);
    if (hooks_.installGame) hooks_.installGame(*this);

    const bool realtime = windowed_;
    scene_->SetRenderEnabled(windowed_);
    if (realtime) scene_->SetFrameClock(std::make_unique<RealtimeFrameClock>());
    int limit = -1;
    if (options_.frames) {
        limit = *options_.frames;
    } else if (!windowed_) {
        limit = kHeadlessDefaultFrames;
    }

    auto frameStart = std::chrono::steady_clock::now();
    while (!quitRequested_ && (limit < 0 || framesRun_ < limit)) {
        scene_->RunFrame();
        ++framesRun_;
        if (realtime && Time::targetFrameRate() > 0) {
            // Windowed runs wait out the rest of the frame so the game runs at its target rate.
            const auto budget = std::chrono::duration<double>(1.0 / Time::targetFrameRate());
            const auto due = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget);
            std::this_thread::sleep_until(due);
            frameStart = std::max(due, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
        }
    }
    // Taken before shut-down so that "objectsAlive" is what the last frame left.
    finalReport_ = BuildReport();
    scene_->Close();
    const bool reported = WriteReport(finalReport_);
    if (!options_.startTime.empty()) WallClock::UseSystem();
    return reported ? 0 : 1;
}

nlohmann::ordered_json Application::BuildReport(const ReportWants& wants) {
    nlohmann::ordered_json report;
    report["frames"] = framesRun_;
    report["seed"] = seed_;
    report["gameTime"] = static_cast<double>(Time::timeAsDouble());
    report["unscaledTime"] = static_cast<double>(Time::unscaledTimeAsDouble());
    // Counting walks every object: a script's state reads it only when it asks.
    if (wants.Wants("/objectsAlive")) report["objectsAlive"] = scene_ != nullptr ? scene_->ObjectCount() : 0;
    report["log"] = {{"info", Log::Count(LogLevel::Info)},
                     {"warning", Log::Count(LogLevel::Warning)},
                     {"error", Log::Count(LogLevel::Error)}};
    if (!options_.startTime.empty()) report["startTime"] = options_.startTime;
    if (hooks_.fillReport) hooks_.fillReport(*this, report, wants);
    return report;
}

bool Application::WriteReport(const nlohmann::ordered_json& report) {
    if (options_.reportPath.empty()) return true;
    const std::string text = report.dump(2) + "\n";
    if (options_.reportPath == "-") {
        std::cout << text << std::flush;
        return true;
    }
    std::ofstream out(options_.reportPath, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        Log::Error("Could not write the report to " + options_.reportPath);
        return false;
    }
    return true;
}

}  // namespace engine
