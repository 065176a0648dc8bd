#pragma once
// The cartoon bomb: its fuse sprite sinks while it burns down, and the boss twitches at the blast.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class BombBombWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(BombBombWeaponScript, GrenadeWeaponScript)
public:
    static constexpr float kFuseStepSeconds = 0.01f;

    engine::Ref<engine::GameObject> fuseObject;
    /// How far the fuse sinks per step, in its own local units.
    float fuseStep = 0.0f;

    static void Reflect(engine::TypeBuilder<BombBombWeaponScript>& type);

    void Start() override;
    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    /// Sinks the fuse for the bomb's whole life; a bomb without a fuse object has nothing to burn.
    engine::Coroutine burnFuse();
};

}  // namespace game
