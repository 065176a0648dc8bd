/*
 * Start switches the collider off and leaves waitAndEnableCollider to switch it on after
 * colliderDelay, 0.5 s by default; a ball without a collider just flies on.
 */
#include "game/weapons/guns/MortarBallJuniorWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void MortarBallJuniorWeaponScript::Start() {
    ArrowWeaponScript::Start();
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    StartCoroutine(waitAndEnableCollider());
}

engine::Coroutine MortarBallJuniorWeaponScript::waitAndEnableCollider() {
    co_await engine::WaitForSeconds(colliderDelay);
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = true;
}

}  // namespace game
