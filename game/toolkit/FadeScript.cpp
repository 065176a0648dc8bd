/*
 * Once any start delay is over, Update runs the pulse, fade and wait steps whose flags are set.
 * FadeObject arms a one-shot fade; at its end StepFade either removes the component or hands over
 * to StepWait, which swaps the two alphas and arms the fade back. A pulse and a fade would both
 * advance the shared fadeTimer, so only one of them should run at a time.
 */
#include "game/toolkit/FadeScript.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"

namespace game {

void FadeScript::Reflect(engine::TypeBuilder<FadeScript>& type) {
    type.Field("applyStartAlpha", &FadeScript::applyStartAlpha)
        .Field("isPulsing", &FadeScript::isPulsing)
        .Field("pulsePeriod", &FadeScript::pulsePeriod)
        .Field("pulseStartAlpha", &FadeScript::pulseStartAlpha)
        .Field("pulseEndAlpha", &FadeScript::pulseEndAlpha)
        .Field("startDelay", &FadeScript::startDelay)
        .Field("destroyWhenDone", &FadeScript::destroyWhenDone)
        .Field("returnWaitTime", &FadeScript::returnWaitTime)
        .Field("returnDuration", &FadeScript::returnDuration);
}

void FadeScript::FindTargets() {
    fadeSprite = GetComponent<engine::SpriteRenderer>();
    fadeText = GetComponent<engine::SpriteText>();
}

// Targets are found on wake-up too, so a fade started right after AddComponent has them.
void FadeScript::Awake() { FindTargets(); }

void FadeScript::Start() {
    if (startDelay != 0.0f) {
        isDelaying = true;
        StartCoroutine(DelayStart(startDelay));
    }
    // Searched again to pick up a sprite or text added after Awake.
    FindTargets();
    if (applyStartAlpha && (fadeSprite || fadeText)) {
        ApplyAlpha(pulseStartAlpha);
        // With the start alpha applied, the first half rises from it; otherwise isPulseRising
        // keeps its default false and the pulse begins by falling from pulseEndAlpha.
        isPulseRising = true;
    }
}

engine::Coroutine FadeScript::DelayStart(float delay) {
    co_await engine::WaitForSeconds(delay);
    isDelaying = false;
}

void FadeScript::ApplyAlpha(float alpha) {
    if (engine::SpriteRenderer* sprite = fadeSprite.Get()) {
        engine::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
    if (engine::SpriteText* text = fadeText.Get()) {
        engine::Color c = text->GetColor();
        c.a = alpha;
        text->SetColor(c);
    }
}

float FadeScript::CurrentAlpha() const {
    float alpha = 1.0f;
    if (const engine::SpriteRenderer* sprite = fadeSprite.Get()) alpha = sprite->GetColor().a;
    if (const engine::SpriteText* text = fadeText.Get()) alpha = text->GetColor().a;
    return alpha;
}

void FadeScript::FadeObject(float alpha, float duration) {
    fadeFromAlpha = CurrentAlpha();
    fadeToAlpha = alpha;
    fadeDuration = duration;
    fadeTimer = 0.0f;
    isFading = true;
}

void FadeScript::FadeObject(float startAlpha, float alpha, float duration, float, float) {
    fadeFromAlpha = startAlpha;
    fadeToAlpha = alpha;
    fadeDuration = duration;
    fadeTimer = 0.0f;
    // Cleared so that StepFade goes on to the wait and the way back instead of removing the
    // component.
    destroyWhenDone = false;
    isFading = true;
}

void FadeScript::Update() {
    if (isDelaying) return;
    const float dt = engine::Time::deltaTime();
    if (isPulsing) StepPulse(dt);
    if (isFading) StepFade(dt);
    if (isWaitingToReturn) StepWait(dt);
}

void FadeScript::StepPulse(float dt) {
    fadeTimer += dt;
    // At 1 second of a 5 second period, rising gives f = 0.2 and falling gives 0.8. A period of 0
    // never reaches the division.
    if (fadeTimer < pulsePeriod) {
        const float f = isPulseRising ? fadeTimer / pulsePeriod : (pulsePeriod - fadeTimer) / pulsePeriod;
        ApplyAlpha(pulseStartAlpha + (pulseEndAlpha - pulseStartAlpha) * f);
    } else {
        isPulseRising = !isPulseRising;
        fadeTimer = 0.0f;
    }
}

void FadeScript::StepFade(float dt) {
    fadeTimer += dt;
    // The duration test makes a zero-length fade jump to its end without dividing by zero. From
    // 0.2 to 1 over 2 seconds, 0.5 seconds in gives 0.4.
    if (fadeTimer <= fadeDuration && fadeDuration > 0.0f) {
        ApplyAlpha(fadeFromAlpha + (fadeToAlpha - fadeFromAlpha) * fadeTimer / fadeDuration);
        return;
    }
    isFading = false;
    fadeTimer = 0.0f;
    ApplyAlpha(fadeToAlpha);
    if (destroyWhenDone) {
        engine::Object::Destroy(this);
    } else {
        // Update calls StepWait right after this step, so the wait already counts this frame's dt;
        // a returnWaitTime of 0 ends in the same frame.
        isWaitingToReturn = true;
        fadeDuration = returnWaitTime;
    }
}

void FadeScript::StepWait(float dt) {
    fadeTimer += dt;
    if (fadeTimer < fadeDuration) return;
    isWaitingToReturn = false;
    fadeTimer = 0.0f;
    fadeDuration = returnDuration;
    // Makes the fade back the last one; without it the wait and return would repeat without end.
    destroyWhenDone = true;
    std::swap(fadeFromAlpha, fadeToAlpha);
    isFading = true;
}

}  // namespace game
