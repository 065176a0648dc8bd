#pragma once
// A marker component with no behaviour; effect prefabs that name it load and run unchanged.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ParticleWindow : public engine::Behaviour {
    BRAKKEL_COMPONENT(ParticleWindow, engine::Behaviour)
};

}  // namespace game
