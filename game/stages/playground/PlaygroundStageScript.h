#pragma once
// The playground's root script: on the 4:3 screen the yard sits lower and its two tall pieces
// (the background and the ground) are stretched to fill the taller view.
#include "engine/base/Vector3.h"
#include "game/play/StageScript.h"

namespace game {

class PlaygroundStageScript : public StageScript {
    BRAKKEL_COMPONENT(PlaygroundStageScript, StageScript)
public:
    engine::Ref<engine::GameObject> layoutObject1, layoutObject2;
    engine::Vector3 rootPosition43{0.0f, -0.297f, 0.0f};
    engine::Vector3 object1Scale43{1.0f, 1.3f, 1.0f};
    engine::Vector3 object2Scale43{1.0f, 1.3f, 1.0f};

    static void Reflect(engine::TypeBuilder<PlaygroundStageScript>& type);

    void Awake() override {}
    void Start() override;
    void Update() override {}
};

}  // namespace game
