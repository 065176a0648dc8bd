/*
 * Turns a trigger contact with a boss part into one bite: damage, sound, blast and a half-turn
 * spin, with a chance of carrying off the head. OnTriggerEnter and OnTriggerStay share isBiteDone,
 * which nothing here clears, so whichever bites first shuts out the other. A head bite may also
 * start SharkEatHead, which pins the severed head to the jaws, throws it and then destroys the
 * jaws.
 */
#include "game/weapons/summoned/shark/SharkAttackWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

// The coroutine names registered here must match the strings given to StartCoroutine and
// StopCoroutine below.
void SharkAttackWeaponScript::Reflect(engine::TypeBuilder<SharkAttackWeaponScript>& type) {
    type.Field("stayBiteCooldown", &SharkAttackWeaponScript::stayBiteCooldown)
        .Field("eatHeadChance", &SharkAttackWeaponScript::eatHeadChance)
        .Field("bitesOnStay", &SharkAttackWeaponScript::bitesOnStay)
        .Field("headThrow", &SharkAttackWeaponScript::headThrow)
        .Coroutine("SharkEatHead", &SharkAttackWeaponScript::SharkEatHead)
        .Coroutine("RunSharkHitCoolDownTimer", &SharkAttackWeaponScript::RunSharkHitCoolDownTimer);
}

// The base start runs first. The jaws then look at the head or the body at even odds, while the
// side they face is taken from the head in both cases. Without a boss, or with either part
// missing, they stay as the base start left them.
void SharkAttackWeaponScript::Start() {
    TeethToyWeaponScript::Start();
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* body = boss != nullptr ? boss->bodyTransform() : nullptr;
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (body == nullptr || head == nullptr) return;
    const Vector3 target = engine::Random::value() < 0.5f ? head->position() : body->position();
    FaceSideOf(head->position());
    transform().SetRotation(summoned::FlatLook(target - transform().position()));
}

// Solid contacts do nothing here; bites come through the trigger handlers alone.
void SharkAttackWeaponScript::OnCollisionEnter(const engine::Collision&) {}

// Without an effect prefab this returns before the spin as well as the blast, whereas
// OnTriggerStay spins the jaws either way.
void SharkAttackWeaponScript::BlastAndSpin(const Vector3& at) {
    engine::GameObject* effect = GetExplosionPrefabOnBoss();
    if (effect == nullptr) return;
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    OrloTool::RotateBy(gameObject(), {0.0f, 0.0f, 180.0f}, kSpinTime);
}

void SharkAttackWeaponScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag(OrloConst::bossTag) || isBiteDone) return;
    isBiteDone = true;
    StartCoroutine("RunHitCoolDownTimer");
    lastHopTime = engine::Time::time();
    // Read before the damage is sent, so the blast lands where the part was at contact, whatever
    // the damage does to it.
    const Vector3 at = hit.transform().position();
    SendBossDamage(other);
    SummonedTally::Count(&SummonedTally::toyBites, "toyBites");
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    // The part touched must be the head itself, and the boss alive and not busy. The draw must
    // fall below the chance: at 0.7, a draw of 0.65 takes the head and 0.7 does not. SharkAttack
    // replaces that chance with its own for the shark's level.
    if (head != nullptr && &head->gameObject() == &hit && GameModel::IsRatedR() &&
        engine::Random::value() < eatHeadChance && !boss->IsBossDead() && !boss->isBusy) {
        StopCoroutine("SharkEatHead");
        StartCoroutine("SharkEatHead");
    }
    PlayClipSet(bossHitSound, transform().position());
    BlastAndSpin(at);
    turnsTowardBoss = false;
}

// With bitesOnStay set, this bites a part that is still inside the trigger, provided no bite has
// been made. It never starts SharkEatHead.
void SharkAttackWeaponScript::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (!bitesOnStay || !hit.CompareTag(OrloConst::bossTag) || isBiteDone) return;
    isBiteDone = true;
    const Vector3 at = hit.transform().position();
    SendBossDamage(other);
    SummonedTally::Count(&SummonedTally::toyBites, "toyBites");
    StartCoroutine("RunSharkHitCoolDownTimer");
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    }
    PlayClipSet(bossHitSound, transform().position());
    OrloTool::RotateBy(gameObject(), {0.0f, 0.0f, 180.0f}, kSpinTime);
}

engine::Coroutine SharkAttackWeaponScript::RunSharkHitCoolDownTimer() {
    co_await engine::WaitForSeconds(stayBiteCooldown);
}

// The head is carried for 1.0 s and the jaws linger 0.3 s after letting go, 1.3 s in all, just
// under the 1.4 s delay passed when the head is severed. Boss, head and joint are tested again
// after the waits because each may be gone by then.
engine::Coroutine SharkAttackWeaponScript::SharkEatHead() {
    engine::Ref<BossScript> boss = PlayScene::CurrentBoss();
    if (!boss) co_return;
    boss->SeverBossHeadOffScreen(kHeadRegrowDelay);
    SummonedTally::Count(&SummonedTally::headSnatches, "headSnatches");
    engine::Transform* headTransform = boss->headTransform();
    const engine::Ref<engine::GameObject> head = headTransform != nullptr ? &headTransform->gameObject() : nullptr;
    if (!head) co_return;
    // As a trigger the head passes through other bodies instead of knocking against them while it
    // is carried; it is made solid again after the drop.
    if (auto* collider = head->GetComponent<engine::Collider>()) collider->isTrigger = true;
    engine::Ref<engine::FixedJoint> joint = gameObject().AddComponent<engine::FixedJoint>();
    joint->connectedBody = head->GetComponent<engine::Rigidbody>();
    co_await engine::WaitForSeconds(kCarryTime);
    // The head is unhooked before it is moved and thrown, or the joint would still tie it to the
    // jaws.
    if (joint) joint->connectedBody = nullptr;
    if (head && boss && boss->bodyTransform() != nullptr) {
        const Vector3 body = boss->bodyTransform()->position();
        // The head reappears beside the body and keeps its own depth: a body at (2, 1) puts it at
        // (2.15, 0.85).
        head->transform().SetPosition({body.x + 0.15f, body.y - 0.15f, head->transform().position().z});
        if (auto* rb = head->GetComponent<engine::Rigidbody>()) rb->AddForce(headThrow);
    }
    co_await engine::WaitForSeconds(kDropTime);
    if (head) {
        if (auto* collider = head->GetComponent<engine::Collider>()) collider->isTrigger = false;
    }
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game
