#pragma once
// Attaches the tween system (plain and path tweens after Update) to the application's scene.

namespace engine {

class Application;

void InstallTweenModule(Application& app);

}  // namespace engine
