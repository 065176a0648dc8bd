#pragma once
// The piano drop: every tap drops a piano from above the view at the touch's x. The newest piano
// takes the place of the oldest once the cap is reached; with no cap (negative) every piano first
// sends the previous one away.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class PianoWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(PianoWeaponManager, WeaponManager)
public:
    /// Where a piano appears: above the visible stage (which spans y -1 to 1).
    static constexpr float kDropHeight = 2.0f;
    /// Seconds a new piano falls through everything.
    static constexpr float kFallThroughTime = 0.6f;

    static void Reflect(engine::TypeBuilder<PianoWeaponManager>& type);

    /// Whether a piano may be made with LIVE pianos: refused only at a reached cap with refusal on
    /// (a negative cap counts as reached).
    static bool Admits(int live, int cap, bool refuseWhenFull) { return live < cap || !refuseWhenFull; }

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    engine::Coroutine dropIn(engine::Ref<engine::GameObject> piano);
};

}  // namespace game
