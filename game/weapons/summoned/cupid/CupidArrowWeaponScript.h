#pragma once
// Cupid's arrow: loaded on the bow it ignores contacts; shot, it sticks in the first boss part or
// wall it meets, hurts the part, and now and then leaves the boss dancing or dazzled.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class CupidArrowWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(CupidArrowWeaponScript, WeaponScript)
public:
    /// Depth of a stuck arrow in front of what it stuck in.
    static constexpr float kStuckDepth = 0.03f;

    static void Reflect(engine::TypeBuilder<CupidArrowWeaponScript>&) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
