#pragma once
// The basketball hoop: a boss whose head stays three seconds in the ring (or whom the pinball
// dunks) is pinned there by the head and hangs, crying every ten seconds, until he is knocked
// out, pulled into the release trigger or loses the joint.
#include "engine/core/Coroutine.h"
#include "game/boss/BossScript.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class ArcadeHoopStageObjectScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadeHoopStageObjectScript, StageObjectScript)
public:
    static constexpr float kPinnedMass = 100.0f;
    static constexpr float kCryInterval = 10.0f;
    static constexpr float kHeadLift = 0.12f;

    engine::Ref<engine::GameObject> netOverlay;
    engine::Ref<engine::FixedJoint> hangJoint;
    float attachDelay = 3.0f;
    float attachTimer = 0.0f;
    bool isHeadInHoop = false;
    bool isBossHanging = false;
    bool isBossDown = false;
    float savedHeadMass = 1.0f;

    static void Reflect(engine::TypeBuilder<ArcadeHoopStageObjectScript>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual bool checkBossInHoop() const { return isBossHanging; }
    virtual void DetachBossFromHoop();
    virtual void AttachBossToHoop();

    void bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>);
    void bossWokeUpHandler(BossID);
    void bossSpawnHandler(BossID);
    engine::Coroutine makeBossAngry();

private:
    /// The head pinned now, whose own mass savedHeadMass holds.
    engine::Ref<BodyPart> pinnedHead_;
};

}  // namespace game
