#pragma once
// The pipe: each hit rattles the boss with a train of sideways pushes that alternate and fade;
// after ten hits it bursts for a few seconds with particles and a looping sound.
#include <array>
#include <string_view>
#include "game/state/BossID.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace game {

class BossScript;

class PipeWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(PipeWeaponScript, MeleeWeaponScript)
public:
    static constexpr std::string_view kBurstEmitterName = "BurstEmitter";
    static constexpr float kSeverSqrSpeed = 50.0f;

    std::array<float, 2> pulseForce{2000.0f, 2000.0f};
    engine::Ref<engine::GameObject> normalSprite;
    engine::Ref<engine::GameObject> burstSprite;
    engine::Ref<BossScript> boss;
    float pulseTimer = 0.0f;
    float pulsesLeft = 0.0f;
    bool isBursting = false;
    float hitSqrSpeed = 10.0f;
    float pulsesPerHit = 10.0f;
    float pulseInterval = 0.02f;
    float hitsToBurst = 10.0f;
    float hitsLeftToBurst = 10.0f;
    float pulseDirection = 1.0f;
    float burstTime = 0.0f;
    float burstDuration = 3.0f;

    static void Reflect(engine::TypeBuilder<PipeWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void bossDeathHandler(bool dramatic, BossID bossID, WeaponID weapon, engine::Ref<BodyPart> part);

private:
    void SetBurstLook(bool bursting);
    bool subscribed_ = false;
};

}  // namespace game
