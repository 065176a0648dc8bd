/*
 * Logs a debug line on hitting an object tagged kTestTag and otherwise does nothing, without
 * passing the collision to WeaponScript.
 */
#include "game/weapons/thrown/CoinWeaponScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void CoinWeaponScript::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->tag() == kTestTag) engine::Log::Debug("coin met its test object");
}

}  // namespace game
