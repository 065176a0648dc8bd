/*
 * Adds a camera step, scaled, to the object's world position: factor 1 keeps pace with the camera,
 * 0.5 turns a step of 4 into 2.
 */
#include "game/toolkit/ParallaxObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ParallaxObjectScript::Reflect(engine::TypeBuilder<ParallaxObjectScript>& type) {
    type.Field("parallaxFactor", &ParallaxObjectScript::parallaxFactor);
}

void ParallaxObjectScript::updateCameraMove(const engine::Vector3& movement) {
    transform().SetPosition(transform().position() + movement * parallaxFactor);
}

}  // namespace game
