#pragma once
// The crowbar: a hard hit rattles the boss with a train of sideways pushes on head and body that
// alternate and fade, and sometimes leaves the boss hypnotised. Grabbed, it turns upright.
#include <array>
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace game {

class BossScript;

class CrowbarMeleeWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(CrowbarMeleeWeaponScript, SwordActionMeleeWeaponScript)
public:
    static constexpr float kHypnotiseChance = 0.3f;
    static constexpr float kHypnotiseTime = 1.0f;

    std::array<float, 2> pulseForce{2000.0f, 2000.0f};
    engine::Ref<BossScript> boss;
    float pulseTimer = 0.0f;
    float pulsesLeft = 0.0f;
    int pulseDirection = 1;
    float pulseHitSqrSpeed = 50.0f;
    float pulsesPerHit = 10.0f;
    float pulseInterval = 0.02f;

    static void Reflect(engine::TypeBuilder<CrowbarMeleeWeaponScript>& type);

    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnDragBegin() override;

    /// Pushes the boss's head and body sideways by `force` (in their own frames).
    static void PushBoss(BossScript& target, float force);

protected:
    /// The blow of a heavy blade: screen blood in the rated edition while the boss stands, then,
    /// unless the contact lies on the handle, the strike. Returns whether it struck.
    bool ChopBossPart(const engine::Collision& contact, engine::GameObject& part);
    /// Starts the hit cool-down afresh.
    void RestartHitCoolDown();
};

}  // namespace game
