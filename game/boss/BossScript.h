#pragma once
// The boss: the component on the root of every boss prefab, the rag-doll target of every weapon,
// prop and spell. It holds the hit points and the life state (alive, knocked out, recovering,
// flattened), takes every hit through AttackBoss, knocks itself out on the state update after
// the hit that emptied it, recovers after a time that grows with the player's level, and raises
// the static events through which the rest of the game learns of knock-outs and wake-ups.
//
// The class is large because every weapon and stage talks to the boss through it; its code is
// split by concern: BossScript.cpp (life cycle, damage, knock-out, recovery), BossWounds.cpp
// (wound rules and wound look), BossRig.cpp (the rag-doll rig as a whole), BossFace.cpp
// (faces), BossActions.cpp (stand-up and jump forces), BossReactions.cpp (the idle chooser and
// the short reactions), BossSequences.cpp (the scripted rag-doll sequences), BossSpeech.cpp (the
// bubble and the lines), BossVoice.cpp (voice clips), BossStunts.cpp (bonus round, dramatic
// kill, crown, flattening), BossLimbs.cpp (cut limbs, hidden parts), BossMarks.cpp (tints, zits,
// bullet holes) and BossFat.cpp (fatness, overfeeding).

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BodyPartType.h"
#include "game/state/BossExpression.h"
#include "game/state/BossID.h"
#include "game/state/BossSound.h"
#include "game/state/BossState.h"
#include "game/state/BossTextID.h"
#include "game/state/WeaponID.h"
#include "game/state/WoundID.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BodyPart;
class BodyPartHead;

class BossScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossScript, engine::Behaviour)

