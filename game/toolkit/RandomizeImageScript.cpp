/*
 * Draws one index into the name list at start and hands that name to the object's sprite renderer.
 * ChooseIndex makes the draw, uniform or weighted, and leaves the weighted walk to PickWeighted,
 * which takes its random number as an argument. An empty index means the sprite stays as it is.
 */
#include "game/toolkit/RandomizeImageScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void RandomizeImageScript::Reflect(engine::TypeBuilder<RandomizeImageScript>& type) {
    type.Field("spriteNames", &RandomizeImageScript::spriteNames)
        .Field("spriteWeights", &RandomizeImageScript::spriteWeights)
        .Field("useWeights", &RandomizeImageScript::useWeights);
}

// Weights {2, 0, 3} with r = 2.5: the first leaves 0.5, the second is skipped, the third takes it
// below 0, so index 2 wins.
std::optional<std::size_t> RandomizeImageScript::PickWeighted(std::span<const float> weights, float r) {
    std::optional<std::size_t> lastPositive;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A zero weight must never win, not even for a draw of exactly 0.
        if (!(weights[i] > 0.0f)) continue;
        lastPositive = i;
        r -= weights[i];
        if (r <= 0.0f) return i;
    }
    return lastPositive;
}

// Start has already returned for an empty list, so the uniform draw has at least one name to
// choose from.
std::optional<std::size_t> RandomizeImageScript::ChooseIndex() const {
    if (!useWeights) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spriteNames.size())));
    }
    if (spriteWeights.size() != spriteNames.size()) {
        engine::Log::Error("RandomizeImageScript on " + gameObject().name() + ": " +
                           std::to_string(spriteNames.size()) + " sprite names but " +
                           std::to_string(spriteWeights.size()) + " weights; sprite left unchanged");
        return std::nullopt;
    }
    float total = 0.0f;
    for (const float weight : spriteWeights) {
        // Sums the same weights PickWeighted subtracts, so the draw matches its walk: {2, -1, 3}
        // totals 5, not 4.
        if (weight > 0.0f) total += weight;
    }
    const auto index = PickWeighted(spriteWeights, engine::Random::value() * total);
    if (!index) engine::Log::Error("RandomizeImageScript on " + gameObject().name() + ": no positive weight");
    return index;
}

void RandomizeImageScript::Start() {
    if (spriteNames.empty()) return;
    const auto index = ChooseIndex();
    if (!index) return;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) OrloTool::ChangeSprite(sprite, spriteNames[*index]);
}

}  // namespace game
