/*
 * Checks that a prefab's tree still exists and belongs to the active scene.
 */
#include "engine/resources/Prefab.h"

#include "engine/core/Scene.h"

namespace engine {

bool Prefab::UsableInActiveScene() const { return root_ && scene_ == Scene::Active(); }

}  // namespace engine
