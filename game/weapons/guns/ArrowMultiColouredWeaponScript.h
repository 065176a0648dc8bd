#pragma once
// A sticking projectile drawn in one colour picked at its start (the normal level picks from the
// first part of the list when limited).
#include <vector>
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class ArrowMultiColouredWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(ArrowMultiColouredWeaponScript, ArrowWeaponScript)
public:
    engine::Ref<engine::GameObject> colouredPart;
    std::vector<engine::Color> colours;
    bool limitColoursAtNormalLevel = false;
    float normalLevelColourFraction = 0.7f;
    engine::Color colour = engine::Color::white;

    static void Reflect(engine::TypeBuilder<ArrowMultiColouredWeaponScript>& type) {
        type.Field("colouredPart", &ArrowMultiColouredWeaponScript::colouredPart)
            .Field("colours", &ArrowMultiColouredWeaponScript::colours)
            .Field("limitColoursAtNormalLevel", &ArrowMultiColouredWeaponScript::limitColoursAtNormalLevel)
            .Field("normalLevelColourFraction", &ArrowMultiColouredWeaponScript::normalLevelColourFraction);
    }

    void Start() override;
    /// How many of the colours this level draws from.
    int ColourChoices() const;
};

}  // namespace game
