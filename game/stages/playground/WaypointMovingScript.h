#pragma once
// Drives its object along a route of waypoints at a set speed, turning to each waypoint's
// rotation, and reports when the route is done. Each leg starts 0.2 s before the last one ends,
// so the object rounds the corners.
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class WaypointMovingScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WaypointMovingScript, engine::Behaviour)
public:
    /// The next leg starts this long before the current one would end.
    static constexpr float kLegOverlap = 0.2f;

    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Transform* cachedTransform = nullptr;
    engine::Event<> reachedDestinationDelegate;
    float speed = 1.0f;
    int currentIndex = 0;
    /// Routes driven to their end (for the run report).
    int routesDriven = 0;

    static void Reflect(engine::TypeBuilder<WaypointMovingScript>& type);

    void Start() override;
    void StartMoving();
    /// World position of waypoint INDEX; the zero vector (and an error) beyond the route.
    engine::Vector3 GetWayPoint(int index) const;
    engine::Coroutine WaitAndMoveToWaypoint();
};

}  // namespace game
