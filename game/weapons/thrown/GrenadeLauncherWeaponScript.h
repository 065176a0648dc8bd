#pragma once
// The grenade the grenade launcher fires: its smoke trail is held back at first and shows after a
// delay, so the trail does not start inside the barrel.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GrenadeLauncherWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(GrenadeLauncherWeaponScript, GrenadeWeaponScript)
public:
    engine::Ref<engine::ParticleSystem> trailParticles;
    /// With no delay: leave the trail as the prefab has it.
    bool trailAsPrefab = false;
    float trailDelay = 0.0f;

    static void Reflect(engine::TypeBuilder<GrenadeLauncherWeaponScript>& type);

    void Start() override;
    engine::Coroutine WaitAndShowPS(float delay);
};

}  // namespace game
