/*
 * Runs a pot that is dragged by touch, tilts toward the boss and pours while tipped. Touch events
 * move and tilt it in WeaponAction, while Update runs the pouring on its own clock, so a tipped
 * pot goes on pouring between touches. The flag spillReady, cleared by SpillCoffee and set again
 * by SpillTimer, spaces the pour steps, and tick spaces the drops among them. When dropsMade
 * reaches maxDrops the effects are destroyed and Update stops pouring.
 */
#include "game/weapons/thrown/TeapotWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"

namespace game {

using engine::Vector3;

namespace {
/// The pot moves freely in the screen plane, or (held) not at all.
constexpr auto kFree = static_cast<engine::RigidbodyConstraints>(56);
constexpr auto kHeld = static_cast<engine::RigidbodyConstraints>(126);
/// The tilt follows its target at this share of the gap per second.
constexpr float kTiltRate = 10.0f;

// Accepts null because the stream prefabs are optional and may lack a particle system.
void SetEmission(engine::ParticleSystem* particles, bool on) {
    if (particles != nullptr) particles->enableEmission = on;
}
}  // namespace

void TeapotWeaponScript::Reflect(engine::TypeBuilder<TeapotWeaponScript>& type) {
    type.Field("pourStreamPrefab", &TeapotWeaponScript::pourStreamPrefab)
        .Field("fastStreamPrefab", &TeapotWeaponScript::fastStreamPrefab)
        .Field("spoutEffectPrefab", &TeapotWeaponScript::spoutEffectPrefab)
        .Field("liquidPrefab", &TeapotWeaponScript::liquidPrefab)
        .Field("emptyDestroyEffect", &TeapotWeaponScript::emptyDestroyEffect)
        .Field("spout", &TeapotWeaponScript::spout)
        .Field("handle", &TeapotWeaponScript::handle)
        .Field("spillInterval", &TeapotWeaponScript::spillInterval)
        .Field("ticksPerDrop", &TeapotWeaponScript::ticksPerDrop)
        .Field("maxDrops", &TeapotWeaponScript::maxDrops)
        .Field("fastPourSpeedSq", &TeapotWeaponScript::fastPourSpeedSq)
        .Field("dragHoldTime", &TeapotWeaponScript::dragHoldTime)
        .Coroutine("SpillTimer", &TeapotWeaponScript::SpillTimer);
}

bool TeapotWeaponScript::ReleasesShards() const { return GameModel::IsRatedR(); }

void TeapotWeaponScript::Start() {
    spillReady = true;
    tick = ticksPerDrop;  // full: the first tipped step drops at once
    dropsMade = 0;
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr && scene->mainCamera) {
        // Half the view's width in world units: an orthographic size of 5 at an aspect of 1.5
        // gives 7.5. Without a scene or camera the field keeps its earlier value, 1 by default.
        halfViewWidth = scene->mainCamera->orthographicSize * scene->mainCamera->aspect();
    }
    // The effects below are created at spoutPosition, so it has to be set before they are made.
    RefreshSpout();
    ShardMakerWeaponScript::Start();
    const auto make = [this](const engine::Ref<engine::GameObject>& prefab) -> engine::GameObject* {
        return prefab ? PlayScene::InstantiateManaged(prefab.Get(), spoutPosition, engine::Quaternion::identity) : nullptr;
    };
    spoutEffect = make(spoutEffectPrefab);
    pourStream = make(pourStreamPrefab);
    fastStream = make(fastStreamPrefab);
    if (pourStream) pourParticles = pourStream->GetComponent<engine::ParticleSystem>();
    if (fastStream) fastParticles = fastStream->GetComponent<engine::ParticleSystem>();
    // Both streams exist from the start but stay silent until SpillCoffee finds the pot tipped.
    SetEmission(pourParticles.Get(), false);
    SetEmission(fastParticles.Get(), false);
}

void TeapotWeaponScript::RefreshSpout() {
    spoutPosition = spout ? spout->transform().position() : transform().position();
}

// Does two independent jobs: pouring, as long as drops are left, and letting go of a pot whose
// touch events have stopped coming.
void TeapotWeaponScript::Update() {
    if (dropsMade < maxDrops) {
        RefreshSpout();
        SpillCoffee();
        // The effects are moved by hand to the spout each frame, after the pour step; an effect
        // that was never made or is already destroyed is skipped.
        for (const auto* effect : {&spoutEffect, &pourStream, &fastStream}) {
            if (*effect) (*effect)->transform().SetPosition(spoutPosition);
        }
    }
    // Each held touch event sets this timer back to dragHoldTime, so the constraints are loosened
    // only after that long without one. Once below zero the block is skipped until the next held
    // touch, so the release happens once per hold.
    if (dragHoldTimer >= 0.0f) {
        dragHoldTimer -= engine::Time::deltaTime();
        if (dragHoldTimer < 0.0f) {
            if (auto* body = GetComponent<engine::Rigidbody>()) body->constraints = kFree;
        }
    }
}

