#pragma once
// Anything a blast may set off (a prop, a parked car, an explosive weapon): a detonation comes
// a moment after the blast reaches the object, happens once when it destroys the object, and
// otherwise raises the detonation event on every blast.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DetonatableObjectScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(DetonatableObjectScript, engine::Behaviour)
public:
    /// Raised when the object detonates (other scripts of the prop add handlers).
    engine::Event<> detonateEvent;
    /// The object can be set off.
    bool isDetonatable = true;
    /// A destroying detonation has happened.
    bool isDetonated = false;
    /// Seconds (game time) between DetonateNow and the detonation.
    float detonateDelay = 0.4f;
    /// True: the detonation explodes the object's weapon or removes the object, once.
    /// False: it only raises detonateEvent, on every detonation.
    bool destroyOnDetonate = true;

    static void Reflect(engine::TypeBuilder<DetonatableObjectScript>& type);

    // --- virtual operations, in slot order ----------------------------------------------------
    /// A blast reached the object: detonates it after detonateDelay.
    virtual void DetonateNow();
    virtual engine::Coroutine DetonateWithDelayIEnum();
};

}  // namespace game
