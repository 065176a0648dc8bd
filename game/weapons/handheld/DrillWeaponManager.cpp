/*
 * One drill is kept in the drill reference and reused: an empty reference makes a beginning touch
 * create it, otherwise the touch moves it back. Ending a touch parks the object off screen without
 * destroying it, so its state carries over to the next touch.
 */
#include "game/weapons/handheld/DrillWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/DrillWeaponScript.h"

namespace game {

void DrillWeaponManager::Reflect(engine::TypeBuilder<DrillWeaponManager>& type) {
    type.Field("drill", &DrillWeaponManager::drill);
}

WeaponScript* DrillWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                               const engine::Vector3& current, float force, TouchType type) {
    // The cast gives null for any other weapon type, which leaves drill empty, so the next touch
    // tries again.
    return dynamic_cast<DrillWeaponScript*>(SlashWeaponManager::CreateWeapon(touched, start, current, force, type));
}

void DrillWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                             const engine::Vector3& current, TouchType type) {
    switch (type) {
        case TouchType::Began:
            if (!drill) {
                drill = dynamic_cast<DrillWeaponScript*>(CreateWeapon(touched, start, current, launchForce, type));
                break;
            }
            // A new drill plays its spawn sound from its own Start, after a delay, so the sound is
            // played here just for a returning one.
            WeaponScript::PlayClipSet(drill->spawnSound, current);
            drill->transform().SetPosition(current);
            DrillWeaponScript::needsFacing = true;
            break;
        case TouchType::Moved:
            if (drill) drill->MoveAndLook(touched, start, current);
            break;
        case TouchType::Ended:
            if (drill) drill->transform().SetPosition(OrloConst::offScreenPosition);
            break;
        default: break;
    }
}

void DrillWeaponManager::OnDestroy() {
    SlashWeaponManager::OnDestroy();
    if (drill) engine::Object::Destroy(&drill->gameObject());
}

}  // namespace game
