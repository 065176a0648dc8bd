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

    /// The coin rule every machine shares: a game is paid (InsertCoinAction of this base: the
    /// coins spent and the coin sound) only while the price lies strictly below the coins held;
    /// otherwise the current boss asks for cash. True when it paid.
    bool PayIfAffordable();
};

}  // namespace game
