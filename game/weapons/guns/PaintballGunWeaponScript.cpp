/*
 * Picks one palette colour at the start and uses it for both the ball and the remains it leaves.
 * An empty palette leaves the ball's sprite as it is and the remains white.
 */
#include "game/weapons/guns/PaintballGunWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void PaintballGunWeaponScript::Reflect(engine::TypeBuilder<PaintballGunWeaponScript>& type) {
    type.Field("paintColours", &PaintballGunWeaponScript::paintColours);
}

void PaintballGunWeaponScript::Start() {
    FPSWeaponScript::Start();
    if (paintColours.empty()) return;
    paintColour = paintColours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(paintColours.size())))];
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = paintColour;
}

void PaintballGunWeaponScript::AttackObject(engine::GameObject* target) {
    // Cleared first, so that an attack leaving no remains shows up as null and an earlier splat is
    // not coloured again.
    lastRemains = nullptr;
    FPSWeaponScript::AttackObject(target);
    remainsObject = lastRemains;
    if (!remainsObject) return;
    if (auto* sprite = remainsObject->GetComponent<engine::SpriteRenderer>()) sprite->color = paintColour;
}

}  // namespace game
