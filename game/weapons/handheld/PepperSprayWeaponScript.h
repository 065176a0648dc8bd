#pragma once
// The pepper spray: it follows the finger with its nozzle turned to the boss's face, mirrors
// itself as it passes the head, sprays in bursts, and while it sprays its hits turn the boss red
// and may make it cry.
#include <array>

#include "engine/base/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class PepperSprayWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(PepperSprayWeaponScript, SlashWeaponScript)
public:
    /// How far the nozzle is pressed in, how long that takes, and the pause after a burst.
    static constexpr float kNozzleTravel = 0.03f;
    static constexpr float kPressSeconds = 0.2f;
    static constexpr float kPauseSeconds = 0.4f;
    static constexpr float kTintStep = 0.03f;

    engine::Ref<engine::GameObject> nozzle;
    std::array<float, 2> sprayDurations{2.0f, 3.5f};
    engine::Ref<engine::ParticleSystem> sprayParticles;
    engine::ResourceRef<engine::AudioClip> spraySound;
    std::array<float, 2> cryChances{0.1f, 0.2f};
    float sprayTimer = 0.0f;
    bool isSpraying = false;
    engine::Color tintColour{1.0f, 0.0f, 0.0f, 1.0f};
    float minTurnDistance = 0.03f;
    bool mirrorsAtHead = true;
    bool isLeftOfHead = false;
    float mirrorTimer = 0.0f;
    float mirrorCooldown = 0.3f;
    bool sprayRequested = false;

    static void Reflect(engine::TypeBuilder<PepperSprayWeaponScript>& type);

    void Update() override;
    void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    engine::Coroutine startSpraying();
    engine::Coroutine stopAndStartSpraying();

private:
    void Aim();
    void SetSpray(bool on);
};

}  // namespace game