void TeapotWeaponScript::WeaponAction(engine::GameObject* /*touched*/, const Vector3& /*start*/, const Vector3& current,
                                      TouchType type) {
    AimCup();
    auto* body = GetComponent<engine::Rigidbody>();
    if (type == TouchType::Ended) {
        if (body != nullptr) body->constraints = kFree;
        return;
    }
    // Held: it follows the finger rigidly, the handle under it.
    if (body != nullptr) body->constraints = kHeld;
    const Vector3 grip = handle ? handle->transform().localPosition() : Vector3::zero;
    transform().SetPosition(Vector3{current.x, current.y, transform().position().z} - grip);
    dragHoldTimer = dragHoldTime;
}

// Maps the boss's sideways offset to a roll, 180 being upside down. With halfWidth 2 the limit is
// 0.5: dx 0 gives 180, dx 0.25 gives 270 and dx -0.25 gives 90. At the limits the formula reaches
// 360 and 0, both upright, so the roll meets the upright case without a jump.
float TeapotWeaponScript::TargetRoll(float dx, float halfWidth) {
    if (dx > halfWidth / 4.0f || dx < -halfWidth / 4.0f) return 0.0f;
    return dx / halfWidth * 4.0f * 180.0f + 180.0f;
}

// Runs on each touch event, the ending one included. With no boss body in the scene the pot keeps
// the rotation it has.
void TeapotWeaponScript::AimCup() {
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Transform* boss = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    if (boss == nullptr) return;
    const Vector3 from = spout ? spout->transform().position() : transform().position();
    const Vector3 d = (boss->position() - from).normalized();
    if (d.x > halfViewWidth / 4.0f || d.x < -halfViewWidth / 4.0f) {
        transform().SetRotation(engine::Quaternion::identity);  // he is well to one side: upright at once
        return;
    }
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, 0.0f, TargetRoll(d.x, halfViewWidth));
    // Turns by a share of the remaining gap, so the pot slows as it nears the target: a frame of
    // 0.02 seconds covers 0.2 of it.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), target, kTiltRate * engine::Time::deltaTime()));
}

// One pour step, let through once per spillInterval. It counts the step, switches the streams to
// suit the tilt and offers a drop to InitializeCoffeeLiquid.
void TeapotWeaponScript::SpillCoffee() {
    if (!spillReady) return;
    const float theta = transform().eulerAngles().z;
    // Steps count while the pot is upright too, but stop at ticksPerDrop + 1, so waiting saves up
    // one drop at most. With ticksPerDrop 3 and a full start, tick goes to 4 and drops, then 1, 2,
    // and 3 drops again.
    if (tick <= ticksPerDrop) ++tick;
    spillReady = false;
    // Without a stream prefab the pot makes no drops either, whatever its tilt.
    if (!IsTipped(theta) || !pourStreamPrefab) {
        SetEmission(pourParticles.Get(), false);
        SetEmission(fastParticles.Get(), false);
    } else {
        const auto* body = GetComponent<engine::Rigidbody>();
        // A stream switched on stays on until a step finds the pot upright.
        if (fastParticles && body != nullptr && body->velocity().sqrMagnitude() >= fastPourSpeedSq) {
            SetEmission(fastParticles.Get(), true);
        } else {
            SetEmission(pourParticles.Get(), true);
        }
        InitializeCoffeeLiquid(spoutPosition);
    }
    // Started on upright steps as well; without it spillReady would stay false and the pot could
    // never pour again.
    StartCoroutine(SpillTimer());
}

engine::Coroutine TeapotWeaponScript::SpillTimer() {
    co_await engine::WaitForSeconds(spillInterval);
    spillReady = true;
}

// Makes a drop if enough steps have passed since the last one. With no liquid prefab it returns
// before counting, so such a pot never runs empty.
void TeapotWeaponScript::InitializeCoffeeLiquid(const Vector3& point) {
    if (!liquidPrefab || tick < ticksPerDrop) return;
    if (engine::GameObject* drop = WeaponManagerHandler::InstantiateWeapon(liquidPrefab.Get(), false)) {
        drop->transform().SetPosition(point);
        // Made at the spout, inside the pot's box: it must fall out, not knock the pot apart.
        const auto* own = GetComponent<engine::Collider>();
        const auto* dropCollider = drop->GetComponent<engine::Collider>();
        if (own != nullptr && dropCollider != nullptr) engine::Physics::IgnoreCollision(*own, *dropCollider);
    }
    // Counted even when no drop could be created, so a failed one still uses up part of the pot.
    tick = 0;
    ++dropsMade;
    if (dropsMade >= maxDrops) {
        // Empty: its effects go and it breaks with the empty pot's effect.
        destroyEffectPrefab = emptyDestroyEffect;
        DestroyEffects();
    }
}

// Called when the pot runs empty and again from OnDestroy. Clearing each reference leaves the
// second call nothing to destroy.
void TeapotWeaponScript::DestroyEffects() {
    for (auto* effect : {&spoutEffect, &pourStream, &fastStream}) {
        if (engine::GameObject* made = effect->Get()) Destroy(made);
        *effect = {};
    }
}

void TeapotWeaponScript::OnDestroy() {
    DestroyEffects();
    ShardMakerWeaponScript::OnDestroy();
}

}  // namespace game
