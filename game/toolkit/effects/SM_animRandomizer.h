#pragma once
// Plays one of the listed animation clips, picked at random at Start, at a random speed.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_animRandomizer : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_animRandomizer, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_animRandomizer>& type);

    /// Names of clips of the object's animation component to choose from.
    std::vector<std::string> clips;
    /// The clip picked at Start (empty when the list is).
    std::string chosenClip;
    /// Speed bounds (1: as authored).
    float minSpeed = 0.7f;
    float maxSpeed = 1.5f;

    void Start() override;
};

}  // namespace game
