#pragma once
// The base of weapons that hurt the boss by passing through it: a boss part entering the
// weapon's trigger is hit (and, with damageOnStay, hit again while it stays inside), at most
// once per cool-down whatever part it is.
#include <functional>

#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class PassThroughWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(PassThroughWeaponScript, WeaponScript)
public:
    /// A hit was taken and the cool-down has not ended.
    bool isHitCoolingDown = false;
    /// Seconds (game time) between two hits.
    float hitCoolDown = 0.5f;
    /// A part staying inside the trigger is hit again after each cool-down.
    bool damageOnStay = false;

    static void Reflect(engine::TypeBuilder<PassThroughWeaponScript>& type);

    /// Derived trigger weapons that replace these call them for the hit.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Coroutine RunHitCoolDownTimer();

protected:
    /// Hits a boss part unless the cool-down runs; AFTERDAMAGE, when given, runs right after the
    /// damage is sent (a weapon that counts its hits).
    void TakeHit(engine::Collider& other, const std::function<void()>& afterDamage = {});
};

}  // namespace game
