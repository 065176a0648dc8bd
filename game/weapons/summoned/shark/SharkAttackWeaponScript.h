#pragma once
// The shark's jaws: thrown out of a lunge, they hop and turn toward the boss as a teeth toy,
// bite once (a boss part entering their trigger), spin, and now and then sever the boss's head
// and carry it off.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/summoned/teeth/TeethToyWeaponScript.h"

namespace game {

class SharkAttackWeaponScript : public TeethToyWeaponScript {
    BRAKKEL_COMPONENT(SharkAttackWeaponScript, TeethToyWeaponScript)
public:
    static constexpr float kSpinTime = 4.0f;
    static constexpr float kHeadRegrowDelay = 1.4f;
    static constexpr float kCarryTime = 1.0f;
    static constexpr float kDropTime = 0.3f;

    bool isBiteDone = false;
    float stayBiteCooldown = 0.5f;
    float eatHeadChance = 0.7f;
    bool bitesOnStay = false;
    /// The throw given to a carried head when the jaws let it go.
    engine::Vector3 headThrow{0.0f, 7500.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<SharkAttackWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Coroutine SharkEatHead();
    engine::Coroutine RunSharkHitCoolDownTimer();

private:
    void BlastAndSpin(const engine::Vector3& at);
};

}  // namespace game
