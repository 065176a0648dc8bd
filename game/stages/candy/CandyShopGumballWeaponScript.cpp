/*
 * Draws one colour at the start and carries it through the gumball's life. Start stores it in
 * colour, and DressRemains and DestroyWeapon both read it from there, so the ball, its remains and
 * its burst match. Hits and bursts are counted in the shared tally.
 */
#include "game/stages/candy/CandyShopGumballWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/candy/CandyEffects.h"
#include "game/stages/candy/CandyShopNames.h"

namespace game {

void CandyShopGumballWeaponScript::Reflect(engine::TypeBuilder<CandyShopGumballWeaponScript>& type) {
    type.Field("colours", &CandyShopGumballWeaponScript::colours).Field("burstEffect", &CandyShopGumballWeaponScript::burstEffect);
}

void CandyShopGumballWeaponScript::Start() {
    FoodWeaponScript::Start();
    if (colours.empty()) return;
    colour = colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
}

// The remains the food base placed on the boss (or the screen) take the gumball's colour.
void CandyShopGumballWeaponScript::DressRemains(engine::GameObject& made, const float* scale) {
    FoodWeaponScript::DressRemains(made, scale);
    // Only remains that come with a scale count as hits; the tint below applies either way.
    if (scale != nullptr) ++candyshop::tally.gumballHits;
    if (auto* sprite = made.GetComponentInChildren<engine::SpriteRenderer>()) sprite->SetColor(colour);
}

void CandyShopGumballWeaponScript::DestroyWeapon() {
    if (isDestroyed) return;
    ++candyshop::tally.gumballBursts;
    // Set before PlayDetached, since particles take the start colour when they are emitted.
    if (engine::ParticleSystem* burst = burstEffect.Get()) burst->startColor = colour;
    candy::PlayDetached(burstEffect.Get());
    PlayClipSet(explosionSound, transform().position(), soundVolume);
    // Names WeaponScript's version directly, so no override from a class in between runs.
    WeaponScript::DestroyWeapon();
}

}  // namespace game
