#pragma once
// Scrolls the main texture of one of the mesh renderer's materials: its offset grows by
// (speedX, speedY) per second.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_UVScroller : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_UVScroller, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_UVScroller>& type);

    /// Which of the renderer's materials scrolls; one it lacks is reported once and skipped.
    int materialIndex = 0;
    /// Texture widths per second.
    float speedY = 0.5f;
    float speedX = 0.0f;
    /// The offset written this frame.
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    void Update() override;

private:
    bool reported_ = false;
};

}  // namespace game
