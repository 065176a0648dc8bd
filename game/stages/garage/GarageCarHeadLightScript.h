#pragma once
// The garage's loose headlight: a blast shoves it further the way it already moves, to the left
// when it lies still.
#include "game/play/DetonatableObjectScript.h"

namespace game {

class GarageCarHeadLightScript : public DetonatableObjectScript {
    BRAKKEL_COMPONENT(GarageCarHeadLightScript, DetonatableObjectScript)
public:
    static constexpr float kPush = 100.0f;

    static void Reflect(engine::TypeBuilder<GarageCarHeadLightScript>&) {}

    void DetonateNow() override;
};

}  // namespace game
