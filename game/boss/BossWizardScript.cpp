/*
 * Counts the boss's knock-outs and, each time it wakes, draws at random whether it comes back
 * raging. While isRaging is set, new expressions are dropped and an effect made from ragePrefab
 * follows the head. The next KillBoss ends the rage and hands the effect to a coroutine that fades
 * it and destroys it.
 */
#include "game/boss/BossWizardScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/FollowTransformScript.h"

namespace game {

void BossWizardScript::Reflect(engine::TypeBuilder<BossWizardScript>& type) {
    type.Field("ragePrefab", &BossWizardScript::ragePrefab);
}

void BossWizardScript::SetBossExpression(BossExpression expression, bool force, float time) {
    if (isRaging) return;  // the rage face stays
    BossScript::SetBossExpression(expression, force, time);
}

void BossWizardScript::KillBoss(bool printRecords) {
    // The knock-out that ends a rage is not counted, so the count towards the next rage starts
    // with the one after it.
    if (isRaging) {
        StopRage();
    } else {
        ++knockOutCount;
    }
    BossScript::KillBoss(printRecords);
}

void BossWizardScript::WakeUpBoss(bool revived) {
    BossScript::WakeUpBoss(revived);
    // Never after the first two knock-outs; for sure after the sixth.
    if (engine::Random::Range(2, 6) < knockOutCount) {
        knockOutCount = 0;
        DoRageMode();
    }
}

void BossWizardScript::OnDestroy() {
    if (engine::GameObject* effect = rageEffect.Get()) engine::Object::Destroy(*effect);
    BossScript::OnDestroy();
}

void BossWizardScript::DoRageMode() {
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr && scene->GetCurrentStageID() == kCalmStage) return;
    // The face has to be set before isRaging, because the override above ignores changes once the
    // flag is up.
    SetBossExpression(BossExpression::Angry);
    isRaging = true;
    engine::GameObject* prefab = ragePrefab.Get();
    // Without a prefab the boss still rages, with the face alone.
    if (prefab == nullptr) return;
    const BodyPart* h = head.Get();
    const engine::Vector3 at = h != nullptr ? h->transform().position() : transform().position();
    rageEffect = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
    if (auto* follow = rageEffect ? rageEffect->GetComponent<FollowTransformScript>() : nullptr) {
        if (h != nullptr) follow->SetFollowTransform(&h->transform());
    }
}

void BossWizardScript::StopRage() {
    isRaging = false;
    if (rageEffect) StartCoroutine(FadeRageGo(rageEffect));
    rageEffect = nullptr;
}

engine::Coroutine BossWizardScript::FadeRageGo(engine::Ref<engine::GameObject> effect) {
    if (!effect) co_return;
    engine::Ref<engine::ParticleEmitter> emitter = effect->GetComponentInChildren<engine::ParticleEmitter>(true);
    // Emission must stop first: the loop below waits for the particle count to reach zero.
    if (emitter) emitter->emit = false;
    engine::Ref<engine::SpriteRenderer> sprite = effect->GetComponent<engine::SpriteRenderer>();
    if (sprite) sprite->color = {0.0f, 0.0f, 0.0f, kFadeAlpha};
    // The references are tested again after each frame, since the effect may be destroyed during
    // the wait. Alpha falls by 1 per second, from about 0.78 to zero in 0.78 s, but the loop runs
    // on until the last particle is gone. If the sprite or the emitter is absent, the effect is
    // destroyed at once.
    while (effect && sprite && emitter && emitter->particleCount() > 0) {
        sprite->color.a -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (effect) engine::Object::Destroy(*effect);
}

}  // namespace game
