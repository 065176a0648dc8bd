/*
 * Plays the sign's sound where it stands and starts the shared pulse: by default three rounds of
 * 0.6 seconds, each growing to 1.1 and then shrinking to 0.9.
 */
#include "game/stages/playground/PlaygroundIceCreamSignScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void PlaygroundIceCreamSignScript::Reflect(engine::TypeBuilder<PlaygroundIceCreamSignScript>& type) {
    type.Field("animateSound", &PlaygroundIceCreamSignScript::animateSound)
        .Field("pulseCount", &PlaygroundIceCreamSignScript::pulseCount);
}

void PlaygroundIceCreamSignScript::Animate() {
    StartCoroutine(playground::DoScaleBigAndSmall(&gameObject(), kPulse, static_cast<float>(pulseCount)));
    playground::PlayAt(animateSound, transform().position());
}

}  // namespace game
