#pragma once
// Marks the chalk print a brush leaves on the boss (found by its type; no behaviour of its own).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ChalkBrushSplatScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ChalkBrushSplatScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ChalkBrushSplatScript>&) {}
};

}  // namespace game
