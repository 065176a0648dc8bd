/*
 * Runs the hive from touch events: WeaponManagerAction places and turns it, decides whether a bee
 * is due, and hides it again when the touch ends. A due bee passes through CreateWeapon to
 * LaunchWeapon, and a successful one also sets off the squeeze and a shell. holdTimer and
 * cooldownTimer gate the release, and beesLeft, filled by InitWeaponManager and ReloadGun, decides
 * when the hive reloads.
 */
#include "game/weapons/summoned/bees/BeeWeaponManager.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {

/// The look rotation along D with up UP, kept to its turn about the view axis.
engine::Quaternion ViewTurn(const Vector3& d, const Vector3& up) {
    // No check for a zero direction here, unlike FlatLook: both callers test the length first.
    engine::Quaternion q = engine::Quaternion::LookRotation(d, up);
    q.x = 0.0f;
    q.y = 0.0f;
    return q;
}

}  // namespace

void BeeWeaponManager::Reflect(engine::TypeBuilder<BeeWeaponManager>& type) {
    type.Field("clipSize", &BeeWeaponManager::clipSize)
        .Field("reloadTime", &BeeWeaponManager::reloadTime)
        .Field("shellPrefab", &BeeWeaponManager::shellPrefab)
        .Field("beeSpawnPoint", &BeeWeaponManager::beeSpawnPoint)
        .Field("shellEjectPoint", &BeeWeaponManager::shellEjectPoint)
        .Field("hiveObject", &BeeWeaponManager::hiveObject)
        .Field("isFrontPlane", &BeeWeaponManager::isFrontPlane)
        .Field("shellEjectForce", &BeeWeaponManager::shellEjectForce)
        .Coroutine("animateHive", &BeeWeaponManager::animateHive);
}

void BeeWeaponManager::Start() {
    WeaponManager::Start();
    // The level indexes two-element arrays in this class, so it has to be 0 or 1.
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    releaseCooldown = tapCooldown[level];
    holdFireInterval = holdCooldown[level];
    cooldownTimer = 0.0f;
    holdTimer = 0.0f;
}

void BeeWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    // Until this runs beesLeft is -1, which counts as empty whenever the level has a magazine.
    beesLeft = clipSize[static_cast<std::size_t>(GetWeaponLevel())];
}

void BeeWeaponManager::ReloadGun() {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    beesLeft = clipSize[level];
    // The magazine counts as full at once; the reload is felt only through the cooldown, which
    // holds back the next bee.
    cooldownTimer = reloadTime[level];
}

void BeeWeaponManager::WeaponManagerAction(engine::GameObject* touched, const Vector3& start, const Vector3& current,
                                           TouchType type) {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    bool release = false;
    if (type == TouchType::Began) {
        const BossScript* boss = PlayScene::CurrentBoss();
        const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
        // Without a boss head the offset is zero and the hive sits right at the touch, with its
        // old turn and scale.
        const Vector3 toward = head != nullptr ? (head->position() - start).normalized() : Vector3::zero;
        Vector3 at = start + toward * kHiveReach;
        at.z = isFrontPlane ? WeaponScript::kFrontDepth : WeaponScript::kBackDepth;
        transform().SetPosition(at);
        if (head != nullptr) {
            RotateLauncher(transform().localPosition() - head->position());
            // Face the boss, whatever the turn made of the scale.
            Vector3 scale = transform().localScale();
            // Only the sign is chosen and the size is kept: a head at x -1 and a hive at x 1 give
            // a negative scale, and equal x gives a positive one.
            scale.x = std::fabs(scale.x) * (head->position().x < transform().position().x ? -1.0f : 1.0f);
            transform().SetLocalScale(scale);
        }
        // Restarted with each touch, so a touch shorter than holdDelay lets out no bee.
        holdTimer = holdDelay;
    } else if (type == TouchType::Moved) {
        // The hive stays where the touch began; from here on the finger's offset from it only sets
        // the turn.
        RotateLauncher(current - transform().position());
        if (holdTimer <= 0.0f && cooldownTimer <= 0.0f) {
            release = true;
            cooldownTimer = holdFireInterval;
        }
    } else if (holdTimer <= 0.0f && cooldownTimer <= 0.0f) {
        // Reached when the touch is neither beginning nor moving. A cooldown still running, such
        // as a reload, is left as it is.
        cooldownTimer = releaseCooldown;
    }
    // Checked at every event, after the release was decided, so an empty magazine cancels that bee
    // and the reload time replaces the interval just set. A magazine of 3 gives three bees and
    // reloads at the next event. With a clip size of 0 this is skipped and beesLeft just runs on
    // below zero.
    if (beesLeft < 1 && clipSize[level] > 0) {
        ReloadGun();
        release = false;
    }
    if (release) {
        // The bee is spent even if none could be made.
        --beesLeft;
        if (CreateWeapon(touched, transform().position(), current, launchForce, type) != nullptr) {
            // Ends a squeeze still waiting to swell back, so it cannot cut into the new one.
            StopCoroutine("animateHive");
            StartCoroutine("animateHive");
            if (shellPrefab && shellEjectPoint) PopBulletShell(shellEjectPoint->position());
        }
    }
    // The hive is moved out of view rather than destroyed, ready for the next touch.
    if (type == TouchType::Ended) transform().SetPosition(OrloConst::offScreenPosition);
}

