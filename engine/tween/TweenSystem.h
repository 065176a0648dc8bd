#pragma once
// Runs the plain and path tweens once per frame, after the game's Update, in scaled time.
// The application adds it to the scene beside the other engine systems.

#include "engine/core/EngineSystem.h"

namespace engine {

class TweenSystem : public EngineSystem {
public:
    std::string_view SystemName() const override { return "tween"; }
    void AfterUpdate(Scene& scene) override;
    void OnSceneClosing(Scene& scene) override;
};

}  // namespace engine
