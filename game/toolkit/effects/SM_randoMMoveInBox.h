#pragma once
// Bounces its object inside a box around its parent: it starts at the parent's origin, moves
// at speed along its own axes, and on each axis turns back once it passes the box's half size.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_randoMMoveInBox : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_randoMMoveInBox, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_randoMMoveInBox>& type);

    /// Units per second per axis.
    engine::Vector3 speed{1.0f, 1.5f, 2.0f};
    /// At Start each speed component loses this amount or keeps its value (one draw per axis).
    float speedRandom = 0.0f;
    /// Half size of the box per axis, in the parent's units.
    engine::Vector3 box{0.3f, 0.3f, 0.3f};

    void Start() override;
    void Update() override;
};

}  // namespace game
