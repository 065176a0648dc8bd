#pragma once
// Stand-in for the combo display: keeps the last count shown.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ComboScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ComboScript, engine::Behaviour)
public:
    int lastCombo = 0;
    int combosShown = 0;
    static void Reflect(engine::TypeBuilder<ComboScript>&) {}
    void DisplayCombo(int count) {
        lastCombo = count;
        ++combosShown;
    }
};

}  // namespace game
