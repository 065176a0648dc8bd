#pragma once
// The blizzard's gust: a puff of snow that sweeps in from the storm's side, down across the
// stage, hurting the boss parts it blows through (at most once per cool-down).
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class BlizzardGustWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(BlizzardGustWeaponScript, PassThroughWeaponScript)
public:
    /// Units per second across the view, and down.
    float sweepSpeed = 3.0f;
    float sinkSpeed = 0.6f;

    static void Reflect(engine::TypeBuilder<BlizzardGustWeaponScript>& type);

    void Start() override;
    void Update() override;

private:
    /// +1 when it came in from the left.
    float direction_ = 1.0f;
};

}  // namespace game
