#pragma once
// A swirling sphere left by the vortex grenade. It glides to one side of the screen, pulls every
// body inside its sphere toward its centre and spins it, keeps catching bodies that come in, and
// bursts after its lifetime.
#include <vector>
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

/// What the vortices of this run caught and pulled from then on: each body once per vortex, and of
/// those the boss's parts.
struct VortexTally {
    int bodiesPulled = 0;
    int bossPartsPulled = 0;
};

class VortexWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(VortexWeaponScript, WeaponScript)
public:
    static constexpr float kGlideSeconds = 1.0f;
    static constexpr float kSearchInterval = 0.2f;
    /// The spin every caught body gets, each frame.
    static constexpr float kSpinTorque = 10.0f;
    /// For the run report.
    static inline VortexTally tally;

    engine::Ref<engine::GameObject> swirlEffectObject;
    engine::Ref<engine::ParticleSystem> swirlParticles;
    engine::Ref<engine::GameObject> burstPrefab;
    std::vector<engine::Ref<engine::Rigidbody>> caughtBodies;
    engine::Ref<engine::SphereCollider> captureSphere;
    /// Seconds from start to the burst (the object's own auto-destroy time is separate).
    float burstDelay = 2.0f;
    float pullForce = 200.0f;

    static void Reflect(engine::TypeBuilder<VortexWeaponScript>& type);

    void InitWeaponScript(const engine::Vector3& point, int level) override;
    using WeaponScript::InitWeaponScript;
    void Start() override;
    void Update() override;

    engine::Coroutine WaitAndExplode();
    engine::Coroutine LookForNewColliders();

private:
    float CaptureRadius() const;
    /// Adds BODY to the caught ones (again when AGAIN: the first search adds one per collider).
    void Catch(engine::Rigidbody& body, bool again);
};

}  // namespace game
