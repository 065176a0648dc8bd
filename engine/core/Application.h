#pragma once
// The running game: one Scene, the engine systems and the frame loop, driven by AppOptions.
// The executable parses flags, fills in the hooks of the modules it links and calls Run.
//
// Attachment points, called in this order by Run before the first frame:
//   installInput    the input module (takes AppOptions::scriptPath for scripted touches)
//   installWindow   the render module's window and renderer (skipped when headless); it calls
//                   SetWindowed(true) when a window opened
//   installServices services, saves and the wall clock's start time
//   installGame     the game itself (builds its first objects in the scene)
// Modules add their EngineSystem to scene() in that order, which is the order of their hooks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/AppOptions.h"
#include "engine/core/ReportWants.h"
#include "engine/core/Scene.h"

namespace engine {

class Application {
public:
    using Hook = std::function<void(Application&)>;
    struct Hooks {
        Hook installInput;
        Hook installWindow;
        Hook installServices;
        Hook installGame;
        /// Adds the game's own fields to the report: the parts the ReportWants asks for, at least.
        std::function<void(Application&, nlohmann::ordered_json&, const ReportWants&)> fillReport;
    };

    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application, or nullptr.
    static Application* Current() { return current_; }

    Hooks& hooks() { return hooks_; }
    const AppOptions& options() const { return options_; }
    Scene& scene() { return *scene_; }
    std::uint32_t seed() const { return seed_; }

    /// Set by the window hook when a window opened: frames then follow real time.
    void SetWindowed(bool windowed) { windowed_ = windowed; }
    bool IsWindowed() const { return windowed_; }

    /// Runs start-up, the frames and shut-down; returns the process exit code (0 when fine).
    int Run();
    /// Ends the loop after the current frame (the game's quit).
    void Quit() { quitRequested_ = true; }
    bool IsQuitting() const { return quitRequested_; }

    /// The JSON report of the run so far: frames, game time, objects alive, log lines by level,
    /// and whatever fillReport adds (all of it, or at least what WANTS asks for).
    nlohmann::ordered_json BuildReport(const ReportWants& wants = {});
    /// The report Run made at the end of the last frame (before shut-down).
    const nlohmann::ordered_json& finalReport() const { return finalReport_; }

private:
    bool WriteReport(const nlohmann::ordered_json& report);

    static inline Application* current_ = nullptr;

    AppOptions options_;
    Hooks hooks_;
    std::unique_ptr<Scene> scene_;
    nlohmann::ordered_json finalReport_;
    std::uint32_t seed_ = 0;
    int framesRun_ = 0;
    bool windowed_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
