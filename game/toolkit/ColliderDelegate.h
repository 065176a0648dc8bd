/*
 * Lets other code listen to an object's contacts without deriving a component of its own: each
 * engine callback goes through Forward to the delegate of the same name.
 */
#pragma once
// Forwards the object's six contact callbacks to delegates; unset delegates are skipped.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ColliderDelegate : public engine::Behaviour {
    BRAKKEL_COMPONENT(ColliderDelegate, engine::Behaviour)
public:
    using OnTriggerDelegate = std::function<void(engine::Collider&)>;
    using OnCollisionDelegate = std::function<void(const engine::Collision&)>;

    // Each slot holds one function, so assigning a new one replaces the old.
    OnTriggerDelegate onTriggerEnter;
    OnTriggerDelegate onTriggerStay;
    OnTriggerDelegate onTriggerExit;
    OnCollisionDelegate onCollisionEnter;
    OnCollisionDelegate onCollisionStay;
    OnCollisionDelegate onCollisionExit;

    void OnTriggerEnter(engine::Collider& other) override { Forward(onTriggerEnter, other); }
    void OnTriggerStay(engine::Collider& other) override { Forward(onTriggerStay, other); }
    void OnTriggerExit(engine::Collider& other) override { Forward(onTriggerExit, other); }
    void OnCollisionEnter(const engine::Collision& c) override { Forward(onCollisionEnter, c); }
    void OnCollisionStay(const engine::Collision& c) override { Forward(onCollisionStay, c); }
    void OnCollisionExit(const engine::Collision& c) override { Forward(onCollisionExit, c); }

private:
    // A is deduced as a plain Collider or a const Collision, so one template serves both kinds.
    // The check matters because calling an empty std::function throws std::bad_function_call.
    template <typename D, typename A>
    static void Forward(const D& delegate, A& argument) {
        if (delegate) delegate(argument);
    }
};

}  // namespace game
