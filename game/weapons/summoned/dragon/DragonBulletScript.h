#pragma once
// A bullet of the dragon's breath: a sticking projectile that pushes the boss part it hits toward
// the side the dragon flies to, and (fire breath) leaves a hit effect.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class DragonBulletScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(DragonBulletScript, ArrowWeaponScript)
public:
    float pushForce = 100.0f;
    bool pushesRight = true;
    bool spawnsHitEffects = true;
    int woundKindOnHit = 2;
    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::Ref<engine::GameObject> hitEffect;
    bool isPrimed = false;

    static void Reflect(engine::TypeBuilder<DragonBulletScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;

    /// The push a boss part gets: always toward the dragon's flight side.
    engine::Vector3 Push() const;

private:
    void SpawnHitEffect(const engine::Vector3& at, engine::GameObject& parent);
};

}  // namespace game
