#pragma once
// A chained blade resting in a corner of the screen while the weapon is selected: its glow is
// switched off while the blade is out.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BladesOfChaosWeaponPropScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BladesOfChaosWeaponPropScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> particleObject;

    static void Reflect(engine::TypeBuilder<BladesOfChaosWeaponPropScript>& type);

    void TurnOffPs() { SetParticles(false); }
    void TurnOnPs() { SetParticles(true); }

private:
    void SetParticles(bool on);
};

}  // namespace game