void BeeWeaponManager::RotateLauncher(const Vector3& direction) {
    if (direction.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion turn = ViewTurn(direction, {0.0f, 0.0f, 1.0f});
    // Sets the whole scale, not just its sign, so any other size the launcher had is lost.
    transform().SetLocalScale({direction.x >= 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
    transform().SetRotation(turn);
}

WeaponScript* BeeWeaponManager::CreateWeapon(engine::GameObject* touched, const Vector3& from, const Vector3& to,
                                             float force, TouchType) {
    // Not capped and not counted: bees end by their own stings and timers.
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    WeaponScript* bee = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (bee == nullptr) return nullptr;
    // The spawn point only sets where the bee appears; its direction below is still measured from
    // the hive's position.
    const Vector3 spawn = beeSpawnPoint ? beeSpawnPoint->position() : from;
    bee->InitWeaponScript(touched, spawn, weaponLevel);
    // Points from the finger back through the hive, as with a slingshot: hive at (0, 0) and finger
    // at (-1, 0) send the bee toward (1, 0).
    Vector3 direction = from - to;
    direction.z = 0.0f;
    LaunchWeapon(bee, direction, force, false);
    return bee;
}

void BeeWeaponManager::LaunchWeapon(WeaponScript* bee, const Vector3& direction, float force, bool) {
    if (bee == nullptr) return;
    if (auto* body = bee->GetComponent<engine::Rigidbody>()) {
        // The direction is normalized, so a longer drag gives no harder push.
        body->AddForce(direction.normalized() * force, engine::ForceMode::Acceleration);
    }
    if (direction.sqrMagnitude() > 0.0f) bee->transform().SetRotation(ViewTurn(direction, {0.0f, 0.0f, -1.0f}));
}

engine::GameObject* BeeWeaponManager::PopBulletShell(const Vector3& point) {
    if (!shellPrefab) return nullptr;
    engine::GameObject* shell = WeaponManagerHandler::InstantiateWeapon(shellPrefab.Get(), false);
    if (shell == nullptr) return nullptr;
    shell->transform().SetPosition({point.x, point.y, WeaponScript::kFrontDepth});
    shell->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, kShellTurn));
    if (auto* body = shell->GetComponent<engine::Rigidbody>()) {
        const Vector3 push{engine::Random::Range(-kShellScatter, kShellScatter), kShellLift, 0.0f};
        // Scaled by the mass, so light and heavy shells fly alike: with the default force of 200
        // that is 140 upward and up to 40 to either side per unit of mass.
        body->AddForce(push * shellEjectForce * body->mass);
    }
    return shell;
}

engine::Coroutine BeeWeaponManager::animateHive() {
    if (!hiveObject) co_return;
    OrloTool::ScaleTo(*hiveObject, {0.95f, 0.95f, 1.0f}, kSqueezeTime);
    co_await engine::WaitForSeconds(kSqueezeTime);
    // The hive may have gone during the wait, so it is checked again.
    if (hiveObject) OrloTool::ScaleTo(*hiveObject, {1.0f, 1.0f, 1.0f}, kSqueezeTime);
}

}  // namespace game
