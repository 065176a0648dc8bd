/*
 * Start launches HitCycle, which scripts the object's whole life and destroys it at the end. The
 * coroutine and the trigger handler meet in isCrashing: HitCycle opens the window, and the first
 * contact or the end of the crash closes it. OnTriggerStay forwards to OnTriggerEnter, so
 * something already touching the cymbals when the crash begins can still be hit.
 */
#include "game/weapons/handheld/DrumCymbalWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void DrumCymbalWeaponScript::Reflect(engine::TypeBuilder<DrumCymbalWeaponScript>& type) {
    type.Field("closeTime", &DrumCymbalWeaponScript::closeTime)
        .Field("crashTime", &DrumCymbalWeaponScript::crashTime)
        .Field("openTime", &DrumCymbalWeaponScript::openTime)
        .Field("lingerTime", &DrumCymbalWeaponScript::lingerTime)
        .Field("leftCymbal", &DrumCymbalWeaponScript::leftCymbal)
        .Field("rightCymbal", &DrumCymbalWeaponScript::rightCymbal)
        .Field("crashParticles", &DrumCymbalWeaponScript::crashParticles)
        .Field("crashSound", &DrumCymbalWeaponScript::crashSound)
        .Coroutine("HitCycle", &DrumCymbalWeaponScript::HitCycle);
}

void DrumCymbalWeaponScript::Start() {
    WeaponScript::Start();
    // The rest positions must be recorded before HitCycle starts moving the cymbals, since it
    // opens them back to these places.
    if (leftCymbal) leftCymbalRest = leftCymbal->transform().localPosition();
    if (rightCymbal) rightCymbalRest = rightCymbal->transform().localPosition();
    transform().SetRotation(engine::Quaternion::identity);
    StartCoroutine("HitCycle");
}

engine::Coroutine DrumCymbalWeaponScript::HitCycle() {
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (leftCymbal) OrloTool::MoveTo(*leftCymbal, {-kClosedOffset, 0.0f, 0.0f}, closeTime[level]);
    if (rightCymbal) OrloTool::MoveTo(*rightCymbal, {kClosedOffset, 0.0f, 0.0f}, closeTime[level]);
    co_await engine::WaitForSeconds(closeTime[level]);
    isCrashing = true;
    PlayClipSet(crashSound, transform().position());
    if (crashParticles) crashParticles->Emit(kCrashParticles);
    co_await engine::WaitForSeconds(crashTime[level]);
    isCrashing = false;
    if (leftCymbal) OrloTool::MoveTo(*leftCymbal, leftCymbalRest, openTime[level]);
    if (rightCymbal) OrloTool::MoveTo(*rightCymbal, rightCymbalRest, openTime[level]);
    // The wait covers the opening as well as the linger. At level 0 the object lives 0.15 + 0.15 +
    // 0.2 + 0.3 = 0.8 seconds.
    co_await engine::WaitForSeconds(openTime[level] + lingerTime[level]);
    Destroy(&gameObject());
}

void DrumCymbalWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!isCrashing) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // One contact per crash, whatever it touched: a wall met first takes the crash.
    isCrashing = false;
    // The blast is centred on whatever was touched, boss or not; the tag matters just for the
    // damage.
    DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                explosionUpwardsModifier, other.transform().position());
    if (other.gameObject().CompareTag(OrloConst::bossTag)) SendBossDamage(other.GetComponent<BodyPart>());
}

}  // namespace game
