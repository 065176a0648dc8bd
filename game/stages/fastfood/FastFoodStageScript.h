#pragma once
// The diner's root script: the room's walls, and the whole diner lowered on the 4:3 screen.
#include "engine/base/Vector3.h"
#include "game/play/StageScript.h"

namespace game {

class FastFoodStageScript : public StageScript {
    BRAKKEL_COMPONENT(FastFoodStageScript, StageScript)
public:
    engine::Vector3 layout43LocalPosition{0.0f, -0.333f, 0.0f};

    static void Reflect(engine::TypeBuilder<FastFoodStageScript>& type);
    void Start() override;
};

}  // namespace game
