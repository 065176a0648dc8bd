/*
 * Flies a sleigh that ends in one crash, and rocks the arm of its waving figure meanwhile. Trigger
 * contacts decide the crash: a boss part counts at once, a wall only after StartWallCollideTimer
 * has armed it. Both ways lead through Crash, which makes the effects and then destroys the
 * weapon. The waving is a chain of short coroutines, WaveRight and WaveLeft, each starting the
 * other by name through Wave.
 */
#include "game/weapons/summoned/sleigh/SantaSleighWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

// The coroutines are started and stopped by these strings, so a renamed one must be changed here
// and at its callers too.
void SantaSleighWeaponScript::Reflect(engine::TypeBuilder<SantaSleighWeaponScript>& type) {
    type.Field("santaFigure", &SantaSleighWeaponScript::santaFigure)
        .Field("wavingSantaFigure", &SantaSleighWeaponScript::wavingSantaFigure)
        .Field("wavingArm", &SantaSleighWeaponScript::wavingArm)
        .Field("waveSound", &SantaSleighWeaponScript::waveSound)
        .Field("waveStepTime", &SantaSleighWeaponScript::waveStepTime)
        .Field("waveAngle", &SantaSleighWeaponScript::waveAngle)
        .Field("wallArmDelay", &SantaSleighWeaponScript::wallArmDelay)
        .Coroutine("WaveRight", &SantaSleighWeaponScript::WaveRight)
        .Coroutine("WaveLeft", &SantaSleighWeaponScript::WaveLeft)
        .Coroutine("StartWallCollideTimer", &SantaSleighWeaponScript::StartWallCollideTimer);
}

// The sound needs no figures, but the swap needs both: with one missing the plain figure stays
// visible and HasWavingSanta stays false.
void SantaSleighWeaponScript::enableWavingSanta() {
    if (waveSound) OrloTool::PlaySound(waveSound.shared(), transform().position());
    if (!santaFigure || !wavingSantaFigure) return;
    waving_ = true;
    santaFigure->SetActive(false);
    wavingSantaFigure->SetActive(true);
    // A WaveRight still waiting from an earlier call is stopped first, so that two chains don't
    // turn the same arm.
    StopCoroutine("WaveRight");
    StartCoroutine("WaveRight", engine::MessageArg(waveStepTime));
}

engine::Coroutine SantaSleighWeaponScript::WaveRight(float wait) { return Wave(wait, waveAngle, "WaveLeft"); }

engine::Coroutine SantaSleighWeaponScript::WaveLeft(float wait) { return Wave(wait, -waveAngle, "WaveRight"); }

// One swing: wait, start the tween, queue the opposite swing. The next swing waits waveStepTime,
// just as long as this tween runs, so each begins as the last one ends. Without an arm the chain
// stops, and the arm is checked again after the wait because it may have gone meanwhile.
engine::Coroutine SantaSleighWeaponScript::Wave(float wait, float angle, const char* next) {
    if (!wavingArm) co_return;
    co_await engine::WaitForSeconds(wait);
    if (!wavingArm) co_return;
    // The tween runs through the angles between the reading and the goal: the goal is taken within
    // half a turn of the reading (345 is read where -15 was set), or the arm would swing right round.
    const float now = wavingArm->transform().localEulerAngles().z;
    // Read at 345 with a goal of 15, the difference is 330, so the goal becomes 375 and the arm
    // turns 30 degrees forward instead of 330 back.
    float goal = angle;
    while (goal - now > 180.0f) goal -= 360.0f;
    while (now - goal > 180.0f) goal += 360.0f;
    OrloTool::RotateTo(*wavingArm, {0.0f, 0.0f, goal}, waveStepTime);
    StopCoroutine(next);
    StartCoroutine(next, engine::MessageArg(waveStepTime));
}

engine::Coroutine SantaSleighWeaponScript::StartWallCollideTimer() {
    co_await engine::WaitForSeconds(wallArmDelay);
    isWallArmed = true;
}

void SantaSleighWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isDestroyed) return;
    if (other.gameObject().CompareTag(OrloConst::bossTag) && !hasHitBoss) {
        PlayClipSet(bossHitSound, transform().position());
        SendBossDamage(other);
        hasHitBoss = true;
        Crash(GetExplosionPrefabOnBoss(), other);
        return;
    }
    if (!other.gameObject().CompareTag(OrloConst::wallTag) || hasHitWall) return;
    // The first wall contact only starts the timer. Entries during the delay do nothing, so a
    // crash needs a fresh entry after isWallArmed is set.
    if (!isWallArmed && !isWallTimerStarted) {
        isWallTimerStarted = true;
        StartCoroutine("StartWallCollideTimer");
        return;
    }
    if (!isWallArmed) return;
    PlayClipSet(wallHitSound, transform().position());
    hasHitWall = true;
    Crash(GetExplosionPrefabOnWall(), other);
}

// DestroyWeapon comes last because the steps before it still use the sleigh's position. The blast
// is at the sleigh, the remains at the touched object's position, and just the first remains
// prefab is used.
void SantaSleighWeaponScript::Crash(engine::GameObject* effect, engine::Collider& touched) {
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, transform().position());
    if (!remainsPrefabs.empty() && remainsPrefabs.front()) {
        CreateRemains(&touched.gameObject(), touched.transform().position(), remainsPrefabs.front().Get());
    }
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.115f, 0.015f);
    }
    SummonedTally::Count(&SummonedTally::sleighCrashes, "sleighCrashes");
    DestroyWeapon();
}

}  // namespace game
