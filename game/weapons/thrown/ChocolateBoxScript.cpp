/*
 * Runs the box from landing to blast. The first contact starts two coroutines side by side:
 * StartPulsating, which only tints the sprite, and Detonate, which waits, showers the droppings
 * and then fires the blast. The droppings' colliders are off for the first moments of flight and
 * come back before the blast, so the blast can find them.
 */
#include "game/weapons/thrown/ChocolateBoxScript.h"

#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ChocolateBoxScript::Reflect(engine::TypeBuilder<ChocolateBoxScript>& type) {
    type.Field("poopPrefab", &ChocolateBoxScript::poopPrefab)
        .Field("detonateDelay", &ChocolateBoxScript::detonateDelay)
        .Field("poopCount", &ChocolateBoxScript::poopCount)
        .Field("pulseHalfTime", &ChocolateBoxScript::pulseHalfTime)
        .Field("pulsePause", &ChocolateBoxScript::pulsePause)
        .Field("pulseColour", &ChocolateBoxScript::pulseColour);
}

void ChocolateBoxScript::Start() {
    GrenadeWeaponScript::Start();
    if (const PlayScene* scene = PlayScene::instance.Get()) {
        if (StageScript* stage = scene->GetCurrentStage()) transform().SetParent(&stage->transform(), true);
    }
    // The integer Range leaves out its upper bound, so 3 never comes up.
    OrloTool::ChangeSprite(gameObject(), std::string(kSpritePrefix) + std::to_string(engine::Random::Range(1, 3)));
}

void ChocolateBoxScript::OnCollisionEnter(const engine::Collision&) {
    if (landed || isDestroyed) return;
    // Later bounces stop at this flag; without it each would start another pulse and another
    // detonation.
    landed = true;
    StartCoroutine(StartPulsating());
    StartCoroutine(Detonate());
}

// Rounds down: a 0.2 s fade at 0.016 s a frame is 12.5 and gives 12 steps. A frame time of zero
// gives 0 instead of dividing by it.
int ChocolateBoxScript::PulseSteps(float halfTime, float frame) {
    if (frame <= 0.0f) return 0;
    return static_cast<int>(halfTime / frame);
}

engine::Coroutine ChocolateBoxScript::StartPulsating() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) co_return;
    // Measured once, on landing, and used for all later pulses; a change in frame rate alters the
    // pace of the fade but not the number of steps.
    const float frame = engine::Time::deltaTime();
    const int steps = PulseSteps(pulseHalfTime, frame);
    // The part of the whole colour change made in one step. From white to 0.7 in 12 steps, each
    // channel moves 0.3 / 12 = 0.025 a step.
    const float share = steps > 0 ? 1.0f / static_cast<float>(steps) : 0.0f;
    const engine::Color start = sprite->color;
    const float dr = (start.r - pulseColour.r) * share;
    const float dg = (start.g - pulseColour.g) * share;
    const float db = (start.b - pulseColour.b) * share;
    // Shifts the current colour instead of setting it, so the way back undoes the way out only
    // because both loops take the same number of steps. Alpha is left alone.
    const auto shift = [sprite](float r, float g, float b) {
        sprite->color.r += r;
        sprite->color.g += g;
        sprite->color.b += b;
    };
    for (;;) {
        for (int i = 0; i < steps; ++i) {
            shift(-dr, -dg, -db);
            co_await engine::WaitForSeconds(frame);
        }
        for (int i = 0; i < steps; ++i) {
            shift(dr, dg, db);
            co_await engine::WaitForSeconds(frame);
        }
        // Once a cycle whatever the pause: a zero wait still lasts a frame, so a box with no
        // steps (a frame longer than the fade) and no pause does not spin inside one frame.
        co_await engine::WaitForSeconds(pulsePause);
    }
}

engine::Coroutine ChocolateBoxScript::Detonate() {
    co_await engine::WaitForSeconds(detonateDelay);
    if (isDestroyed) co_return;
    const engine::Vector3 here = transform().position();
    if (engine::GameObject* effect = blastEffectPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get()) {
        PlayScene::InstantiateManaged(effect, here, engine::Quaternion::identity);
    }
    // With no droppings to wait for, the blast follows the effect at once.
    if (!poopPrefab) {
        DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, here);
        co_return;
    }
    // Lives in the coroutine, so it lasts through the wait below. It holds Refs because a dropping
    // may be destroyed in the meantime.
    std::vector<engine::Ref<engine::Collider>> held;
    ShowerDroppings(held);
    co_await engine::WaitForSeconds(kColliderOffSeconds);
    // Done before the isDestroyed check: even if the box went during the wait, its droppings must
    // get their colliders back.
    for (const auto& collider : held) {
        if (collider) collider->enabled = true;
    }
    if (isDestroyed) co_return;
    // The position is read again, since the box may have moved while the droppings flew.
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void ChocolateBoxScript::ShowerDroppings(std::vector<engine::Ref<engine::Collider>>& held) {
    const engine::Vector3 here = transform().position();
    for (int i = 0; i < poopCount; ++i) {
        // Managed: a burst is held to the effect budget, so some droppings may not come.
        engine::GameObject* dropping = PlayScene::InstantiateManaged(poopPrefab.Get(), here, engine::Quaternion::identity);
        if (dropping == nullptr) continue;
        auto* body = dropping->GetComponent<engine::Rigidbody>();
        auto* collider = dropping->GetComponent<engine::Collider>();
        // A dropping that lacks a body or a collider stays where it was made, neither thrown nor
        // held.
        if (body == nullptr || collider == nullptr) continue;
        if (auto* weapon = dropping->GetComponent<WeaponScript>()) weapon->InitWeaponScript(here, weaponLevelInInt());
        collider->enabled = false;
        held.emplace_back(collider);
        // Sideways either way, but always upwards, so the shower fans out above the box.
        body->AddForce({engine::Random::Range(-100.0f, 100.0f), engine::Random::Range(200.0f, 250.0f), 0.0f},
                       engine::ForceMode::Acceleration);
    }
}

}  // namespace game
