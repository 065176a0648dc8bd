#pragma once
// A zone by the swing: a boss part entering it drops the boss out of the tire, without the flight.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlaygroundSwingTireScript;

class PlaygroundSwingBreakScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlaygroundSwingBreakScript, engine::Behaviour)
public:
    engine::Ref<PlaygroundSwingTireScript> swing;

    static void Reflect(engine::TypeBuilder<PlaygroundSwingBreakScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
