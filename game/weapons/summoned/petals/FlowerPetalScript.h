#pragma once
// A petal shed by the swung flowers: it swarms like a bee (with petals only) round the boss's
// head, and at its sting sometimes dazzles him or makes him laugh; once down it is gone the next
// frame.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/summoned/swarm/SwarmMemberScript.h"

namespace game {

class FlowerPetalScript : public SwarmMemberScript {
    BRAKKEL_COMPONENT(FlowerPetalScript, SwarmMemberScript)
public:
    static constexpr float kDazzleDraw = 0.1f;
    static constexpr float kLaughDraw = 0.2f;  // the next tenth of the draws

    static void Reflect(engine::TypeBuilder<FlowerPetalScript>& type);

    SwarmState& Swarm() const override;
    /// Every petal's shared state, apart from the bees'.
    static SwarmState& Petals();

protected:
    void OnSting() override;
    void UpdateDown() override;
};

}  // namespace game
