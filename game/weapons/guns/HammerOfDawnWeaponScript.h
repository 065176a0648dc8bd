#pragma once
// The hammer's bolt: it appears just below the stage roof above the touch, falls straight down
// fast and ends on its first contact, dealing the weapon's hit.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class HammerOfDawnWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(HammerOfDawnWeaponScript, WeaponScript)
public:
    static constexpr float kFallSpeed = 10.0f;
    static constexpr float kBelowRoof = 0.1f;
    static constexpr float kJitter = 0.08f;

    engine::Ref<engine::GameObject> strikeEffectPrefab;

    static void Reflect(engine::TypeBuilder<HammerOfDawnWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
