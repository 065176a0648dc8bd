// brakkel: parses the command line and runs the game. Each module joins the loop through one of
// the Application's hooks, in the order input, window, services, game.

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "RunReport.h"
#include "game/services/ServerSettings.h"
#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/resources/Resources.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "engine/services/ServicesSystem.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UISystem.h"
#include "game/native/DesktopNativePlugin.h"
#include "game/native/LaunchHook.h"
#include "game/native/OrloPlugin.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"

namespace {

void InstallWindow(engine::Application& app) {
    engine::RenderSystem::Handlers handlers;
    handlers.event = [](const SDL_Event& event) { engine::Input::HandleSdlEvent(event); };
    handlers.resized = [](int width, int height) { engine::Input::SetScreenSize(width, height); };
    // A photo dropped on the window answers the plug-in's open album request, if any.
    handlers.drop = [](const std::string& path) {
        if (game::DesktopNativePlugin* plugin = game::OrloPlugin::Installed()) plugin->OnFileDropped(path);
    };
    engine::RenderSystem::Install(app, std::move(handlers));
    engine::InstallAudioModule(app);
}

// One line at start, shown at every log level but none: what this run is.
void PrintStartUpSummary(const engine::Application& app) {
    const engine::AppOptions& options = app.options();
    if (options.logLevel == engine::LogLevel::None) return;
    std::cerr << "[start] brakkel " << game::GameModel::gameVersion << ", seed " << app.seed() << ", "
              << (options.headless ? "headless " : "window ") << options.width << "x" << options.height
              << ", data " << options.dataDir << ", saves "
              << engine::Services::Folders().Documents().string() << "\n";
}

void InstallGame(engine::Application& app) {
    const engine::AppOptions& options = app.options();
    PrintStartUpSummary(app);
    engine::Resources::Configure({options.dataDir, {}});
    game::GameModel::dataFolder = options.dataDir;

    auto plugin = std::make_unique<game::DesktopNativePlugin>(engine::Services::Folders(), engine::Services::Files(),
                                                              &game::OrloPlugin::Answer);
    if (!options.photoPath.empty()) plugin->SetPresetPhoto(std::filesystem::path(options.photoPath));
    plugin->Picker().EnableSystemChooser(!options.headless);
    game::OrloPlugin::Install(std::move(plugin));

    game::ServerSettings::Install(options.serverUrl);
    game::BuildPlayScene(app.scene(), {options.weapon});
    app.scene().CreateGameObject("PlayCounters").AddComponent<game::PlayCounters>();
}

void AttachModules(engine::Application& app) {
    engine::Application::Hooks& hooks = app.hooks();
    hooks.installInput = [](engine::Application& a) {
        engine::InstallInputModule(a);
        a.scene().AddSystem(std::make_unique<engine::UISystem>());
        a.scene().AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine::InstallTweenModule(a);
        // Headless runs skip the window hook but still draw the --screenshot frame off-screen.
        if (a.options().headless) InstallWindow(a);
    };
    hooks.installWindow = InstallWindow;
    hooks.installServices = [](engine::Application& a) {
        engine::ServicesSystem::Install(a);
        game::LaunchHook::RecordLanguage(engine::Services::Prefs(), engine::ProcessEnvironment());
    };
    hooks.installGame = InstallGame;
    hooks.fillReport = RunReport::FillGame;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (const auto* error = std::get_if<engine::CommandLineError>(&parsed)) {
        std::cerr << "brakkel: " << error->message << "\n(see brakkel --help)\n";
        return 2;
    }
    engine::AppOptions options = std::get<engine::AppOptions>(std::move(parsed));
    if (options.showHelp) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    // The report is written here rather than by the application, once the quit save is on disk.
    const std::string reportPath = std::exchange(options.reportPath, std::string());
    engine::Application app(std::move(options));
    AttachModules(app);
    const int status = app.Run();
    if (reportPath.empty()) return status;
    nlohmann::ordered_json report = app.finalReport();
    RunReport::AddSavedGame(report);
    return RunReport::Write(report, reportPath) ? status : 1;
}
