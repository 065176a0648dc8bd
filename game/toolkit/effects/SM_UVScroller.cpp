/*
 * Advances two offsets with time, looks up the chosen material and sets the offset of its texture.
 * The offsets advance even while there is no material to write to, so scrolling picks up at the
 * accumulated position once one appears.
 */
#include "game/toolkit/effects/SM_UVScroller.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Vector2.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/toolkit/effects/EffectMaterial.h"

namespace game {

void SM_UVScroller::Reflect(engine::TypeBuilder<SM_UVScroller>& type) {
    type.Field("materialIndex", &SM_UVScroller::materialIndex)
        .Field("speedY", &SM_UVScroller::speedY)
        .Field("speedX", &SM_UVScroller::speedX)
        .Field("offsetX", &SM_UVScroller::offsetX)
        .Field("offsetY", &SM_UVScroller::offsetY);
}

void SM_UVScroller::Update() {
    const float dt = engine::Time::deltaTime();
    // The offsets are not wrapped: at the default 0.5 per second offsetY is 5 after ten seconds.
    offsetY += dt * speedY;
    offsetX += dt * speedX;
    // The material list is asked for every frame: a renderer may swap its materials.
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    engine::Material* material = nullptr;
    // A missing renderer, a negative index and an index past the end of the list all leave the
    // pointer null, as does an empty list entry.
    if (renderer != nullptr && materialIndex == 0) {
        material = &renderer->material();  // a mesh always has a first material
    } else if (renderer != nullptr && materialIndex > 0 &&
               materialIndex < static_cast<int>(renderer->materials.size())) {
        material = renderer->materials[static_cast<std::size_t>(materialIndex)].get();
    }
    if (material == nullptr) {
        // The flag keeps the warning from repeating every frame; it is not cleared here, so a
        // material lost again later goes unreported.
        if (!reported_) {
            engine::Log::Warning("SM_UVScroller: no material number " + std::to_string(materialIndex) + " to scroll",
                                 name());
            reported_ = true;
        }
        return;
    }
    material->SetTextureOffset(EffectMaterial::kScrolledTexture, engine::Vector2(offsetX, offsetY));
}

}  // namespace game
