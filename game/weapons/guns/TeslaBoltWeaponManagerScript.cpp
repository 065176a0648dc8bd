/*
 * Aims a lightning bolt and shocks the boss while colliders overlap it. Start wires two trigger
 * relays to this object: one switches boltAiming on, the other feeds ShockBoss and StopShockBoss,
 * which count overlaps in collidersInside. LateUpdate turns the bolt toward the boss's head, and
 * WeaponManagerAction runs the gun's touch and reload steps and clears the shock when the touch
 * ends.
 */
#include "game/weapons/guns/TeslaBoltWeaponManagerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/ColliderDelegate.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

using engine::Vector3;

void TeslaBoltWeaponManagerScript::Reflect(engine::TypeBuilder<TeslaBoltWeaponManagerScript>& type) {
    type.Field("contactRelay", &TeslaBoltWeaponManagerScript::contactRelay)
        .Field("bolt", &TeslaBoltWeaponManagerScript::bolt)
        .Field("shockRelay", &TeslaBoltWeaponManagerScript::shockRelay);
}

// Calls WeaponManager::Start directly, bypassing GunWeaponManager. The relay callbacks capture
// this, so they must not fire after the manager is gone.
void TeslaBoltWeaponManagerScript::Start() {
    WeaponManager::Start();
    if (ColliderDelegate* relay = contactRelay.Get()) {
        if (auto* collider = relay->GetComponent<engine::Collider>()) collider->enabled = false;
        relay->onTriggerEnter = [this](engine::Collider& other) { OnTriggerEnterHandler(other); };
    }
    if (ColliderDelegate* relay = shockRelay.Get()) {
        relay->onTriggerEnter = [this](engine::Collider& other) { ShockBoss(other); };
        relay->onTriggerExit = [this](engine::Collider& other) { StopShockBoss(other); };
    }
}

void TeslaBoltWeaponManagerScript::OnTriggerEnterHandler(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (ColliderDelegate* relay = contactRelay.Get()) {
        // The relay's collider is switched off once it has met the boss, so one contact is enough
        // to turn aiming on.
        if (auto* collider = relay->GetComponent<engine::Collider>()) collider->enabled = false;
    }
    boltAiming = true;
}

// Any collider counts, whatever its tag. If two enter and one leaves, the count goes 1, 2, 1 and
// the shock goes on; only the entry that makes it 1 is added to the statistics.
void TeslaBoltWeaponManagerScript::ShockBoss(engine::Collider&) {
    collidersInside += 1;
    if (BossScript* target = boss.Get()) {
        if (collidersInside == 1) GunRunStats::Count(GunRunStats::boltShocks, "boltShocks");
        target->PlayElectrifiedAction(true);
    }
}

void TeslaBoltWeaponManagerScript::StopShockBoss(engine::Collider&) {
    // Held at 0 because WeaponManagerAction resets the count when the touch ends, and an exit
    // reported after that would otherwise take it to -1 and spoil the next shock's count.
    collidersInside = std::max(0, collidersInside - 1);
    if (collidersInside == 0) StopShock();
}

void TeslaBoltWeaponManagerScript::StopShock() {
    if (BossScript* target = boss.Get()) target->StopElectrifiedAction();
}

void TeslaBoltWeaponManagerScript::LateUpdate() {
    if (!boltAiming || !boss || !bolt || boss->headTransform() == nullptr) return;
    const Vector3 from = MuzzlePosition() - boss->headTransform()->position();
    const float a = Vector3::Angle(from, Vector3::up);
    const float muzzleZ = muzzle ? muzzle->eulerAngles().z : transform().eulerAngles().z;
    // Angle is 0 with the muzzle straight above the head and 90 with it level beside the head.
    // With the muzzle unrotated, those give a local z of -90 and 0.
    bolt->transform().SetLocalEulerAngles({0.0f, 0.0f, a + muzzleZ - 90.0f});
}

void TeslaBoltWeaponManagerScript::WeaponManagerAction(engine::GameObject*, const Vector3& start,
                                                       const Vector3& current, TouchType type) {
    // The gun's own handling without a shot: the timers run, no round is spent.
    HandleTouchPhase(start, current, type);
    // No round is spent here, but an empty gun still goes through its reload.
    if (bulletsLeft < 1) {
        ReloadGun();
        RaiseHammer();
    }
    if (type == TouchType::Ended) {
        ParkGun();
        // Parked far away, nothing is inside the bolt any more.
        collidersInside = 0;
        StopShock();
    }
}

}  // namespace game
