#pragma once
// The gumball bomb the shop throws at the boss now and then: a fused bomb in a colour drawn from
// its list.
#include <vector>

#include "engine/base/Color.h"
#include "game/weapons/thrown/BombBombWeaponScript.h"

namespace game {

class CandyShopGumballBomb : public BombBombWeaponScript {
    BRAKKEL_COMPONENT(CandyShopGumballBomb, BombBombWeaponScript)
public:
    std::vector<engine::Color> colours;
    engine::Color colour = engine::Color::white;

    static void Reflect(engine::TypeBuilder<CandyShopGumballBomb>& type);
    void Start() override;
};

}  // namespace game
