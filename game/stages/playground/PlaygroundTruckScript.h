#pragma once
// The ice-cream truck: parked out of sight until the pylon is swiped away, then it drives in
// along its waypoints and shows its sign; a paid coin shows the cone that hands out ice creams.
#include "engine/base/Vector3.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class WaypointMovingScript;

class PlaygroundTruckScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundTruckScript, StageObjectScript)
public:
    static constexpr engine::Vector3 signPosition{0.14f, 0.29f, 0.001f};
    static constexpr engine::Vector3 conePosition{0.13f, -0.04f, -0.06f};

    playground::Clip startSound;
    engine::Ref<engine::GameObject> signObject;
    engine::Ref<engine::GameObject> coneObject;
    engine::Ref<WaypointMovingScript> mover;
    bool hasArrived = false;

    static void Reflect(engine::TypeBuilder<PlaygroundTruckScript>& type);

    void Awake() override { StageObjectScript::Awake(); }
    void Start() override;
    void StartMovingTruck();
    void ShowIceCreamSign();
    void ShowIceCreamCone();
    void SetTruckAtDestination();
};

}  // namespace game