public:
    /// A knock-out: true for a dramatic kill or one during the bonus slicing sequence, the boss,
    /// the last real weapon that hit it and the last body part hit (null when none).
    using BossDeathDelegate = engine::Event<bool, BossID, WeaponID, engine::Ref<BodyPart>>;
    using BossWokeUpDelegate = engine::Event<BossID>;
    using FNKillCountDelegate = engine::Event<int>;
    using FNCountDownDelegate = engine::Event<float>;
    using HoppingLandedDelegate = engine::Event<BodyPart*>;

    /// Hands swing this far (degrees) while attached and tight, and this far while loose.
    static constexpr float kTightHandLimit = 40.0f;
    static constexpr float kLooseHandLimit = 180.0f;
    /// Fixed names of the five joint anchors under the body, by limb slot.
    static constexpr std::array<std::string_view, 5> kAnchorNames = {"HeadAnchor", "LeftHandAnchor",
                                                                     "RightHandAnchor", "LeftFootAnchor",
                                                                     "RightFootAnchor"};

    // --- rag-doll parts and rig ---------------------------------------------------------------
    engine::Ref<BodyPart> head, body, leftHand, rightHand, leftFoot, rightFoot;
    /// The six parts in BodyPartType order (filled by InitScriptWithHP).
    std::array<engine::Ref<BodyPart>, 6> bodyParts{};
    /// The joint anchors in limb-slot order (head, left hand, right hand, left foot, right foot).
    std::vector<engine::Ref<engine::GameObject>> jointObjects;
    engine::Ref<engine::GameObject> speechBubble;
    /// One entry per BossSound, loaded on demand.
    std::vector<std::shared_ptr<engine::AudioClip>> voiceClips;
    engine::Ref<engine::GameObject> crownObject;
    /// Per boss: a hop landed on this part.
    HoppingLandedDelegate onHoppingLanded;
    /// 1 marks a part hidden by a decapitation effect (no wounds drawn on it), by BodyPartType.
    std::array<int, 6> partState{};
    /// By limb slot.
    std::array<bool, 5> severedLimbs{};
    std::array<engine::Ref<engine::GameObject>, 5> stumpEffects{};
    std::array<engine::Ref<engine::GameObject>, 5> limbEffects{};
    std::array<engine::Vector3, 5> jointLocalPositions{};
    std::array<engine::Quaternion, 5> jointLocalRotations{};
    std::vector<engine::Ref<engine::GameObject>> attachedObjects;
    std::vector<engine::Ref<engine::GameObject>> zits;
    std::vector<engine::Ref<engine::GameObject>> bulletHoles;
    /// Part of the last hit by a real weapon; reported with the knock-out.
    engine::Ref<BodyPart> lastHitPart;
    std::array<engine::Color, 3> freezeColors = {engine::Color(0.85f, 1.0f, 1.0f, 1.0f),
                                                 engine::Color(0.75f, 1.0f, 1.0f, 1.0f),
                                                 engine::Color(0.6f, 1.0f, 1.0f, 1.0f)};
    engine::Ref<engine::GameObject> iceBlock;
    /// Distinct weapons that made knock-outs (0 = empty).
    std::array<WeaponID, 5> killWeapons{};

    // --- effect prefabs, handed in by the roster at spawn -----------------------------------
    engine::Ref<engine::GameObject> bubblePrefab, psDizzyPrefab, psPukePrefab, psSpawnPrefab, psFatFoodExplodePrefab,
        psExplodePrefab, bossGutsPrefab, psTearsPrefab, bossZitPrefab, bossBulletHolePrefab, bossElectrifiedHeadPrefab,
        bossElectrifiedBodyPrefab, bossElectrifiedRightHandPrefab, bossElectrifiedRightFootPrefab, limbSeveredPS,
        limbSeveredPSSmall, limbSeveredPSLimb, iceBlockPrefab;
    std::shared_ptr<engine::AudioClip> fruitNinjaExplosion;

    // --- tuning and state ---------------------------------------------------------------------
    float maxHP = 200.0f;
    /// Hit points at or below this knock the boss out.
    float deathHP = 0.0f;
    bool isOuchCoolingDown = false;
    float ouchCoolDownTime = 0.5f;
    float limbReattachTime = 7.0f;
    BossID bossID = BossID::Principal;
    int woundSequenceCount = 12;
    int woundSequenceIndex = 0;
    int woundVariant = 0;
    bool isHealing = true;
    /// On waking the boss is replaced by a fresh boss of its BossID.
    bool replaceOnWakeUp = false;
    bool isBeingDragged = false;
    /// Held up by a creature (a dragon carrying his head): as while dragged, no stand-up push and
    /// no idle action, which would push him out of its hold.
    bool isCarried = false;
    BossExpression currentExpression = BossExpression::Normal;
    int expressionLevel = 0;
    float idleTime = 5.0f;
    float idleTimer = 5.0f;
    /// Held by a scripted pose, a prop or a severed limb; most reactions refuse while set.
    bool isBusy = false;
    /// Hit points healed per second.
    float healRate = 1.0f;
    float currentHealRate = 1.0f;
    float damageSinceWound = 0.0f;
    bool isShowingText = false;
    float slowUpdateInterval = 0.1f;
    bool hasCrown = false;
    float crownDiamonds = 0.0f;
    float crownCoins = 0.0f;
    /// Knock-outs counted toward the bonus slicing mode; -1 right after it ran.
    int fnKillCount = 0;
    bool isFNArmed = false;
    bool hasSeveredLimb = false;
    float fatGrowStepTime = 0.1f, fatShrinkStepTime = 0.5f, fatScalePerLevel = 0.01f;
    int targetFat = 0, shownFat = 0;
    bool isGrowingFat = false;
    int overflowFat = 0;
    bool isPukingFromFat = false, canGetFat = true;
    engine::Vector3 fatBodyScale{2.0f, 1.7f, 1.0f}, fatFootScale{1.5f, 1.0f, 1.0f}, fatHandScale{1.0f, 1.3f, 1.0f},
        fatHeadScale{1.2f, 1.1f, 1.0f};
    float fatJointShift1 = 0.001f, fatJointShift2 = 0.001f;
    bool keepTint = false;
    bool canStartRecording = true;
    engine::DateTime recordStartTime;
    float recordedDamage = 0.0f, recordedCoins = 0.0f;
    /// Weapon of the last hit by a real weapon; reported with the knock-out.
    WeaponID lastWeapon = static_cast<WeaponID>(-1);
    int freezeLevel = 0;
    float lastFreezeTime = 0.0f;
    float freezeResetTime = 5.0f;
    int iceBlockLevel = 0;
    /// An ice block is fading in: the next growth waits until it is in place.
    bool isIceBlockGrowing = false;
    bool isElectrified = false, isSoundAttacked = false;
    BossState bossState = BossState::Alive;
    /// A scripted reaction runs (the reactions' shared lock).
    bool isPlayingAction = false;
    /// Not clamped: may fall below zero and pass maxHP by one heal step.
    float currentHP = 200.0f;
    /// The bonus slicing sequence runs.
    bool isFruitNinjaKill = false;
    bool isHopping = false;
    /// Weapon of the very last AttackBoss, whatever it was.
    WeaponID LastAttack = WeaponID::NoWeapon;

    // --- statics ------------------------------------------------------------------------------
    inline static float defaultTextTime = 8.0f;
    /// The stand-up force is applied only while set.
    inline static bool canStandUp = true;
    /// Whether an armed boss entering the bonus window runs the slicing round (refilled to 200
    /// hit points) or, when cleared, is only disarmed and knocked out the ordinary way.
    inline static bool bonusSequenceBuilt = true;
    /// The ice block's shared level, 0..3 (read by the ice-block prop).
    inline static int iceLevel = 0;
    /// Raised by KillBoss, only when someone listens.
    inline static BossDeathDelegate onBossDeath;
    inline static BossWokeUpDelegate onBossWokeUp;
    inline static FNKillCountDelegate onFNKillCount;
    inline static FNCountDownDelegate onFNCountDown;
    /// Counters for the run report: idle actions started, lines shown, voice clips played.
    inline static int idleActionCount = 0;
    inline static int linesSpokenCount = 0;
    inline static int voicesPlayedCount = 0;

    // --- voice clip resources -----------------------------------------------------------------
    /// Clips every boss shares (noises rather than voice), found first.
    static constexpr std::string_view kSharedVoicePath = "sounds/boss/Shared/";
    static constexpr std::string_view kVoiceRoot = "sounds/boss/";
    static constexpr std::string_view kVoiceSeparator = "/";
    static constexpr std::string_view kVoiceSetDefault = "Default";
    static constexpr std::string_view kVoiceSetA = "SetA";
    static constexpr std::string_view kVoiceSetB = "SetB";
    /// A BossSound member named like another plus this is that member's cartoon variant.
    static constexpr std::string_view kCartoonSuffix = "Toon";

    static void Reflect(engine::TypeBuilder<BossScript>& type);

    // --- part transforms --------------------------------------------------------------------
    engine::Transform* headTransform() const;
    engine::Transform* bodyTransform() const;
    engine::Transform* leftHandTransform() const;
    engine::Transform* rightHandTransform() const;
    engine::Transform* leftFootTransform() const;
    engine::Transform* rightFootTransform() const;
    /// The part of a BodyPartType (null when the prefab lacks it).
    BodyPart* Part(BodyPartType type) const;

    // --- life cycle ---------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Called once by the roster right after spawning: hit points, state, idle timer, parts.
    void InitScriptWithHP(float hp);
    /// The per-frame state machine; knocks out, wakes, idles and keeps the boss upright.
    void UpdateBossState(float deltaTime);
    engine::Coroutine SlowUpdate(float interval);

    // --- damage and knock-out -----------------------------------------------------------------
    /// The one damage entry. part may be null; weapon -1 for hits that come from no weapon.
    /// withExpression: the ouch that may follow shows the pained face (else only its sound).
    /// The first boss in the active scene, or null.
    static BossScript* FirstInScene();
    void AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part, float coinsToDrop,
                    bool withExpression);
    void AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part, float coinsToDrop);
    void AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part, bool withExpression);
    void AttackBoss(float damage, float coins, WoundID wound, WeaponID weapon, BodyPart* part);
    void KillBoss();
    virtual void KillBoss(bool printRecords);
    virtual void WakeUpBoss(bool revived);
    /// Revive with a heart: full hit points and an immediate wake-up.
    void ReviveBoss();
    /// Knocked out or recovering.
    bool IsBossDead() const;
    void HealBoss(float seconds);
    void HealBoss();
    void UpdateHealRate();
    /// Seconds a knock-out lasts: the player's level clamped to 15..25.
    float GetCurrentWakeUpTime() const;
    engine::Coroutine StartRecoveringSoon();
    void CallFNDelegate(int count);
    void ResetHitCount();
    bool IsBeingDragged() const;
    void SetBeingDragged(bool dragged);
    void DestroyBoss();

    // --- wounds -------------------------------------------------------------------------------
    void ApplyWound(float damage, WoundID wound, WeaponID weapon, BodyPart* part, bool withExpression);
    void ApplyWound(float damage, WoundID wound, WeaponID weapon, BodyPart* part, bool withExpression,
                    bool allowSpread);
    /// The battered look of the parts from the hit points; only worsens unless forced.
    void UpdateWoundSequence(bool force);
    engine::Coroutine IceBlockLevelUp();
    engine::Coroutine FreezeWoundReset();

    // --- rag-doll rig -------------------------------------------------------------------------
    void LockBoss(bool pose);
    void UnlockBoss();
    void SetCollidersTrigger(bool trigger);
    void MakeBossKinematic(bool kinematic);
    void MoveBossTo(const engine::Vector3& point);
    void SetBossVelocityTo(const engine::Vector3& velocity);
    void RescaleBoss(float scale);
    static void SetBossStandable(bool standable);
    void AttachToBoss(engine::GameObject* object, engine::GameObject* part);
    void MakeLimbsLoose(bool loose);
    void MemorizeJoinLocations();

    // --- faces --------------------------------------------------------------------------------
    virtual void SetBossExpression(BossExpression expression, bool force, float time);
    void SetBossExpression(BossExpression expression);
    void SetBossExpression(BossExpression expression, bool force);
    void SetExpressionBack();
    engine::Coroutine SetExpressionBackEnum(float time);
    void SetBossExpressionWithSound(BossExpression expression, BossSound sound);
    void SetBossExpressionWithSound(BossExpression expression, BossSound sound, float time);
    void SetBossExpressionWithSound(BossExpression expression, BossSound sound, float time, bool force);
    void SetBossExpressionWithText(BossExpression expression, BossTextID text, float time);
    void SetBossExpressionWithText(BossExpression expression, const std::string& text, float time);
    void SetBossExpressionWithTextAndSound(BossExpression expression, BossTextID text, BossSound sound, float time);
    void PlayRandomOuch();
    void PlayRandomOuch(bool withExpression);
    engine::Coroutine SetOuchCoolDown(float time);
    /// Plays the voice (its cartoon variant in the blood-free mode) at the camera.
    void PlaySound(BossSound sound);
    void InitSound();
    std::shared_ptr<engine::AudioClip> GetOneSound(BossSound sound);
    std::shared_ptr<engine::AudioClip> LoadOneSound(BossSound sound);
    bool DoUnrealisticSound() const;
    static BossSound ConvertToUnRealistic(BossSound sound);
    /// The voice set a boss speaks with (the photo boss by the costume it wears).
    static std::string_view VoiceSetOf(BossID id, int photoCostume);

    // --- idle, stand-up and jumps -------------------------------------------------------------
    void PlayNextRandomAction();
    /// Keeps the rag doll upright: an upward push on the head and the body for deltaTime.
    void PlayStandUpAction(float deltaTime);
    void PlayWakeUpJumpAction();
    void PlayJumpAction(bool toTheLeft);

    // --- short reactions ----------------------------------------------------------------------
    void KnockOutOfBoss(engine::GameObject* prefab);
    void PlayHypnotisedAction(float time);
    engine::Coroutine HypnotisedAction(float time);
    /// Bites of 0.4 s each; the lock is released during the last bite.
    void PlayChewingAction(int bites);
    engine::Coroutine PlayChewingActionEnum(int bites);
    void PlaySandInEyesAction();
    engine::Coroutine PlaySandInEyesActionEnum();
    void PlayPukingAction();
    void PlayDizzyAction();
    void PlayFartingAction();
    void PlayNeedCashAction();
    void PlayOuchAction();
    void PlayLaughShort0Action();
    void PlayLaughShort1Action();
    void PlayLaughLongAction();
    void PlayReviveAction();
    void PlaySurpriseAction();
    void PlayBossCryAction();
    void PlayDazzledAction();
    void PlayHmmAction();
    void PlayPossessedAction();
    void PlayDumbAction();
    void PlayWhackedAction();
    void PlayColorChangeAction(const engine::Color& target);
    void PlayHopAction(const engine::Vector3& force);
    void HoppingLanded(BodyPart* part);

    // --- scripted sequences ---------------------------------------------------------------------
    void PlayDance1Action();
    engine::Coroutine PlayDance1ActionEnum();
    void PlayDance2Action();
    engine::Coroutine PlayDance2ActionEnum();
    void PlayDance3Action();
    engine::Coroutine PlayDance3ActionEnum();
    void PlayWaveHandAction(bool leftHand);
    engine::Coroutine PlayWaveHandActionEnum(bool leftHand);
    void PlayFlyAction();
    void PlayStopFlyAction();
    engine::Coroutine PlayFlyActionEnum();
    void PlayHandFlappingAction();
    void PlayHandFlappingAction(int count);
    void PlayStopHandFlappingAction();
    engine::Coroutine PlayHandFlappingActionEnum(int count);
    void PlayTwitchingAction();
    engine::Coroutine PlayTwitchingActionEnum();
    void PlayFruitNinjaAction();
    engine::Coroutine PlayFruitNinjaActionEnum();
    void PlayElectrifiedAction(bool keepGoing);
    void StopElectrifiedAction();
    engine::Coroutine PlayElectrifiedActionEnum();
    engine::Coroutine BlinkElectrifiedPartsEnum(std::vector<engine::Ref<engine::SpriteRenderer>> sprites);
    void PlayBossKickInTheNutsAction(float time);
    engine::Coroutine PlayBossKickInTheNutsActionEnum(float time);
    void PlaySoundAttackAction();
    engine::Coroutine PlaySoundAttackActionEnum(float time);
    void PlayBossTurnsIntoMonsterAction(engine::GameObject* monsterPrefab);
    engine::Coroutine PlayBossTurnsIntoMonsterActionHelper(engine::Ref<engine::GameObject> monster);
    void PlayFatFoodExplosionAction();
    engine::Coroutine FatFoodExplosionHelper();
    void PlayHideBossAndCreateGutsAction();
    engine::Coroutine HideBossHelper(float time);
    void PlayGettingBuriedAnimation();
    engine::Coroutine GettingBuriedAnimation();
    void HeadExplode();
    engine::Coroutine HeadExplodeEnum();

    // --- speech ----------------------------------------------------------------------------------
    /// Shows the text in the bubble for defaultTextTime (only logs it while busy or slicing).
    void ShowText(const std::string& text);
    void HideText();
    engine::Coroutine DoneShowingText();
    /// A random line of the group in the current language ("" when none).
    std::string GetBossTextString(BossTextID group) const;
    /// Says a random line of the group in the speech bubble.
    void SayRandomBossText(BossTextID group);
    engine::Coroutine SayRandomBossTextStartUpSoon();
    void InitExpressionAndBubble();
    void SayRandomBossTextMadComment();
    void SayRandomBossTextStartUp();
    void SayRandomBossTextWeaponBought();
    void SayCurrentRank(bool longForm);
    void SetBossExpressionWithTextAndSound(BossExpression expression, const std::string& text, BossSound sound,
                                           float time);

    // --- set pieces ------------------------------------------------------------------------------
    void DoFruitNinjaKill();
    engine::Coroutine DoFruitNinjaKillEnum();
    void DoDramaticKill();
    engine::Coroutine DoDramaticKillEnum();
    void AddCrownToBoss(float coins, float diamonds);
    engine::Coroutine ShowCrownText();
    engine::Coroutine EndAnimationSoon();
    void RemoveCrownFromBoss();
    engine::Coroutine KillCrownGOSoon();
    /// Tips a boss lying low flat for seconds (refused while busy, knocked out or flattened).
    void FlattenBoss(float seconds);
    engine::Coroutine Flatten(float seconds);
    engine::Coroutine Unflatten(float seconds);

    // --- limbs (BossLimbs.cpp) -------------------------------------------------------------------
    /// Fixed name of the sprite a hidden part shows (when its collection has one).
    static constexpr std::string_view kHiddenPartSprite = "HiddenPart";
    /// Gore (cut limbs, hidden parts, bullet holes) is the server's switch; on without a model.
    static bool IsGoreOn();
    void SeverBossLimb(BodyPartType part);
    void SeverBossLimb(BodyPartType part, bool evenWhenKnockedOut);
    void SeverBossLimb(BodyPartType part, const engine::Vector3& force, bool relative);
    void SeverBossLimb(BodyPartType part, const engine::Vector3& force, bool relative, bool evenWhenKnockedOut);
    /// The full cut: frees the limb's joint in the stage plane, pushes it (an acceleration),
    /// leaves the stump effects and puts it back after reattachTime (none when 0 or less).
    void SeverBossLimb(BodyPartType part, const engine::Vector3& force, bool relative, bool evenWhenKnockedOut,
                       float reattachTime);
    void SeverBossLimb(engine::GameObject* part);
    void SeverBossLimb(engine::GameObject* part, bool evenWhenKnockedOut);
    void SeverBossLimb(engine::GameObject* part, const engine::Vector3& force, bool relative);
    void SeverBossLimb(engine::GameObject* part, const engine::Vector3& force, bool relative, bool evenWhenKnockedOut);
    bool IsLimbSevered(BodyPartType part) const;
    /// Puts every cut limb back.
    void AttachBossLimbs();
    /// Puts one cut limb back (not during the bonus slicing round).
    void AttachBossLimbs(BodyPart* part);
    engine::Coroutine TimedReattachLimb(engine::Ref<BodyPart> part, float seconds);
    void DelayAttachBossLimbs(float seconds);
    engine::Coroutine DelayedAttachBossLimbs(float seconds);
    engine::Coroutine PlayBoneBreakSoundDelayed(float seconds, engine::Vector3 position);
    /// Holds the body still for 0.2 s while a limb snaps back.
    engine::Coroutine MakeBodyKinematic();
    /// Cuts the head off for a creature to carry away; all limbs come back after seconds.
    void SeverBossHeadOffScreen(float seconds);
    engine::Coroutine RepopHead(float seconds);
    /// Hides a random hand or foot for seconds; the part's BodyPartType, or 0 when refused.
    int DecapitateBoss(float seconds);
    /// Hides that hand or foot for seconds; its BodyPartType, or 0 when refused.
    int DecapitateBoss(float seconds, BodyPartType type);
    /// Hides everything but the head for seconds.
    void DecapitateHead(float seconds);
    engine::Coroutine Decapitate(float seconds, engine::Ref<BodyPart> part, int index);
    /// Counters for the run report.
    inline static int limbsSeveredCount = 0;
    inline static int limbsReattachedCount = 0;

    // --- fatness (BossFat.cpp) ---------------------------------------------------------------
    /// The highest level: the whole part of 1 / fatScalePerLevel (100).
    int MaxFat() const;
    /// A feeding of 10.
    void MakeBossFat();
    /// Raises the target (capped), starts the growth and, from lean, the draining.
    void MakeBossFat(int amount);
    /// Raises the target and runs a growth and draining of its own pace (none when holdTime <= 0).
    void MakeBossFat(int amount, float growInterval, float holdTime, float shrinkInterval);
    /// Overfeeding: what does not fit fills the overflow counter, which pukes in its bands and
    /// bursts the boss above 250; then an ordinary feeding.
    void MakeBossFatWithChanceToPukeAndExplode(int amount);
    /// The shape for a fraction of full fat (ignored outside [0, 1]).
    void AdjustBossBodyFatness(float fraction);
    /// The normal shape and anchors.
    void RevertBossBodySize();
    engine::Coroutine GrowFat();
    engine::Coroutine GrowFat(float interval);
    engine::Coroutine DecreaseTotalFatOverTime(float interval);
    engine::Coroutine CustomBodySizeChange(float growInterval, float holdTime, float shrinkInterval);
    engine::Coroutine MakeBossPukeBecauseFat();
    engine::Coroutine DecreaseBeyondMaxFatOverTime();
    /// Bursts from overfeeding, for the run report.
    inline static int burstCount = 0;

    // --- tints, zits and bullet holes (BossMarks.cpp) ------------------------------------------
    /// Fades the head to colour over time (steps of 0.05 s; none when shorter).
    void changeBossColour(const engine::Color& colour, float time);
    void changeBossColour(const engine::Color& colour, float time, bool keep);
    /// Fades all six parts; keep holds the tint against the slow healing.
    /// The fade, for a caller that may have to stop it before it ends.
    engine::CoroutineHandle changeEntireBossColour(const engine::Color& colour, float time, bool keep);
    engine::CoroutineHandle changeEntireBossColour(const engine::Color& colour, float time, bool keep, bool healAfter,
                                                   float healTime);
    engine::Coroutine changeBossColourHelper(engine::Color colour, float time);
    engine::Coroutine changeEntireBossColourHelper(engine::Color colour, float time, bool healAfter, float healTime);
    /// One step of the head toward colour: (white - colour) x fraction, never past colour.
    void changeBossColourTowards(const engine::Color& colour, float fraction);
    /// The slow healing of the head's tint (0.03 a second per channel) unless keepTint.
    void HealBossColour(float seconds);
    /// Fades all six parts back to white over seconds and clears keepTint.
    void HealEntireBossColour(float seconds);
    /// Adds a zit (always the first, then by chance up to 10) or grows one.
    void addZits();
    engine::GameObject* createZit();
    /// Adds a bullet hole (always the first, then by chance up to 15) on the head when the head
    /// was hit, else on the body; only with gore on.
    void addBulletHole(engine::GameObject* touchedPart);
    engine::GameObject* createBulletHole(engine::GameObject* touchedPart);
    void RemoveZitHandler(int index);
    void RemoveBulletHoleHandler(int index);

