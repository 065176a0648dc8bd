/*
 * Maps the phases of a touch onto one reusable slash object. Began creates it through CreateWeapon
 * or moves the existing one, Moved hands the finger position to DoSlash, and Ended only moves the
 * object away, so slashWeapon carries over from touch to touch. While there is no object, Moved
 * and Ended do nothing.
 */
#include "game/weapons/handheld/SlashWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void SlashWeaponManager::Reflect(engine::TypeBuilder<SlashWeaponManager>& type) {
    type.Field("slashWeapon", &SlashWeaponManager::slashWeapon);
}

// The touch arguments go unused: the weapon starts at offScreenPosition wherever the finger is.
// The result is null when no object was made or the object has no WeaponScript.
WeaponScript* SlashWeaponManager::CreateWeapon(GameObject*, const Vector3&, const Vector3&, float, TouchType) {
    const int level = GetWeaponLevel();
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    auto* weapon = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (weapon == nullptr) return nullptr;
    Adopt(weapon);
    weapon->InitWeaponScript(OrloConst::offScreenPosition, level);
    return weapon;
}

void SlashWeaponManager::WeaponManagerAction(GameObject* touched, const Vector3& start, const Vector3& current,
                                             TouchType type) {
    switch (type) {
        case TouchType::Began: BeginSlash(touched, start, current, type); break;
        case TouchType::Moved: ContinueSlash(touched, start, current); break;
        case TouchType::Ended: ParkSlash(); break;
        default: break;
    }
}

void SlashWeaponManager::BeginSlash(GameObject* touched, const Vector3& start, const Vector3& current, TouchType type) {
    if (!slashWeapon) {
        // The cast yields null for a weapon that is not a SlashWeaponScript, just as a failed
        // creation does. slashWeapon then stays empty and the next Began tries again.
        slashWeapon = dynamic_cast<SlashWeaponScript*>(CreateWeapon(touched, start, current, launchForce, type));
        return;
    }
    WeaponScript::PlayClipSet(slashWeapon->spawnSound, current);
    slashWeapon->transform().SetPosition(current);
}

void SlashWeaponManager::ContinueSlash(GameObject* touched, const Vector3& start, const Vector3& current) {
    if (slashWeapon) slashWeapon->DoSlash(touched, start, current);
}

void SlashWeaponManager::ParkSlash() {
    if (slashWeapon) slashWeapon->transform().SetPosition(OrloConst::offScreenPosition);
}

}  // namespace game
