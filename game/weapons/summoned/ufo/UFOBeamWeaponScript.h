#pragma once
// The saucer's beam bomb: it falls fast and goes off with the grenade's blast at its first contact.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class UFOBeamWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(UFOBeamWeaponScript, GrenadeWeaponScript)
public:
    static constexpr float kFallSpeed = 10.0f;

    engine::Ref<engine::GameObject> launchEffectPrefab;

    static void Reflect(engine::TypeBuilder<UFOBeamWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
