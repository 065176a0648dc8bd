/*
 * Runs the tank as a cycle: a touch turns the turret and brings the tank on stage, later touches
 * fire, and a touch on an empty clip sends it off to change sides and reload. InitWeaponScript
 * must come first, since it finds the parts and fills the clip the rest relies on. The drives, the
 * recoil and the reload are coroutines, tied together by inPosition_, isMoving, isDrivingOut and
 * ammo. Update only runs down the two timers that space out shots and contact hits.
 */
#include "game/weapons/summoned/tank/TankWeaponScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void TankWeaponScript::Reflect(engine::TypeBuilder<TankWeaponScript>& type) {
    type.Field("reloadTime", &TankWeaponScript::reloadTime)
        .Field("clipSize", &TankWeaponScript::clipSize)
        .Field("fireInterval", &TankWeaponScript::fireInterval)
        .Field("shellPrefab", &TankWeaponScript::shellPrefab)
        .Field("startPosition", &TankWeaponScript::startPosition)
        .Field("stagePosition", &TankWeaponScript::stagePosition)
        .Field("rideHeight", &TankWeaponScript::rideHeight)
        .Field("driveTime", &TankWeaponScript::driveTime)
        .Field("arcLowAngle", &TankWeaponScript::arcLowAngle)
        .Field("arcHighAngle", &TankWeaponScript::arcHighAngle)
        .Field("recoilOffset", &TankWeaponScript::recoilOffset)
        .Field("hitCooldown", &TankWeaponScript::hitCooldown)
        .Field("shellForce", &TankWeaponScript::shellForce)
        .Field("turretPivotName", &TankWeaponScript::turretPivotName)
        .Field("turretName", &TankWeaponScript::turretName)
        .Field("barrelName", &TankWeaponScript::barrelName)
        .Field("bodyName", &TankWeaponScript::bodyName)
        .Field("mountName", &TankWeaponScript::mountName)
        .Field("muzzleName", &TankWeaponScript::muzzleName)
        .Coroutine("RecoilHelper", &TankWeaponScript::RecoilHelper)
        .Coroutine("driveIntoPosition", &TankWeaponScript::driveIntoPosition)
        .Coroutine("driveOutOfPosition", &TankWeaponScript::driveOutOfPosition)
        .Coroutine("reloadTank", &TankWeaponScript::reloadTank);
}

// --- set-up ---------------------------------------------------------------------------------------

void TankWeaponScript::SitOnFloor() {
    // A rideHeight of zero or less, or no current stage, keeps the heights the fields already
    // hold. Otherwise both ends of the drive get the same y, which keeps it level; this has to
    // happen before the tank is placed at startPosition.
    const PlayScene* scene = PlayScene::instance.Get();
    if (rideHeight <= 0.0f || scene == nullptr || scene->GetCurrentStage() == nullptr) return;
    const float y = scene->getStageFloorY() + rideHeight;
    startPosition.y = y;
    stagePosition.y = y;
}

void TankWeaponScript::InitWeaponScript(const Vector3&, int weaponLevel) {
    SitOnFloor();
    transform().SetPosition(startPosition);
    SetWeaponLevelInInt(weaponLevel);
    inPosition_ = false;
    ammo = clipSize[static_cast<std::size_t>(level())];
    GameObject* self = &gameObject();
    turretPivot = summoned::FindPart(self, turretPivotName);
    turret = summoned::FindPart(turretPivot.Get(), turretName);
    barrel = summoned::FindPart(turret.Get(), barrelName);
    body = summoned::FindPart(self, bodyName);
    // The rest position is taken before any recoil can shift the barrel, as moveOutOfPosition puts
    // the barrel back here when it cuts a recoil short.
    if (barrel) barrelRest_ = barrel->transform().localPosition();
    // The first switch always happens and the second half the time, undoing the first, so the
    // starting side is random. The parts must have been found by now, because the switch mirrors
    // the body and moves the turret pivot.
    switchDirection();
    if (engine::Random::value() > 0.5f) {
        switchDirection();
        startTreadsClockwise();
    }
}

void TankWeaponScript::switchDirection() {
    // A drive's move may still have its last step to take this frame; it would put the tank back
    // where the drive ended, on the side it has just left.
    OrloTool::StopAnimation(gameObject());
    // The two sides mirror each other about world x 0: a start at x 4 with a stage position at x 2
    // becomes -4 and -2. Only the body's drawing is mirrored, so the collider's centre is negated
    // by hand and the pivot is set back on the body's mount, which has moved with the mirroring.
    isMirrored = !isMirrored;
    if (body) summoned::MirrorX(body->transform());
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->center.x = -sphere->center.x;
    startPosition.x = -startPosition.x;
    stagePosition.x = -stagePosition.x;
    transform().SetPosition(startPosition);
    GameObject* mount = summoned::FindPart(body.Get(), mountName);
    if (turretPivot && mount != nullptr) turretPivot->transform().SetPosition(mount->transform().position());
    TurnTurretTo(isMirrored ? 180.0f : 0.0f);
}

