#pragma once
// One C4 charge: put where the finger taps, on the stage or the boss, with a small random turn
// and depth so stacked charges don't flicker; it waits for the detonator and then blows,
// hurting the head in range, maybe cutting off another part, and pushing every body.
#include <array>
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class C4WeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(C4WeaponScript, WeaponScript)
public:
    /// Chance by level that a part other than the head caught in the blast is cut off.
    std::array<float, 2> severChance{0.0f, 0.0f};
    /// Charges that went off this run (the run report reads it).
    inline static int detonatedCount = 0;

    static void Reflect(engine::TypeBuilder<C4WeaponScript>& type);

    void InitWeaponScript(const engine::Vector3& point, int level) override;
    using WeaponScript::InitWeaponScript;
    /// Goes off now; a charge already on its way out does nothing.
    void Explode();
};

}  // namespace game
