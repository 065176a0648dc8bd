#pragma once
// The construction marker in front of a stage icon on the world map: its bar fills with the
// construction's progress.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ConstructionIconScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ConstructionIconScript, engine::Behaviour)
public:
    /// The bar's fill, anchored at its left end so that its x scale is the progress.
    engine::Ref<engine::SpriteRenderer> progressSprite;

    static void Reflect(engine::TypeBuilder<ConstructionIconScript>& type) {
        type.Field("progressSprite", &ConstructionIconScript::progressSprite);
    }
    void SetProgress(float progress) {
        if (progressSprite) progressSprite->scale = {progress, 1.0f, 1.0f};
    }
};

}  // namespace game
