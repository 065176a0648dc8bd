#pragma once
// The chocolate box: a gag bomb without a fuse. Once it has landed it pulses toward a grey tint
// and back, and after detonateDelay it bursts into a shower of chocolate droppings before its
// own blast (which may set off the droppings it reaches).
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace engine {
class Collider;
}

namespace game {

class ChocolateBoxScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(ChocolateBoxScript, GrenadeWeaponScript)
public:
    /// The box's sprite is this prefix followed by 1 or 2.
    static constexpr std::string_view kSpritePrefix = "ChocolateBox";
    /// Seconds the droppings fly without a collider, so they leave the box before landing.
    static constexpr float kColliderOffSeconds = 0.1f;

    engine::Ref<engine::GameObject> poopPrefab;
    float detonateDelay = 4.0f;
    int poopCount = 8;
    float pulseHalfTime = 0.2f;
    float pulsePause = 0.2f;
    engine::Color pulseColour{0.7f, 0.7f, 0.7f, 1.0f};
    bool landed = false;

    static void Reflect(engine::TypeBuilder<ChocolateBoxScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine StartPulsating();
    engine::Coroutine Detonate();

    /// Frames of one fade of a pulse at FRAME seconds a frame (0 when a frame outlasts the fade).
    static int PulseSteps(float halfTime, float frame);

private:
    void ShowerDroppings(std::vector<engine::Ref<engine::Collider>>& held);
};

}  // namespace game
