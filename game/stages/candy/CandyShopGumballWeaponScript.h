#pragma once
// The gumball the machine shoots: a thrown sweet in a colour drawn from its list; it splats on the
// boss like food, and its remains and its burst take its colour.
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "game/weapons/thrown/FoodWeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CandyShopGumballWeaponScript : public FoodWeaponScript {
    BRAKKEL_COMPONENT(CandyShopGumballWeaponScript, FoodWeaponScript)
public:
    std::vector<engine::Color> colours;
    engine::Ref<engine::ParticleSystem> burstEffect;
    engine::Color colour = engine::Color::white;

    static void Reflect(engine::TypeBuilder<CandyShopGumballWeaponScript>& type);

    void Start() override;
    void DressRemains(engine::GameObject& made, const float* scale) override;
    void DestroyWeapon() override;
};

}  // namespace game
