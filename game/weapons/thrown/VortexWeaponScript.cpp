/*
 * Catches bodies in a sphere and pulls them to its centre until it bursts. Start makes the first
 * catch and launches two coroutines, one that keeps searching and one that times the burst, while
 * Update applies the forces. All of them work on caughtBodies, from which a body is removed only
 * once its reference is empty, so leaving the sphere does not free it.
 */
#include "game/weapons/thrown/VortexWeaponScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kGlideHeight = 0.1f;
constexpr float kGlideDepth = 1.0f;
constexpr float kGlideSide = 1.0f;
}  // namespace

void VortexWeaponScript::Reflect(engine::TypeBuilder<VortexWeaponScript>& type) {
    type.Field("swirlEffectObject", &VortexWeaponScript::swirlEffectObject)
        .Field("burstDelay", &VortexWeaponScript::burstDelay)
        .Field("pullForce", &VortexWeaponScript::pullForce);
}

float VortexWeaponScript::CaptureRadius() const { return captureSphere ? captureSphere->radius : 0.0f; }

void VortexWeaponScript::Start() {
    WeaponScript::Start();
    if (swirlEffectObject) swirlParticles = swirlEffectObject->GetComponent<engine::ParticleSystem>();
    caughtBodies.clear();
    // Found before the first search because CaptureRadius gives 0 until this reference is set.
    captureSphere = GetComponent<engine::SphereCollider>();
    // The first catch adds a body once per collider of it inside the sphere.
    for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), CaptureRadius())) {
        if (!collider) continue;
        if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>()) Catch(*body, true);
    }
    burstPrefab = GetExplosionPrefabOnBoss();
    StartCoroutine(LookForNewColliders());
    StartCoroutine(WaitAndExplode());
}

void VortexWeaponScript::InitWeaponScript(const Vector3& point, int level) {
    WeaponScript::InitWeaponScript(point, level);
    const PlayScene* scene = PlayScene::instance.Get();
    const float c = scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position().x : 0.0f;
    // The side is chosen by where the vortex stands relative to the camera: with the camera at 0,
    // a vortex at 2 glides to 1 and one at -2 to -1. Exactly at the centre it goes right.
    const float targetX = transform().position().x - c >= 0.0f ? c + kGlideSide : c - kGlideSide;
    OrloTool::MoveTo(gameObject(), {targetX, kGlideHeight, kGlideDepth}, kGlideSeconds);
}

void VortexWeaponScript::Update() {
    const Vector3 centre = transform().position();
    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    for (auto i = static_cast<std::ptrdiff_t>(caughtBodies.size()) - 1; i >= 0; --i) {
        engine::Rigidbody* body = caughtBodies[static_cast<std::size_t>(i)].Get();
        if (body == nullptr) {
            caughtBodies.erase(caughtBodies.begin() + i);
            continue;
        }
        const Vector3 direction = (centre - body->transform().position()).normalized();
        // Scaled by mass so that heavy and light bodies speed up alike, and the unit direction
        // keeps the pull equal at any distance. A body listed twice is pulled and spun twice a
        // frame.
        body->AddForce(direction * pullForce * body->mass);
        body->AddTorque({0.0f, 0.0f, kSpinTorque});
    }
}

// Repeats add entries but not counts: a body with three colliders in the first search gets three
// entries and one count in the tally, and later searches add nothing for it.
void VortexWeaponScript::Catch(engine::Rigidbody& body, bool again) {
    const engine::Ref<engine::Rigidbody> ref(&body);
    const bool known = std::find(caughtBodies.begin(), caughtBodies.end(), ref) != caughtBodies.end();
    if (known && !again) return;
    caughtBodies.push_back(ref);
    if (known) return;
    ++tally.bodiesPulled;
    if (body.gameObject().GetComponent<BodyPart>() != nullptr) ++tally.bossPartsPulled;
}

engine::Coroutine VortexWeaponScript::LookForNewColliders() {
    while (true) {
        // Waits before searching, since Start has just done the first search.
        co_await engine::WaitForSeconds(kSearchInterval);
        for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), CaptureRadius())) {
            if (!collider) continue;
            if (auto* body = collider->gameObject().GetComponent<engine::Rigidbody>()) Catch(*body, false);
        }
    }
}

engine::Coroutine VortexWeaponScript::WaitAndExplode() {
    co_await engine::WaitForSeconds(burstDelay);
    if (burstPrefab) {
        DoExplosion(burstPrefab.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    transform().position());
    }
    // Runs with or without a burst effect, so the vortex ends after burstDelay either way.
    DestroyWeapon();
}

}  // namespace game
