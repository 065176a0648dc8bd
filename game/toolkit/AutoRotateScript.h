#pragma once
// Turns the object every frame by rotationSpeed (degrees per second, about its own axes). In
// ping-pong mode the z speed changes sign every pingPongFrames + 1 frames.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoRotateScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(AutoRotateScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AutoRotateScript>& type);

    engine::Vector3 rotationSpeed{0.0f, 0.0f, 90.0f};
    bool isRotating = true;
    bool isPingPong = false;
    int pingPongFrames = 10;
    int frameCount = 0;

    void Update() override;
};

}  // namespace game
