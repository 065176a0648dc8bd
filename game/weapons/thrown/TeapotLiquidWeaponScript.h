#pragma once
// A drop of hot tea from the teapot: it hurts the boss part it falls into, and any contact ends it
// (a boss part it strikes takes the ordinary one-time hit).
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class TeapotLiquidWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TeapotLiquidWeaponScript, WeaponScript)
public:
    static void Reflect(engine::TypeBuilder<TeapotLiquidWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
