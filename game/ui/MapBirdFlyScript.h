#pragma once
// A single bird that flaps its wings and crosses the world map again and again, each time from
// a random point of its start area and for a slightly different time.
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class MapBirdFlyScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapBirdFlyScript, engine::Behaviour)
public:
    std::string wingSpriteA = "BirdA";
    std::string wingSpriteB = "BirdB";
    bool isWingA = true;
    float moveX = -4.0f, moveY = 0.3f;
    float startAreaWidth = 0.2f, startAreaHeight = 0.6f;
    float flapInterval = 0.15f;
    float flightTime = 9.0f, flightTimeJitter = 2.0f;
    engine::Vector3 startPosition, moveVector;

    static void Reflect(engine::TypeBuilder<MapBirdFlyScript>& type);

    void Start() override;
    engine::Coroutine FlapWings(float interval);
    engine::Coroutine Fly(float time);
    /// The time of one crossing: the flight time give or take its jitter.
    float NextFlightTime() const;
};

}  // namespace game
