#pragma once
// The scary lantern: it comes in spinning from 3 units back along the player's swipe, or, on a tap,
// from beyond the middle of the view toward the touch (never upward), at the full launch force.
#include <optional>

#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class ScaryLanternWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(ScaryLanternWeaponManagerScript, WeaponManager)
public:
    static constexpr float kSwipeLength = 0.03f;
    static constexpr float kSpawnDistance = 3.0f;

    int spinTorqueFactor = 50;

    static void Reflect(engine::TypeBuilder<ScaryLanternWeaponManagerScript>& type);

    /// Where a lantern starts and the way it flies for a touch from START to CURRENT, the camera at
    /// CAMERA; AIM is the point a tap aims at when it does not aim at the camera's middle.
    struct Flight {
        engine::Vector3 spawn;
        engine::Vector3 direction;
    };
    static Flight PlanFlight(const engine::Vector3& start, const engine::Vector3& current, const engine::Vector3& camera,
                             const engine::Vector3* aim);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
};

}  // namespace game
