#pragma once
// The poop machine: every minute or so it flies the poop maker to its other perch while the
// propeller spins.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class PlaygroundPoopMakerScript;

class PlaygroundPoopMachineScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundPoopMachineScript, engine::Behaviour)
public:
    static constexpr float kFrameTime = 0.05f;
    inline static std::string frame1Name = "Frame1";
    inline static std::string frame2Name = "Frame2";

    engine::Ref<engine::GameObject> startObject;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<PlaygroundPoopMakerScript> maker;
    engine::Ref<engine::GameObject> propeller;
    float flyIntervalBase = 60.0f;
    float flyIntervalJitter = 15.0f;
    float flyDuration = 5.0f;
    /// Flights so far (for the run report).
    int flights = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundPoopMachineScript>& type);

    void Start() override;
    engine::Coroutine runPoopMachine();
    engine::Coroutine rotatePropeller();
};

}  // namespace game
