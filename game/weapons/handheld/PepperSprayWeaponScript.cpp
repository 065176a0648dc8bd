/*
 * Runs a repeating spray cycle on a weapon that glides with the touch. The first DoSlash starts
 * startSpraying, which turns the particles on and sets isSpraying; Update then times the burst and
 * starts stopAndStartSpraying, which pauses and starts startSpraying again, so the cycle needs no
 * further touch. The same isSpraying flag decides whether contacts count in OnTriggerEnter, while
 * Aim is called from Update in bursts and pauses alike.
 */
#include "game/weapons/handheld/PepperSprayWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kAimBelowHead = 0.2f;
}

void PepperSprayWeaponScript::Reflect(engine::TypeBuilder<PepperSprayWeaponScript>& type) {
    type.Field("nozzle", &PepperSprayWeaponScript::nozzle)
        .Field("sprayDurations", &PepperSprayWeaponScript::sprayDurations)
        .Field("sprayParticles", &PepperSprayWeaponScript::sprayParticles)
        .Field("spraySound", &PepperSprayWeaponScript::spraySound)
        .Field("cryChances", &PepperSprayWeaponScript::cryChances)
        .Field("tintColour", &PepperSprayWeaponScript::tintColour)
        .Field("minTurnDistance", &PepperSprayWeaponScript::minTurnDistance)
        .Field("mirrorsAtHead", &PepperSprayWeaponScript::mirrorsAtHead)
        .Field("mirrorCooldown", &PepperSprayWeaponScript::mirrorCooldown)
        .Coroutine("startSpraying", &PepperSprayWeaponScript::startSpraying)
        .Coroutine("stopAndStartSpraying", &PepperSprayWeaponScript::stopAndStartSpraying);
}

void PepperSprayWeaponScript::DoSlash(engine::GameObject*, const Vector3&, const Vector3& current) {
    GlideTurned(current);
    // The first burst waits for the first held frame.
    if (!isSpraying && !sprayRequested) {
        // Stays set from here on: isSpraying is false between bursts, so without this flag a touch
        // during a pause would start a second cycle.
        sprayRequested = true;
        StartCoroutine("startSpraying");
    }
}

void PepperSprayWeaponScript::SetSpray(bool on) {
    if (!sprayParticles) return;
    sprayParticles->enableEmission = on;
    if (on) sprayParticles->Play();
}

engine::Coroutine PepperSprayWeaponScript::startSpraying() {
    if (nozzle) OrloTool::MoveBy(*nozzle, {-kNozzleTravel, 0.0f, 0.0f}, kPressSeconds);
    co_await engine::WaitForSeconds(kPressSeconds);
    SetSpray(true);
    sprayTimer = 0.0f;
    isSpraying = true;
    if (spraySound) OrloTool::PlaySound(spraySound.shared(), transform().position());
}

engine::Coroutine PepperSprayWeaponScript::stopAndStartSpraying() {
    // Cleared before the first wait, so Update does not start this coroutine again while it waits.
    // The spray is then off for 0.2 + 0.4 + 0.2 = 0.8 seconds, the last part being the next press.
    isSpraying = false;
    SetSpray(false);
    if (nozzle) OrloTool::MoveBy(*nozzle, {kNozzleTravel, 0.0f, 0.0f}, kPressSeconds);
    co_await engine::WaitForSeconds(kPressSeconds);
    co_await engine::WaitForSeconds(kPauseSeconds);
    StartCoroutine("startSpraying");
}

void PepperSprayWeaponScript::Update() {
    SlashWeaponScript::Update();
    if (isSpraying) {
        sprayTimer += engine::Time::deltaTime();
        if (sprayTimer >= sprayDurations[static_cast<std::size_t>(weaponLevelInInt())]) StartCoroutine("stopAndStartSpraying");
    }
    Aim();
}

void PepperSprayWeaponScript::Aim() {
    const BossScript* current = PlayScene::CurrentBoss();
    const engine::Transform* head = current != nullptr ? current->headTransform() : nullptr;
    if (head == nullptr) return;
    mirrorTimer -= engine::Time::deltaTime();
    const Vector3 headAt = head->position();
    const Vector3 d = headAt - Vector3(0.0f, kAimBelowHead, 0.0f) - transform().position();
    // The limit is held against a squared length, so 0.03 means about 0.17 units. This return
    // skips the mirroring too, but the mirror timer has already ticked.
    if (d.sqrMagnitude() <= minTurnDistance) return;
    engine::Quaternion turn = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, -1.0f});
    // Without x and y only the turn about z is left; normalizing makes it a unit rotation again.
    turn.x = 0.0f;
    turn.y = 0.0f;
    transform().SetRotation(turn.normalized());
    if (!mirrorsAtHead || mirrorTimer > 0.0f) return;
    const float x = transform().position().x;
    // With the head at x = 0 and the flag false, a move to -0.5 sets the flag and flips the scale;
    // a move on to 0.5 flips it back once the 0.3 second cooldown is over. Equal x counts as left.
    if ((x <= headAt.x && !isLeftOfHead) || (x > headAt.x && isLeftOfHead)) {
        isLeftOfHead = !isLeftOfHead;
        Vector3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
        slashOffset.x = -slashOffset.x;
        mirrorTimer = mirrorCooldown;
    }
}

void PepperSprayWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // Between bursts the spray does nothing at all, and its cool-down waits too.
    if (!isSpraying || !CanHit()) return;
    const bool bossPart = other.gameObject().CompareTag(OrloConst::bossTag);
    HitContact(other);
    if (!bossPart) return;
    BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr) return;
    current->changeBossColourTowards(tintColour, kTintStep);
    if (engine::Random::value() < cryChances[static_cast<std::size_t>(weaponLevelInInt())]) current->PlayBossCryAction();
}

}  // namespace game
