#pragma once
// The saucer's tractor beam: while on, it pulls the boss's body up toward the saucer whenever the
// body is inside it, stopping a fast-moving body first; its look and its looping sound go with it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class AudioRepeatScript;
class BossScript;

class UFOTractorBeamScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(UFOTractorBeamScript, engine::Behaviour)
public:
    /// The pull per unit of distance, per second.
    static constexpr float kPull = 700.0f;
    /// Squared speed above which the body is stopped before it is pulled.
    static constexpr float kStopSpeed2 = 2.0f;

    engine::Ref<engine::GameObject> beamEffectPrefab;
    engine::Ref<engine::GameObject> beamEffect;
    engine::Ref<AudioRepeatScript> beamSound;
    engine::Transform* beamTransform = nullptr;
    engine::Ref<BossScript> boss;
    bool isActive = false;

    static void Reflect(engine::TypeBuilder<UFOTractorBeamScript>& type);

    /// The pull on a body at BODY from a saucer at SAUCER over a frame of DT seconds: weak upward
    /// pulls are raised to at least that of one unit of distance.
    static engine::Vector3 PullFor(const engine::Vector3& saucer, const engine::Vector3& body, float dt);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider& other) override;
    void EnableTractorBeam();
    void DisableTractorBeam();
};

}  // namespace game
