/*
 * Replaces the flying bore, where it strikes, with a hopping one of the same level, pushes that
 * along the line from launch to attack point and removes itself; with no prefab set it is removed
 * without a successor.
 */
#include "game/weapons/guns/CerebralBoreFPSWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::Vector3;

void CerebralBoreFPSWeaponScript::AttackObject(engine::GameObject* target) {
    if (!sidewaysBorePrefab) {
        DestroyWeapon();
        return;
    }
    const Vector3 at = transform().position();
    if (engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(sidewaysBorePrefab.Get(), at)) {
        if (auto* hopper = made->GetComponent<WeaponScript>()) hopper->InitWeaponScript(at, weaponLevelInInt());
        const Vector3 carry = (attackPosition - launchPosition) * boreLaunchFactor;
        const bool onBoss = target != nullptr && target->CompareTag(OrloConst::bossTag);
        // On the boss the new bore gets no push, though it is still turned along the flight line
        // below.
        if (!onBoss) {
            if (auto* body = made->GetComponent<engine::Rigidbody>()) body->AddForce(carry, engine::ForceMode::Acceleration);
        }
        if (carry.sqrMagnitude() > 0.0f) made->transform().SetRotation(GunWeaponManager::TurnAboutZ(carry, {0.0f, 0.0f, -1.0f}));
    }
    DestroyWeapon();
}

}  // namespace game
