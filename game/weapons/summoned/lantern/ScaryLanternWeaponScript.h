#pragma once
// A scary lantern in flight: it bursts on the first boss part it meets, or on a wall once it is
// armed, 0.2 s after its first wall contact (the wall it came in through). The burst shakes the
// view, scatters pieces, pushes everything near and leaves the trail fading where it was.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ScaryLanternWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ScaryLanternWeaponScript, WeaponScript)
public:
    static constexpr float kWallArmDelay = 0.2f;

    engine::Ref<engine::GameObject> burstPiecePrefab;
    engine::Ref<engine::ParticleSystem> trailParticles;
    int burstPieceCount = 5;
    bool hasHitBoss = false;
    bool hasHitWall = false;
    bool isWallArmed = false;
    bool isWallTimerStarted = false;

    static void Reflect(engine::TypeBuilder<ScaryLanternWeaponScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    engine::Coroutine StartWallCollideTimer();

    using WeaponScript::DoExplosion;

private:
    void Burst(engine::GameObject* effect, engine::Collider& touched);
};

}  // namespace game
