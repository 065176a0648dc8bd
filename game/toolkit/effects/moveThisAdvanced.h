#pragma once
// Moves its object with a per-axis speed (own axes) that accelerates and is damped, plus a
// fall under gravity along the scene's y axis. Speeds and accelerations get a random spread at
// Start. Bits of a hit (splinters, sparks) can be kept inside the stage's room, so that none
// shows past an invisible wall on a wide screen.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class moveThisAdvanced : public engine::Behaviour {
    BRAKKEL_COMPONENT(moveThisAdvanced, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<moveThisAdvanced>& type);

    /// Units per second along the object's axes.
    engine::Vector3 speed{0.0f, 1.0f, 0.0f};
    /// Width of the random spread added at Start, centred on 0, per axis.
    engine::Vector3 speedRandom;
    /// Units per second squared.
    engine::Vector3 acceleration;
    engine::Vector3 accelerationRandom;
    /// Scene-y acceleration of the fall, units per second squared.
    float gravity = -10.0f;
    /// Speed factor per frame once a second has passed (eased in over the first second).
    float damping = 1.0f;
    /// Seconds since Start.
    float elapsed = 0.0f;
    /// Speed components smaller than this stop.
    float stopThreshold = 0.001f;
    /// Current fall speed, units per second.
    float fallSpeed = 0.0f;
    /// Stays within the current stage's walls, floor and roof.
    bool keepInRoom = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
