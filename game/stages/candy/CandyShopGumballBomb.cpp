/*
 * Gives the bomb a random tint, then hands over to the base start.
 */
#include "game/stages/candy/CandyShopGumballBomb.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CandyShopGumballBomb::Reflect(engine::TypeBuilder<CandyShopGumballBomb>& type) {
    type.Field("colours", &CandyShopGumballBomb::colours);
}

// Tinted before the bomb's own start, which lights its fuse.
void CandyShopGumballBomb::Start() {
    // An empty list leaves the colour white and the sprite untouched. With three colours the index
    // must be 0, 1 or 2, so Range has to leave out its upper bound.
    if (!colours.empty()) {
        colour = colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
    }
    BombBombWeaponScript::Start();
}

}  // namespace game
