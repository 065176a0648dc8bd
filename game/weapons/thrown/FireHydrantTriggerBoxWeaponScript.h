#pragma once
// The hydrant's water jet: a boss part coming into it is hurt at most every half second, a part
// staying in it is hurt every cool-down and counted; the count falls by one every
// diminishInterval. Past hitsToHold the jet catches him: his body is held at the jet for holdTime
// while he swells and turns blue, then a rocket is strapped to his head and flies him along the
// rocket's path. Whatever ends the hold (its time, the hydrant going) frees him again.
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/PassThroughWeaponScript.h"

namespace engine {
class FixedJoint;
}  // namespace engine

namespace game {

class BossScript;
class FireHydrantRocketScript;

class FireHydrantTriggerBoxWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(FireHydrantTriggerBoxWeaponScript, PassThroughWeaponScript)
public:
    static constexpr float kHoldBreakForce = 3500.0f;
    static constexpr float kRocketBreakForce = 13500.0f;
    static constexpr float kRideSeconds = 3.0f;
    static constexpr float kRocketDepth = -0.2f;

    engine::Ref<engine::FixedJoint> holdJoint;
    engine::Ref<engine::GameObject> rocketPrefab;
    engine::ResourceRef<engine::AudioClip> launchSound;
    /// The named path the rocket flies, drawn relative to the head.
    std::string rocketPathName = "HydrantRocket";
    int hitCount = 0;
    int hitsToHold = 10;
    float diminishInterval = 0.5f;
    float holdTime = 3.0f;
    int fatAmount = 7;
    float fatGrowInterval = 0.05f;
    float fatShrinkInterval = 0.05f;
    bool enterHitReady = false;
    /// The boss this jet made busy and has not freed yet.
    engine::Ref<BossScript> heldBoss;
    /// Rockets strapped on this run (the run report reads it).
    inline static int ridesStarted = 0;

    static void Reflect(engine::TypeBuilder<FireHydrantTriggerBoxWeaponScript>& type);

    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void Start() override;

    void AttachBoss(engine::GameObject& body);
    void DettachBoss();
    void AttachRocketToBoss();

    engine::Coroutine DelayNextAttack();
    engine::Coroutine HitDiminish();
    engine::Coroutine BreakHold();
    /// Both run on the rocket, so the ride goes on when the hydrant is gone.
    static engine::Coroutine setBossTriggers(float time, engine::Ref<FireHydrantRocketScript> rocket);
    static engine::Coroutine setMovePathRotations(float time, std::vector<engine::Vector3> path,
                                                  engine::Ref<engine::GameObject> rocket);

private:
    void HitEffect(engine::Collider& other);
    /// Lets the held boss go about his business again (once).
    void FreeBoss();
};

}  // namespace game
