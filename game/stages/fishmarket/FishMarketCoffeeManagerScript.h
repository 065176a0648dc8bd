#pragma once
// The coffee stand on the stall: a swipe throws its cup the swipe's way (always at the same speed)
// and the stand is away until a new cup stands there 10 s later.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"

namespace game {

class FishMarketCoffeeManagerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FishMarketCoffeeManagerScript, StageObjectScript)
public:
    static constexpr float kThrowSpeed = 5.0f;
    static constexpr float kCupLife = 5.0f;

    engine::Ref<engine::GameObject> cupPrefab;
    float respawnDelay = 10.0f;
    bool isTaken = false;
    float respawnTimer = 0.0f;
    engine::Vector3 homePosition;

    static void Reflect(engine::TypeBuilder<FishMarketCoffeeManagerScript>& type);

    void Start() override;
    void Update() override;
    void SwipeAction(const engine::Vector2& direction, float strength) override;

private:
    void SetColliderEnabled(bool enabled);
};

}  // namespace game
