#pragma once
// The pendulum's manager: every tap hangs a new blade above the middle of the view, each one
// sweeping the other way from the one before (the first way drawn at random).
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class PendulumWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(PendulumWeaponManagerScript, WeaponManager)
public:
    /// The blade is made this far below the view's middle, in view heights.
    static constexpr float kMadeBelow = 0.5f;

    bool lastSwingRight = true;

    static void Reflect(engine::TypeBuilder<PendulumWeaponManagerScript>& type);

    void Start() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
};

}  // namespace game
