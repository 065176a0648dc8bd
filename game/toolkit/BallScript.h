#pragma once
// Marks ball props; it has no behaviour.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BallScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BallScript, engine::Behaviour)
};

}  // namespace game
