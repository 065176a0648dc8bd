#pragma once
// The octopus launched from the can: it flies at the boss's head and, landing on a boss part,
// sits on the head as a wig (objective 17); on a boss already wearing one it stays a loose body.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class Collider;
}

namespace game {

class BossScript;

class FishMarketOctopusScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketOctopusScript, engine::Behaviour)
public:
    static constexpr float kPush = 4.0f;
    static constexpr float kLift = 1.0f;
    static inline const engine::Vector3 kWigOffset{0.0f, 0.2f, -0.1f};

    engine::Ref<engine::GameObject> hairPrefab;
    engine::ResourceRef<engine::AudioClip> landSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::GameObject> hairInstance;

    static void Reflect(engine::TypeBuilder<FishMarketOctopusScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// The launch velocity from AT toward the head at HEAD: half the sideways gap, one up, in the
    /// play plane (times the push).
    static engine::Vector3 LaunchVelocity(const engine::Vector3& at, const engine::Vector3& head);
};

}  // namespace game
