/*
 * Spreads one shot over two touch events, with loadedBolt holding the bolt in between.
 * WeaponManagerAction asks the base whether to fire, looses a waiting bolt on a move or discards
 * it on release, and only then lays a new one through CreateWeapon. That order keeps a bolt from
 * leaving in the same event that laid it.
 */
#include "game/weapons/guns/CrossbowWeaponManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

WeaponScript* CrossbowWeaponManagerScript::CreateWeapon(GameObject* touched, const Vector3& from, const Vector3& to,
                                                        float, TouchType) {
    GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* bolt = made->GetComponent<WeaponScript>();
    if (bolt == nullptr) return nullptr;
    bolt->InitWeaponScript(touched, MuzzlePosition(), weaponLevel);
    // The bolt points from the finger to the bow: a finger at (0, -2) under a bow at (0, 0) gives
    // (0, 2), straight up. With both at the same x and y there is no direction, and the prefab's
    // rotation stays.
    Vector3 v = from - to;
    v.z = 0.0f;
    if (v.sqrMagnitude() > 0.0f) made->transform().SetRotation(TurnAboutZ(v, {0.0f, 0.0f, 1.0f}));
    loadedBolt = bolt;
    return bolt;
}

void CrossbowWeaponManagerScript::LooseBolt(const Vector3& current) {
    WeaponScript* bolt = loadedBolt.Get();
    auto* body = bolt != nullptr ? bolt->GetComponent<engine::Rigidbody>() : nullptr;
    // Moves with no bolt on the bow end here, before picture, sound or kick.
    if (body == nullptr) return;
    if (bowSprite && !firedImageName.empty()) OrloTool::SwitchImageTo(*bowSprite, firedImageName);
    // Clears any motion picked up while waiting, so it does not add to the launch.
    body->SetVelocity(Vector3::zero);
    LaunchWeapon(bolt, transform().position() - current, launchForce, fixedLaunchForce);
    loadedBolt = nullptr;
    if (shotSound) OrloTool::PlaySound(shotSound.shared(), transform().position());
    // The kick runs from the bow towards the finger, opposite to the launch.
    if (HasData(kickDistance) && HasData(kickTime)) DoKick(current - transform().position());
}

void CrossbowWeaponManagerScript::WeaponManagerAction(GameObject* touched, const Vector3& start,
                                                      const Vector3& current, TouchType type) {
    bool fire = HandleTouchPhase(start, current, type);
    if (type == TouchType::Moved) LooseBolt(current);
    if (type == TouchType::Ended) {
        if (WeaponScript* bolt = loadedBolt.Get()) bolt->DestroyWeapon();
        loadedBolt = nullptr;
        // The release shot of the base decides fire; it lays a bolt that waits for a later touch.
    }
    // The check comes before the bullet is spent: the last bullet still lays a bolt and leaves 0,
    // and the next event reloads instead of firing.
    if (bulletsLeft <= 0) {
        ReloadGun();
        fire = false;
        StartCoroutine(switchImageEnum());
    }
    if (fire) {
        // The bullet is paid for when the bolt is laid, so a bolt discarded on release costs one
        // too.
        bulletsLeft -= 1;
        if (CreateWeapon(touched, transform().position(), current, launchForce, type) == nullptr) return;
        if (HasData(pumpDelay)) DoPump(AtLevel(pumpDelay, GetWeaponLevel()));
        if (shellPrefab && shellEjectPoint) PopBulletShell(shellEjectPoint->position());
    }
    if (type == TouchType::Ended) {
        transform().SetPosition(OrloConst::offScreenPosition);
        isTouching = false;
    }
}

engine::Coroutine CrossbowWeaponManagerScript::switchImageEnum() {
    co_await engine::WaitForSeconds(pumpTime[static_cast<std::size_t>(GetWeaponLevel())]);
    if (bowSprite && !loadedImageName.empty()) OrloTool::SwitchImageTo(*bowSprite, loadedImageName);
}

}  // namespace game
