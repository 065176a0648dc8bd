#pragma once
// The traffic pylon in the road: a tap wobbles it, an upward swipe lifts it away and lets the
// ice-cream truck drive in.
#include "game/play/StageObjectScript.h"
#include "game/stages/playground/PlaygroundKit.h"

namespace game {

class PlaygroundTruckScript;

class PlaygroundPylonScript : public StageObjectScript {
    BRAKKEL_COMPONENT(PlaygroundPylonScript, StageObjectScript)
public:
    engine::Ref<engine::GameObject> truckObject;
    playground::Clip clickSound, swipeSound;
    engine::Ref<PlaygroundTruckScript> truck;
    float riseTime = 1.0f;
    /// Upward swipes taken (for the run report).
    int swipesTaken = 0;

    static void Reflect(engine::TypeBuilder<PlaygroundPylonScript>& type);

    void Awake() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void SwipeAction(const engine::Vector2& direction, float strength) override;
    /// A swipe that lifts the pylon: upward, at most 0.7 sideways (bounds strict).
    static bool IsLiftingSwipe(const engine::Vector2& direction);
};

}  // namespace game
