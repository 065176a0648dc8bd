#pragma once
// Animates the alpha of the object's sprite and/or text: a steady pulse between two alphas, or
// a one-shot fade that may wait and return, after which the component removes itself. Only
// alpha changes; red, green and blue stay.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
class SpriteText;
}  // namespace engine

namespace game {

class FadeScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FadeScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<FadeScript>& type);

    engine::Ref<engine::SpriteRenderer> fadeSprite;
    engine::Ref<engine::SpriteText> fadeText;
    bool applyStartAlpha = false;
    bool isPulsing = false;
    /// Seconds of one rise (or one fall).
    float pulsePeriod = 5.0f;
    float pulseStartAlpha = 0.0f;
    float pulseEndAlpha = 1.0f;
    float startDelay = 0.0f;
    /// Remove the component when a one-shot fade ends.
    bool destroyWhenDone = true;
    /// Time into the current pulse half, fade or wait (one timer for all three).
    float fadeTimer = 0.0f;
    bool isDelaying = false;
    bool isPulseRising = false;
    bool isFading = false;
    float fadeDuration = 0.0f;
    float fadeFromAlpha = 0.0f;
    float fadeToAlpha = 0.0f;
    float returnWaitTime = 0.0f;
    float returnDuration = 0.0f;
    bool isWaitingToReturn = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// One-shot fade from the current alpha (the text's when there is one) to alpha.
    void FadeObject(float alpha, float duration);
    /// One-shot fade from startAlpha to alpha that then waits returnWaitTime and fades back over
    /// returnDuration. The two trailing values are accepted for callers and not used.
    void FadeObject(float startAlpha, float alpha, float duration, float unusedA, float unusedB);
    void FadeObject(float alpha, float duration, float unusedA, float unusedB) {
        FadeObject(0.0f, alpha, duration, unusedA, unusedB);
    }

private:
    engine::Coroutine DelayStart(float delay);
    void FindTargets();
    void ApplyAlpha(float alpha);
    float CurrentAlpha() const;
    void StepPulse(float dt);
    void StepFade(float dt);
    void StepWait(float dt);
};

}  // namespace game
