/*
 * Keeps one boxer and moves it between the finger and an off-screen parking place, instead of
 * making a weapon per touch. The facing flag set when a touch begins is consumed by the boxer's
 * next MoveAndLook.
 */
#include "game/weapons/handheld/BGEWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/BGEWeaponScript.h"

namespace game {

void BGEWeaponManager::Reflect(engine::TypeBuilder<BGEWeaponManager>& type) {
    type.Field("boxer", &BGEWeaponManager::boxer);
}

WeaponScript* BGEWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                             const engine::Vector3& current, float force, TouchType type) {
    // Yields null when the base made nothing or a weapon of another type; boxer then stays empty
    // and the next touch that begins tries again.
    return dynamic_cast<BGEWeaponScript*>(SlashWeaponManager::CreateWeapon(touched, start, current, force, type));
}

void BGEWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                           const engine::Vector3& current, TouchType type) {
    switch (type) {
        case TouchType::Began:
            if (!boxer) {
                boxer = dynamic_cast<BGEWeaponScript*>(CreateWeapon(touched, start, current, launchForce, type));
                break;
            }
            WeaponScript::PlayClipSet(boxer->spawnSound, current);
            boxer->transform().SetPosition(current);
            // The finger may now be on the other side of the boss, so the boxer has to choose its
            // side again.
            boxer->FacingFlag() = true;
            break;
        case TouchType::Moved:
            if (boxer) boxer->MoveAndLook(touched, start, current);
            break;
        case TouchType::Ended:
            if (boxer) boxer->transform().SetPosition(OrloConst::offScreenPosition);
            break;
        default: break;
    }
}

void BGEWeaponManager::OnDestroy() {
    SlashWeaponManager::OnDestroy();
    // Parking leaves the figure alive, so it has to be destroyed along with its manager.
    if (boxer) Destroy(&boxer->gameObject());
}

}  // namespace game
