/*
 * Spins an object by a speed scaled with the frame time and, if asked, swings it back and forth.
 */
#include "game/toolkit/AutoRotateScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void AutoRotateScript::Reflect(engine::TypeBuilder<AutoRotateScript>& type) {
    type.Field("rotationSpeed", &AutoRotateScript::rotationSpeed)
        .Field("isRotating", &AutoRotateScript::isRotating)
        .Field("isPingPong", &AutoRotateScript::isPingPong)
        .Field("pingPongFrames", &AutoRotateScript::pingPongFrames);
}

void AutoRotateScript::Update() {
    if (!isRotating) return;
    transform().Rotate(rotationSpeed * engine::Time::deltaTime());
    if (!isPingPong) return;
    // Counts frames, not seconds, so the swing's angle varies with the frame rate. With 10, the
    // eleventh frame flips the sign.
    if (++frameCount > pingPongFrames) {
        frameCount = 0;
        rotationSpeed.z = -rotationSpeed.z;
    }
}

}  // namespace game
