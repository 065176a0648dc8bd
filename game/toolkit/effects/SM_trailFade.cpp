/*
 * Drives a trail's alpha from a clock that Update advances each frame. Start finds the renderer
 * and makes the fade-in time usable as a divisor; Update then picks the phase by comparing elapsed
 * with the phase ends, and Write puts the result on the material.
 */
#include "game/toolkit/effects/SM_trailFade.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace game {

namespace {
constexpr float kGrey = 0.5f;
constexpr float kShortestFadeIn = 0.01f;
}  // namespace

void SM_trailFade::Reflect(engine::TypeBuilder<SM_trailFade>& type) {
    type.Field("trailRenderer", &SM_trailFade::trailRenderer)
        .Field("fadeInTime", &SM_trailFade::fadeInTime)
        .Field("stayTime", &SM_trailFade::stayTime)
        .Field("fadeOutTime", &SM_trailFade::fadeOutTime)
        .Field("elapsed", &SM_trailFade::elapsed)
        .Field("fadeOutElapsed", &SM_trailFade::fadeOutElapsed)
        .Field("alpha", &SM_trailFade::alpha);
}

void SM_trailFade::Start() {
    if (!trailRenderer) trailRenderer = GetComponent<engine::TrailRenderer>();
    if (!trailRenderer) engine::Log::Warning("SM_trailFade: no trail to fade", name());
    Write(1.0f);
    // Keeps the divisor above zero here and in Update.
    if (fadeInTime < kShortestFadeIn) fadeInTime = kShortestFadeIn;
    alpha = elapsed / fadeInTime;
}

void SM_trailFade::Update() {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    // With the defaults the fade-in ends at 0.1 s, the hold at 1.1 s and the fade-out at 1.8 s.
    const float stayEnd = fadeInTime + stayTime;
    if (elapsed <= fadeInTime) {
        alpha = elapsed / fadeInTime;
        Write(alpha);
    } else if (elapsed < stayEnd) {
        alpha = 1.0f;
        Write(alpha);
    } else if (elapsed < stayEnd + fadeOutTime) {
        // Counts only fade-out frames: 0.35 s of a 0.7 s fade gives alpha 0.5. A fadeOutTime of 0
        // skips this branch, so it is not divided by.
        fadeOutElapsed += dt;
        alpha = 1.0f - fadeOutElapsed / fadeOutTime;
        Write(alpha);
    }
}

void SM_trailFade::Write(float a) const {
    if (trailRenderer) trailRenderer->materialColor = engine::Color(kGrey, kGrey, kGrey, a);
}

}  // namespace game
