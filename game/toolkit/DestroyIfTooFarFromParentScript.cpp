/*
 * Checks once, checkDelay seconds after InitScript, whether the parent collider still overlaps a
 * sphere around the object. If it does, only this component goes away; if not, listeners are told
 * and the object is destroyed on request.
 */
#include "game/toolkit/DestroyIfTooFarFromParentScript.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

void DestroyIfTooFarFromParentScript::Reflect(engine::TypeBuilder<DestroyIfTooFarFromParentScript>& type) {
    type.Field("checkRadius", &DestroyIfTooFarFromParentScript::checkRadius)
        .Field("checkDelay", &DestroyIfTooFarFromParentScript::checkDelay)
        .Field("destroyObject", &DestroyIfTooFarFromParentScript::destroyObject);
}

void DestroyIfTooFarFromParentScript::InitScript(engine::Collider* collider, DestroyIfTooFarDelegate handler,
                                                 bool destroy, float radius) {
    // Copied before the move below, after which handler can't be relied on.
    addedHandler = handler;
    if (handler) onTooFar.Subscribe(std::move(handler));
    parentCollider = collider;
    checkRadius = radius;
    destroyObject = destroy;
    StartCoroutine(CheckDistance());
}

engine::Coroutine DestroyIfTooFarFromParentScript::CheckDistance() {
    co_await engine::WaitForSeconds(checkDelay);
    const auto near = engine::Physics::OverlapSphere(transform().position(), checkRadius);
    const engine::Ref<engine::Collider> parent = parentCollider;
    // A parent that is null or gone counts as too far away.
    if (parent && std::find(near.begin(), near.end(), parent) != near.end()) {
        engine::Object::Destroy(this);
        co_return;
    }
    // Listeners run first, before this method asks for the object to be destroyed.
    if (onTooFar.HasListeners()) onTooFar.Invoke();
    if (destroyObject) engine::Object::Destroy(gameObject());
}

}  // namespace game
