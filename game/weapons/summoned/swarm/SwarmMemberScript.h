#pragma once
// One member of a flocking swarm (a bee, a flower petal): it is drawn toward members at a middle
// distance, pushed from those too near and seeks a point drawn around the boss's head; a boss part
// it touches is stung, after which (or after touching another weapon object) it goes down. The
// kinds differ in their shared state and in what happens at a sting and once down.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
}

namespace game {

struct SwarmState;

class SwarmMemberScript : public WeaponScript {
    BRAKKEL_COMPONENT(SwarmMemberScript, WeaponScript)
public:
    static constexpr float kCohesionWeight = 0.6f;
    static constexpr float kSeparationWeight = 0.7f;
    static constexpr float kSeekWeight = 0.2f;
    static constexpr std::array<float, 2> kSteeringStrength{10.0f, 20.0f};
    static constexpr float kNeighbourRadius = 0.9f;
    static constexpr float kSeparationRadius = 0.15f;
    static constexpr std::array<float, 2> kSpeedLimit{0.99f, 0.99f};
    /// Where around the head a member seeks: x within +-0.6, y from just below to 0.6 above.
    static constexpr float kSeekSpreadX = 0.6f, kSeekBelow = -0.03f, kSeekAbove = 0.6f;
    static constexpr float kTriggerTime = 1.0f;
    static constexpr float kUprightTime = 1.0f;
    static constexpr float kDownedMass = 0.8f;
    /// The push a going-down member gives the body it touched.
    static constexpr float kDownedBlastForce = 2000.0f, kDownedBlastRadius = 5.0f;

    engine::Ref<engine::Rigidbody> body;
    /// The member's drawing, mirrored to face its travel.
    engine::Ref<engine::SpriteRenderer> sprite;
    bool isFlying = true;
    int maxBossHits = 1;
    int bossHits = 0;
    int updateGroup = 0;
    engine::Vector3 steeringForce{};
    engine::Vector3 targetPoint{};

    static void Reflect(engine::TypeBuilder<SwarmMemberScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    /// Leaves the swarm only: a member's end is not reported to a manager.
    void OnDestroy() override;

    /// Recomputes steeringForce (and targetPoint when there is a boss).
    void CalculateSwarmBehaviour();
    engine::Coroutine NotTrigger();

    /// The shared state of this member's kind.
    virtual SwarmState& Swarm() const = 0;

protected:
    /// A flying member's frame after its steering: the speed rule, the turn upright, facing its travel.
    void Fly();
    /// The kind's reaction to a sting, after the damage.
    virtual void OnSting() {}
    /// The kind's own steps on going down, after the shared ones.
    virtual void OnGoneDown() {}
    /// The kind's frame while down.
    virtual void UpdateDown() {}
    /// The weapon's boss-hit effect at the member, or null.
    engine::GameObject* MakeHitEffect();

private:
    void GoDown(engine::GameObject& other);
};

}  // namespace game
