/*
 * Splits a shot over two touch events: WeaponManagerAction has CreateWeapon put a brush at the
 * muzzle and keep it in heldBrush, and a later Moved event sends it off through FireHeldBrush. An
 * empty clip starts a reload together with switchImageEnum, which redraws the launcher and settles
 * nextDirty for the brushes that follow. heldBrush links the two halves of the shot and must be
 * cleared once a brush is launched or destroyed.
 */
#include "game/weapons/guns/ToiletBrushLauncherWeaponManagerScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/ToiletBrushArrowWeaponScript.h"

namespace game {

using engine::Vector3;

// heldBrush and nextDirty are left out because the touch and reload code sets them during play.
void ToiletBrushLauncherWeaponManagerScript::Reflect(engine::TypeBuilder<ToiletBrushLauncherWeaponManagerScript>& type) {
    type.Field("launchSound", &ToiletBrushLauncherWeaponManagerScript::launchSound)
        .Field("launcherImage", &ToiletBrushLauncherWeaponManagerScript::launcherImage)
        .Field("loadedImageName", &ToiletBrushLauncherWeaponManagerScript::loadedImageName)
        .Field("firedImageName", &ToiletBrushLauncherWeaponManagerScript::firedImageName)
        .Field("cleanBrushShown", &ToiletBrushLauncherWeaponManagerScript::cleanBrushShown)
        .Field("dirtyBrushShown", &ToiletBrushLauncherWeaponManagerScript::dirtyBrushShown)
        .Field("dirtyChance", &ToiletBrushLauncherWeaponManagerScript::dirtyChance);
}

// Applies no force, so the force argument is unused; the push comes from FireHeldBrush. A missing
// instance or script component returns null before heldBrush is touched.
WeaponScript* ToiletBrushLauncherWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const Vector3& from,
                                                                   const Vector3& to, float, TouchType) {
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* brush = made->GetComponent<WeaponScript>();
    if (brush == nullptr) return nullptr;
    brush->InitWeaponScript(touched, MuzzlePosition(), weaponLevel);
    Vector3 v = from - to;
    v.z = 0.0f;
    // With both points in the same place there is no direction to turn to, so the brush keeps the
    // rotation it has.
    if (v.sqrMagnitude() > 0.0f) brush->transform().SetRotation(TurnAboutZ(v, {0.0f, 0.0f, 1.0f}));
    heldBrush = brush;
    return brush;
}

// Expects heldBrush to be set, which the caller checks. A brush without a rigidbody stays held and
// the launcher's pictures stay as they are.
void ToiletBrushLauncherWeaponManagerScript::FireHeldBrush(const Vector3& current) {
    WeaponScript* brush = heldBrush.Get();
    auto* body = brush->GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    if (launcherImage) OrloTool::ChangeSprite(*launcherImage, firedImageName);
    if (cleanBrushShown) cleanBrushShown->enabled = false;
    if (dirtyBrushShown) dirtyBrushShown->enabled = false;
    Vector3 direction = transform().position() - current;
    direction.z = 0.0f;
    // Clearing the speed first means that whatever the brush picked up while waiting does not add
    // to the launch.
    body->SetVelocity(Vector3::zero);
    LaunchWeapon(brush, direction, launchForce, fixedLaunchForce);
    // Letting go here matters: the Ended branch destroys whatever heldBrush still points to, and
    // that would take the brush out of the air.
    heldBrush = nullptr;
    if (launchSound) OrloTool::PlaySound(launchSound.shared(), transform().position());
    if (HasData(kickDistance) && HasData(kickTime)) DoKick(current - transform().position());
}

void ToiletBrushLauncherWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                                                 const Vector3& current, TouchType type) {
    bool fire = HandleTouchPhase(start, current, type);
    // This comes before the creation below, so a brush made in this event waits for a later Moved
    // event to be fired.
    if (type == TouchType::Moved && heldBrush) FireHeldBrush(current);
    // Lifting the finger discards a brush that was loaded but not launched.
    if (type == TouchType::Ended) {
        if (WeaponScript* brush = heldBrush.Get()) brush->DestroyWeapon();
        heldBrush = nullptr;
    }
    // The clip is tested before the shot is taken from it. With one round left the shot brings the
    // count to 0, and an event that finds 0 reloads and cancels its own shot.
    if (bulletsLeft < 1) {
        ReloadGun();
        fire = false;
        StartCoroutine(switchImageEnum());
    }
    if (fire) {
        bulletsLeft -= 1;
        if (WeaponScript* brush = CreateWeapon(touched, transform().position(), current, launchForce, type)) {
            // nextDirty is read here and not redrawn, so brushes made between two reloads share
            // one state.
            if (auto* toilet = dynamic_cast<ToiletBrushArrowWeaponScript*>(brush)) toilet->SetDirty(nextDirty);
            if (HasData(pumpDelay)) DoPump(AtLevel(pumpDelay, GetWeaponLevel()));
            if (shellPrefab && shellEjectPoint) PopBulletShell(shellEjectPoint->position());
        }
    }
    if (type == TouchType::Ended) ParkGun();
}

engine::Coroutine ToiletBrushLauncherWeaponManagerScript::switchImageEnum() {
    co_await engine::WaitForSeconds(pumpTime[static_cast<std::size_t>(GetWeaponLevel())]);
    if (launcherImage) OrloTool::ChangeSprite(*launcherImage, loadedImageName);
    // The draw waits until the pump time is over, so the brush shown and the flag change together.
    // With a chance of 0.3 a draw of 0.2 gives a dirty brush and 0.3 a clean one.
    nextDirty = engine::Random::value() < dirtyChance;
    if (dirtyBrushShown) dirtyBrushShown->enabled = nextDirty;
    if (cleanBrushShown) cleanBrushShown->enabled = !nextDirty;
}

}  // namespace game
