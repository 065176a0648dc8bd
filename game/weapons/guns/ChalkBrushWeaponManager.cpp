/*
 * Turns an accepted touch into a brush made at the launch point, then moves it by a timed glide
 * instead of a launch force. CreateWeapon sets the brush up and ends in LaunchWeapon, which also
 * drops the launcher to the dipped position that Start worked out once from the initial position.
 */
#include "game/weapons/guns/ChalkBrushWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void ChalkBrushWeaponManager::Start() {
    dippedPosition = GetInitialPosition();
    dippedPosition.y -= kDip;
    FPSWeaponManager::Start();
}

WeaponScript* ChalkBrushWeaponManager::CreateWeapon(engine::GameObject* touched, const Vector3&, const Vector3& current,
                                                    float force, TouchType type) {
    if (!MayCreate(touched, type)) return nullptr;
    WeaponScript* brush = AdoptMade(WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get()));
    if (brush == nullptr) return nullptr;
    brush->InitWeaponScript(touched, LaunchPointPosition(), weaponLevel);
    LaunchWeapon(brush, current, force, fixedLaunchForce);
    return brush;
}

// The force and the fixed-force flag go unused: the glide lasts kGlideTime whatever the distance,
// so a farther touch gives a faster brush.
void ChalkBrushWeaponManager::LaunchWeapon(WeaponScript* brush, const Vector3& point, float, bool) {
    if (brush == nullptr) return;
    OrloTool::MoveTo(brush->gameObject(), {point.x, point.y, WeaponScript::kFrontDepth}, kGlideTime);
    if (auto* body = brush->GetComponent<engine::Rigidbody>()) {
        body->AddTorque(Vector3{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)} *
                        spinTorque);
    }
    // The dip itself is a jump; only the way back takes recoverTime.
    transform().SetPosition(dippedPosition);
    OrloTool::MoveTo(gameObject(), GetInitialPosition(), recoverTime);
}

}  // namespace game
