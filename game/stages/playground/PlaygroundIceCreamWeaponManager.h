#pragma once
// The ice-cream truck's manager: the banana's, except that its last ice cream going does not
// end it; only the linger after the cone is used up does.
#include "game/weapons/thrown/BananaWeaponManager.h"

namespace game {

class PlaygroundIceCreamWeaponManager : public BananaWeaponManager {
    BRAKKEL_COMPONENT(PlaygroundIceCreamWeaponManager, BananaWeaponManager)
public:
    void DestroyWeaponHandler(WeaponScript* weapon) override;
};

}  // namespace game
