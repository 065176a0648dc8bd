/*
 * Turns some pellets special at their start, by a chance for the weapon's level: a random tint, an
 * attached effect, a sound and more coins. Update then keeps the effect upright for as long as it
 * exists.
 */
#include "game/weapons/guns/BBGunWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/destroyThisTimed.h"

namespace game {

void BBGunWeaponScript::Start() {
    GunWeaponScript::Start();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // A chance of 0 never makes a special pellet, whatever the draw.
    if (specialChance[level] <= 0.0f || engine::Random::Range(0.0f, 1.0f) > specialChance[level]) return;
    isSpecial = true;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        const float r = engine::Random::Range(0.0f, 1.0f);
        const float g = engine::Random::Range(0.0f, 1.0f);
        const float b = engine::Random::Range(0.0f, 1.0f);
        sprite->SetColor({r, g, b, 1.0f});
    }
    if (specialEffectPrefab) {
        specialEffect = PlayScene::InstantiateManaged(specialEffectPrefab.Get(), transform().position(),
                                                      engine::Quaternion::identity);
        if (specialEffect) {
            specialEffect->transform().SetParent(&transform());
            specialEffect->AddComponent<destroyThisTimed>()->destroyTime = specialEffectLifetime;
        }
    }
    if (specialSound) OrloTool::PlaySound(specialSound.shared(), transform().position());
    // Reached by special pellets only: 2 coins with a multiplier of 3 become 6.
    coins[level] *= specialCoinMultiplier[level];
}

void BBGunWeaponScript::Update() {
    // The effect is the pellet's child and would turn with it, so its world rotation is reset
    // every frame.
    if (specialEffect) specialEffect->transform().SetRotation(engine::Quaternion::identity);
}

}  // namespace game
