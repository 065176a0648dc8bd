#pragma once
// The ice-cream sign on the truck: pulses a few times when the truck arrives.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class PlaygroundIceCreamSignScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundIceCreamSignScript, engine::Behaviour)
public:
    static constexpr playground::Pulse kPulse{0.3f, 0.3f, {1.1f, 1.1f, 1.0f}, {0.9f, 0.9f, 1.0f}};

    playground::Clip animateSound;
    int pulseCount = 3;

    static void Reflect(engine::TypeBuilder<PlaygroundIceCreamSignScript>& type);

    void Animate();
};

}  // namespace game