void TankWeaponScript::TurnTurretTo(float degrees) {
    if (!turretPivot || !turret) return;
    // The target is an absolute world angle and only the difference is turned, so repeated touches
    // do not add up. From 350 to 10 degrees the turn is -340, which ends in the same place as +20.
    const float now = turret->transform().eulerAngles().z;
    turret->transform().RotateAround(turretPivot->transform().position(), {0.0f, 0.0f, 1.0f}, degrees - now);
}

// --- touches and shots ----------------------------------------------------------------------------

float TankWeaponScript::TurretAngleFor(const Vector3& d) const {
    // The vector runs from the touch to the pivot, so a touch straight to the left gives 0 degrees
    // and one straight to the right 180. An angle inside the barred arc snaps to the low end, or
    // to the high end when mirrored: with an arc of 40 to 140, 100 becomes 40 or 140.
    float theta = std::atan2(d.y, d.x) * kRadToDeg;
    if (!isMirrored) {
        if (theta > arcLowAngle && theta < arcHighAngle) theta = arcLowAngle;
    } else if (theta >= arcLowAngle && theta <= arcHighAngle) {
        theta = arcHighAngle;
    }
    return theta;
}

void TankWeaponScript::WeaponAction(GameObject*, const Vector3&, const Vector3& current, TouchType) {
    Vector3 d = Vector3::zero;
    if (turretPivot && turret) {
        d = turretPivot->transform().position() - current;
        TurnTurretTo(TurretAngleFor(d));
    }
    // A touch that starts the drive in fires nothing, since inPosition_ turns true only when the
    // drive ends. An empty clip waits for the next touch before the tank leaves, and isMoving
    // keeps a touch from starting a drive during another.
    if (!inPosition_ && ammo > 0 && !isMoving) moveIntoPosition();
    if (!inPosition_) return;
    if (ammo <= 0) {
        if (!isMoving) moveOutOfPosition();
        return;
    }
    doShot(-d);
}

void TankWeaponScript::doShot(Vector3 direction) {
    // Touches that come before the timer has run out are dropped, not queued. Past this point the
    // round and the interval are spent, even if no shell can be made.
    if (fireTimer > 0.0f) return;
    --ammo;
    fireTimer = fireInterval[static_cast<std::size_t>(level())];
    if (!shellPrefab) return;
    GameObject* muzzleObject = summoned::FindLastPart(&gameObject(), muzzleName);
    if (muzzleObject == nullptr) return;
    const engine::Transform* muzzle = &muzzleObject->transform();
    const Vector3 point{muzzle->position().x, muzzle->position().y, kFrontDepth};
    GameObject* shell = WeaponManagerHandler::InstantiateWeapon(shellPrefab.Get());
    if (shell == nullptr) return;
    SummonedTally::Count(&SummonedTally::tankShots, "tankShots");
    shell->transform().SetRotation(muzzle->rotation());
    if (auto* script = shell->GetComponent<WeaponScript>()) script->InitWeaponScript(point, level());
    // The shot stays in the plane of play, and normalizing makes the push the same for near and
    // far touches.
    direction.z = 0.0f;
    if (auto* rb = shell->GetComponent<engine::Rigidbody>()) {
        rb->AddForce(direction.normalized() * shellForce, engine::ForceMode::Acceleration);
    }
    Recoil();
}

void TankWeaponScript::Recoil() { StartCoroutine("RecoilHelper"); }

engine::Coroutine TankWeaponScript::RecoilHelper() {
    // The phases are fractions of the fire interval: at 2.2 seconds the kick takes 0.1, the return
    // starts at 0.275 and the routine ends at 0.715, well before the next shot. The wait outlasts
    // the kick, so the return, which is reckoned from the current position, undoes the whole
    // offset.
    const float interval = fireInterval[static_cast<std::size_t>(level())];
    if (!barrel) {
        co_await engine::WaitForSeconds(interval);
        co_return;
    }
    const Vector3 hull = isMirrored ? -recoilOffset : recoilOffset;
    OrloTool::MoveTo(*barrel, barrel->transform().localPosition() + recoilOffset, interval / 22.0f);
    OrloTool::MoveTo(gameObject(), transform().localPosition() + hull, interval / 22.0f);
    co_await engine::WaitForSeconds(interval / 8.0f);
    if (!barrel) co_return;
    OrloTool::MoveTo(*barrel, barrel->transform().localPosition() - recoilOffset, interval / 5.0f);
    OrloTool::MoveTo(gameObject(), transform().localPosition() - hull, interval / 5.0f);
    if (ammo > 0) {
        if (isMirrored) {
            startTreadsClockwise();
        } else {
            startTreadsCounterClockwise();
        }
    }
    co_await engine::WaitForSeconds(interval / 5.0f);
    if (ammo > 0) stopTreads();
}

