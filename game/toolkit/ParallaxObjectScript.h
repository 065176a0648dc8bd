#pragma once
// A background object moved with the camera, scaled by its parallax factor.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ParallaxObjectScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ParallaxObjectScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ParallaxObjectScript>& type);
    float parallaxFactor = 1.0f;
    void updateCameraMove(const engine::Vector3& movement);
};

}  // namespace game
