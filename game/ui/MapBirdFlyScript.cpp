/*
 * Runs two endless coroutines side by side, one swapping the wing sprites and one sending the bird
 * across the map. Start stores the start position and the move vector before launching them,
 * because each crossing is measured from these. The wing interval is fixed when its coroutine
 * starts, while the flight time is read anew for each crossing.
 */
#include "game/ui/MapBirdFlyScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void MapBirdFlyScript::Reflect(engine::TypeBuilder<MapBirdFlyScript>& type) {
    type.Field("wingSpriteA", &MapBirdFlyScript::wingSpriteA)
        .Field("wingSpriteB", &MapBirdFlyScript::wingSpriteB)
        .Field("moveX", &MapBirdFlyScript::moveX)
        .Field("moveY", &MapBirdFlyScript::moveY)
        .Field("startAreaWidth", &MapBirdFlyScript::startAreaWidth)
        .Field("startAreaHeight", &MapBirdFlyScript::startAreaHeight)
        .Field("flapInterval", &MapBirdFlyScript::flapInterval)
        .Field("flightTime", &MapBirdFlyScript::flightTime)
        .Field("flightTimeJitter", &MapBirdFlyScript::flightTimeJitter)
        .Coroutine("FlapWings", &MapBirdFlyScript::FlapWings)
        .Coroutine("Fly", &MapBirdFlyScript::Fly);
}

void MapBirdFlyScript::Start() {
    isWingA = true;
    startPosition = transform().position();
    moveVector = {moveX, moveY, 0.0f};
    StartCoroutine(FlapWings(flapInterval));
    StartCoroutine(Fly(flightTime));
}

engine::Coroutine MapBirdFlyScript::FlapWings(float interval) {
    for (;;) {
        co_await engine::WaitForSeconds(interval);
        isWingA = !isWingA;
        OrloTool::SwitchImageTo(gameObject(), isWingA ? wingSpriteA : wingSpriteB);
    }
}

float MapBirdFlyScript::NextFlightTime() const {
    // The defaults 9 and 2 give between 7 and 11 seconds. The jitter must stay below the flight
    // time to keep the result positive.
    return flightTime + engine::Random::Range(-flightTimeJitter, flightTimeJitter);
}

engine::Coroutine MapBirdFlyScript::Fly(float) {
    for (;;) {
        const engine::Vector3 offset(engine::Random::Range(-startAreaWidth * 0.5f, startAreaWidth * 0.5f),
                                     engine::Random::Range(-startAreaHeight * 0.5f, startAreaHeight * 0.5f), 0.0f);
        // The offset is added to the stored start, not to where the last move ended, which brings
        // the bird back. A width of 0.2 allows 0.1 to either side.
        transform().SetPosition(startPosition + offset);
        const float time = NextFlightTime();
        OrloTool::MoveBy(gameObject(), moveVector, time, 0.0f, 0);
        co_await engine::WaitForSeconds(time);
    }
}

}  // namespace game
