#pragma once
// The boxer: a boxing glove on a lattice arm that follows the finger, stands a little beyond it
// toward the boss's head, turns to face the head and punches on its own, extending and retracting
// for as long as it lives. An extended glove lands one punch on the first boss part it touches;
// now and then a punch is a big one that throws the part much harder.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace engine {
class CapsuleCollider;
class Transform;
}  // namespace engine

namespace game {

class BGEWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(BGEWeaponScript, SlashWeaponScript)
public:
    /// How far beyond the finger the figure stands, toward the head.
    static constexpr float kReach = 0.21f;
    /// One lattice step; the glove travels 21 of them.
    static constexpr float kLatticeStep = 0.03f;
    static constexpr int kGloveSteps = 21;
    /// Characters before a lattice link's number in its name ("Link_7P").
    static constexpr std::size_t kLinkNamePrefix = 5;
    /// Ordinary punches before a big one may come.
    static constexpr int kPunchesBeforeBig = 3;

    /// Set when a touch brings the figure back: the next aim faces the head afresh.
    inline static bool needsFacing = true;

    Clips punchSound;
    Clips bigPunchSound;
    engine::Ref<engine::GameObject> gloveSprite;
    engine::Ref<engine::GameObject> armSprite;
    engine::Ref<engine::Transform> punchHead;
    engine::Ref<engine::Transform> springBase;
    engine::Ref<engine::Transform> fist;
    engine::Ref<engine::Transform> armRoot;
    engine::Ref<engine::Transform> bossHead;
    engine::Ref<engine::CapsuleCollider> hitCapsule;
    std::vector<engine::Ref<engine::Transform>> bones;
    std::vector<engine::Ref<engine::GameObject>> knockOutPrefabs;
    int punchCount = 0;
    float punchTime = 0.125f;
    float punchPause = 0.2f;
    bool isPunching = false;
    bool hasHitThisPunch = false;
    bool isBigPunch = false;
    bool facingRight = false;

    static void Reflect(engine::TypeBuilder<BGEWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void MoveAndLook(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current);
    void RotAndPosBones(engine::Transform& bone, const engine::Vector3& euler, float yOffset) const;
    bool isBGEPunching() const { return isPunching; }
    /// This figure's class-wide "face the head afresh" flag.
    virtual bool& FacingFlag() const { return needsFacing; }

    engine::Coroutine PutHeadBack(float delay);
    /// Retract and extend: each starts the other for the life of the figure.
    virtual engine::Coroutine DelayShowShort(float delay);
    virtual engine::Coroutine DelayShowLong(float delay);

    /// Chooses whether the next punch is big (after three ordinary ones; more often upgraded).
    bool RollBigPunch();

    /// The lattice links below ROOT: every descendant except the SPECIAL transforms and what hangs
    /// below them, each at the index its name gives (its number after kLinkNamePrefix characters,
    /// then P). A link whose name gives no number in range is logged and left out.
    static std::vector<engine::Ref<engine::Transform>> FindBones(engine::Transform& root,
                                                                 std::span<engine::Transform* const> special);

protected:
    /// The transforms that are not links (the glove's, the spring's, the fist, the arm's root).
    virtual std::vector<engine::Transform*> SpecialTransforms() const;
    /// The moving glove: the capsule follows it.
    virtual engine::Transform* GloveTransform() const { return punchHead.Get(); }
    /// The sprite offset as the near one and the far one when the figure mirrors.
    virtual engine::GameObject* NearSprite() const { return gloveSprite.Get(); }
    virtual engine::GameObject* FarSprite() const { return armSprite.Get(); }
    /// Whether the big punch's sound plays when it lands (not when it already played on the way out).
    virtual bool SoundsBigPunchOnLanding() const { return true; }
    /// After a punch landed on PART (its throw given).
    virtual void OnPunchLanded(engine::Collider& part) { (void)part; }

    /// Starts an extension: this one may land, and the lattice opens.
    void BeginExtension();
    /// Ends an extension: the spring gives and the retraction follows after the pause.
    void EndExtension();
    /// Starts a retraction: nothing lands, and the lattice folds.
    void BeginRetraction();
    /// The spring comes back and the next extension follows after half a pause.
    void EndRetraction();
    /// Faces the head, mirroring the two sprites (the near one offset NEAR, the far one FAR).
    void Face(const engine::Vector3& toHead, engine::GameObject* nearSprite, engine::GameObject* farSprite);
    /// Glides toward the finger, kReach beyond it toward the head, and turns toward the head.
    void Aim(const engine::Vector3& current);
    /// The lattice opens (extend) or folds (retract).
    void MoveLattice(bool extend) const;
    /// Where effects and sounds of a punch go.
    engine::Vector3 FistPoint() const;
    /// Takes the current boss and its head when either is missing.
    void RefreshBoss();
    /// The push of a landed punch on BODY: direction toward the head; big punches also lift, and
    /// in the rated edition may knock something out of the boss or knock its head off.
    void ThrowPart(engine::Rigidbody* body, bool big);
};

}  // namespace game
