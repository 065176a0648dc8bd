/*
 * Runs a tank that drives in beside the camera, aims at the touch, fires a limited load and drives
 * off to reload. WeaponAction is the entry for touches and starts coroutines for the longer steps.
 * These coordinate through isInPosition, isDriving and isFiring: shots need the tank in position,
 * and a spent tank leaves only when it is neither moving nor firing. After each drive out the tank
 * is mirrored, so it returns from the other side. Positions are kept relative to the camera, whose
 * movement Update adds to the tank.
 */
#include "game/weapons/guns/CannonWeaponScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// A drive counts as finished within this distance of its target.
constexpr float kArrived = 0.001f;

// Without a scene or camera the tank is placed relative to the world origin.
Vector3 CameraPosition() {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position() : Vector3::zero;
}

void SetEmitting(GameObject* object, bool on) {
    if (object == nullptr) return;
    if (auto* emitter = object->GetComponentInChildren<engine::ParticleEmitter>(true)) emitter->emit = on;
}
}  // namespace

void CannonWeaponScript::Reflect(engine::TypeBuilder<CannonWeaponScript>& type) {
    type.Field("reloadTimes", &CannonWeaponScript::reloadTimes)
        .Field("ammoPerLoad", &CannonWeaponScript::ammoPerLoad)
        .Field("cannonballPrefab", &CannonWeaponScript::cannonballPrefab)
        .Field("shotIntervals", &CannonWeaponScript::shotIntervals)
        .Field("muzzleFlashPrefab", &CannonWeaponScript::muzzleFlashPrefab)
        .Field("driveDirection", &CannonWeaponScript::driveDirection)
        .Field("offsetWide", &CannonWeaponScript::offsetWide)
        .Field("offsetNormal", &CannonWeaponScript::offsetNormal)
        .Field("offsetOther", &CannonWeaponScript::offsetOther)
        .Field("offset4by3", &CannonWeaponScript::offset4by3)
        .Field("driveTime", &CannonWeaponScript::driveTime)
        .Field("minBarrelAngle", &CannonWeaponScript::minBarrelAngle)
        .Field("maxBarrelAngle", &CannonWeaponScript::maxBarrelAngle)
        .Field("recoilDirection", &CannonWeaponScript::recoilDirection)
        .Field("hitCooldown", &CannonWeaponScript::hitCooldown)
        .Field("shotForce", &CannonWeaponScript::shotForce)
        .Field("cameraHeight4by3", &CannonWeaponScript::cameraHeight4by3)
        .Field("turretName", &CannonWeaponScript::turretName)
        .Field("barrelName", &CannonWeaponScript::barrelName)
        .Field("barrelTipName", &CannonWeaponScript::barrelTipName)
        .Field("fuseName", &CannonWeaponScript::fuseName)
        .Field("bodyName", &CannonWeaponScript::bodyName)
        .Field("muzzleName", &CannonWeaponScript::muzzleName)
        .Field("turretMountName", &CannonWeaponScript::turretMountName);
}

