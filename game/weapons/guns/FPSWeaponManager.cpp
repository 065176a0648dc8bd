/*
 * Aims a launcher model at the finger and makes projectiles that appear to leave its muzzle,
 * although launcher and scene are seen through two cameras. A touch runs the base class's
 * WeaponManagerAction first, then Aim slides and turns the launcher. CreateWeapon asks MayCreate
 * for permission, makes and adopts the projectile, initialises it and hands it to LaunchWeapon,
 * which picks the object under the finger and moves the projectile to the muzzle's place on
 * screen. Start takes both cameras from the PlayScene; without a scene they may be unset, so later
 * steps check them before use.
 */
#include "game/weapons/guns/FPSWeaponManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/FPSWeaponScript.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kRiseFactor = 0.002f;
constexpr float kFollowShare = 0.6f;
}  // namespace

// The two cameras are not registered here, since Start takes them from the scene.
void FPSWeaponManager::Reflect(engine::TypeBuilder<FPSWeaponManager>& type) {
    type.Field("launchEffectPrefabs", &FPSWeaponManager::launchEffectPrefabs)
        .Field("launchPoint", &FPSWeaponManager::launchPoint)
        .Field("moveTime", &FPSWeaponManager::moveTime)
        .Field("rotateTime", &FPSWeaponManager::rotateTime)
        .Field("restPosition", &FPSWeaponManager::restPosition)
        .Field("restPosition4by3", &FPSWeaponManager::restPosition4by3)
        .Field("aimMode", &FPSWeaponManager::aimMode)
        .Coroutine("DestroyManagerSoon", &FPSWeaponManager::DestroyManagerSoon);
}

Vector3 FPSWeaponManager::GetInitialPosition() const {
    return GameModel::IsHudIPad() ? restPosition4by3 : restPosition;
}

void FPSWeaponManager::Start() {
    WeaponManager::Start();
    transform().SetPosition(GetInitialPosition());
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        launcherCamera = scene->auxiliaryCamera;
        mainCamera = scene->mainCamera;
    }
    if (launcherCamera) launcherCamera->enabled = true;
}

void FPSWeaponManager::ReselectWeaponManager() {
    WeaponManager::ReselectWeaponManager();
    if (launcherCamera) launcherCamera->enabled = true;
    transform().SetPosition(GetInitialPosition());
}

// The base coroutine runs to its end first and the handler is asked only then: if this weapon is
// the current one again after the wait, the launcher stays in place instead of going off screen.
engine::Coroutine FPSWeaponManager::DestroyManagerSoon() {
    co_await WeaponManager::DestroyManagerSoon();
    const WeaponManagerHandler* handler = PlayScene::WeaponHandler();
    if (handler == nullptr || handler->currentWeaponID != weaponID) transform().SetPosition(OrloConst::offScreenPosition);
}

// --- the touch ----------------------------------------------------------------------------------

void FPSWeaponManager::WeaponManagerAction(GameObject* touched, const Vector3& start, const Vector3& current,
                                           TouchType type) {
    WeaponManager::WeaponManagerAction(touched, start, current, type);
    Aim(current);
}

// The rise grows with the square of the slide times the tilt. In mode 3 a finger 5 to the right
// gives s = 0.6 * 5 = 3; at an Euler z of 350 the tilt folds to 10, so y is the rest height plus
// 0.002 * 9 * 10 = 0.18. Without the fold, a small turn to one side would count as almost a full
// circle.
Vector3 FPSWeaponManager::SlideTarget(const Vector3& d) const {
    const float s = aimMode == 2 ? -d.x : kFollowShare * d.x;
    float tilt = transform().eulerAngles().z;
    if (tilt > 180.0f) tilt = 360.0f - tilt;
    const Vector3 at = transform().position();
    return {s, GetInitialPosition().y + kRiseFactor * s * s * tilt, at.z};
}

void FPSWeaponManager::Aim(const Vector3& current) {
    if (aimMode < 1 || aimMode > 3) return;
    const Vector3 camera = mainCamera ? mainCamera->transform().position() : Vector3::zero;
    const Vector3 d = current - camera;
    const Vector3 from = transform().position();
    // The move must start before the turn, because a new move replaces the object's running
    // tweens.
    if (aimMode >= 2) OrloTool::MoveTo(gameObject(), SlideTarget(d), moveTime);
    const Vector3 look = d - from;
    // A zero vector gives no direction to turn to, so the launcher keeps its rotation.
    if (look.sqrMagnitude() == 0.0f) return;
    OrloTool::RotateTo(gameObject(), GunWeaponManager::TurnAboutZ(look, {0.0f, 0.0f, -1.0f}).eulerAngles(), rotateTime);
}

