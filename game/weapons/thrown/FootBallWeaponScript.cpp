/*
 * Lets the football bounce on through many contacts, where its base class by default uses the
 * object up at the first hard one. Each hard boss contact goes to HitBoss, which picks his
 * reaction and counts towards DropAway; a timer from Start ends the ball otherwise. Beside that,
 * the three collision callbacks start and stop the Spinning coroutine, which completes an
 * objective if the ball keeps its spin on a wall.
 */
#include "game/weapons/thrown/FootBallWeaponScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void FootBallWeaponScript::Reflect(engine::TypeBuilder<FootBallWeaponScript>& type) {
    type.Field("maxBossHits", &FootBallWeaponScript::maxBossHits)
        .Coroutine("Spinning", &FootBallWeaponScript::Spinning)
        .Coroutine("DelayStartDestroy", &FootBallWeaponScript::DelayStartDestroy);
}

void FootBallWeaponScript::Start() {
    FoodWeaponScript::Start();
    hasCollided = false;
    StartCoroutine("DelayStartDestroy", kLifeSeconds);
}

// Takes the size of the spin, so both directions count. Without a rigidbody it gives 0.
float FootBallWeaponScript::SpinAboutView() const {
    const auto* body = GetComponent<engine::Rigidbody>();
    return body != nullptr ? std::fabs(body->angularVelocity().z) : 0.0f;
}

void FootBallWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || isDestroyed) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        if (contact.relativeVelocity.sqrMagnitude() >= minImpactSqrSpeed) HitBoss(contact, *other);
    } else {
        PlayClipSet(wallHitSound, transform().position());
    }
    if (other->CompareTag(OrloConst::wallTag) && SpinAboutView() > kFastSpin) {
        spinningOnWall = true;
        // Each new wall contact with enough spin starts the wait afresh, so two waits never run
        // side by side.
        StopCoroutine("Spinning");
        StartCoroutine("Spinning");
    }
    // Set last, because HitBoss reads it to tell a first touch from a later one. Walls and soft
    // touches count as well.
    hasTouched = true;
}

void FootBallWeaponScript::HitBoss(const engine::Collision& contact, engine::GameObject& part) {
    const engine::Vector3 here = transform().position();
    BossScript* boss = PlayScene::CurrentBoss();
    // Only a first touch can turn nasty, about one time in five. Away from the head, half of those
    // are the kick, so about 10% are kicks and 10% the dumb action; on the head all 20% are the
    // dumb action.
    if (hasTouched || engine::Random::value() >= 0.2f) {
        // One ball hurts him at most once; later hits still play the sound and count towards
        // maxBossHits.
        if (!damageDone) {
            SendBossDamage(contact);
            damageDone = true;
        }
        PlayClipSet(bossHitSound, here);
    } else {
        // A nasty first hit: he reacts in his own way instead of flinching.
        if (!damageDone) {
            SendBossDamage(contact, false);
            damageDone = true;
        }
        const bool onHead = boss != nullptr && boss->head && boss->head->gameObject().name() == part.name();
        if (!onHead && engine::Random::value() < 0.5f) {
            if (boss != nullptr) boss->PlayBossKickInTheNutsAction(0.7f);
            PlayClipSet(bossHitSound, here);
        } else if (boss != nullptr) {
            boss->PlayDumbAction();
        }
    }
    if (!hasTouched) WeaponScript::DoExplosion(here);
    if (++bossHitCount >= maxBossHits) DropAway();
}

void FootBallWeaponScript::DropAway() {
    // Stops the life timer, which would otherwise start a second DelayDestroy.
    StopCoroutine("DelayStartDestroy");
    StartCoroutine(DelayDestroy(kDropSeconds));
    // Without its collider the ball falls through everything until it is destroyed, and no more
    // hits are counted.
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
}

void FootBallWeaponScript::OnCollisionStay(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::wallTag)) return;
    // Slowing down ends the try for good: spin regained during the same contact does not restart
    // it, as only OnCollisionEnter does.
    if (SpinAboutView() < kFastSpin) {
        spinningOnWall = false;
        StopCoroutine("Spinning");
    }
}

void FootBallWeaponScript::OnCollisionExit(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::wallTag)) return;
    spinningOnWall = false;
    StopCoroutine("Spinning");
}

engine::Coroutine FootBallWeaponScript::Spinning() {
    co_await engine::WaitForSeconds(kSpinSeconds);
    // Checked again after the wait, since the spin may have dropped since the last collision
    // callback.
    if (SpinAboutView() > kFastSpin && spinningOnWall) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveSpin));
        }
    } else {
        engine::Log::Debug("football: stopped spinning on the wall");
    }
}

engine::Coroutine FootBallWeaponScript::DelayStartDestroy(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Ends the ball as DropAway does, but has no timer to stop, being that timer itself.
    StartCoroutine(DelayDestroy(kDropSeconds));
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
}

engine::Coroutine FootBallWeaponScript::DelayDestroy(float delay) {
    co_await engine::WaitForSeconds(delay);
    DestroyWeapon();
}

}  // namespace game
