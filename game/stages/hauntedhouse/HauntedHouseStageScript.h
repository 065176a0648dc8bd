#pragma once
// The haunted house's root script: places the house's pieces for the screen's layout kind and, on
// the 4:3 screen, lets the camera follow the boss over the taller view.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/play/StageScript.h"

namespace game {

class HauntedHouseStageScript : public StageScript {
    BRAKKEL_COMPONENT(HauntedHouseStageScript, StageScript)
public:
    /// The 4:3 view's half height, to which the camera's vertical bounds are stretched.
    static constexpr float kFourThreeHalfHeight = 1.333f;

    /// Pieces re-placed on the normal layout (optional) and on the 4:3 layout.
    engine::Ref<engine::GameObject> layoutObject1, layoutObject2, layoutObject3, layoutObject4;
    engine::Vector3 rootPosition43{0.0f, -0.297f, 0.0f};
    engine::Vector3 object3Position43{-0.0017f, 0.754f, 0.0f};
    engine::Vector3 object4Position43{-0.415f, 0.385f, -0.1f};
    engine::Vector3 object1PositionNormal{1.221f, -0.499f, 0.3319903f};
    engine::Vector3 object2PositionNormal{0.941f, -0.705f, 0.994f};

    static void Reflect(engine::TypeBuilder<HauntedHouseStageScript>& type);

    void Start() override;
};

}  // namespace game
