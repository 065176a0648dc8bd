#pragma once
// A sea urchin flung up from the bottom edge at the boss's head. On the head it sticks for 8 s
// without hurting him; one that misses flies on, shrinking through nothing and growing again
// mirrored, and goes 10 s after it came.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Collider;
}

namespace game {

class BossScript;

class FishMarketUrchinScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketUrchinScript, engine::Behaviour)
public:
    static constexpr float kFrontPlane = -0.54f;
    static constexpr float kStuckLife = 8.0f;
    static constexpr float kMissLife = 10.0f;
    static constexpr float kAimSpreadMin = 0.8f;
    static constexpr float kAimSpreadMax = 1.2f;

    engine::Ref<BossScript> boss;
    bool isStuck = false;
    float velocityX = 0.0f, velocityY = 0.0f;
    float travelTime = 0.3f;
    float growth = 1.0f;
    /// Seconds until it goes: from its start while it flies, from its sticking once on the head.
    float lifeLeft = kMissLife;

    static void Reflect(engine::TypeBuilder<FishMarketUrchinScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
