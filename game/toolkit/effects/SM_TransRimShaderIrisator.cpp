/*
 * Sweeps a value up and down and writes it to the object's material every frame. Start places it
 * at the bottom and draws the first speed; Update then turns the sweep when the last frame's value
 * lies outside the bounds, and takes one step.
 */
#include "game/toolkit/effects/SM_TransRimShaderIrisator.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

void SM_TransRimShaderIrisator::Reflect(engine::TypeBuilder<SM_TransRimShaderIrisator>& type) {
    type.Field("topValue", &SM_TransRimShaderIrisator::topValue)
        .Field("bottomValue", &SM_TransRimShaderIrisator::bottomValue)
        .Field("minSpeed", &SM_TransRimShaderIrisator::minSpeed)
        .Field("maxSpeed", &SM_TransRimShaderIrisator::maxSpeed)
        .Field("speed", &SM_TransRimShaderIrisator::speed)
        .Field("value", &SM_TransRimShaderIrisator::value)
        .Field("rising", &SM_TransRimShaderIrisator::rising)
        .Method("RandomizeSpeed", &SM_TransRimShaderIrisator::RandomizeSpeed);
}

void SM_TransRimShaderIrisator::Start() {
    // The turn tests are strict, so starting exactly on the bound causes no turn and no second
    // draw.
    value = bottomValue;
    RandomizeSpeed();
}

void SM_TransRimShaderIrisator::RandomizeSpeed() { speed = engine::Random::Range(minSpeed, maxSpeed); }

void SM_TransRimShaderIrisator::Update() {
    // The tests come before the step, so the written value can pass a bound by up to one step: at
    // speed 1 and a 0.1 s frame, 1.95 becomes 2.05, and the next frame turns it back to 1.95.
    if (value > topValue) {
        rising = false;
        RandomizeSpeed();
    }
    if (value < bottomValue) {
        rising = true;
        RandomizeSpeed();
    }
    const float step = engine::Time::deltaTime() * speed;
    value += rising ? step : -step;
    if (engine::Material* material = EffectMaterial::Of(gameObject())) {
        material->SetFloat(EffectMaterial::kRimPower, value);
    }
}

}  // namespace game
