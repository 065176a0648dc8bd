/*
 * Reacts to taps with a shake and a sound, and to upward swipes by starting the truck and rising.
 * The truck component is looked up once in Awake and used on a lifting swipe. Objective progress
 * is touched only while the pylon objective is showing.
 */
#include "game/stages/playground/PlaygroundPylonScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/StageProps.h"
#include "game/stages/playground/PlaygroundTruckScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PlaygroundPylonScript::Reflect(engine::TypeBuilder<PlaygroundPylonScript>& type) {
    type.Field("truckObject", &PlaygroundPylonScript::truckObject)
        .Field("clickSound", &PlaygroundPylonScript::clickSound)
        .Field("swipeSound", &PlaygroundPylonScript::swipeSound)
        .Field("riseTime", &PlaygroundPylonScript::riseTime);
}

void PlaygroundPylonScript::Awake() {
    StageObjectScript::Awake();
    if (!truckObject) {
        engine::Log::Error(gameObject().name() + ": no truck object, the pylon starts nothing");
        return;
    }
    // May still be null if the object lacks the component, so SwipeAction tests it again.
    truck = truckObject->GetComponent<PlaygroundTruckScript>();
}

void PlaygroundPylonScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    OrloTool::Shake(gameObject(), {10.0f, 10.0f, 10.0f}, 4, 0.7f, 0.0f);
    playground::PlayAt(clickSound, transform().position());
}

bool PlaygroundPylonScript::IsLiftingSwipe(const engine::Vector2& direction) {
    // A direction of (0.5, 0.87) lifts the pylon; (0.7, 0.71) does not, nor does any level or
    // downward swipe.
    return direction.x > -0.7f && direction.x < 0.7f && direction.y > 0.0f;
}

void PlaygroundPylonScript::SwipeAction(const engine::Vector2& direction, float) {
    if (!IsLiftingSwipe(direction)) return;
    ++swipesTaken;
    if (truck) truck->StartMovingTruck();
    // The move is relative, so a further lifting swipe raises the pylon by another 2 units.
    OrloTool::MoveBy(gameObject(), {0.0f, 2.0f, 0.0f}, riseTime);
    playground::PlayAt(swipeSound, transform().position());
    if (playground::IsShowing(ObjectiveID::SwipePylon)) {
        // The follow-up objective is unlocked before this one is completed, and both depend on the
        // single showing test above.
        StageProps::UnlockIfLocked(static_cast<int>(ObjectiveID::BuyIceCream));
        StageProps::CompleteIfShowing(static_cast<int>(ObjectiveID::SwipePylon));
    }
}

}  // namespace game
