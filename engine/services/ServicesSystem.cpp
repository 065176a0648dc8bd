/*
 * Connects the services to the application: Install sets them up from the options and adds the
 * system whose BeforeUpdate polls them.
 */
#include "engine/services/ServicesSystem.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/services/Services.h"

namespace engine {

void ServicesSystem::BeforeUpdate(Scene& scene) {
    (void)scene;
    Services::Poll();
}

void ServicesSystem::Install(Application& app) {
    const AppOptions& options = app.options();
    std::optional<std::filesystem::path> saveDir;
    // An empty option stays nullopt, so FolderLayout::Resolve receives no directory rather than an
    // empty path.
    if (!options.saveDir.empty()) saveDir = options.saveDir;
    Services::InstallDesktop(ProcessEnvironment(), saveDir, options.headless || !app.IsWindowed());
    app.scene().AddSystem(std::make_unique<ServicesSystem>());
}

}  // namespace engine
