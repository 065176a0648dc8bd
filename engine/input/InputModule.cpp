#include "engine/input/InputModule.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

bool InstallInputModule(Application& app) {
    Input::Reset();
    app.scene().AddSystem(std::make_unique<InputSystem>());
    if (app.options().scriptPath.empty()) return true;
    // The script's waits read the report the run would write now.
    Input::SetScriptState(
        [&app](const std::vector<std::string>& pointers) { return app.BuildReport(ReportWants(pointers)); });
    return Input::LoadScript(app.options().scriptPath);
}

}  // namespace engine
