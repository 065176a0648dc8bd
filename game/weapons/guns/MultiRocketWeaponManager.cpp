/*
 * Creates the vehicle on a touch and puts it off screen, where it waits until
 * MultiRocketWeaponScript::moveIntoPosition sets its first start; when CreateWeapon returns null,
 * nothing happens.
 */
#include "game/weapons/guns/MultiRocketWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void MultiRocketWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                   const engine::Vector3& current, TouchType type) {
    if (WeaponScript* vehicle = CreateWeapon(touched, start, current, 0.0f, type)) {
        vehicle->transform().SetPosition(OrloConst::offScreenPosition);
    }
}

}  // namespace game
