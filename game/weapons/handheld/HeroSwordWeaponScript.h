#pragma once
// The hero sword: held nearly still it charges (its glow shows how far), and fully charged it
// spins on the spot as a cutting trigger that hits every boss part it passes. Its blade bloodies
// as hits add up; a knock-out by a spinning sword takes the head in the rated edition.
#include <array>
#include <string>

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

class HeroSwordWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(HeroSwordWeaponScript, SwordActionMeleeWeaponScript)
public:
    /// Steps of a spin and the torque of each.
    static constexpr int kSpinSteps = 12;
    static constexpr float kSpinTorque = 900.0f;

    engine::Ref<engine::SpriteRenderer> chargeSprite;
    std::array<float, 2> fullChargeTime{1.0f, 0.8f};
    engine::ResourceRef<engine::AudioClip> spinSound;
    engine::Ref<engine::GameObject> bloodPrefab;
    std::string bloodSpriteName = "HeroSwordBlood";
    float charge = 0.0f;
    float chargeMoveSqrLimit = 0.5f;
    engine::Vector3 lastPosition = OrloConst::offScreenPosition;
    bool isSpinning = false;
    float spinTime = 1.0f;
    int hitCount = 0;
    int bloodStage = 0;

    static void Reflect(engine::TypeBuilder<HeroSwordWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    virtual void DoSpinAttack();
    engine::Coroutine spinAttackEnum(float length);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    virtual void AddBlood();
    void turnPSOn() { SetParticles(true); }
    void turnPSOff() { SetParticles(false); }
    void bossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);

    /// The charge time of the weapon's level.
    float FullCharge() const { return fullChargeTime[static_cast<std::size_t>(weaponLevelInInt())]; }

    /// One drag frame of charging a sword at POSITION: a frame that moved LIMIT (squared) or more
    /// loses the charge; otherwise the charge grows by the frame and the glow (when given) shows
    /// it out of FULL. True once the charge is full.
    static bool Charge(float& charge, engine::Vector3& lastPosition, const engine::Vector3& position, float limit,
                       float full, engine::SpriteRenderer* glow);

protected:
    /// One drag frame of charging: a fast frame loses the charge; true once it is full.
    bool ChargeStep(bool showGlow);
    /// The hit of a boss part passing through the blade while it is a trigger.
    bool TriggerHit(engine::Collider& other);
    /// Counts a bloody hit: certain on the tenth, 30 % on the sixth, 10 % on the third.
    void CountBloodHit();
    /// The sword is a cutting trigger free to turn (true), or solid and held upright again (false).
    void SetSpinning(bool spinning);
    void FadeGlow();

private:
    void SetParticles(bool on);
};

}  // namespace game
