// brakkel: parses the command line and runs the game. Each module joins the loop through one of
// the Application's hooks, in the order input, window, services, game.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "RunReport.h"
#include "game/services/ServerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/Mixdown.h"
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
#include "game/state/SaveLoad.h"

namespace {

void InstallWindow(engine::Application& app) {
    engine::RenderSystem::Handlers handlers;
    handlers.event = [](const SDL_Event& event) { engine::Input::HandleSdlEvent(event); };
    handlers.resized = [](int width, int height) { engine::Input::SetScreenSize(width, height); };
    handlers.shotsAsked = [] { return engine::Input::TakeScriptShots(); };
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
              << ", data " << engine::EscapeForLog(options.dataDir) << ", saves "
              << engine::EscapeForLog(engine::Services::Folders().Documents().string()) << "\n";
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
    // A windowed game takes a photo in without holding a frame; a headless run keeps it inside
    // the request, so a seeded run answers in the same frame every time.
    plugin->Picker().TakeInBackground(!options.headless);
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

/// A folder option that cannot work, as one line for the terminal; empty when both are usable.
/// The data folder is checked only when named: without it the game looks in the working folder.
std::string FolderProblem(const engine::AppOptions& options, bool dataNamed) {
    std::error_code error;
    if (dataNamed && !std::filesystem::is_directory(options.dataDir, error)) {
        return "--data: no such folder ('" + engine::EscapeForLog(options.dataDir) + "')";
    }
    if (!options.saveDir.empty() && std::filesystem::exists(options.saveDir, error) &&
        !std::filesystem::is_directory(options.saveDir, error)) {
        return "--save-dir: not a folder ('" + engine::EscapeForLog(options.saveDir) + "')";
    }
    return {};
}

bool NamesData(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--data")) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (const auto* error = std::get_if<engine::CommandLineError>(&parsed)) {
        std::cerr << "brakkel: " << error->message << " (see brakkel --help)\n";
        return 2;
    }
    engine::AppOptions options = std::get<engine::AppOptions>(std::move(parsed));
    if (options.showHelp) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    if (const std::string problem = FolderProblem(options, NamesData(argc, argv)); !problem.empty()) {
        std::cerr << "brakkel: " << problem << " (see brakkel --help)\n";
        return 2;
    }
    // Saves go to disk on the services' worker, so no frame waits for the disk.
    game::SaveLoad::SetBackgroundWrites(true);
    // The report is written here rather than by the application, once the quit save is on disk.
    const std::string reportPath = std::exchange(options.reportPath, std::string());
    const std::string audioOut = options.audioOutPath;
    engine::Application app(std::move(options));
    AttachModules(app);
    int status = app.Run();
    // A run whose last save (the quit save) failed has lost progress: it failed.
    if (!game::SaveLoad::FinishWrites() || game::SaveLoad::LastWriteFailed()) status = status == 0 ? 1 : status;
    if (!audioOut.empty()) {
        const double end = app.finalReport().value("unscaledTime", 0.0);
        if (!engine::Mixdown::WriteWav(audioOut, engine::Mixdown::Render(engine::Audio::Played(), end))) status = 1;
    }
    if (reportPath.empty()) return status;
    nlohmann::ordered_json report = app.finalReport();
    RunReport::AddSavedGame(report);
    return RunReport::Write(report, reportPath) ? status : 1;
}
