#pragma once
// One bee of the hive's swarm: flocks and seeks round the boss's head, stings once, drops to the
// floor tinted dull and silent, and fades away a while later.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/summoned/swarm/SwarmMemberScript.h"

namespace game {

class BeeWeaponScript : public SwarmMemberScript {
    BRAKKEL_COMPONENT(BeeWeaponScript, SwarmMemberScript)
public:
    /// The stage without gravity: a downed bee fades where it lies there.
    static constexpr int kNoGravityStage = 8;
    static constexpr float kFadeDelay = 10.0f;
    static constexpr float kFadeTime = 2.3f;
    static constexpr float kFinalWait = 1.0f;
    static constexpr float kDropSidePush = 50.0f;
    static constexpr float kDropUpPush = 30.0f;

    float downedTime = 0.0f;
    float downedDelay = 2.0f;
    bool isRemovalArranged = false;

    static void Reflect(engine::TypeBuilder<BeeWeaponScript>& type);

    SwarmState& Swarm() const override;
    /// Every bee's shared state (the live bees and their update turn).
    static SwarmState& Bees();

protected:
    void OnSting() override;
    void OnGoneDown() override;
    void UpdateDown() override;
};

}  // namespace game
