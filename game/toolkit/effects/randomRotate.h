#pragma once
// Turns its object toward a random rotation that changes every interval seconds. Each frame
// closes the gap by the fraction (game time x frame time), so it turns faster the longer the
// game has been running.

#include "engine/base/Quaternion.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class randomRotate : public engine::Behaviour {
    BRAKKEL_COMPONENT(randomRotate, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<randomRotate>& type);

    /// The rotation being turned toward.
    engine::Quaternion targetRotation = engine::Quaternion::identity;
    /// Seconds between new targets; 0 or less keeps the first target.
    float interval = 1.0f;

    void Start() override;
    void Update() override;
    /// Picks a new uniformly random target (also called by name every interval).
    void randomRot();
};

}  // namespace game
