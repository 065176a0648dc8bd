// brakkel: parses the command line and runs the game. Each module joins the loop through one of
// the Application's hooks, in the order input, window, services, game.

#include <iostream>
#include <memory>
#include <variant>

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "engine/services/ServicesSystem.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UISystem.h"
#include "game/native/LaunchHook.h"

namespace {

void InstallWindow(engine::Application& app) {
    engine::RenderSystem::Handlers handlers;
    handlers.event = [](const SDL_Event& event) { engine::Input::HandleSdlEvent(event); };
    handlers.resized = [](int width, int height) { engine::Input::SetScreenSize(width, height); };
    // Dropped photos reach the native plug-in once the game's bridge is attached.
    handlers.drop = [](const std::string& path) { engine::Log::Info("dropped file ignored: " + path); };
    engine::RenderSystem::Install(app, std::move(handlers));
    engine::InstallAudioModule(app);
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
    hooks.installGame = nullptr;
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
    engine::Application app(std::move(options));
    AttachModules(app);
    return app.Run();
}
