#pragma once
// One dark blast: it goes off in its start. It hurts the head when within reach (and may leave the
// boss possessed), may sever the other parts (rated edition), pushes and detonates what is near,
// and darkens the whole boss through its manager.
#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class DarkMagicWeaponManager;

class DarkMagicWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(DarkMagicWeaponScript, GrenadeWeaponScript)
public:
    static constexpr float kPossessionChance = 0.4f;

    engine::Ref<DarkMagicWeaponManager> weaponManager;
    float darkenTime = 0.2f;
    engine::Color darkColor{80.0f / 255.0f, 80.0f / 255.0f, 80.0f / 255.0f, 1.0f};

    static void Reflect(engine::TypeBuilder<DarkMagicWeaponScript>& type);

    void setWeaponManager(DarkMagicWeaponManager* manager);
    void Start() override;
    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
};

}  // namespace game
