#pragma once
// The base of coin-operated stage machines: a coin dragged from the coin counter and released
// over the machine pays its price.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class InsertCoinScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(InsertCoinScript, engine::Behaviour)
public:
    float coinPrice = 0.0f;

    static void Reflect(engine::TypeBuilder<InsertCoinScript>& type);
    virtual void InsertCoinAction();
};

}  // namespace game
