/*
 * A hard collision loads a train of pushes that later frames spend. OnCollisionEnter runs the base
 * hit, then fills pulsesLeft; Update counts the timer down and sends the pushes through PushBoss,
 * flipping their direction and weakening them as pulsesLeft falls. The boss reference is refreshed
 * on collision and tested before a push. ChopBossPart and RestartHitCoolDown are protected helpers
 * for derived classes and take no part in the train.
 */
#include "game/weapons/handheld/CrowbarMeleeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace game {

void CrowbarMeleeWeaponScript::Reflect(engine::TypeBuilder<CrowbarMeleeWeaponScript>& type) {
    type.Field("pulseForce", &CrowbarMeleeWeaponScript::pulseForce)
        .Field("pulseHitSqrSpeed", &CrowbarMeleeWeaponScript::pulseHitSqrSpeed)
        .Field("pulsesPerHit", &CrowbarMeleeWeaponScript::pulsesPerHit)
        .Field("pulseInterval", &CrowbarMeleeWeaponScript::pulseInterval);
}

// The force is relative, so head and body are pushed along their own x axes and may move in
// different world directions. A missing transform or rigidbody skips that part, not the other.
void CrowbarMeleeWeaponScript::PushBoss(BossScript& target, float force) {
    for (engine::Transform* part : {target.headTransform(), target.bodyTransform()}) {
        if (part == nullptr) continue;
        if (auto* body = part->gameObject().GetComponent<engine::Rigidbody>()) body->AddRelativeForce({force, 0.0f, 0.0f});
    }
}

void CrowbarMeleeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    MeleeWeaponScript::OnCollisionEnter(contact);
    boss = PlayScene::CurrentBoss();
    const engine::GameObject* other = contact.gameObject.Get();
    if (!boss || other == nullptr || !other->CompareTag(OrloConst::bossTag) || OwnSqrSpeed() < pulseHitSqrSpeed) return;
    // The count is set, not added, so a second hard hit restarts the train at full strength
    // instead of lengthening it.
    pulsesLeft = pulsesPerHit;
    // The comparison is against 1 - 0.3 = 0.7, so about three hard hits in ten hypnotise.
    if (engine::Random::value() > 1.0f - kHypnotiseChance) boss->PlayHypnotisedAction(kHypnotiseTime);
}

void CrowbarMeleeWeaponScript::Update() {
    SwordActionMeleeWeaponScript::Update();
    if (pulseTimer > 0.0f) pulseTimer -= engine::Time::deltaTime();
    if (!boss || pulsesLeft <= 0.0f || pulseTimer > 0.0f) return;
    const float level = pulseForce[static_cast<std::size_t>(weaponLevelInInt())];
    // With the defaults, the first train's forces run 2000, -1800, 1600 and so on down to -200. A
    // pulsesPerHit of zero loads no train, so this division is not reached.
    PushBoss(*boss, level * (pulsesLeft / pulsesPerHit) * static_cast<float>(pulseDirection));
    pulsesLeft -= 1.0f;
    // At most one pulse goes out per frame: at 60 frames per second an interval of 0.02 means
    // every second frame.
    pulseTimer = pulseInterval;
    pulseDirection = -pulseDirection;
}

void CrowbarMeleeWeaponScript::OnDragBegin() {
    isDragging = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->constraints = static_cast<engine::RigidbodyConstraints>(kHeldConstraints);
    }
    OrloTool::RotateTo(gameObject(), {0.0f, 0.0f, 90.0f}, 0.5f);
}

void CrowbarMeleeWeaponScript::RestartHitCoolDown() {
    isHitCoolingDown = true;
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
}

// A false result does not mean that nothing happened, because the screen blood is added before the
// handle is checked.
bool CrowbarMeleeWeaponScript::ChopBossPart(const engine::Collision& contact, engine::GameObject& part) {
    const BossScript* current = PlayScene::CurrentBoss();
    if (GameModel::IsRatedR() && !GameModel::IsNoBlood() && current != nullptr && !current->IsBossDead()) {
        if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
            scene->cameraScript->AddScreenBlood();
        }
    }
    if (MacheteWeaponScript::HitWithPart(contact, MacheteWeaponScript::kNonHittingPartName)) return false;
    StrikeBossPart(contact, part);
    return true;
}

}  // namespace game
