/*
 * Runs one clock through fade-in, hold and fade-out, picks the value for the current phase and
 * writes it to the object's material. The float to write is named by a virtual method, so a
 * derived class can keep the timing and drive another property.
 */
#include "game/toolkit/effects/SM_TransRimShaderInOut.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

void SM_TransRimShaderInOut::Reflect(engine::TypeBuilder<SM_TransRimShaderInOut>& type) {
    type.Field("maxValue", &SM_TransRimShaderInOut::maxValue)
        .Field("fadeInTime", &SM_TransRimShaderInOut::fadeInTime)
        .Field("holdTime", &SM_TransRimShaderInOut::holdTime)
        .Field("fadeOutTime", &SM_TransRimShaderInOut::fadeOutTime)
        .Field("elapsed", &SM_TransRimShaderInOut::elapsed)
        .Field("value", &SM_TransRimShaderInOut::value);
}

std::string_view SM_TransRimShaderInOut::PropertyName() const { return EffectMaterial::kRimPower; }

// Puts the starting value on the material before the first Update has moved the clock.
void SM_TransRimShaderInOut::Start() { Write(); }

void SM_TransRimShaderInOut::Update() {
    elapsed += engine::Time::deltaTime();
    // With the defaults the hold ends at 2 s, and at 2.25 s the value is 1 - 0.25 / 1 = 0.75.
    const float holdEnd = fadeInTime + holdTime;
    // A fadeInTime of 0 fails this test, so the division below never sees a zero.
    if (elapsed < fadeInTime) {
        value = elapsed * maxValue / fadeInTime;
    } else if (fadeInTime < elapsed && elapsed < holdEnd) {
        value = maxValue;
    } else if (elapsed > holdEnd) {
        // A zero fade-out would divide by zero and write minus infinity: it ends at once.
        value = fadeOutTime > 0.0f ? maxValue - (elapsed - holdEnd) / fadeOutTime : 0.0f;
    }
    Write();
}

void SM_TransRimShaderInOut::Write() const {
    if (engine::Material* material = EffectMaterial::Of(gameObject())) material->SetFloat(PropertyName(), value);
}

}  // namespace game
