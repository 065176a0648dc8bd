/*
 * Waits out a delay after each blast, then either raises the event alone or destroys the object as
 * well.
 */
#include "game/play/DetonatableObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"

namespace game {

void DetonatableObjectScript::Reflect(engine::TypeBuilder<DetonatableObjectScript>& type) {
    type.Field("isDetonatable", &DetonatableObjectScript::isDetonatable)
        .Field("detonateDelay", &DetonatableObjectScript::detonateDelay)
        .Field("destroyOnDetonate", &DetonatableObjectScript::destroyOnDetonate);
}

void DetonatableObjectScript::DetonateNow() { StartCoroutine(DetonateWithDelayIEnum()); }

engine::Coroutine DetonatableObjectScript::DetonateWithDelayIEnum() {
    co_await engine::WaitForSeconds(detonateDelay);
    if (!destroyOnDetonate) {
        if (detonateEvent.HasListeners()) detonateEvent.Invoke();
        co_return;
    }
    // Each blast starts its own coroutine, so this is tested after the wait. With a 0.4 s delay,
    // blasts at 0 and 0.1 s resume at 0.4 and 0.5 s, and the second stops here.
    if (!isDetonatable || isDetonated) co_return;
    isDetonated = true;
    if (detonateEvent.HasListeners()) detonateEvent.Invoke();
    if (auto* weapon = GetComponent<WeaponScript>()) {
        weapon->DoExplosion(transform().position());
        weapon->DestroyWeapon();
    } else {
        Destroy(&gameObject());
    }
}

}  // namespace game
