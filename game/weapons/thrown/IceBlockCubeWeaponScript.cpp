/*
 * Start runs the normal weapon set-up, then a coroutine that switches the collider off and later
 * draws once whether it returns.
 */
#include "game/weapons/thrown/IceBlockCubeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"

namespace game {

void IceBlockCubeWeaponScript::Reflect(engine::TypeBuilder<IceBlockCubeWeaponScript>& /*type*/) {}

void IceBlockCubeWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine(delayCollider());
}

engine::Coroutine IceBlockCubeWeaponScript::delayCollider() {
    engine::Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    if (collider) collider->enabled = false;
    co_await engine::WaitForSeconds(kColliderDelay);
    // A draw of 0.69 brings the collider back, while 0.7 leaves it off for good.
    if (collider && engine::Random::value() < kColliderBackChance) collider->enabled = true;
}

}  // namespace game
