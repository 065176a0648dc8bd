/*
 * A tap starts the shoot coroutine, which aims, turns the gun, shines the laser and turns back,
 * while Update fires the bullets beside it. The two meet in isShooting, true only while the laser
 * shines, and in aimDirection, fixed before the turn, so the bullets keep the line taken at the
 * tap even if the boss moves on. isFiring spans the whole run and bars a second tap.
 */
#include "game/stages/arcade/ArcadeLaserGunStageObjectScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeLaserGunBeamScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ArcadeLaserGunStageObjectScript::Reflect(engine::TypeBuilder<ArcadeLaserGunStageObjectScript>& type) {
    type.Field("laserPrefab", &ArcadeLaserGunStageObjectScript::laserPrefab)
        .Field("muzzleFlashPrefab", &ArcadeLaserGunStageObjectScript::muzzleFlashPrefab)
        .Field("beamBulletPrefab", &ArcadeLaserGunStageObjectScript::beamBulletPrefab)
        .Field("muzzle", &ArcadeLaserGunStageObjectScript::muzzle);
}

void ArcadeLaserGunStageObjectScript::Start() {
    for (auto* collider : GetComponents<engine::Collider>()) collider->enabled = false;  // no taps before a game
}

void ArcadeLaserGunStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!isFiring) StartCoroutine(shoot());
}

// Angles from -45 to 45, both ends included, pass unchanged; 60 becomes a turn of 45 and -60 a
// turn of -45, both marked as off target.
ArcadeLaserGunStageObjectScript::Aim ArcadeLaserGunStageObjectScript::AimFor(float angle) {
    if (angle < -kMaxAim) return {-kMaxAim, false};
    if (angle > kMaxAim) return {kMaxAim, false};
    return {angle, true};
}

engine::Coroutine ArcadeLaserGunStageObjectScript::shoot() {
    isFiring = true;
    ++shotsTaken;
    ++arcade::tally.laserShots;
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Vector3 target = boss != nullptr && boss->body ? boss->body->transform().position() : transform().position();
    aimDirection = transform().position() - target;
    aimDirection.z = 0.0f;
    // aimDirection runs from the target to the gun, so both parts are negated to get the angle
    // toward the target. A boss 2 to the right and 1 up gives (-2, -1) and about 26.6 degrees.
    const float angle = std::atan2(-aimDirection.y, -aimDirection.x) * 180.0f / 3.14159265f;
    const Aim aim = AimFor(angle);
    aimRotation = engine::Quaternion::Euler(0.0f, 0.0f, aim.turn);
    // Past the limit the bullets follow the turned barrel instead: a turn of 45 stores (-1, -1),
    // which Update reverses into a flight up and to the right.
    if (!aim.atTarget) aimDirection = aim.turn < 0.0f ? engine::Vector3{-1.0f, 1.0f, 0.0f} : engine::Vector3{-1.0f, -1.0f, 0.0f};
    OrloTool::RotateTo(gameObject(), {0.0f, 0.0f, aim.turn}, kTurnTime);
    co_await engine::WaitForSeconds(kTurnTime);
    if (laserPrefab && muzzle) {
        engine::Ref<engine::GameObject> flash;
        const engine::Vector3 at = muzzle->position();
        if (muzzleFlashPrefab) {
            flash = Instantiate(muzzleFlashPrefab.Get(), at + engine::Vector3{0.0f, 0.0f, -0.1f}, engine::Quaternion::identity);
            if (flash) {
                flash->transform().SetParent(&transform());
                if (auto* fade = flash->GetComponent<ArcadeLaserGunBeamScript>()) Destroy(fade);  // it stays for the shot
            }
        }
        engine::Ref<engine::GameObject> laser = Instantiate(laserPrefab.Get(), at, aimRotation);
        if (laser) {
            laser->transform().SetParent(&transform());
            isShooting = true;
            co_await engine::WaitForSeconds(kShineTime);
            isShooting = false;
            co_await engine::WaitForSeconds(kFadeTime);
            // The references are tested again here because the laser or the flash may have been
            // destroyed during the waits.
            if (laser) Destroy(laser.Get());
        }
        if (flash) Destroy(flash.Get());
    }
    OrloTool::RotateTo(gameObject(), engine::Vector3::zero, kTurnTime);
    co_await engine::WaitForSeconds(kTurnTime);
    // Cleared only after the turn back, so a full shot blocks new taps for 1 + 3 + 0.5 + 1 = 5.5
    // seconds.
    isFiring = false;
}

void ArcadeLaserGunStageObjectScript::Update() {
    StageObjectScript::Update();
    // The cooldown also runs down between shots, so the first bullet leaves as soon as the laser
    // shines.
    if (fireCooldown > 0.0f) fireCooldown -= engine::Time::deltaTime();
    if (!isShooting || fireCooldown > 0.0f || !beamBulletPrefab || !muzzle) return;
    lastBullet = PlayScene::InstantiateManaged(beamBulletPrefab.Get(), muzzle->position(), engine::Quaternion::identity);
    if (lastBullet) {
        ++bulletsFired;
        if (auto* body = lastBullet->GetComponent<engine::Rigidbody>()) {
            // The negative factor turns the stored vector around. It is not normalized, so a
            // farther target gets faster bullets: (-2, -1) becomes a velocity change of (10, 5).
            body->AddForce(aimDirection * -kBulletSpeedFactor, engine::ForceMode::VelocityChange);
        }
    }
    fireCooldown = kBulletInterval;  // also when the budget skipped this bullet
}

}  // namespace game
