/*
 * Runs the hole as one timed script with per-frame and per-contact work hung on its flags.
 * playAnimation sets isPulling and isFadingOut; Update reads them to pull the boss and change the
 * sprite's alpha, and OnTriggerStay reads isPulling to hurt, slow and spin the body. The object's
 * life ends with the coroutine, so its waits decide how long everything lasts.
 */
#include "game/weapons/summoned/ufo/UFOBlackHolePSScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void UFOBlackHolePSScript::Reflect(engine::TypeBuilder<UFOBlackHolePSScript>& type) {
    type.Field("pullParticles", &UFOBlackHolePSScript::pullParticles)
        .Field("ambientParticles", &UFOBlackHolePSScript::ambientParticles)
        .Field("burstParticles", &UFOBlackHolePSScript::burstParticles)
        .Field("holeSprite", &UFOBlackHolePSScript::holeSprite)
        .Field("burstSound", &UFOBlackHolePSScript::burstSound)
        .Field("pullSound", &UFOBlackHolePSScript::pullSound)
        .Field("fadeInTime", &UFOBlackHolePSScript::fadeInTime)
        .Field("fadeOutTime", &UFOBlackHolePSScript::fadeOutTime)
        .Coroutine("playAnimation", &UFOBlackHolePSScript::playAnimation);
}

void UFOBlackHolePSScript::Start() {
    // Not the framework's start: no spawn sound and no timer, the animation ends the hole.
    const PlayScene* scene = PlayScene::instance.Get();
    // Must come before the coroutine starts, since playAnimation takes the parent to be the
    // camera. Keeping the world position means the hole does not jump when attached.
    if (scene != nullptr && scene->mainCamera) transform().SetParent(&scene->mainCamera->transform(), true);
    if (holeSprite) holeColour = holeSprite->color;
    StartCoroutine("playAnimation");
}

// Searches again as long as the reference is empty, so a boss body that appears late is still
// found.
void UFOBlackHolePSScript::FetchBody() {
    if (bossBody) return;
    if (const PlayScene* scene = PlayScene::instance.Get()) bossBody = scene->GetBossBodyTransform();
}

// Ambient particles are touched only when ambientToo is set, so the script can start the pull
// particles alone and later switch both groups off.
void UFOBlackHolePSScript::SetEmitting(bool on, bool ambientToo) {
    for (const auto& particles : pullParticles) {
        if (particles) particles->enableEmission = on;
    }
    if (!ambientToo) return;
    for (const auto& particles : ambientParticles) {
        if (particles) particles->enableEmission = on;
    }
}

// With the bursts, the pull starts 4.8 seconds in (3 + 0.4 + 0.4 + 1), ends at 13.8, the fade
// starts at 14.8 and the object goes at 19.8. If the burst particles or their sound are missing,
// everything after comes 0.8 seconds sooner.
engine::Coroutine UFOBlackHolePSScript::playAnimation() {
    const engine::Transform* camera = transform().parent();
    const Vector3 middle = camera != nullptr ? camera->position() : Vector3::zero;
    const Vector3 goal{middle.x, middle.y, kEffectDepth};
    // The move works in the parent's space, so the goal is converted when there is a camera. The
    // glide takes 2 seconds of the 3 waited.
    OrloTool::MoveTo(gameObject(), camera != nullptr ? camera->InverseTransformPoint(goal) : goal, 2.0f);
    co_await engine::WaitForSeconds(3.0f);
    if (burstParticles && burstSound) {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) co_await engine::WaitForSeconds(0.4f);
            burstParticles->Emit(2);
            OrloTool::PlaySound(burstSound.shared(), transform().position());
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.1f, 0.0002f);
    }
    isPulling = true;
    SummonedTally::Count(&SummonedTally::blackHolePulls, "blackHolePulls");
    if (pullSound) pullSound->StartLoop();
    SetEmitting(true, false);
    co_await engine::WaitForSeconds(5.0f);
    // Emission stops four seconds before the pull does, so the particles thin out while the boss
    // is still held.
    SetEmitting(false, true);
    co_await engine::WaitForSeconds(4.0f);
    isPulling = false;
    co_await engine::WaitForSeconds(1.0f);
    isFadingOut = true;
    if (pullSound) pullSound->StopLoop();
    // Must outlast fadeOutTime, or the sprite would vanish half faded; 5 seconds cover the default
    // 3.
    co_await engine::WaitForSeconds(5.0f);
    isDestroyed = true;
    Destroy(&gameObject());
}

void UFOBlackHolePSScript::Update() {
    FetchBody();
    const float dt = engine::Time::deltaTime();
    if (isPulling && bossBody) {
        if (auto* body = bossBody->gameObject().GetComponent<engine::Rigidbody>()) {
            // The pull grows with distance: half a unit away gives an acceleration of 50, and at
            // the centre it is zero.
            body->AddForce((transform().position() - bossBody->position()) * kPull, engine::ForceMode::Acceleration);
        }
    }
    // Fading in happens only during the pull, whose nine seconds leave room for the default six.
    // It starts from the sprite's own alpha, read in Start.
    if (isPulling && holeColour.a < 1.0f) {
        holeColour.a = std::min(1.0f, holeColour.a + dt / fadeInTime);
        if (holeSprite) holeSprite->color = holeColour;
    }
    if (isFadingOut && holeColour.a > 0.0f) {
        holeColour.a = std::max(0.0f, holeColour.a - dt / fadeOutTime);
        if (holeSprite) holeSprite->color = holeColour;
    }
}

void UFOBlackHolePSScript::OnTriggerStay(engine::Collider& other) {
    if (!isPulling || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    const auto* part = other.GetComponent<BodyPart>();
    if (part == nullptr || part->bodyPartType != BodyPartType::Body) return;
    FetchBody();
    // The timer starts at zero, so the first contact hurts at once. It runs only while the body is
    // inside; leaving pauses it and does not reset it.
    if (damageTimer > 0.0f) {
        damageTimer -= engine::Time::deltaTime();
    } else {
        SendBossDamage(other);
        damageTimer = kDamageInterval;
    }
    if (auto* body = other.GetComponent<engine::Rigidbody>()) {
        // Applied at every contact callback, so it compounds: ten of them leave about 60 percent
        // of the speed, apart from what the pull adds.
        if (body->velocity().sqrMagnitude() > 0.0f) body->SetVelocity(body->velocity() * kSlowing);
        body->AddTorque({0.0f, 0.0f, kSpin}, engine::ForceMode::VelocityChange);
    }
}

}  // namespace game
