#pragma once
// A small rocket of the gun family: it never sticks, and any contact sets it off. Its blast hurts
// the boss through the head, may sever the other parts it reaches (rated edition), pushes every
// body in the radius and shakes the camera; its smoke trail is left to drift away.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class RocketWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(RocketWeaponScript, ArrowWeaponScript)
public:
    static constexpr float kTrailLinger = 2.0f;

    std::array<engine::Ref<engine::GameObject>, 2> rocketBlastPrefabs{};
    std::array<float, 2> rocketSeverChance{0.0f, 0.0f};
    engine::Ref<engine::GameObject> smokeTrail;

    static void Reflect(engine::TypeBuilder<RocketWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    using WeaponScript::DoExplosion;
    /// The blast at the rocket's own position (the point is not used).
    void DoExplosion(const engine::Vector3& point) override;
    virtual void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point);
};

}  // namespace game