// Searches depth first and returns the first match; UNDER itself is not compared. A null UNDER
// gives null, so a chain of lookups ends quietly at the first missing part.
GameObject* CannonWeaponScript::FindPart(GameObject* under, const std::string& name) const {
    if (under == nullptr) return nullptr;
    for (engine::Transform* child : under->transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* deeper = FindPart(&child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

// With the height taken out, the y of an offset is a world height, and a camera moving up or down
// does not lift the tank.
Vector3 CannonWeaponScript::CameraFloor() const {
    Vector3 camera = CameraPosition();
    camera.y = 0.0f;
    return camera;
}

// --- set-up ---------------------------------------------------------------------------------------

void CannonWeaponScript::InitWeaponScript(const Vector3&, int lvl) {
    // The offset must be chosen before the first switchDirection below, which mirrors its x.
    switch (GameModel::screenRatio) {
        case 2: inPositionOffset = offset4by3; break;
        case 0: inPositionOffset = offsetNormal; break;
        case 1: inPositionOffset = offsetWide; break;
        default: inPositionOffset = offsetOther; break;
    }
    Vector3 camera = CameraPosition();
    if (GameModel::IsHudIPad()) camera.y = cameraHeight4by3;
    transform().SetPosition(camera + driveDirection);
    SetWeaponLevelInInt(lvl);
    isInPosition = false;
    ammo = ammoPerLoad[static_cast<std::size_t>(level())];
    GameObject* tank = &gameObject();
    turret = FindPart(tank, turretName);
    barrel = FindPart(turret.Get(), barrelName);
    barrelTip = FindPart(barrel.Get(), barrelTipName);
    fuse = FindPart(barrelTip.Get(), fuseName);
    if (fuse) {
        // The rest position has to be saved before the fuse is parked out of view; each shot puts
        // the fuse back there.
        fuseRestLocalPosition = fuse->transform().localPosition();
        fuse->transform().SetPosition(OrloConst::offScreenPosition);
    }
    tankBody = FindPart(tank, bodyName);
    switchDirection();
    // In about half of the cases a second switch undoes the mirroring of the first, so the tank
    // may start on either side.
    if (engine::Random::value() > 0.5f) {
        switchDirection();
        startTreadsClockwise();
    }
}

void CannonWeaponScript::Start() {
    WeaponScript::Start();
    if (!GameModel::IsHudIPad()) return;
    // driveDirection is changed as well as the position, because later mirroring and drives out
    // place the tank from it and would bring the old height back.
    driveDirection.y = offset4by3.y;
    Vector3 at = transform().position();
    at.y = offset4by3.y;
    transform().SetPosition(at);
}

void CannonWeaponScript::switchDirection() {
    isFlipped = !isFlipped;
    MirrorTank();
    SetBarrelAngle(isFlipped ? 180.0f : 0.0f);
    // Turned by 180 degrees, the tip would be upside down; flipping its y scale rights it.
    if (barrelTip) {
        const Vector3 scale = barrelTip->transform().localScale();
        barrelTip->transform().SetLocalScale({scale.x, -scale.y, scale.z});
    }
}

void CannonWeaponScript::MirrorTank() {
    if (tankBody) {
        const Vector3 scale = tankBody->transform().localScale();
        tankBody->transform().SetLocalScale({-scale.x, scale.y, scale.z});
    }
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->center.x = -sphere->center.x;
    // Both offsets change sides before the tank is placed again: with the camera at x 2 and a
    // driveDirection x of 10, the tank goes from 12 to -8.
    driveDirection.x = -driveDirection.x;
    inPositionOffset.x = -inPositionOffset.x;
    transform().SetPosition(CameraFloor() + driveDirection);
    if (turret) {
        // The mount is looked up after the body has been mirrored, so the turret lands on the
        // mount's new place.
        if (GameObject* mount = FindPart(tankBody.Get(), turretMountName)) turret->transform().SetPosition(mount->transform().position());
    }
}

// --- the touch ------------------------------------------------------------------------------------

float CannonWeaponScript::BarrelAngleFor(const Vector3& aim) const {
    // AIM runs from the touch to the turret, so a touch above the turret gives a negative angle,
    // which passes unclamped: (1, -1) gives -45. A touch level with the turret or below it gives 0
    // to 180, which is held between the two limits.
    const float a = std::atan2(aim.y, aim.x) * engine::Mathf::Rad2Deg;
    return a >= 0.0f ? std::clamp(a, minBarrelAngle, maxBarrelAngle) : a;
}

void CannonWeaponScript::SetBarrelAngle(float degrees) {
    if (!barrel || !turret) return;
    const float current = barrel->transform().eulerAngles().z;
    // Swings the barrel about the turret by the difference to its present angle. Going from 350 to
    // 10 turns it by -340, which ends in the same pose as +20.
    barrel->transform().RotateAround(turret->transform().position(), {0.0f, 0.0f, 1.0f}, degrees - current);
}

void CannonWeaponScript::WeaponAction(GameObject*, const Vector3&, const Vector3& current, TouchType) {
    if (turret && barrel) {
        // The aim is kept up to date even while the tank drives or a fuse burns; burnFuseAndShoot
        // reads it at the moment of firing.
        aimVector = turret->transform().position() - current;
        SetBarrelAngle(BarrelAngleFor(aimVector));
    }
    // With the load spent, a tank off the stage stays there until reloadTank has refilled it.
    if (!isInPosition && ammo > 0 && !isDriving) moveIntoPosition();
    if (!isInPosition) return;
    if (ammo > 0) {
        doShot();
    } else if (!isDriving && !isFiring) {
        moveOutOfPosition();
    }
}

void CannonWeaponScript::doShot() {
    // Touch events that come in before the interval is over are dropped, not queued. The round is
    // taken when the fuse is lit, not when the ball leaves.
    if (shotTimer > 0.0f) return;
    ammo -= 1;
    shotTimer = shotIntervals[static_cast<std::size_t>(level())];
    StartCoroutine(burnFuseAndShoot());
}

// One drive at a time: a drive out called during a drive in (or the other way round) takes over,
// instead of both retargeting the tank against each other for ever.
void CannonWeaponScript::moveIntoPosition() {
    StopCoroutine(drive_);
    drive_ = StartCoroutine(driveIntoPosition());
}
void CannonWeaponScript::moveOutOfPosition() {
    StopCoroutine(drive_);
    drive_ = StartCoroutine(driveOutOfPosition());
}
void CannonWeaponScript::reload() { StartCoroutine(reloadTank()); }
void CannonWeaponScript::Recoil() { StartCoroutine(RecoilHelper()); }

void CannonWeaponScript::playDriveSound() {
    for (const auto& clip : spawnSound) {
        if (clip) OrloTool::PlaySound(clip.shared(), 0.5f);
    }
}

void CannonWeaponScript::SetTreads(bool on, float speed) {
    for (auto* tread : gameObject().GetComponentsInChildren<AutoRotateScript>(true)) {
        tread->isRotating = on;
        // The sign of the speed sets the turning direction; a stopped tread keeps its last speed.
        if (on) tread->rotationSpeed = {0.0f, 0.0f, speed};
    }
}

void CannonWeaponScript::startTreadsClockwise() { SetTreads(true, -kTreadSpeed); }
void CannonWeaponScript::startTreadsCounterClockwise() { SetTreads(true, kTreadSpeed); }
void CannonWeaponScript::stopTreads() { SetTreads(false, 0.0f); }

// --- timed sequences ------------------------------------------------------------------------------

engine::Coroutine CannonWeaponScript::DriveTo(Vector3 offset) {
    // OFFSET is relative to the camera floor, so the goal is worked out anew for each move.
    OrloTool::MoveTo(gameObject(), CameraFloor() + offset, driveTime);
    co_await engine::WaitForSeconds(driveTime);
    // The camera may have moved meanwhile: settle on where the target is now.
    while ((transform().position() - (CameraFloor() + offset)).magnitude() > kArrived) {
        OrloTool::MoveTo(gameObject(), CameraFloor() + offset, kSettleStep);
        co_await engine::WaitForSeconds(kSettleStep);
    }
    // A settling step may have a frame left to run; it must not pull the tank back later.
    OrloTool::StopAnimation(gameObject());
}

engine::Coroutine CannonWeaponScript::driveIntoPosition() {
    // Set before the first wait: it keeps further touches from starting another drive and Update
    // from changing the treads.
    isDriving = true;
    if (isFlipped) {
        startTreadsClockwise();
    } else {
        startTreadsCounterClockwise();
    }
    playDriveSound();
    co_await DriveTo(inPositionOffset);
    // Only now can touches fire.
    isInPosition = true;
    isDriving = false;
    stopTreads();
}

engine::Coroutine CannonWeaponScript::driveOutOfPosition() {
    isDriving = true;
    if (isFlipped) {
        startTreadsCounterClockwise();
    } else {
        startTreadsClockwise();
    }
    // Cleared before the drive, so a touch can't fire from a leaving tank.
    isInPosition = false;
    playDriveSound();
    co_await DriveTo(driveDirection);
    isDriving = false;
    stopTreads();
    // The turn has to wait for the end of the drive, since mirroring places the tank directly on
    // the other side of the camera.
    switchDirection();
    reload();
}

engine::Coroutine CannonWeaponScript::reloadTank() {
    co_await engine::WaitForSeconds(reloadTimes[static_cast<std::size_t>(level())]);
    // Sets the full load instead of adding to what is left, so a tank sent off early does not
    // gather extra rounds.
    ammo = ammoPerLoad[static_cast<std::size_t>(level())];
}

engine::Coroutine CannonWeaponScript::moveFuseDown(float time, float distance) {
    float passed = 0.0f;
    while (passed < time && fuse) {
        co_await engine::WaitForSeconds(kFuseStep);
        // The last step is cut to the time that remains, so the drops add up to DISTANCE: for a
        // time of 0.25 and steps of 0.1 they cover 0.1, 0.1 and 0.05. A time of 0 never enters the
        // loop, so there is no division by zero.
        const float step = std::min(kFuseStep, time - passed);
        passed += kFuseStep;
        fuse->transform().SetLocalPosition(fuse->transform().localPosition() - Vector3{0.0f, distance * step / time, 0.0f});
    }
}

// The fuse takes half of the interval and the recoil 1/8 + 1/5 of it. With an interval of 2
// seconds the ball leaves at 1, the recoil ends at about 1.65 and the next shot is allowed at 2,
// so one shot's movement is over before the next begins.
engine::Coroutine CannonWeaponScript::burnFuseAndShoot() {
    const float interval = shotIntervals[static_cast<std::size_t>(level())];
    isFiring = true;
    if (fuse) {
        fuse->transform().SetLocalPosition(fuseRestLocalPosition);
        SetEmitting(fuse.Get(), true);
        StartCoroutine(moveFuseDown(interval / 2.0f, kFuseDrop));
    }
    co_await engine::WaitForSeconds(interval / 2.0f);
    SetEmitting(fuse.Get(), false);
    GameObject* muzzle = FindPart(&gameObject(), muzzleName);
    if (!cannonballPrefab || muzzle == nullptr) {
        // No shot and no recoil: the shot is over, so the tank may still leave when its load is spent.
        isFiring = false;
        co_return;
    }
    const Vector3 at = muzzle->transform().position();
    if (muzzleFlashPrefab) PlayScene::InstantiateManaged(muzzleFlashPrefab.Get(), at, muzzle->transform().rotation());
    if (GameObject* ball = WeaponManagerHandler::InstantiateWeapon(cannonballPrefab.Get())) {
        ball->transform().SetRotation(muzzle->transform().rotation());
        if (auto* script = ball->GetComponent<WeaponScript>()) script->InitWeaponScript({at.x, at.y, kFrontDepth}, level());
        // aimVector points from the touch to the turret, so the push is its reverse. It is
        // flattened and normalised, so the distance of the touch does not change the force.
        Vector3 push = aimVector * -1.0f;
        push.z = 0.0f;
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
            body->AddForce(push.normalized() * shotForce, engine::ForceMode::Acceleration);
        }
    }
    // isFiring stays set here; RecoilHelper clears it at its end.
    Recoil();
}

engine::Coroutine CannonWeaponScript::RecoilHelper() {
    const float interval = shotIntervals[static_cast<std::size_t>(level())];
    // Nothing can kick back, but isFiring must still be cleared or the spent tank could never
    // leave.
    if (!barrelTip) {
        co_await engine::WaitForSeconds(interval);
        isFiring = false;
        co_return;
    }
    // The recoil counts as driving, which keeps Update off the treads and a spent tank from
    // leaving in the middle of it.
    isDriving = true;
    if (isFlipped) {
        startTreadsCounterClockwise();
    } else {
        startTreadsClockwise();
    }
    const Vector3 tipRest = barrelTip->transform().localPosition();
    // The tank's kick needs its sign changed when flipped. The tip's does not, as it is given in
    // its parent's space and turns with it.
    const Vector3 kick = isFlipped ? recoilDirection * -1.0f : recoilDirection;
    const Vector3 tankRest = transform().localPosition();
    OrloTool::MoveTo(*barrelTip, barrelTip->transform().parent()->TransformPoint(tipRest + recoilDirection),
                     interval / 22.0f);
    OrloTool::MoveTo(gameObject(), tankRest + kick, interval / 22.0f);
    // The kick itself takes 1/22 of the interval, so it is over well before this wait ends and the
    // slower return begins.
    co_await engine::WaitForSeconds(interval / 8.0f);
    OrloTool::MoveTo(*barrelTip, barrelTip->transform().parent()->TransformPoint(tipRest), interval / 5.0f);
    OrloTool::MoveTo(gameObject(), tankRest, interval / 5.0f);
    // After the last round the treads keep the recoil's direction, which is also that of the drive
    // out.
    if (ammo > 0) {
        if (isFlipped) {
            startTreadsClockwise();
        } else {
            startTreadsCounterClockwise();
        }
    }
    co_await engine::WaitForSeconds(interval / 5.0f);
    if (ammo > 0) stopTreads();
    isDriving = false;
    isFiring = false;
}

// --- per frame ------------------------------------------------------------------------------------

void CannonWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    // Both timers simply run on below zero; zero or less means ready.
    hitTimer -= dt;
    shotTimer -= dt;
    const Vector3 camera = CameraFloor();
    const Vector3 v = camera - lastCameraPosition;
    lastCameraPosition = camera;
    // When the tank is not moving by itself, its treads follow the camera: clockwise for a move to
    // the right, the other way for any other move, and still when the camera rests.
    if (!isDriving) {
        if (v.x > 0.0f) {
            startTreadsClockwise();
        } else if (v.sqrMagnitude() > 0.0f) {
            startTreadsCounterClockwise();
        } else {
            stopTreads();
        }
    }
    // The camera's step is added to the present position instead of setting it, so a drive or
    // recoil under way keeps its progress.
    if (v.sqrMagnitude() > 0.0f) transform().SetPosition(transform().position() + v);
}

void CannonWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (hitTimer > 0.0f) return;
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // One cooldown covers contacts with all objects, and it starts only once there is an object to
    // hit. The explosion and its sound come with any of them, the damage only with the boss.
    hitTimer = hitCooldown;
    const Vector3 at = other->transform().position();
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(level())].Get(), explosionForce, explosionTorque,
                explosionRadius, explosionUpwardsModifier, at);
    PlayClipSet(bossHitSound, at);
    if (other->CompareTag(OrloConst::bossTag)) SendBossDamage(contact);
}

}  // namespace game
