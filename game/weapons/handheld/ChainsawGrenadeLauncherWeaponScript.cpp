/*
 * Adds a shot cycle to the inherited saw. Each drag move runs the base handler, tilts the tool by
 * its distance from the boss's head and then calls doShot, which fires once reloadTimer has run
 * out and the head is far enough away. Cutting stays in the base class, which calls back into the
 * effect, blade and blood methods overridden here. Grabbing and releasing share the base's
 * needsCordPull flag and rev coroutines, but play no cord animation.
 */
#include "game/weapons/handheld/ChainsawGrenadeLauncherWeaponScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/weapons/handheld/BladeBlood.h"

namespace game {

namespace {
constexpr float kReloadDelay = 0.3f;
constexpr float kReloadShow = 0.1f;
constexpr float kBloodDepth = -0.005f;
}  // namespace

void ChainsawGrenadeLauncherWeaponScript::Reflect(engine::TypeBuilder<ChainsawGrenadeLauncherWeaponScript>& type) {
    type.Field("reloadTime", &ChainsawGrenadeLauncherWeaponScript::reloadTime)
        .Field("grenadePrefab", &ChainsawGrenadeLauncherWeaponScript::grenadePrefab)
        .Field("muzzle", &ChainsawGrenadeLauncherWeaponScript::muzzle)
        .Field("muzzleFlashPrefab", &ChainsawGrenadeLauncherWeaponScript::muzzleFlashPrefab)
        .Field("launcherSprite", &ChainsawGrenadeLauncherWeaponScript::launcherSprite)
        .Field("reloadSound", &ChainsawGrenadeLauncherWeaponScript::reloadSound)
        .Field("minShotDistanceSqr", &ChainsawGrenadeLauncherWeaponScript::minShotDistanceSqr)
        .Field("grenadeSpeed", &ChainsawGrenadeLauncherWeaponScript::grenadeSpeed);
}

void ChainsawGrenadeLauncherWeaponScript::Update() {
    ChainsawWeaponScript::Update();
    // Runs on below zero while nothing is fired; doShot only asks whether it is still above zero.
    reloadTimer -= engine::Time::deltaTime();
}

void ChainsawGrenadeLauncherWeaponScript::OnDragBegin() {
    // ChainsawWeaponScript::OnDragBegin is bypassed: it would animate the cord, and on a re-grab
    // it would set grabbedDuringRevDown instead of cancelling the run-on.
    PointTowardsBossActionMeleeWeapon::OnDragBegin();
    if (!needsCordPull) {
        // A grab during the run-on cancels it; the base timers start over so the saw still cuts.
        RestartOwnCoroutines();
        return;
    }
    needsCordPull = false;
    if (pullCordSound) OrloTool::PlaySound(pullCordSound.shared(), transform().position());
    startBlades();
    StartCoroutine(revUpEnum(revUpTime));
}

void ChainsawGrenadeLauncherWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    StartCoroutine(revDownEnum(revDownTime[static_cast<std::size_t>(weaponLevelInInt())]));
}

float ChainsawGrenadeLauncherWeaponScript::SqrDistanceToHead() const {
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    return head != nullptr ? (head->position() - transform().position()).sqrMagnitude() : -1.0f;
}

// The correction grows with the squared distance and vanishes at 90 degrees, or at 270 when
// flipped. For a squared distance of 2, k is 0.25, so a turn of 60 becomes 60 - 30 * 0.25 = 52.5,
// and a flipped turn of 300 becomes 307.5.
float ChainsawGrenadeLauncherWeaponScript::TiltedTurn(float turn, float sqrDistance, bool flipped) {
    const float k = sqrDistance / 8.0f;
    return flipped ? turn + std::fabs(turn - 270.0f) * k : turn - std::fabs(turn - 90.0f) * k;
}

