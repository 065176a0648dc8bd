/*
 * Sets all colliders of the wall on each trigger entry, judging by the entering object's name.
 * Leaving changes nothing, so the wall keeps its state until the next entry.
 */
#include "game/stages/arcade/ArcadeBallWallCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void ArcadeBallWallCollider::OnTriggerEnter(engine::Collider& other) {
    if (!wallObject) return;
    const bool ball = other.gameObject().name().find(kBallName) != std::string::npos;
    for (auto* collider : wallObject->GetComponents<engine::Collider>()) collider->enabled = !ball;
}

}  // namespace game
