/*
 * Chooses a colour in one of two ways, keeps it in chosenColor and sets it on the object's
 * material. Without a material it logs a warning, and chosenColor still holds the drawn colour.
 */
#include "game/toolkit/effects/SM_materialColorRandomizer.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

namespace {

// Goes from the smaller value towards the larger by the fraction t, so the order of a and b does
// not matter: 0.6 and 0.4 with t = 0.25 give 0.4 + 0.2 x 0.25 = 0.45.
float OnGreyLine(float a, float b, float t) { return engine::Mathf::Min(a, b) + engine::Mathf::Abs(a - b) * t; }

}  // namespace

void SM_materialColorRandomizer::Reflect(engine::TypeBuilder<SM_materialColorRandomizer>& type) {
    type.Field("colorA", &SM_materialColorRandomizer::colorA)
        .Field("colorB", &SM_materialColorRandomizer::colorB)
        .Field("unified", &SM_materialColorRandomizer::unified)
        .Field("chosenColor", &SM_materialColorRandomizer::chosenColor);
}

void SM_materialColorRandomizer::Start() {
    if (unified) {
        // One t for the three channels keeps them in step, so two greys always give another grey.
        const float t = engine::Random::value();
        chosenColor.r = OnGreyLine(colorA.r, colorB.r, t);
        chosenColor.g = OnGreyLine(colorA.g, colorB.g, t);
        chosenColor.b = OnGreyLine(colorA.b, colorB.b, t);
    } else {
        // Four separate draws can shift the hue; their order is part of a seeded run.
        chosenColor.r = engine::Random::Range(colorA.r, colorB.r);
        chosenColor.g = engine::Random::Range(colorA.g, colorB.g);
        chosenColor.b = engine::Random::Range(colorA.b, colorB.b);
        chosenColor.a = engine::Random::Range(colorA.a, colorB.a);
    }
    engine::Material* material = EffectMaterial::Of(gameObject());
    if (material == nullptr) {
        engine::Log::Warning("SM_materialColorRandomizer: the object has no mesh renderer", name());
        return;
    }
    material->SetMainColor(chosenColor);
}

}  // namespace game
