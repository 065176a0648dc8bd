/*
 * Handles contacts in two phases split by hasLanded, which give hasCollided different meanings. In
 * flight it is a cool-down flag that a timer clears; after landing it is a latch that lets the
 * trap spring once. A sprung trap pushes the boss's body and calls DestroyWeapon, which plays a
 * melt before the base class removes the cube.
 */
#include "game/weapons/thrown/FastFoodIceCubeWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
// Gives null for a missing part as well as for a part without a rigidbody, so callers need one
// test only.
engine::Rigidbody* BodyOf(engine::Transform* part) {
    return part != nullptr ? part->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
}
/// The skid turns the way the boss's body already turns.
float SpinSign(const engine::Rigidbody* body) { return body != nullptr && body->angularVelocity().z < 0.0f ? -1.0f : 1.0f; }
}  // namespace

void FastFoodIceCubeWeaponScript::Reflect(engine::TypeBuilder<FastFoodIceCubeWeaponScript>& type) {
    type.Field("hasLanded", &FastFoodIceCubeWeaponScript::hasLanded)
        .Field("hitCoolDown", &FastFoodIceCubeWeaponScript::hitCoolDown);
}

void FastFoodIceCubeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::wallTag)) PlayClipSet(wallHitSound, transform().position(), soundVolume);
    const bool onBoss = other->CompareTag(OrloConst::bossTag);
    if (!hasLanded) {
        if (!onBoss) {
            // The touch that lands the cube does nothing more, so the trap can only spring on a
            // later contact.
            hasLanded = true;
        } else if (!hasCollided) {
            SendBossDamage(contact);
            PlayClipSetNoDraw(bossHitSound, transform().position(), soundVolume);
            hasCollided = true;
            StartCoroutine(hitCoolDownTimer());
        }
        return;
    }
    // A cool-down still running from a hit in flight also holds the trap back until
    // hitCoolDownTimer clears the flag.
    if (!onBoss || hasCollided) return;
    hasCollided = true;  // a trap springs once
    SendBossDamage(contact);
    PlayClipSetNoDraw(bossHitSound, transform().position(), soundVolume);
    Skid();
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveSkid));
    }
    if (engine::Random::value() > 0.5f) StartCoroutine(addDownForce());
    // The melt lasts 0.1 + 0.5 s, so the cube still exists when addDownForce acts after 0.5 s.
    // Shortening the melt could cut that push off.
    DestroyWeapon();
}

void FastFoodIceCubeWeaponScript::Skid() {
    const PlayScene* scene = PlayScene::instance.Get();
    engine::Rigidbody* body = BodyOf(scene != nullptr ? scene->GetBossBodyTransform() : nullptr);
    if (body == nullptr) return;
    // A body at rest or missing counts as turning the positive way. The torque depends on the
    // body's mass, while the lift below, in acceleration mode, does not.
    body->AddTorque(Vector3{0.0f, 0.0f, 1.0f} * SpinSign(body) * explosionTorque, engine::ForceMode::Force);
    body->AddForce(Vector3{0.0f, 1.0f, 0.0f} * explosionForce, engine::ForceMode::Acceleration);
}

engine::Coroutine FastFoodIceCubeWeaponScript::addDownForce() {
    co_await engine::WaitForSeconds(kDownForceDelay);
    // Scene and parts are fetched after the wait rather than kept across it, because they may have
    // changed; the spin direction is read afresh too.
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr) co_return;
    engine::Rigidbody* body = BodyOf(scene->GetBossBodyTransform());
    if (body != nullptr) body->AddTorque(Vector3{0.0f, 0.0f, 1.0f} * SpinSign(body) * explosionTorque);
    if (engine::Rigidbody* head = BodyOf(scene->GetBossHeadTransform())) {
        head->AddForce(Vector3{0.0f, -1.0f, 0.0f} * explosionForce, engine::ForceMode::Acceleration);
    }
}

engine::Coroutine FastFoodIceCubeWeaponScript::hitCoolDownTimer() {
    co_await engine::WaitForSeconds(hitCoolDown);
    hasCollided = false;
}

void FastFoodIceCubeWeaponScript::DestroyWeapon() {
    // Calls that arrive while the cube is melting are ignored, so the animation and the final
    // removal happen once.
    if (isMelting_ || isDestroyed) return;
    isMelting_ = true;
    StartCoroutine(destroyAnim(kMeltSeconds));
}

engine::Coroutine FastFoodIceCubeWeaponScript::destroyAnim(float time) {
    if (engine::GameObject* effect = destroyEffectPrefab.Get()) {
        engine::GameObject* made =
            Instantiate(effect, transform().position() + Vector3{0.0f, 0.0f, -0.02f}, engine::Quaternion::identity);
        // As a child of the cube, the effect shrinks along with it.
        made->transform().SetParent(&transform(), true);
    }
    co_await engine::WaitForSeconds(0.1f);
    // Flattens the cube to no height while keeping some width, like a puddle.
    OrloTool::ScaleTo(gameObject(), {0.5f, 0.0f, 0.0f}, time);
    co_await engine::WaitForSeconds(time);
    // Must name the base class: the override would return at once because isMelting_ is set.
    WeaponScript::DestroyWeapon();
}

}  // namespace game
