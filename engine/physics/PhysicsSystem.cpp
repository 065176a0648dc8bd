/*
 * Forwards fixed steps to the single shared physics world, whichever scene they come from.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSystem::OnFixedStep(Scene& scene, float fixedDeltaTime) {
    (void)scene;
    // A zero, negative or NaN delta advances nothing.
    PhysicsWorld::Instance().Step(fixedDeltaTime);
}

void PhysicsSystem::OnSceneClosing(Scene& scene) { (void)scene; }

}  // namespace engine
