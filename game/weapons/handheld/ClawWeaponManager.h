#pragma once
// A slash manager that also runs a looping sound (the AudioRepeatScript on its own object) from the
// moment a touch begins until it ends.
#include <array>

#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponManager.h"

namespace game {

class ClawWeaponManager : public SlashWeaponManager {
    BRAKKEL_COMPONENT(ClawWeaponManager, SlashWeaponManager)
public:
    /// Seconds between two plays of the loop sound, by level.
    std::array<float, 2> loopSoundIntervals{0.4f, 0.4f};

    static void Reflect(engine::TypeBuilder<ClawWeaponManager>& type);

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;
};

}  // namespace game
