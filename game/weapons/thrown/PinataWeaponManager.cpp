/*
 * Creates a pinata below the roof instead of at the touch, and pushes it along the swipe.
 * CreateWeapon makes the object, adopts it, initialises it at SpawnPoint and launches it last, if
 * it has a rigid body.
 */
#include "game/weapons/thrown/PinataWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"

namespace game {

using engine::Vector3;

void PinataWeaponManager::Reflect(engine::TypeBuilder<PinataWeaponManager>& /*type*/) {}

Vector3 PinataWeaponManager::SpawnPoint(const Vector3& start, const Vector3& current, float roofY) {
    // Halfway along the swipe, with the height replaced: from x = 1 to x = 3 under a roof at 5,
    // the pinata appears at x = 2, y = 4.6.
    Vector3 point = start + (current - start) / 2.0f;
    point.y = roofY - kBelowRoof;
    return point;
}

WeaponScript* PinataWeaponManager::CreateWeapon(engine::GameObject* /*touched*/, const Vector3& start,
                                                const Vector3& current, float force, TouchType /*type*/) {
    // Null when no pinata could be made; the caller then gets null as well.
    engine::GameObject* made = InstantiateWithinCap();
    if (made == nullptr) return nullptr;
    auto* weapon = made->GetComponent<WeaponScript>();
    if (weapon == nullptr) return nullptr;
    Adopt(weapon);
    const PlayScene* scene = PlayScene::instance.Get();
    // Without a scene the added distance cancels the one SpawnPoint subtracts, so the pinata
    // appears at the height of the current touch.
    const float roofY = scene != nullptr ? scene->getStageRoofY() : current.y + kBelowRoof;
    weapon->InitWeaponScript(SpawnPoint(start, current, roofY), GetWeaponLevel());
    if (made->GetComponent<engine::Rigidbody>() != nullptr) LaunchWeapon(weapon, current - start, force, fixedLaunchForce);
    return weapon;
}

void PinataWeaponManager::LaunchWeapon(WeaponScript* object, const Vector3& drag, float force, bool fixedForce) {
    if (object == nullptr) return;
    // The push of any throw, but the pinata keeps hanging the way it was: it is not turned.
    const engine::Quaternion keep = object->transform().rotation();
    WeaponManager::LaunchWeapon(object, drag, force, fixedForce);
    object->transform().SetRotation(keep);
}

}  // namespace game
