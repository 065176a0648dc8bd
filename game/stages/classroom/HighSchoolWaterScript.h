#pragma once
// A puddle left by the classroom's sprinkler: it spreads from a tenth of its size over a second
// and lies on the floor as a slippery trap from the start, so the boss's first touch makes him
// lose his footing.
#include "game/weapons/thrown/FastFoodIceCubeWeaponScript.h"

namespace game {

class HighSchoolWaterScript : public FastFoodIceCubeWeaponScript {
    BRAKKEL_COMPONENT(HighSchoolWaterScript, FastFoodIceCubeWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<HighSchoolWaterScript>&) {}
    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