private:
    /// Where each cut limb sat on its anchor (anchor space), to seat it there again.
    std::array<engine::Vector3, 5> severedOffsets{};
    std::array<engine::Quaternion, 5> severedTurns{};
    /// Seats the limb of a slot on its anchor at rest and locks its joint again.
    void SeatLimb(int slot);
    void HidePart(float seconds, int index);
    /// One step of the shown fat level toward the target, with the shape following.
    void StepShownFat();
    /// Rebuilds an anchor's fixed joint with the anchor at localPosition.
    void RebuildAnchor(int slot, const engine::Vector3& localPosition);
    /// Wounds a part unless it is hidden.
    void WoundPart(BodyPart* part, WoundID wound);
    void TintWholeBoss(const engine::Color& colour, float time);
    void LockAngularZ(BodyPart* part);
    void CountKillWeapon();
    /// Length of a voice clip (loading it), else a short stand-in.
    float VoiceLength(BossSound sound);
    /// An upward or sideways push on a part, mass ignored.
    static void Push(BodyPart* part, const engine::Vector3& acceleration);
    /// The same in the part's own axes.
    static void PushRelative(BodyPart* part, const engine::Vector3& acceleration);
    // The reactions' guards: true when the reaction must not start.
    bool ActionGuardRefuses() const;  ///< an action runs, or knocked out or recovering
    bool PoseGuardRefuses() const;    ///< knocked out, recovering or busy
    bool FullGuardRefuses() const;    ///< any of those
    static BossSound RandomOuchSound();
    void PlayLaugh(BossSound sound, float time);
    void ShowTears();
    void StartTwitching();
    /// Puts a limb back where the rig holds it (after a scaling sequence) and rebuilds its joint.
    engine::Coroutine ReseatLimb(engine::Ref<BodyPart> limb);
    engine::Coroutine TwitchBody(float interval);
    /// Pushes every part up then down, count times (and on while electrified when asked).
    engine::Coroutine Shake(engine::Vector3 up, engine::Vector3 down, float interval, int count,
                            std::vector<engine::Ref<BodyPart>> parts, bool whileElectrified);
    /// A random real in [0, 1] for the draws the rules phrase as "below p".
    static float Draw();
    /// The monster look he wears now and the wait that takes it off at his knock-out (a second
    /// transformation replaces both rather than stacking another look and another wait).
    engine::Ref<engine::GameObject> monsterLook_;
    engine::CoroutineHandle monsterWait_;
};

}  // namespace game
