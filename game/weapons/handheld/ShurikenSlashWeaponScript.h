#pragma once
// The throwing star held in the hand: it spins, and cuts a boss part it touches (moving or not)
// at most once per cool-down, pushing the part away.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class ShurikenSlashWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(ShurikenSlashWeaponScript, SlashWeaponScript)
public:
    engine::Ref<engine::GameObject> hitEffect;
    float spinSpeed = 0.5f;
    float collideCooldown = 1.0f;
    bool isCoolingDown = false;
    float pushFactor = 1.0f;

    static void Reflect(engine::TypeBuilder<ShurikenSlashWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    engine::Coroutine CollideCooldown();
};

}  // namespace game
