/*
 * Start draws the fuse and sets a repeating timer, whose calls to switchImage step imageIndex
 * through the pictures.
 */
#include "game/weapons/thrown/PumpkinChunkWeaponScript.h"

#include "engine/base/Random.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PumpkinChunkWeaponScript::Reflect(engine::TypeBuilder<PumpkinChunkWeaponScript>& type) {
    // The method name registered here is the string that Start hands to InvokeRepeating; change
    // both together.
    type.Field("imageNames", &PumpkinChunkWeaponScript::imageNames)
        .Field("minFuse", &PumpkinChunkWeaponScript::minFuse)
        .Field("maxFuse", &PumpkinChunkWeaponScript::maxFuse)
        .Field("imageSwitchInterval", &PumpkinChunkWeaponScript::imageSwitchInterval)
        .Method("switchImage", &PumpkinChunkWeaponScript::switchImage);
}

void PumpkinChunkWeaponScript::Start() {
    // Drawn before the grenade's start arms the fuse, so it always replaces the prefab's fuse.
    fuseTime = engine::Random::Range(minFuse, maxFuse);
    GrenadeWeaponScript::Start();
    // A single picture has nothing to alternate with, so no timer is set.
    if (imageNames.size() >= 2) InvokeRepeating("switchImage", imageSwitchInterval, imageSwitchInterval);
}

void PumpkinChunkWeaponScript::switchImage() {
    if (imageNames.empty()) return;
    // Three names give 1, 2, 0, 1; the check above avoids a modulo by zero.
    imageIndex = (imageIndex + 1) % static_cast<int>(imageNames.size());
    OrloTool::SwitchImageTo(gameObject(), imageNames[static_cast<std::size_t>(imageIndex)]);
}

}  // namespace game
