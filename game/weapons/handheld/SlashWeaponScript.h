#pragma once
// The one object of a slash weapon: it glides halfway to the finger every held frame, checks its
// own speed every slashCheckInterval seconds, shows its trail while fast, and while fast turns
// trigger contacts into damage, the hit effect and an upward throw, with a cool-down between hits.
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BossScript;

class SlashWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SlashWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> trailPrefab;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::ParticleSystem> trailParticles;
    engine::Ref<BossScript> boss;
    float hitCooldown = 0.3f;
    bool hitsBossPartsOnly = true;
    engine::Vector2 slashOffset{0.0f, 0.0f};
    float hitCooldownTimer = 0.0f;
    bool isSlashing = false;
    engine::Vector3 lastPosition{0.0f, 0.0f, 0.0f};
    /// Squared distance per check interval that counts as slashing.
    float slashSpeedThreshold = 0.15f;
    float slashSpeed = 0.0f;
    float slashCheckInterval = 0.05f;

    static void Reflect(engine::TypeBuilder<SlashWeaponScript>& type);

    // --- virtual operations added to WeaponScript's, in slot order ----------------------------
    virtual void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current);
    void OnTriggerEnter(engine::Collider& other) override;
    void Start() override;
    void Update() override;

    engine::Coroutine CheckSlashingVelocity();

protected:
    /// Whether a trigger contact may hit now (fast enough and the cool-down is over).
    bool CanHit() const { return isSlashing && hitCooldownTimer <= 0.0f; }
    /// The upward throw of a hit body: at least the lift speed, or the lift on top of a faster rise.
    virtual engine::Vector3 ThrowVelocity(const engine::Vector3& velocity) const;
    /// Glides halfway to the finger on the front plane, the offset turning with the object.
    void GlideTurned(const engine::Vector3& current);
    /// One frame of a swing between -PERIOD and PERIOD on TIMER, rising while UP; true at a turn.
    static bool StepSwing(float& timer, bool& up, float period, float dt);
    /// Turns the object about its grip (the point slashOffset below it) to Z degrees.
    void TurnAboutGrip(float z);
    /// Damage, sound, effect and throw of a trigger contact that may hit.
    void HitContact(engine::Collider& other);
};

}  // namespace game
