#pragma once
// A marker component with no behaviour; effect prefabs that name it load and run unchanged.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class scaleThisTimed : public engine::Behaviour {
    BRAKKEL_COMPONENT(scaleThisTimed, engine::Behaviour)
};

}  // namespace game
