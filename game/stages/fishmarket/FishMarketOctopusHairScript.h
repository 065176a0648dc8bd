#pragma once
// The octopus sitting on the boss's head as a wig: it hides his own hair for 10 s, then falls off
// with a sideways push and goes 5 s later. A wig that lands within 3 s of a flaming launch burns.
#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class FishMarketStageScript;

class FishMarketOctopusHairScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketOctopusHairScript, engine::Behaviour)
public:
    static constexpr float kFallLife = 5.0f;
    static constexpr float kFallLift = 200.0f;
    static constexpr float kFallSide = 200.0f;
    static constexpr int kFreezeZAndTilt = 56;

    engine::Ref<engine::GameObject> flamePrefab;
    engine::Ref<FishMarketStageScript> stage;
    float lifetime = 10.0f;
    bool hasFallen = false;
    bool isBurning = false;
    engine::Color burntColor{0.35f, 0.2f, 0.15f, 1.0f};

    static void Reflect(engine::TypeBuilder<FishMarketOctopusHairScript>& type);

    void Start() override;
    void Update() override;
    /// Burns the wig: its colour, and a flame on each of its transforms (taken before any flame is
    /// added, so the new flames are not walked too).
    void OnFire();
};

}  // namespace game