// --- projectiles ----------------------------------------------------------------------------------

bool FPSWeaponManager::MayCreate(GameObject* touched, TouchType type) {
    // Both refusals come before the eviction, so a refused touch costs no object that is already
    // out. With a cap of 3 and 3 objects out, refuseWhenFull refuses the shot; without it, removal
    // of an object is requested and the new one is allowed.
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    if (!(weaponCount < cap || !refuseWhenFull)) return false;
    if (touched != nullptr && type == TouchType::Moved) return false;  // a resting finger does not fire
    const WeaponScript* prefab = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr;
    if (weaponCount >= cap && !refuseWhenFull && prefab != nullptr) {
        // The count falls only when the evicted object's end is reported (DestroyWeaponHandler):
        // lowering it here as well would let it drift below the objects still out, and the
        // manager could destroy itself while they still report to it.
        WeaponManagerHandler::RemoveWeaponGO(weaponID, prefab->lifetime);
    }
    return true;
}

// An object without a WeaponScript gives null and is not counted.
WeaponScript* FPSWeaponManager::AdoptMade(GameObject* made) {
    if (made == nullptr) return nullptr;
    WeaponScript* weapon = made->GetComponent<WeaponScript>();
    if (weapon != nullptr) Adopt(weapon);
    return weapon;
}

Vector3 FPSWeaponManager::LaunchPointPosition() const {
    return launchPoint ? launchPoint->position() : transform().position();
}

WeaponScript* FPSWeaponManager::CreateWeapon(GameObject* touched, const Vector3&, const Vector3& current, float force,
                                             TouchType type) {
    if (!MayCreate(touched, type)) return nullptr;
    WeaponScript* projectile = AdoptMade(WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get()));
    if (projectile != nullptr) {
        // Initialisation must precede the launch: FPSWeaponScript takes the z of its landing point
        // from the projectile's position at this moment, and LaunchWeapon then moves the
        // projectile to the muzzle.
        projectile->InitWeaponScript(touched, current, weaponLevel);
        LaunchWeapon(projectile, current, force, fixedLaunchForce);
    }
    if (GameObject* effect = launchEffectPrefabs[static_cast<std::size_t>(GetWeaponLevel())].Get()) {
        const Vector3 at = LaunchPointPosition();
        engine::Quaternion turn;
        // Mode 3 uses the launch point's own rotation, reduced to its part about z. Zeroing x and
        // y shortens the quaternion, so it has to be normalised again.
        if (aimMode == 3 && launchPoint) {
            turn = launchPoint->rotation();
            turn.x = 0.0f;
            turn.y = 0.0f;
            turn = engine::Quaternion::Normalize(turn);
        } else {
            turn = GunWeaponManager::TurnAboutZ(at, {0.0f, 0.0f, 1.0f});
        }
        PlayScene::InstantiateManaged(effect, {at.x, at.y, WeaponScript::kEffectDepth}, turn);
    }
    return projectile;
}

void FPSWeaponManager::LaunchWeapon(WeaponScript* projectile, const Vector3& point, float, bool) {
    if (projectile == nullptr) return;
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = mainCamera ? mainCamera.Get() : (scene ? scene->mainCamera.Get() : nullptr);
    GameObject* picked = nullptr;
    if (scene != nullptr && camera != nullptr) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        picked = scene->PickGameObject({screen.x, screen.y});
        if (picked != nullptr) engine::Log::Info("Launcher aims at " + picked->name());
    }
    // A null pick is handed on as well; the projectile then flies to its landing point and hits no
    // object.
    if (auto* fps = projectile->GetComponent<FPSWeaponScript>()) fps->AttackOnObject(picked);
    // The muzzle's world position belongs to the launcher camera's view. Going through screen
    // coordinates gives the world point at which the main camera shows the projectile over the
    // muzzle.
    if (launchPoint && launcherCamera && camera != nullptr) {
        const Vector3 onScreen = launcherCamera->WorldToScreenPoint(launchPoint->position());
        projectile->transform().SetPosition(camera->ScreenToWorldPoint(onScreen));
    }
}

}  // namespace game
