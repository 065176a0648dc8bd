/*
 * Spawn makes the object left behind and passes it the grenade's listeners; Blast then empties the
 * grenade's own list and sets it off. Spawn has to come first, because after Blast there are no
 * listeners left to pass on.
 */
#include "game/weapons/thrown/SpawningGrenade.h"

#include "engine/core/GameObject.h"
#include "game/play/GrenadeWeaponScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManager.h"
#include "game/play/WeaponManagerHandler.h"

namespace game {

WeaponScript* SpawningGrenade::Spawn(GrenadeWeaponScript& grenade, engine::GameObject* prefab,
                                     const engine::Vector3& point) {
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(prefab);
    if (made == nullptr) return nullptr;
    auto* spawned = made->GetComponent<WeaponScript>();
    if (spawned == nullptr) return nullptr;
    // The listeners and the manager's count are handed over before InitWeaponScript, so the new
    // weapon is already tracked when it is set up.
    spawned->destroyWeaponEvent.AppendFrom(grenade.destroyWeaponEvent);
    if (WeaponManagerHandler* handler = PlayScene::WeaponHandler()) {
        const auto it = handler->weaponManagers.find(grenade.weaponID);
        if (it != handler->weaponManagers.end() && it->second) it->second->HandOver(&grenade, spawned);
    }
    spawned->InitWeaponScript(point, grenade.weaponLevelInInt());
    return spawned;
}

void SpawningGrenade::Blast(GrenadeWeaponScript& grenade, float radius, float force, float upwardsModifier,
                            const engine::Vector3& point) {
    grenade.destroyWeaponEvent.Clear();
    // The qualified name skips virtual dispatch, so an override that calls Blast is not entered
    // again.
    grenade.GrenadeWeaponScript::DoExplosionWithDamage(radius, force, upwardsModifier, point);
}

}  // namespace game
