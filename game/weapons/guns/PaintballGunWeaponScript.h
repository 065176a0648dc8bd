#pragma once
// A paintball: it takes a colour from the palette, flies to the touch like every first-person
// shot and leaves its splat, in its own colour, as its remains.
#include <vector>
#include "engine/base/Color.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/FPSWeaponScript.h"

namespace game {

class PaintballGunWeaponScript : public FPSWeaponScript {
    BRAKKEL_COMPONENT(PaintballGunWeaponScript, FPSWeaponScript)
public:
    std::vector<engine::Color> paintColours;
    engine::Color paintColour = engine::Color::white;

    static void Reflect(engine::TypeBuilder<PaintballGunWeaponScript>& type);

    void Start() override;
    void AttackObject(engine::GameObject* target) override;
};

}  // namespace game
