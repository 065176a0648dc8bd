#pragma once
// The wall switch that runs the garage's lift: a tap lights it and starts the swap; it ignores
// taps until the fresh car has dropped.
#include "game/play/StageObjectScript.h"

namespace game {

class GarageStageScript;

class GarageLiftSwitchStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(GarageLiftSwitchStageObjectScript, StageObjectScript)
public:
    engine::Ref<GarageStageScript> stage;
    bool isPressed = false;

    static void Reflect(engine::TypeBuilder<GarageLiftSwitchStageObjectScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void resetSwitch();

private:
    void Light(const engine::Color& color);
};

}  // namespace game
