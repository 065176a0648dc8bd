/*
 * Answers a blast with one sideways push whose sign comes from the body's current x velocity;
 * without a Rigidbody nothing is pushed or counted.
 */
#include "game/stages/garage/GarageCarHeadLightScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/stages/garage/GarageNames.h"

namespace game {

void GarageCarHeadLightScript::DetonateNow() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    const float push = body->velocity().x > 0.0f ? kPush : -kPush;
    // Acceleration mode keeps the body's mass out of the push.
    body->AddForce({push, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
    ++garage::tally.headlightPushes;
}

}  // namespace game
