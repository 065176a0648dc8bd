/*
 * Creates a TweenSystem and passes its ownership to the application's scene, which drives it.
 */
#include "engine/tween/TweenModule.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

void InstallTweenModule(Application& app) { app.scene().AddSystem(std::make_unique<TweenSystem>()); }

}  // namespace engine
