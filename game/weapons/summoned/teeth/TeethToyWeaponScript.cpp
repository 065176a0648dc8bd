/*
 * Drives a toy that hops at the boss, keeps facing his head and bites the part it bumps into.
 * Update runs two independent clocks, one for hops and one for turns, while collisions bring the
 * bites. A bite also restarts the hop clock and closes the toy to further bites until its
 * cool-down coroutine reopens it. DestroyWeapon only starts the farewell jump; the object goes
 * when that coroutine ends.
 */
#include "game/weapons/summoned/teeth/TeethToyWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

// The coroutines are started and stopped by these strings, so a renamed one must change here and
// at its StartCoroutine and StopCoroutine calls.
void TeethToyWeaponScript::Reflect(engine::TypeBuilder<TeethToyWeaponScript>& type) {
    type.Field("biteCooldown", &TeethToyWeaponScript::biteCooldown)
        .Field("hopInterval", &TeethToyWeaponScript::hopInterval)
        .Field("hopSideForce", &TeethToyWeaponScript::hopSideForce)
        .Field("hopUpForce", &TeethToyWeaponScript::hopUpForce)
        .Field("hopCount", &TeethToyWeaponScript::hopCount)
        .Field("turnsTowardBoss", &TeethToyWeaponScript::turnsTowardBoss)
        .Field("turnInterval", &TeethToyWeaponScript::turnInterval)
        .Field("leaveForce", &TeethToyWeaponScript::leaveForce)
        .Coroutine("SelfDestruct", &TeethToyWeaponScript::SelfDestruct)
        .Coroutine("RunHitCoolDownTimer", &TeethToyWeaponScript::RunHitCoolDownTimer);
}

void TeethToyWeaponScript::Awake() {
    WeaponScript::Awake();
    // Counts as a hop made now, so the first real hop waits for a full interval.
    lastHopTime = engine::Time::time();
}

// Looks the boss up on first use and keeps him until the reference is empty. The result can still
// be null.
BossScript* TeethToyWeaponScript::Target() {
    if (!targetBoss) targetBoss = PlayScene::CurrentBoss();
    return targetBoss.Get();
}

void TeethToyWeaponScript::Update() {
    // A count of -1 hops without limit, because only positive counts go down. At 0 hopping stops
    // but turning goes on.
    if (hopCount > 0 || hopCount == -1) {
        if (engine::Time::fixedTime() - lastHopTime > hopInterval) {
            lastHopTime = engine::Time::time();
            Hop();
        }
        if (hopCount > 0) --hopCount;
    }
    if (turnsTowardBoss && engine::Time::fixedTime() - lastTurnTime > turnInterval) {
        lastTurnTime = engine::Time::time();
        Turn();
    }
}

// Scaring the boss needs him alive, farther off than kScareDistance and a draw above 0.8, so about
// one hop in five can do it. The push that follows doesn't depend on the scare.
void TeethToyWeaponScript::Hop() {
    BossScript* boss = Target();
    const engine::Transform* body = boss != nullptr ? boss->bodyTransform() : nullptr;
    if (boss != nullptr && engine::Random::value() > kScareChance && !boss->IsBossDead() && body != nullptr &&
        Vector3::Distance(transform().position(), body->position()) > kScareDistance) {
        boss->SetBossExpressionWithSound(BossExpression::Surprised, BossSound::Surprise);
    }
    auto* rb = GetComponent<engine::Rigidbody>();
    if (rb == nullptr) return;
    // Without gravity an upward kick would never come back down, so the toy gets the whole gap to
    // the boss as a change of velocity: a boss 3 units away adds a speed of 3, and a nearer one
    // adds less.
    if (boss != nullptr && body != nullptr && PlayScene::CurrentStageID() == kNoGravityStage) {
        rb->AddForce(body->position() - transform().position(), engine::ForceMode::VelocityChange);
        return;
    }
    const float side = static_cast<float>(hopSideForce);
    rb->AddForce({facingRight ? side : -side, 0.0f, 0.0f});
    rb->AddForce({0.0f, static_cast<float>(hopUpForce), 0.0f});
}

// Mirrors only when the side changes, and facingRight must flip with the mirroring because Hop
// takes its sideways direction from it. A point straight above or below counts as left.
void TeethToyWeaponScript::FaceSideOf(const Vector3& point) {
    const bool right = point.x > transform().position().x;
    if (right == facingRight) return;
    summoned::MirrorX(transform());
    facingRight = right;
}

void TeethToyWeaponScript::Turn() {
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head == nullptr) return;
    FaceSideOf(head->position());
    transform().SetRotation(summoned::FlatLook(head->position() - transform().position()));
}

void TeethToyWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || isBiteCooling) return;
    // Puts the next hop a full interval after the bite.
    lastHopTime = engine::Time::time();
    isBiteCooling = true;
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    // Taken before the damage goes out, so the blast sits where the part was at contact.
    const Vector3 partPosition = other->transform().position();
    SendBossDamage(contact);
    SummonedTally::Count(&SummonedTally::toyBites, "toyBites");
    PlayClipSet(bossHitSound, transform().position());
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, partPosition);
    }
}

engine::Coroutine TeethToyWeaponScript::RunHitCoolDownTimer() {
    const float wait = biteCooldown[static_cast<std::size_t>(weaponLevelInInt())];
    // Both levels default to 0, which means the one-second default here and not a bite without
    // rest.
    co_await engine::WaitForSeconds(wait > 0.0f ? wait : kDefaultBiteCooldown);
    isBiteCooling = false;
}

void TeethToyWeaponScript::DestroyWeapon() { StartCoroutine("SelfDestruct"); }

engine::Coroutine TeethToyWeaponScript::SelfDestruct() {
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
        const bool right = engine::Random::Range(0, 100) < 50;
        rb->AddForce({right ? leaveForce.x : -leaveForce.x, leaveForce.y, leaveForce.z});
    }
    // As a trigger the collider no longer rests on the floor, so the toy drops through it after
    // the jump.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    co_await engine::WaitForSeconds(kLeaveDelay);
    // Set only after the delay, so during the jump the toy doesn't yet count as destroyed.
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game
