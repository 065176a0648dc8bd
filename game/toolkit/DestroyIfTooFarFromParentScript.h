#pragma once
// One check, checkDelay seconds after initialisation: when the object no longer overlaps its
// parent's collider it tells onTooFar and (with destroyObject) is destroyed; when it still
// does, the component removes itself.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DestroyIfTooFarFromParentScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(DestroyIfTooFarFromParentScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<DestroyIfTooFarFromParentScript>& type);

    using DestroyIfTooFarDelegate = std::function<void()>;

    engine::Ref<engine::Collider> parentCollider;
    engine::Event<> onTooFar;
    DestroyIfTooFarDelegate addedHandler;
    float checkRadius = 0.1f;
    float checkDelay = 0.2f;
    bool destroyObject = true;

    void InitScript(engine::Collider* collider, DestroyIfTooFarDelegate handler, bool destroy, float radius);
    void InitScript(engine::Collider* collider, DestroyIfTooFarDelegate handler, bool destroy) {
        InitScript(collider, std::move(handler), destroy, checkRadius);
    }

private:
    engine::Coroutine CheckDistance();
};

}  // namespace game
