#pragma once
// The zombie hand's hurting part: a pass-through weapon that tells its hand after every hit it
// sends to the boss (the hand counts them toward a pull).
#include <functional>

#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class HauntedHouseZombieHandWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(HauntedHouseZombieHandWeaponScript, PassThroughWeaponScript)
public:
    /// Called right after each hit on a boss part; none until the hand sets it.
    std::function<void()> hitHandler;

    static void Reflect(engine::TypeBuilder<HauntedHouseZombieHandWeaponScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