void ChainsawGrenadeLauncherWeaponScript::OnDragMoved() {
    ChainsawWeaponScript::OnDragMoved();
    const float distance = SqrDistanceToHead();
    // Without a head the distance is -1, which fails this test and the one in doShot as long as
    // the minimum is not negative, so the tool neither tilts nor fires.
    if (distance > minShotDistanceSqr) {
        const float turn = transform().rotation().eulerAngles().z;
        transform().SetEulerAngles({0.0f, 0.0f, TiltedTurn(turn, distance, isFlipped)});
    }
    doShot();
}

void ChainsawGrenadeLauncherWeaponScript::doShot() {
    if (reloadTimer > 0.0f || !(SqrDistanceToHead() > minShotDistanceSqr) || !grenadePrefab || !muzzle) return;
    const engine::Vector3 at = muzzle->position();
    engine::GameObject* grenade = WeaponManagerHandler::InstantiateWeapon(grenadePrefab.Get(), at);
    if (auto* weapon = grenade != nullptr ? grenade->GetComponent<WeaponScript>() : nullptr) {
        if (muzzleFlashPrefab) PlayScene::InstantiateManaged(muzzleFlashPrefab.Get(), at, transform().rotation());
        // The grenade takes the muzzle's rotation and is pushed along the muzzle's up, both read
        // after this drag move's tilt.
        grenade->transform().SetRotation(muzzle->rotation());
        weapon->InitWeaponScript(at, weaponLevelInInt());
        if (auto* body = grenade->GetComponent<engine::Rigidbody>()) {
            body->AddForce(muzzle->rotation() * engine::Vector3::up * grenadeSpeed, engine::ForceMode::Acceleration);
        }
        // Set only once a grenade with a weapon script exists, so a failed instantiation costs no
        // reload time.
        reloadTimer = reloadTime[static_cast<std::size_t>(weaponLevelInInt())];
    }
    StartCoroutine(doReload());
}

// The reloading sprite appears after 0.3 seconds and stays for 0.1, so the whole sequence fits the
// shorter default reloadTime of 0.4. The launcher is looked up again after each wait because it
// may have been destroyed meanwhile.
engine::Coroutine ChainsawGrenadeLauncherWeaponScript::doReload() {
    if (!launcherSprite || launcherSprite->GetComponent<engine::SpriteRenderer>() == nullptr) co_return;
    co_await engine::WaitForSeconds(kReloadDelay);
    if (reloadSound) OrloTool::PlaySound(reloadSound.shared(), transform().position());
    if (auto* sprite = launcherSprite ? launcherSprite->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->SetSprite(kReloadingSprite);
    }
    co_await engine::WaitForSeconds(kReloadShow);
    if (auto* sprite = launcherSprite ? launcherSprite->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->SetSprite(kLoadedSprite);
    }
}

// Replaces the base choice, which keeps a level 0 saw to the first half of the array: with two
// entries it would show only the first.
engine::GameObject* ChainsawGrenadeLauncherWeaponScript::CutEffect() const {
    // Either effect on both levels.
    const int count = static_cast<int>(explosionPrefabsOnBoss.size());
    return explosionPrefabsOnBoss[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
}

// Reached through the base's startBlades and stopBlades. The chain moves by sprite animation here,
// so the rotating and shaking scripts that the base switches are left alone.
void ChainsawGrenadeLauncherWeaponScript::SetBladesRunning(bool running) {
    for (SpriteAnimationScript* chain : GetComponentsInChildren<SpriteAnimationScript>()) chain->isPlaying = running;
    SetEngineLoop(running);
}

void ChainsawGrenadeLauncherWeaponScript::AddBlood() {
    // Its third stage on is always the heaviest. The blood-free mode keeps every blade clean.
    if (GameModel::IsNoBlood()) return;
    engine::GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), kBloodDepth, bloodStage);
    if (blood == nullptr) return;
    // Stage 1 gives H, stage 2 gives A and later stages give B at either level; BloodSuffix called
    // with false would stay at A.
    BladeBlood::Show(*blood, bloodSpritePrefix + std::string(bloodStage >= 3 ? "B" : BloodSuffix(bloodStage, false)));
}

}  // namespace game
