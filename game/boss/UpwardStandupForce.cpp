/*
 * Gives the object's body an upward push whenever the interval has passed.
 */
#include "game/boss/UpwardStandupForce.h"

#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void UpwardStandupForce::Reflect(engine::TypeBuilder<UpwardStandupForce>& type) {
    type.Field("force", &UpwardStandupForce::force).Field("interval", &UpwardStandupForce::interval);
}

void UpwardStandupForce::Update() {
    // lastPushTime starts at 0, so a component created later than one interval into the game
    // pushes on its first Update.
    if (static_cast<double>(engine::Time::fixedTime()) - lastPushTime <= interval) return;
    lastPushTime = engine::Time::timeAsDouble();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddForce({0.0f, force, 0.0f}, engine::ForceMode::Acceleration);
    }
}

}  // namespace game
