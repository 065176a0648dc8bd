/*
 * Throws at the boss's head on a timer and once more when a foam finger touches the owl. Both ways
 * start AttackBoss, which shows the throwing sprites, plays a sound, throws, and puts the resting
 * sprites back after the pose time. Update restarts the clock with each timed throw, while a laugh
 * leaves lastAttackTime alone and so doesn't shift the rhythm. isLaughing picks the sound and
 * holds off a second laugh until an AttackBoss run ends.
 */
#include "game/stages/hauntedhouse/OwlAttackScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/FoamFingerWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {

/// The component on the entering collider's object, or on the body it belongs to.
template <typename T>
T* CarriedBy(engine::Collider& other) {
    // The collider's own object is asked first; the body is the fallback for a collider that sits
    // on a different object than the script.
    if (T* found = other.gameObject().GetComponent<T>()) return found;
    const auto body = other.attachedRigidbody();
    return body ? body->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void OwlAttackScript::Reflect(engine::TypeBuilder<OwlAttackScript>& type) {
    type.Field("owlParts", &OwlAttackScript::owlParts)
        .Field("projectilePrefab", &OwlAttackScript::projectilePrefab)
        .Field("throwPoint", &OwlAttackScript::throwPoint)
        .Field("attackSound", &OwlAttackScript::attackSound)
        .Field("laughSound", &OwlAttackScript::laughSound)
        .Field("restingSprite", &OwlAttackScript::restingSprite)
        .Field("throwingSprite", &OwlAttackScript::throwingSprite)
        .Field("attackInterval", &OwlAttackScript::attackInterval)
        .Field("isLaughing", &OwlAttackScript::isLaughing)
        .Coroutine("AttackBoss", &OwlAttackScript::AttackBoss);
}

// Starting the clock here makes the first throw come one full attackInterval after the start
// instead of at once.
void OwlAttackScript::Start() { lastAttackTime = engine::Time::timeAsDouble(); }

void OwlAttackScript::Update() {
    StageObjectScript::Update();
    if (engine::Time::fixedTime() - lastAttackTime > attackInterval) {
        lastAttackTime = engine::Time::timeAsDouble();
        StartCoroutine(AttackBoss());
    }
}

void OwlAttackScript::OnTriggerEnter(engine::Collider& other) {
    if (CarriedBy<FoamFingerWeaponScript>(other) == nullptr) return;
    // Counted before the laugh check, so a finger that enters during a laugh still counts as a hit
    // though it starts no new throw.
    StageProps::CountHit(gameObject());
    LaughAttackBoss();
    StageProps::CompleteIfShowing(hauntedhouse::kOwlObjective);
}

void OwlAttackScript::LaughAttackBoss() {
    if (isLaughing) return;
    // Set before the coroutine starts, because AttackBoss reads it to choose between the laugh and
    // the attack sound.
    isLaughing = true;
    ++hauntedhouse::stats.owlLaughs;
    StartCoroutine(AttackBoss());
}

Vector3 OwlAttackScript::PushDirection(const Vector3& aim, const Vector3& projectile) {
    return (aim - projectile).normalized();
}

void OwlAttackScript::ShowParts(const std::string& spriteName) const {
    for (const auto& part : owlParts) {
        if (part) OrloTool::ChangeSprite(*part, spriteName);
    }
}

void OwlAttackScript::Throw() {
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Transform* head = play != nullptr ? play->GetBossHeadTransform() : nullptr;
    // Without a prefab, throw point or boss head no pellet is made, but the caller has already
    // changed the sprites and played the sound.
    if (!projectilePrefab || !throwPoint || head == nullptr) return;
    const Vector3 from = throwPoint->transform().position();
    const Vector3 aim = head->position() - from;
    engine::GameObject* made = Instantiate(projectilePrefab.Get(), {from.x, from.y, kThrowDepth}, engine::Quaternion::identity);
    if (made == nullptr) return;
    // The pellets live in the misc ring, so a long stay never piles them up.
    WeaponManagerHandler::RegisterMiscGO(made);
    hauntedhouse::stats.Track(made);
    ++hauntedhouse::stats.owlThrows;
    if (auto* body = made->GetComponent<engine::Rigidbody>()) {
        body->AddForce(PushDirection(aim, made->transform().position()) * kPush, engine::ForceMode::Acceleration);
    }
}

engine::Coroutine OwlAttackScript::AttackBoss() {
    ShowParts(throwingSprite);
    if (throwPoint) stages::PlayAt(isLaughing ? laughSound : attackSound, throwPoint->transform().position());
    Throw();
    // At the default interval of 2.0 the 1.3-second pose leaves about 0.7 seconds of rest before
    // the next timed throw.
    co_await engine::WaitForSeconds(kPoseTime);
    ShowParts(restingSprite);
    isLaughing = false;
}

}  // namespace game
