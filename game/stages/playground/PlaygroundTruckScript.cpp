/*
 * Sends the truck along its route and brings its sign and cone on show by moving them from the
 * shared parking point to fixed local positions. Start subscribes to the mover's arrival event,
 * StartMovingTruck sets it driving, and the end of the route comes back through
 * SetTruckAtDestination, which shows the sign. The cone has its own path, called from the coin
 * slot, and doesn't depend on hasArrived.
 */
#include "game/stages/playground/PlaygroundTruckScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/playground/PlaygroundIceCreamConeScript.h"
#include "game/stages/playground/PlaygroundIceCreamSignScript.h"
#include "game/stages/playground/WaypointMovingScript.h"

namespace game {

void PlaygroundTruckScript::Reflect(engine::TypeBuilder<PlaygroundTruckScript>& type) {
    type.Field("startSound", &PlaygroundTruckScript::startSound)
        .Field("signObject", &PlaygroundTruckScript::signObject)
        .Field("coneObject", &PlaygroundTruckScript::coneObject);
}

void PlaygroundTruckScript::Start() {
    mover = GetComponent<WaypointMovingScript>();
    if (mover) mover->reachedDestinationDelegate.Subscribe(this, &PlaygroundTruckScript::SetTruckAtDestination);
    if (signObject) signObject->transform().SetLocalPosition(playground::kParkingPoint);
    if (coneObject) coneObject->transform().SetLocalPosition(playground::kParkingPoint);
}

void PlaygroundTruckScript::StartMovingTruck() {
    playground::PlayAt(startSound, transform().position());
    if (mover) mover->StartMoving();
}

void PlaygroundTruckScript::SetTruckAtDestination() {
    hasArrived = true;
    ShowIceCreamSign();
}

void PlaygroundTruckScript::ShowIceCreamSign() {
    if (!signObject) return;
    signObject->transform().SetLocalPosition(signPosition);
    if (auto* sign = signObject->GetComponent<PlaygroundIceCreamSignScript>()) sign->Animate();
}

void PlaygroundTruckScript::ShowIceCreamCone() {
    if (coneObject) {
        coneObject->transform().SetLocalPosition(conePosition);
        if (auto* cone = coneObject->GetComponent<PlaygroundIceCreamConeScript>()) cone->Animate();
    }
    // Stands outside the check above, so a paid coin completes the objective even when no cone
    // object is set.
    playground::CompleteIfShowing(ObjectiveID::BuyIceCream);
}

}  // namespace game
