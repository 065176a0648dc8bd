/*
 * Keeps a display stake in step with firing: it is shown at Start, pushed out of view by
 * LaunchWeapon and brought back by the ReturnStake coroutine. The stake that flies is a separate
 * weapon, launched by the base and then turned toward the touch.
 */
#include "game/weapons/guns/StakeLauncherWeaponManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

void StakeLauncherWeaponManagerScript::Reflect(engine::TypeBuilder<StakeLauncherWeaponManagerScript>& type) {
    type.Field("reloadTime", &StakeLauncherWeaponManagerScript::reloadTime)
        .Field("loadedStake", &StakeLauncherWeaponManagerScript::loadedStake);
}

// Showing and hiding only change local z, so the display stake stays active and keeps its x and y.
// With no loadedStake set, nothing happens.
void StakeLauncherWeaponManagerScript::ShowLoadedStake(float depth) {
    if (!loadedStake) return;
    engine::Vector3 local = loadedStake->transform().localPosition();
    local.z = depth;
    loadedStake->transform().SetLocalPosition(local);
}

void StakeLauncherWeaponManagerScript::Start() {
    FPSWeaponManager::Start();
    ShowLoadedStake(kShownDepth);
}

void StakeLauncherWeaponManagerScript::LaunchWeapon(WeaponScript* stake, const engine::Vector3& point, float force,
                                                    bool fixedForce) {
    ShowLoadedStake(kHiddenDepth);
    // The base picks the target under the finger and puts the stake at the muzzle.
    FPSWeaponManager::LaunchWeapon(stake, point, force, fixedForce);
    if (stake != nullptr) {
        const engine::Vector3 from = stake->transform().position();
        const engine::Vector3 along{point.x - from.x, point.y - from.y, 0.0f};
        // The direction starts where the base has just put the stake, so this has to follow the
        // base call. A touch exactly over the stake gives no direction, and its rotation is left
        // alone.
        if (along.sqrMagnitude() > 0.0f) stake->transform().SetRotation(GunWeaponManager::TurnAboutZ(along, {0.0f, 0.0f, -1.0f}));
    }
    StartCoroutine(ReturnStake());
}

engine::Coroutine StakeLauncherWeaponManagerScript::ReturnStake() {
    // The level is used directly as an index into two entries, so it must be 0 or 1.
    co_await engine::WaitForSeconds(reloadTime[static_cast<std::size_t>(GetWeaponLevel())]);
    ShowLoadedStake(kShownDepth);
}

}  // namespace game
