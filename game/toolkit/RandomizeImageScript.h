#pragma once
// Shows one sprite picked at random from a list of names when the object starts, either
// uniformly or by weight.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class RandomizeImageScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(RandomizeImageScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<RandomizeImageScript>& type);

    std::vector<std::string> spriteNames;
    /// One weight per name, used with useWeights; entries of 0 or less are never picked.
    std::vector<float> spriteWeights;
    bool useWeights = false;

    void Start() override;

    /// The weighted pick for a draw r in [0, sum of weights]: the first index with a positive
    /// weight at which the running remainder reaches 0 (the last positive one when rounding
    /// leaves a remainder). Empty when no weight is positive.
    static std::optional<std::size_t> PickWeighted(std::span<const float> weights, float r);

private:
    std::optional<std::size_t> ChooseIndex() const;
};

}  // namespace game
