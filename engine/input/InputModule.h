#pragma once
// Attaches input to the application: the input system at the top of each frame and the
// scripted touches of --script. For Application::Hooks::installInput.

namespace engine {

class Application;

/// Adds the InputSystem to the scene and loads AppOptions::scriptPath when given (a missing or
/// malformed script is logged and the run goes on without it). Returns false when a script was
/// asked for and could not be read.
bool InstallInputModule(Application& app);

}  // namespace engine
