#pragma once
// The cub: it walks back and forth on the floor (and may be dragged and flung like a held weapon).
// Its flipper flips a boss part that touches it, eats a listed weapon object and flicks any other
// away. Each meal lights a slot of its bar; the meal after a full bar fires the six remembered
// weapons back at the boss's head and pops out a garbage box showing them. Its arm aims at the
// boss's head all the time.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace engine {
class SpriteCollection;
}

namespace game {

class BossScript;

class CubWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(CubWeaponScript, MeleeWeaponScript)
public:
    /// The object name of the flipper's collider.
    static constexpr std::string_view kFlipperName = "Flipper";
    /// Weapon objects with this tag are never flicked.
    static constexpr std::string_view kUnflickableTag = "Unflickable";
    /// How many eaten weapons it remembers (and fires back).
    static constexpr int kRemembered = 6;
    /// Where an eaten object's prefab is looked for, by its name.
    static constexpr std::array<std::string_view, 5> kWeaponFolders{
        "prefabs/weapons/thrown/", "prefabs/weapons/handheld/", "prefabs/weapons/guns/",
        "prefabs/weapons/summoned/", "prefabs/weapons/"};
    static constexpr float kFlipUpTime = 0.5f;
    static constexpr float kFlipDownTime = 0.25f;
    static constexpr float kVolleyDelay = 0.5f;
    static constexpr float kShotInterval = 0.2f;
    /// A fired weapon leaves at this speed.
    static constexpr float kShotSpeed = 10.0f;
    static constexpr float kBarVolume = 0.1f;
    /// Under this change of x between two steps it counts as stuck.
    static constexpr float kStuckDistance = 0.001f;

    std::vector<WeaponID> edibleWeapons;
    engine::Ref<engine::GameObject> aimObject;
    engine::Ref<engine::Transform> mouthPoint;
    engine::Ref<engine::GameObject> flipperObject;
    std::string flipperUpSprite;
    std::string flipperDownSprite;
    engine::ResourceRef<engine::AudioClip> flipperSound;
    engine::Ref<BossScript> boss;
    std::array<float, 2> walkStepTime{1.0f, 0.8f};
    std::array<float, 2> eatTime{1.0f, 0.8f};
    std::vector<engine::Ref<engine::GameObject>> barSlots;
    engine::Ref<engine::GameObject> garbageBoxPrefab;
    engine::Ref<engine::Transform> garbageBoxSpawnPoint;
    std::array<int, kRemembered> eatenSpriteIds{};
    std::array<std::shared_ptr<const engine::SpriteCollection>, kRemembered> eatenSpriteCollections{};
    std::array<engine::Ref<engine::GameObject>, kRemembered> eatenWeaponPrefabs{};
    engine::ResourceRef<engine::AudioClip> barSound;
    engine::ResourceRef<engine::AudioClip> garbageBoxSound;
    engine::ResourceRef<engine::AudioClip> eatSound;
    float walkSpeed = 1.25f;
    int minWalkSteps = 10;
    int maxWalkSteps = 20;
    int stepsBeforeTurn = 10;
    int stepsTaken = 0;
    float lastX = 0.0f;
    bool isFacingStartSide = true;
    float bossFlipForce = 500.0f;
    float itemFlickForce = 150.0f;
    int barCount = 0;
    bool isFlipperUp = false;
    bool isEating = false;
    bool isFiring = false;

    static void Reflect(engine::TypeBuilder<CubWeaponScript>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    /// A touch on the cub does nothing of its own: the base drags it.
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnCollisionStay(const engine::Collision& contact) override;

    void AimAtBoss();
    void FlipperUp(bool playSound);
    void ApplyForceToBoss();
    void PopOutBox();
    void SwitchDirection();
    void AddBar();
    /// The prefab a weapon object was made from, found by its name in the weapon folders; null when none.
    static engine::GameObject* GetWeaponPrefab(const engine::GameObject& item);

    engine::Coroutine WalkAround();
    engine::Coroutine EatItemEnum(engine::Ref<WeaponScript> item);
    engine::Coroutine FlipperDownEnum();
    engine::Coroutine FireAtBossEnum();
    engine::Coroutine ShootBullets();

private:
    std::size_t Level() const { return static_cast<std::size_t>(weaponLevelInInt()); }
    /// The boss it aims at and flips: the current one, fetched again when he has changed.
    BossScript* CurrentBoss();
    void ShowBar(bool on);
    void Remember(const WeaponScript& item);
    void Flick(engine::GameObject& item);
    void Play(const engine::ResourceRef<engine::AudioClip>& clip, float volume = 1.0f);
};

}  // namespace game