// --- drives ---------------------------------------------------------------------------------------

void TankWeaponScript::moveIntoPosition() {
    if (isMoving) return;
    StartCoroutine("driveIntoPosition");
}

void TankWeaponScript::moveOutOfPosition() {
    if (isDrivingOut) return;
    // The drive out takes over from a drive in still under way, which would otherwise end later
    // and leave the tank "in position" off the stage. A recoil still running would stop the
    // drive's move with its own, so it ends here too and the barrel goes back to rest.
    StopCoroutine("driveIntoPosition");
    StopCoroutine("RecoilHelper");
    if (barrel) {
        OrloTool::StopAnimation(*barrel);
        barrel->transform().SetLocalPosition(barrelRest_);
    }
    // The hull needs no such reset, because the drive out heads for the fixed startPosition from
    // wherever a recoil left it.
    StartCoroutine("driveOutOfPosition");
}

void TankWeaponScript::reload() { StartCoroutine("reloadTank"); }

engine::Coroutine TankWeaponScript::driveIntoPosition() {
    if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StartLoop();
    isMoving = true;
    if (isMirrored) {
        startTreadsClockwise();
    } else {
        startTreadsCounterClockwise();
    }
    playDriveSound();
    OrloTool::MoveTo(gameObject(), stagePosition, driveTime);
    co_await engine::WaitForSeconds(driveTime);
    inPosition_ = true;
    isMoving = false;
    stopTreads();
}

engine::Coroutine TankWeaponScript::driveOutOfPosition() {
    isDrivingOut = true;
    isMoving = true;
    SummonedTally::Count(&SummonedTally::tankDrivesOut, "tankDrivesOut");
    if (isMirrored) {
        startTreadsCounterClockwise();
    } else {
        startTreadsClockwise();
    }
    // Shots stop as soon as the tank sets off, not when it is gone.
    inPosition_ = false;
    playDriveSound();
    OrloTool::MoveTo(gameObject(), startPosition, driveTime);
    co_await engine::WaitForSeconds(driveTime);
    isMoving = false;
    stopTreads();
    if (auto* loop = GetComponent<AudioRepeatScript>()) loop->StopLoop();
    // The sides change only once the tank has arrived off stage, so the jump to the other side
    // comes after the drive. The reload starts here too, so an emptied tank is without ammunition
    // for driveTime plus reloadTime.
    switchDirection();
    isDrivingOut = false;
    reload();
}

engine::Coroutine TankWeaponScript::reloadTank() {
    co_await engine::WaitForSeconds(reloadTime[static_cast<std::size_t>(level())]);
    // The clip is set, not added to, so rounds left over from an early drive out never take it
    // above clipSize.
    ammo = clipSize[static_cast<std::size_t>(level())];
}

// --- treads and sounds ----------------------------------------------------------------------------

void TankWeaponScript::SetTreads(bool on, float speed) {
    for (auto* treads : GetComponentsInChildren<SpriteAnimationScript>()) treads->isPlaying = on;
    for (auto* wheel : GetComponentsInChildren<AutoRotateScript>()) {
        wheel->isRotating = on;
        wheel->rotationSpeed = {0.0f, 0.0f, speed};
    }
}

void TankWeaponScript::startTreadsClockwise() { SetTreads(true, -kTreadSpeed); }
void TankWeaponScript::startTreadsCounterClockwise() { SetTreads(true, kTreadSpeed); }
void TankWeaponScript::stopTreads() { SetTreads(false, 0.0f); }

void TankWeaponScript::playDriveSound() {
    for (const auto& clip : spawnSound) {
        if (clip) OrloTool::PlaySound(clip.shared(), kDriveSoundVolume);
    }
}

// --- contacts -------------------------------------------------------------------------------------

void TankWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    // Both timers run on below zero, and anything not above zero counts as ready.
    hitTimer -= dt;
    fireTimer -= dt;
}

void TankWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // One cooldown covers contacts of all kinds: touching something other than the boss also gives
    // the blast and sound and starts the wait, but only a boss part is sent damage.
    if (hitTimer > 0.0f) return;
    hitTimer = hitCooldown;
    GameObject* other = contact.gameObject.Get();
    const Vector3 where = other != nullptr ? other->transform().position() : transform().position();
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                where);
    PlayClipSet(bossHitSound, where);
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) SendBossDamage(contact);
}

}  // namespace game
