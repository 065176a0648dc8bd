#pragma once
// The pitchfork: a held tool that hits like a melee weapon and, after enough hits, stabs the
// boss's head or body onto its prongs (two stiff hinges) and carries it for a few seconds or
// until the part is torn off. Let go during a stab, it stays in the body as a stuck fork that the
// player can take hold of again. In the rated edition a stab may take the head.
#include <string>

#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PitchforkWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(PitchforkWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    static constexpr std::string_view kHeadName = "Head";
    static constexpr std::string_view kTorsoName = "Body";
    /// The stabbed part sits this far past the collider's centre, as a share of the centre's offset.
    static constexpr float kStabReach = 1.4f;
    /// The hinges' play in degrees: the part is held almost rigidly.
    static constexpr float kHingePlay = 0.001f;
    /// Squared distance between the prongs and the part beyond which the part counts as torn off.
    static constexpr float kTornOffSqrDistance = 0.15f;
    static constexpr float kHeadTakeChance = 0.7f;
    static constexpr float kStabAgainTime = 1.0f;
    /// Blood stage overlays sit just in front of the fork.
    static constexpr float kBloodDepth = -0.01f;

    /// Where a stabbed part is held (the hinges on the fork's body are anchored there).
    engine::Ref<engine::GameObject> prongs;
    engine::Ref<engine::GameObject> bloodPrefab;
    std::string bloodSpritePrefix = "PitchforkBlood";
    engine::Ref<engine::GameObject> stuckForkPrefab;
    engine::Ref<engine::GameObject> stuckFork;
    engine::Ref<engine::Rigidbody> stabbedBody;
    int hitCount = 0;
    bool canStab = true;
    int hitsBeforeStab = 5;
    bool isStabbing = false;
    float stabHoldTime = 5.0f;
    int bloodStage = 0;
    int bloodStageCount = 3;
    bool isLeftInBody = false;

    static void Reflect(engine::TypeBuilder<PitchforkWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    virtual void AddBlood();

    void performStab(const engine::Collision& contact);
    void performUnstab();
    engine::Coroutine RemoveJointsSoon();
    engine::Coroutine CanStabAgainSoon();

    /// The blood sprite's suffix for a stage when the fork shows COUNT stages; empty: no change.
    static std::string_view BloodSuffixFor(int stage, int count);
    /// Whether a boss hit adds a blood stage: always the first, half of the 2nd and 3rd, a tenth of
    /// the 4th and 5th, never later. ROLL is 0..99.
    static bool HitBleeds(int hitCount, int roll);

private:
    void StabUpkeep();
    void LeaveInBody();
    /// Puts the fork where the stuck fork is, joins the part to the prongs again and drops the
    /// stuck fork.
    void ReturnFromBody();
    void ConnectHinges(engine::Rigidbody* body);
    void SetColliderTrigger(bool trigger);
    void Park(bool parked);
    void TearOff();

    /// Where the fork was left, for a return when the stuck fork went with its part.
    engine::Vector3 leftAt_;
};

}  // namespace game
