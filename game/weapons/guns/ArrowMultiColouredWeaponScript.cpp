/*
 * Gives the projectile one random colour at its start, after the base class's own start; without a
 * coloured part, a list or a sprite, it keeps its look.
 */
#include "game/weapons/guns/ArrowMultiColouredWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

int ArrowMultiColouredWeaponScript::ColourChoices() const {
    const int all = static_cast<int>(colours.size());
    if (weaponLevelInInt() == 0 && limitColoursAtNormalLevel) {
        // The cast rounds down: 5 colours at 0.7 give 3, and a single colour gives 0, for which
        // Start takes the first entry.
        return static_cast<int>(static_cast<float>(all) * normalLevelColourFraction);
    }
    return all;
}

void ArrowMultiColouredWeaponScript::Start() {
    ArrowWeaponScript::Start();
    if (!colouredPart || colours.empty()) return;
    auto* sprite = colouredPart->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    const int n = ColourChoices();
    const int pick = n > 0 ? engine::Random::Range(0, n) : 0;
    colour = colours[static_cast<std::size_t>(pick)];
    sprite->SetColor(colour);
}

}  // namespace game
