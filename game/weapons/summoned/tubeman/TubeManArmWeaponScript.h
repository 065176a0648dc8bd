#pragma once
// One arm of the tube man: a boss part it sweeps through is shoved away from it and hurt, at most
// once per half second, again and again while it stays inside.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class TubeManArmWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TubeManArmWeaponScript, WeaponScript)
public:
    float hitCooldown = 0.5f;
    float pushForce = 50.0f;
    bool isCoolingDown = false;

    static void Reflect(engine::TypeBuilder<TubeManArmWeaponScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Coroutine HitCooldown();
};

}  // namespace game
