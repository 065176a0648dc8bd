#pragma once
// One candy of a pinata's burst: a small weapon whose one hit goes to the first boss part, wall or
// prop it meets. The candies burst in a heap inside their pinata, so touching another weapon (a
// candy, the pinata) does not use the hit up, or none would ever reach the boss.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class PinataCandyWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(PinataCandyWeaponScript, WeaponScript)
public:
    static void Reflect(engine::TypeBuilder<PinataCandyWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
