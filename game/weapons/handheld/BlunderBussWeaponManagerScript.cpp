/*
 * Keeps a single blunderbuss in one reference: a touch creates it when the reference is empty and
 * otherwise does nothing. InitWeaponManager subscribes to the weapon's level changes, the handler
 * destroys the current object, and OnDestroy takes the subscription back.
 */
#include "game/weapons/handheld/BlunderBussWeaponManagerScript.h"

#include "game/play/WeaponScript.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"

namespace game {

namespace {
// Gives null when there is no game model, which can be so during teardown, so both subscribing and
// unsubscribing have to test the result first.
WeaponInfo* InfoOf(WeaponID id) {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->catalogues.GetWeaponInfo(id) : nullptr;
}
}  // namespace

void BlunderBussWeaponManagerScript::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    if (WeaponInfo* info = InfoOf(id)) {
        info->UpdatedWeaponLevelDelegate.Subscribe(this, &BlunderBussWeaponManagerScript::UpdatedWeaponLevelHandlerBlunderbuss);
    }
}

void BlunderBussWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                         const engine::Vector3& current, TouchType type) {
    // No launching, cool-down or hold: a touch only makes the one blunderbuss when there is none.
    if (!blunderbuss) blunderbuss = CreateWeapon(touched, start, current, 0.0f, type);
}

void BlunderBussWeaponManagerScript::UpdatedWeaponLevelHandlerBlunderbuss(int) {
    if (blunderbuss) blunderbuss->DestroyWeapon();
}

void BlunderBussWeaponManagerScript::OnDestroy() {
    WeaponManager::OnDestroy();
    if (WeaponInfo* info = InfoOf(weaponID)) {
        info->UpdatedWeaponLevelDelegate.Unsubscribe(this, &BlunderBussWeaponManagerScript::UpdatedWeaponLevelHandlerBlunderbuss);
    }
}

}  // namespace game
