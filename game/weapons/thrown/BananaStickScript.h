#pragma once
// A banana peel that sticks into whatever it touches first and stays there a while; one that has
// touched nothing a second after it appears goes.
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BananaStickScript : public WeaponScript {
    BRAKKEL_COMPONENT(BananaStickScript, WeaponScript)
public:
    float stuckLifetime = 15.0f;
    bool isStuck = false;

    static void Reflect(engine::TypeBuilder<BananaStickScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    void StabBoss(const engine::Collision& contact);
    engine::Coroutine DestroyIfTooFarFromBoss(float delay);
};

}  // namespace game
