/*
 * Hides the loaded picture at a launch, turns the bore along its flight and shows the picture
 * again late in the cooldown; LaunchWeapon and Update share loadedSpriteHidden, which keeps the
 * restore to once per shot.
 */
#include "game/weapons/guns/CerebralBoreWeaponManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::Vector3;

void CerebralBoreWeaponManagerScript::ShowLoaded(bool shown) {
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) {
        sprite->SetColor(shown ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    loadedSpriteHidden = !shown;
}

void CerebralBoreWeaponManagerScript::Update() {
    WeaponManager::Update();
    if (loadedSpriteHidden && cooldownTimer <= kShowLoadedAt) ShowLoaded(true);
}

void CerebralBoreWeaponManagerScript::LaunchWeapon(WeaponScript* bore, const Vector3& point, float force,
                                                   bool fixedForce) {
    ShowLoaded(false);
    FPSWeaponManager::LaunchWeapon(bore, point, force, fixedForce);
    if (bore == nullptr) return;
    const Vector3 muzzle = LaunchPointPosition();
    const Vector3 camera = mainCamera ? mainCamera->transform().position() : Vector3::zero;
    // The muzzle's x and y are treated as offsets from the camera, while z is used as it is:
    // muzzle x 1 with the camera at x 5 starts the line at x 6.
    const Vector3 along = point - Vector3{muzzle.x + camera.x, muzzle.y + camera.y, muzzle.z};
    if (along.sqrMagnitude() > 0.0f) bore->transform().SetRotation(GunWeaponManager::TurnAboutZ(along, {0.0f, 0.0f, -1.0f}));
}

}  // namespace game
