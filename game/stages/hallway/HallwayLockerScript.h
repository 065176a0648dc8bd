#pragma once
// One hallway locker: locked until tapped (the nerd's needs the key), then opened by the boss
// bumped into it moving right and shut moving left, faster bumps swinging the door faster. Its
// first opening fills it with random contents; the key or the bell may hide in it, and once the
// nerd has come out he may turn up in it. The right weapon thrown into the nerd's open locker
// blows him up.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/StageObjectScript.h"

namespace engine {
class Collider;
}

namespace game {

#define BRAKKEL_LOCKER_STATE_MEMBERS(X) X(Locked, 0) X(Shut, 1) X(Open, 2)
BRAKKEL_ENUM(LockerState, int, BRAKKEL_LOCKER_STATE_MEMBERS)

class HallwayLockerScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayLockerScript, StageObjectScript)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;
    using Clips = std::vector<Clip>;

    /// The locker that started with the nerd.
    inline static engine::Ref<HallwayLockerScript> nerdLocker;
    /// Every live locker (each leaves in OnDestroy); emptied when a new one finds it full.
    inline static std::vector<engine::Ref<HallwayLockerScript>> allLockers;
    inline static std::vector<engine::Ref<HallwayLockerScript>> bellCandidates;
    inline static std::vector<engine::Ref<HallwayLockerScript>> keyCandidates;
    inline static int bellCandidateCount = 13;
    inline static int keyCandidateCount = 14;
    inline static int maxLockers = 27;
    /// The nerd has come out of a locker at least once (for the rest of the process).
    inline static bool nerdIsOut = false;
    inline static float ajarAngle = 28.0f;
    inline static float openAngle = 80.0f;

    static constexpr float kUnlockTime = 0.7f;
    static constexpr float kSettleTime = 0.3f;
    static constexpr float kBoomDelay = 1.0f;
    static constexpr float kBoomCloseTime = 0.1f;
    /// How far in front of the shut door the nerd's blast is drawn.
    static constexpr float kBlastFront = 0.05f;
    static constexpr float kBumpSpeed = 4.5f;
    static constexpr float kFastBumpSpeed = 7.0f;
    static constexpr float kFastestSwing = 0.06f;
    static constexpr float kSlowestSwing = 0.4f;
    static inline const engine::Vector3 kHiddenOffset{0.0f, 0.08f, -0.1f};
    static inline const engine::Vector3 kUnlockedCentre{-0.06f, 0.0f, 0.0f};
    static inline const engine::Vector3 kUnlockedSize{0.2f, 0.82f, 3.42f};

    engine::Ref<engine::GameObject> boomWeapon;
    engine::Ref<engine::GameObject> explosionPrefab;
    Clip boomSound;
    engine::Ref<engine::GameObject> hitEffectPrefab;
    Clips nerdOpenSounds, nerdCloseSounds, doorSounds, unlockSounds;
    engine::Ref<engine::GameObject> contentAnchor1, contentAnchor2, contentAnchor3, contentAnchor4;
    engine::Ref<engine::GameObject> lockerDoor;
    std::vector<engine::Ref<engine::GameObject>> contentPrefabs1, contentPrefabs2, contentPrefabs3, contentPrefabs4;
    float contentChance1 = 0.5f, contentChance2 = 0.5f, contentChance3 = 0.5f, contentChance4 = 0.5f;
    engine::Ref<engine::GameObject> hiddenKey, hiddenBell;
    engine::Vector3 hiddenKeyPosition, hiddenBellPosition;
    engine::Ref<engine::GameObject> bellPrefab, keyPrefab;
    engine::Ref<engine::GameObject> nerdFigurePrefab;
    engine::Ref<engine::GameObject> nerdPrefab;
    engine::Ref<engine::GameObject> nerd;
    engine::Ref<engine::GameObject> nerdFigure;
    bool canHoldKey = false;
    bool canHoldBell = false;
    bool holdsNerd = false;
    bool isAnimating = false;
    bool hasSecondContent = false;
    bool isPopulated = false;
    bool holdsItem = false;
    int nerdChancePerMille = 500;
    LockerState state = LockerState::Locked;

    static void Reflect(engine::TypeBuilder<HallwayLockerScript>& type);

    void Start() override;
    void OnDestroy() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool Unlock();
    bool Open(float time);
    bool Close(float time);
    void SetInitialNerdLocker();
    void PopulateLockerWithContents();
    engine::Coroutine SetAnimating(float time);
    engine::Coroutine LockerBoom(engine::Ref<engine::GameObject> target);

    /// How long a bump at SPEED swings the door: 0.4 s for a slow one, 0.06 s at 7 and above.
    static float SwingTime(float speed);
    /// Empties the lists and flags every locker shares (a new process, or a test).
    static void ResetShared();

private:
    struct Slot {
        const engine::Ref<engine::GameObject>& anchor;
        const std::vector<engine::Ref<engine::GameObject>>& prefabs;
        float chance;
    };
    Slot SlotAt(int slot) const;
    void HideBell();
    void HideKey();
    /// Hides ITEM (a copy of PREFAB made here) in LOCKER's slot 3; the copy, or null.
    engine::GameObject* HideIn(HallwayLockerScript& locker, const engine::Ref<engine::GameObject>& prefab,
                               engine::Vector3& shownAt);
    void TurnDoor(float angle, float time);
    void ShowItems(bool shown);
    bool boomPending_ = false;
};

}  // namespace game
