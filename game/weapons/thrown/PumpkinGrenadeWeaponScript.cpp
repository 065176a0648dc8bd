/*
 * Hooks into the grenade's explosion to scatter seeds, then lets the base class do the blast
 * itself.
 */
#include "game/weapons/thrown/PumpkinGrenadeWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponManagerHandler.h"

namespace game {

void PumpkinGrenadeWeaponScript::Reflect(engine::TypeBuilder<PumpkinGrenadeWeaponScript>& type) {
    type.Field("seedPrefab", &PumpkinGrenadeWeaponScript::seedPrefab).Field("seedForce", &PumpkinGrenadeWeaponScript::seedForce);
}

void PumpkinGrenadeWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                      const engine::Vector3& point) {
    // Keeps a grenade that is already destroyed from scattering a second set of seeds.
    if (isDestroyed) return;
    SpreadPumpkinSeeds(transform().position());
    GrenadeWeaponScript::DoExplosionWithDamage(radius, force, upwardsModifier, point);
}

// Without a seed prefab this does nothing and the blast still follows. A seed that can't be
// created is skipped, and the others still come out.
void PumpkinGrenadeWeaponScript::SpreadPumpkinSeeds(const engine::Vector3& point) {
    if (!seedPrefab) return;
    for (int i = -kSeedsEachSide; i <= kSeedsEachSide; ++i) {
        engine::GameObject* seed = WeaponManagerHandler::InstantiateWeapon(seedPrefab.Get(), false);
        if (seed == nullptr) continue;
        seed->transform().SetPosition({point.x, point.y, kSeedDepth});
        if (auto* body = seed->GetComponent<engine::Rigidbody>()) {
            // With seedForce 200 the pushes are 80000, 40000, 0, -40000 and -80000 along each
            // seed's own x axis, so the middle one just drops. The absolute value makes the sign
            // of seedForce irrelevant.
            body->AddRelativeForce({-kSeedPushScale * static_cast<float>(i) * std::abs(seedForce), 0.0f, 0.0f});
        }
    }
}

}  // namespace game
