/*
 * Hands each trigger contact to the inherited TakeHit and gives it a callback that runs hitHandler
 * when one is set.
 */
#include "game/stages/hauntedhouse/HauntedHouseZombieHandWeaponScript.h"

namespace game {

void HauntedHouseZombieHandWeaponScript::Reflect(engine::TypeBuilder<HauntedHouseZombieHandWeaponScript>&) {}

void HauntedHouseZombieHandWeaponScript::OnTriggerEnter(engine::Collider& other) {
    TakeHit(other, [this] {
        if (hitHandler) hitHandler();
    });
}

}  // namespace game
