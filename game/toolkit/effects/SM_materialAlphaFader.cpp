/*
 * Lowers alpha by time and writes it into the material's tint every frame, with or without a
 * material to receive it.
 */
#include "game/toolkit/effects/SM_materialAlphaFader.h"

#include "engine/base/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

void SM_materialAlphaFader::Reflect(engine::TypeBuilder<SM_materialAlphaFader>& type) {
    type.Field("fadeSpeed", &SM_materialAlphaFader::fadeSpeed).Field("alpha", &SM_materialAlphaFader::alpha);
}

void SM_materialAlphaFader::Update() {
    alpha -= engine::Time::deltaTime() * fadeSpeed;
    if (engine::Material* material = EffectMaterial::Of(gameObject())) {
        // Red, green and blue are rewritten as 1 too, so a tint set elsewhere does not last. With
        // the defaults alpha reaches 0 after half a second.
        material->SetColor(EffectMaterial::kTintColor, engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

}  // namespace game
