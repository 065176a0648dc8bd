/*
 * Adds to a running loss each frame, subtracts it from the start value and hands the result to the
 * object's material. Without a material the fade still advances.
 */
#include "game/toolkit/effects/SM_TransRimShaderFader.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

void SM_TransRimShaderFader::Reflect(engine::TypeBuilder<SM_TransRimShaderFader>& type) {
    type.Field("startValue", &SM_TransRimShaderFader::startValue)
        .Field("fadeSpeed", &SM_TransRimShaderFader::fadeSpeed)
        .Field("faded", &SM_TransRimShaderFader::faded)
        .Field("value", &SM_TransRimShaderFader::value);
}

void SM_TransRimShaderFader::Update() {
    // With the defaults the loss grows by 3 x 2 = 6 per second, so value reaches 0 after a third
    // of a second.
    faded += engine::Time::deltaTime() * fadeSpeed * startValue;
    value = startValue - faded;
    if (engine::Material* material = EffectMaterial::Of(gameObject())) {
        material->SetFloat(EffectMaterial::kRimPower, value);
    }
}

}  // namespace game
