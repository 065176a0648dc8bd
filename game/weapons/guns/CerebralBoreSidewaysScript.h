#pragma once
// The hopping cerebral bore: it hops across the stage toward the boss, shaking as it goes; on the
// boss's head it may latch on and drill in a few passes, each of which damages the boss; then it
// lets go, falls through the stage and is gone.
#include <array>
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class CerebralBoreSidewaysScript : public WeaponScript {
    BRAKKEL_COMPONENT(CerebralBoreSidewaysScript, WeaponScript)
public:
    /// The stage on which every hop also pushes the bore toward the boss.
    static constexpr int kHomingStage = 8;
    /// Lifetime given to a latched bore.
    static constexpr float kDrillingLifetime = 7.0f;
    static constexpr float kFallTime = 1.5f;

    engine::ResourceRef<engine::AudioClip> drillSound;
    std::array<engine::Ref<engine::GameObject>, 2> drillEffectPrefabs{};
    engine::Ref<engine::Transform> drillTip;
    engine::Ref<BossScript> boss;
    double turnInterval = 0.02;
    double lastTurnTime = 0.0;
    bool facingRight = false;
    float hopInterval = 1.0f;
    float latchChance = 85.0f;
    double lastHopTime = 0.0;
    int hopUpForce = 500;
    int hopSideForce = 500;
    int hopsLeft = -1;
    float emissionRateFactor = 1.4f;
    bool lookAtBoss = true;
    bool isDrilling = false;
    float drillPause = 0.1f;
    float embedDepth = 0.32f;
    int drillSteps = 3;
    float drillStepTime = 0.1f;
    /// Set by the first DestroyWeapon: the bore ends once, however many calls reach it.
    bool isSelfDestructing = false;

    static void Reflect(engine::TypeBuilder<CerebralBoreSidewaysScript>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DestroyWeapon() override;

    engine::Coroutine SetLookAtBoss();
    engine::Coroutine Drill(engine::Ref<engine::GameObject> head, engine::Ref<BodyPart> part);
    engine::Coroutine DrillAnim(engine::Vector3 target);
    engine::Coroutine SelfDestruct();

private:
    void Hop(engine::Rigidbody& body);
    void TurnToHead();
    void Latch(engine::GameObject& head, BodyPart* part);
    void SetShaking(bool shaking);
    static bool GoreAllowed();
};

}  // namespace game
