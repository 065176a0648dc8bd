#pragma once
// A held tool that keeps facing a point just below the boss's head while it is dragged, and
// mirrors itself when it crosses to the other side of the head (at most once per cool-down).
// The chainsaws, the auger, the pump and the other tools build on it; hitting is theirs.
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace game {

class PointTowardsBossActionMeleeWeapon : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(PointTowardsBossActionMeleeWeapon, SwordActionMeleeWeaponScript)
public:
    /// How far below the head the tool aims when aimBelowHead is set.
    static constexpr float kBelowHead = 0.4f;

    float minAimDistanceSqr = 0.3f;
    bool canFlip = true;
    bool isFlipped = false;
    float flipCoolDownTimer = 0.0f;
    float flipCoolDown = 0.3f;
    bool aimBelowHead = true;

    static void Reflect(engine::TypeBuilder<PointTowardsBossActionMeleeWeapon>& type);

    void Start() override;
    void OnDragBegin() override;
    void OnDragMoved() override;

    engine::Coroutine flipCoolDownTimerEnum(float tick);

protected:
    /// The up vector of the aiming look rotation.
    virtual engine::Vector3 AimUp() const { return {0.0f, 0.0f, -1.0f}; }
    /// Ends every coroutine of this component and starts the base timers again (the flip tick,
    /// the lifetime countdown) and ends a hit cool-down that was cut short, so a tool that
    /// cancels its own timers keeps mirroring, expiring and dealing damage.
    void RestartOwnCoroutines();
};

}  // namespace game
