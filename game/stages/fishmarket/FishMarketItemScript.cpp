/*
 * useWeapon hides the item and clears isReady at once; the cooldown coroutine undoes both after
 * cooldownTime.
 */
#include "game/stages/fishmarket/FishMarketItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The coroutine is registered under the name that useWeapon starts and stops it by, so the strings
// must match.
void FishMarketItemScript::Reflect(engine::TypeBuilder<FishMarketItemScript>& type) {
    type.Field("weaponPrefab", &FishMarketItemScript::weaponPrefab)
        .Field("cooldownTime", &FishMarketItemScript::cooldownTime)
        .Field("isReady", &FishMarketItemScript::isReady)
        .Coroutine("cooldown", &FishMarketItemScript::cooldown);
}

void FishMarketItemScript::Tint(float value) {
    // One value fills all four channels: 0 is fully transparent, 1 is opaque white.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color(value, value, value, value);
}

void FishMarketItemScript::useWeapon() {
    isReady = false;
    Tint(0.0f);
    // A cooldown still running is dropped first, or it would make the item ready too early after a
    // second use.
    StopCoroutine("cooldown");
    StartCoroutine("cooldown");
}

engine::Coroutine FishMarketItemScript::cooldown() {
    co_await engine::WaitForSeconds(cooldownTime);
    isReady = true;
    Tint(1.0f);
}

}  // namespace game
