#pragma once
// The energy sword: held, it always points at the boss's head; held nearly still it charges like
// the hero sword, and fully charged it lunges at the head three times. Its blade is a trigger that
// cuts every boss part it enters; a knock-out during the lunges takes the head in the rated edition.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/BossID.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BodyPart;
class BossScript;

class EnergySwordWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(EnergySwordWeaponScript, SwordActionMeleeWeaponScript)
public:
    static constexpr int kLunges = 3;

    engine::Ref<engine::SpriteRenderer> chargeSprite;
    std::array<float, 2> fullChargeTime{1.0f, 0.8f};
    engine::ResourceRef<engine::AudioClip> dashSound;
    engine::Ref<BossScript> boss;
    float chargeMoveSqrLimit = 0.5f;
    float attackTime = 1.0f;
    float dashForce = 0.0f;
    engine::Vector3 lastPosition = OrloConst::offScreenPosition;
    bool isAttacking = false;
    float charge = 0.0f;

    static void Reflect(engine::TypeBuilder<EnergySwordWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    void DoSpinAttack();
    engine::Coroutine SwordAttackEnum();
    void OnTriggerEnter(engine::Collider& other) override;
    void turnPSOn() { SetParticles(true); }
    void turnPSOff() { SetParticles(false); }
    void bossDeathHandler(bool dramatic, BossID bossID, WeaponID weapon, engine::Ref<BodyPart> part);

private:
    void SetParticles(bool on);
    /// The current boss when the one held is gone.
    void RefreshBoss();
};

}  // namespace game
