/*
 * Finds the material through the mesh renderer; callers must check for null and must not delete
 * the result, which belongs to the renderer.
 */
#include "game/toolkit/effects/EffectMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

engine::Material* EffectMaterial::Of(engine::GameObject& object) {
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    return renderer != nullptr ? &renderer->material() : nullptr;
}

}  // namespace game
