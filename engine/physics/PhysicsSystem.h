#pragma once
// Joins the physics world to a scene's frame loop: one world step per fixed step, after every
// FixedUpdate, with the step's contact callbacks right after it.

#include "engine/core/EngineSystem.h"

namespace engine {

class PhysicsSystem final : public EngineSystem {
public:
    std::string_view SystemName() const override { return "physics"; }
    void OnFixedStep(Scene& scene, float fixedDeltaTime) override;
    void OnSceneClosing(Scene& scene) override;
};

}  // namespace engine
