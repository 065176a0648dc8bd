#pragma once
// A balloon on a string put down on the stage. Put down on a boss part, the string's end is tied
// to the part and the balloon pulls hard, so enough balloons lift him; anywhere else it floats
// away. Tied balloons are counted per part: one on each of his six parts at once completes the
// balloon objective. The balloon pops at a tap or after its time, taking the string with it. In
// the rated edition a tied balloon now and then tears its limb off (put back later) or does so
// at a knock-out.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"
#include "game/state/BossID.h"

namespace engine {
class Collider;
class ConfigurableJoint;
}  // namespace engine

namespace game {

class BossScript;

class BalloonWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(BalloonWeaponScript, WeaponScript)
public:
    static constexpr int kPartSlots = 6;
    static constexpr int kObjectiveAllParts = 69;
    static constexpr float kTieReach = 0.05f;
    static constexpr float kNearReach = 1.0f;
    /// The gap between a tied balloon's start and the top of the boss under it.
    static constexpr float kClearance = 0.02f;

    engine::Ref<engine::GameObject> balloon;
    engine::Ref<engine::GameObject> orientObject;
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::ConfigurableJoint> tieJoint;
    engine::Ref<engine::Collider> tiedPart;
    float autoPopTime = 20.0f;
    float lift = 0.0f;
    float freeLift = 600.0f;
    float tiedLift = 2400.0f;
    bool limbSevered = false;
    bool destroyReported = false;
    float knockOutSeverChance = 0.4f;
    float tieSeverChance = 0.08f;
    float reattachDelay = 10.0f;
    bool reattachPending = false;
    /// The slot this balloon raised when it was tied (-1: none, or already lowered).
    int countedSlot = -1;

    /// Balloons tied to each boss part: head, body, left hand, right hand, left foot, right foot.
    static std::array<int, kPartSlots>& BalloonsPerPart();
    /// Balloons tied this run (the run report reads it).
    inline static int tiedCount = 0;

    static void Reflect(engine::TypeBuilder<BalloonWeaponScript>& type);

    void OnDestroy() override;
    void Update() override;
    void Start() override;

    void DetachBalloon();
    void SeverAttachedLimb();
    void bossDeathHandler(bool dramatic, BossID id, WeaponID weapon, engine::Ref<BodyPart> part);
    engine::Coroutine AutoPopBalloon();
    engine::Coroutine TimedReattachLimb();

    /// The counting slot of a part object of BOSS by its name (-1: none of his six parts).
    static int SlotOf(const BossScript* boss, const engine::GameObject* part);

private:
    void FaceNearestPart();
    void Tie();
    /// Puts the balloon just above the boss where it was tied inside him (see Tie).
    void RaiseBalloonClearOfBoss();
    /// Lowers the slot this balloon raised, once.
    void Uncount();
    BodyPart* TiedBodyPart() const;
    bool subscribed_ = false;
};

}  // namespace game
