#pragma once
// The drone's package: carried switched off under the drone, it falls once dropped and explodes at
// its first contact with anything, hurting the boss's head (once per blast) and pushing everything
// around when its blast is strong enough.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class AmazonDronePackageWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(AmazonDronePackageWeaponScript, WeaponScript)
public:
    /// Blasts this weak or weaker only show their effect and sound.
    static constexpr float kMinBlastForce = 1.0f;

    std::array<engine::Ref<engine::GameObject>, 2> blastPrefabs{};

    static void Reflect(engine::TypeBuilder<AmazonDronePackageWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void DoExplosion(const engine::Vector3& point) override;
    using WeaponScript::DoExplosion;
    virtual void DoExplosionWithDamage(float radius, float force, float upwardsModifier, engine::Vector3 point);
};

}  // namespace game
