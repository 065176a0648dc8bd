#pragma once
// A flickering lightning sprite: while enabled, the sprite flips vertically every 0.05 s.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LightningScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(LightningScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<LightningScript>& type);

    /// Seconds between two flips.
    static constexpr float flipInterval = 0.05f;

    engine::Ref<engine::SpriteRenderer> lightningSprite;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine Flicker();
};

}  // namespace game
