#pragma once
// The services' part in the frame loop: finished web requests are completed (their done flags
// set, their callbacks run) before Update, so a coroutine waiting on a request sees the reply
// in the same frame, always on the main thread.

#include "engine/core/EngineSystem.h"

namespace engine {

class Application;

class ServicesSystem final : public EngineSystem {
public:
    std::string_view SystemName() const override { return "services"; }
    void BeforeUpdate(Scene& scene) override;

    /// The app's services hook: installs the desktop services for APP's options (--save-dir,
    /// headless) and adds this system to its scene.
    static void Install(Application& app);
};

}  // namespace engine
