#pragma once
// The full-screen flash: a sprite riding on the main camera that flashes, tints or darkens the
// play scene, at once or faded over game time, and switches the auxiliary camera on while it
// is visible.
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class WhiteLightScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WhiteLightScript, engine::Behaviour)
public:
    static constexpr float kHiddenDepth = 100.0f;
    static constexpr float kFrontDepth = -2.0f;
    static constexpr float kBackDepth = -0.475f;

    engine::Ref<engine::Camera> flashCamera;
    engine::Ref<engine::SpriteRenderer> flashSprite;
    engine::Transform* cachedTransform = nullptr;
    float alpha = 0.0f;
    float targetAlpha = 0.0f;
    float startAlpha = 0.0f;
    float fadeStartTime = -1.0f;
    float fadeDuration = 0.0f;
    engine::Color flashColor = engine::Color::white;
    float depth = kFrontDepth;

    static void Reflect(engine::TypeBuilder<WhiteLightScript>&) {}

    void Start() override;
    void Update() override;

    void SetAlpha(float a) { SetAlpha(a, engine::Color::white); }
    void SetAlpha(float a, const engine::Color& color);
    void SetAlpha(float a, float time) { SetAlpha(a, time, 0.0f, engine::Color::white); }
    void SetAlpha(float a, float time, const engine::Color& color) { SetAlpha(a, time, 0.0f, color); }
    void SetAlpha(float a, float time, float delay) { SetAlpha(a, time, delay, engine::Color::white); }
    void SetAlpha(float a, float time, float delay, const engine::Color& color);
    void SetPositionFront() { depth = kFrontDepth; }
    void SetPositionBack() { depth = kBackDepth; }

private:
    static float clampAlpha(float a);
    static bool Suppressed();
    void doAlpha(float a);
};

}  // namespace game
