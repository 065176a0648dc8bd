/*
 * Plays a route as a chain of move and turn animations, one pair for each waypoint, inside a
 * single coroutine. Start puts the object on the first waypoint, StartMoving launches the
 * coroutine towards the next, and listeners of the delegate are told when the loop has run out.
 */
#include "game/stages/playground/WaypointMovingScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void WaypointMovingScript::Reflect(engine::TypeBuilder<WaypointMovingScript>& type) {
    type.Field("waypoints", &WaypointMovingScript::waypoints).Field("speed", &WaypointMovingScript::speed);
}

void WaypointMovingScript::Start() {
    cachedTransform = &transform();
    if (!waypoints.empty()) cachedTransform->SetPosition(GetWayPoint(0));
    // The object already stands on waypoint 0, so the drive begins with waypoint 1.
    currentIndex = 1;
}

engine::Vector3 WaypointMovingScript::GetWayPoint(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < waypoints.size() && waypoints[static_cast<std::size_t>(index)]) {
        return waypoints[static_cast<std::size_t>(index)]->position();
    }
    engine::Log::Error(gameObject().name() + ": no waypoint " + std::to_string(index) + " on its route");
    return engine::Vector3::zero;
}

void WaypointMovingScript::StartMoving() { StartCoroutine(WaitAndMoveToWaypoint()); }

engine::Coroutine WaypointMovingScript::WaitAndMoveToWaypoint() {
    // A zero or negative speed would make every leg endless: such a route is driven at once.
    const float unitsPerSecond = speed > 0.0f ? speed : 1e6f;
    for (std::size_t i = static_cast<std::size_t>(std::max(currentIndex, 0)); i < waypoints.size(); ++i) {
        const engine::Ref<engine::Transform> waypoint = waypoints[i];
        if (!waypoint) continue;
        const float distance = (waypoint->localPosition() - transform().localPosition()).magnitude();
        const float legTime = distance / unitsPerSecond;
        // The previous leg still has up to 0.2 s to run; it is stopped so that two moves don't
        // pull at the object together.
        OrloTool::StopAnimation(gameObject());
        OrloTool::MoveTo(gameObject(), waypoint->localPosition(), legTime);
        OrloTool::RotateTo(gameObject(), waypoint->rotation().eulerAngles(), legTime);
        // A distance of 3 at speed 2 takes 1.5 s, so the wait is 1.3 s. Legs of 0.2 s or less wait
        // one frame instead. The last leg is cut short too, so arrival is reported slightly before
        // its move ends.
        const float wait = legTime - kLegOverlap;
        if (wait > 0.0f) {
            co_await engine::WaitForSeconds(wait);
        } else {
            co_await engine::NextFrame();
        }
    }
    ++routesDriven;
    if (reachedDestinationDelegate.HasListeners()) reachedDestinationDelegate.Invoke();
}

}  // namespace game
