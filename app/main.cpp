// brakkel: parses the command line and runs the game. The modules attach through the
// Application's hooks; each is filled in here as its module joins the build.

#include <iostream>
#include <variant>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"

namespace {

void AttachModules(engine::Application& app) {
    engine::Application::Hooks& hooks = app.hooks();
    // Input (engine/input): scripted touches from app.options().scriptPath.
    hooks.installInput = nullptr;
    // Window and renderer (engine/render): opens a window unless headless, then SetWindowed(true).
    hooks.installWindow = nullptr;
    // Services, saves and preferences (engine/services, engine/save): app.options().saveDir.
    hooks.installServices = nullptr;
    // The game (game/): builds its first scene objects; with none yet the scene stays empty.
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
