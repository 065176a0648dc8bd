/*
 * Counts frame time in Update and, once past the delay, switches the target on through a recursive
 * walk of its transforms. The walk is repeated on every later update, so a descendant switched off
 * in the meantime comes back on.
 */
#include "game/toolkit/effects/activateWithDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Sets the flag on the object first and then on each descendant, whatever state each was in.
void ActivateTree(engine::GameObject& object) {
    object.SetActive(true);
    for (engine::Transform* child : object.transform().children()) ActivateTree(child->gameObject());
}

}  // namespace

void activateWithDelay::Reflect(engine::TypeBuilder<activateWithDelay>& type) {
    type.Field("target", &activateWithDelay::target)
        .Field("delay", &activateWithDelay::delay)
        .Field("elapsed", &activateWithDelay::elapsed);
}

void activateWithDelay::Update() {
    elapsed += engine::Time::deltaTime();
    // The clock also runs while the target is empty, so one assigned after the delay is activated
    // at the next update.
    if (elapsed > delay && target) ActivateTree(*target);
}

}  // namespace game
