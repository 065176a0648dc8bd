#pragma once
// The component on every spawned weapon object: turns contacts with boss parts into damage,
// coins and coin drops, spawns hit effects (rate-limited through the play scene), pushes
// nearby bodies in a blast, leaves remains, draws an alternate skin, destroys itself after its
// lifetime and tells the manager that spawned it when it goes.
#include <array>
#include <string>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/TouchType.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponLevel.h"
#include "game/state/WoundID.h"

namespace engine {
class Collider;
class Collision;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BodyPart;

class WeaponScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(WeaponScript, engine::Behaviour)
public:
    using Clips = std::vector<engine::ResourceRef<engine::AudioClip>>;
    /// Raised from OnDestroy with the object that goes (its manager keeps its live count by it).
    using DestroyWeaponDelegate = engine::Event<WeaponScript*>;

    /// Depth planes: in front of the boss (at -0.5) or behind it.
    static constexpr float kFrontDepth = -0.54f;
    static constexpr float kBackDepth = -0.48f;
    /// Hit and explosion effects are drawn in front of everything on the stage.
    static constexpr float kEffectDepth = -0.7f;
    /// Effects whose name holds this text are bloody.
    static constexpr std::string_view kBloodMarker = "blood";
    /// Put between an object's name and the sprite name of its alternate skin.
    static constexpr std::string_view kSkinSeparator = "_";
    /// Layer of the stage's back wall, probed at depth 1.0.
    static constexpr int kBackWallLayer = 16;

    std::array<float, 2> damage{1.0f, 1.0f};
    std::array<float, 2> coins{1.0f, 1.5f};
    std::array<engine::Ref<engine::GameObject>, 2> explosionPrefabsOnBoss{};
    std::array<engine::Ref<engine::GameObject>, 2> explosionPrefabsOnWall{};
    std::array<engine::Ref<engine::GameObject>, 2> ratedRExplosionPrefabsOnBoss{};
    std::array<engine::Ref<engine::GameObject>, 2> ratedRExplosionPrefabsOnWall{};
    Clips spawnSound;
    Clips wallHitSound;
    Clips bossHitSound;
    Clips explosionSound;
    std::vector<engine::Ref<engine::GameObject>> remainsPrefabs;
    engine::Ref<engine::GameObject> destroyEffectPrefab;
    std::vector<std::string> alternateSpriteNames;
    std::vector<float> alternateImageChances;
    std::vector<float> alternateDamageMultipliers;
    engine::Transform* weaponTransform = nullptr;
    DestroyWeaponDelegate destroyWeaponEvent;
    WeaponID weaponID = static_cast<WeaponID>(-1);
    WoundID woundType = static_cast<WoundID>(0);
    bool inFrontOfBoss = true;
    bool explosionInFront = true;
    float explosionTorque = 0.0f;
    float explosionForce = 0.0f;
    float explosionRadius = 2.0f;
    float explosionUpwardsModifier = 1.0f;
    bool hitsAnySurface = false;
    float soundVolume = 1.0f;
    bool acceptsRemains = false;
    bool detonatesObjects = false;
    /// Seconds to the auto-destroy; 0 or less keeps the object (the permanent ring).
    float lifetime = 30.0f;
    bool extraDestroyDelayEnabled = false;
    float extraDestroyDelay = 0.0f;
    bool alternateImageByLevel = true;
    int alternateImageIndex = -1;
    bool hasCollided = false;
    bool isDestroyed = false;
    /// The remains the last CreateRemains left (none when it left nothing).
    engine::Ref<engine::GameObject> lastRemains;

    static void Reflect(engine::TypeBuilder<WeaponScript>& type);

    int weaponLevelInInt() const { return weaponLevelInInt_; }
    void SetWeaponLevelInInt(int level) { weaponLevelInInt_ = level == 1 ? 1 : 0; }

    // --- virtual operations, in slot order ----------------------------------------------------
    void OnDestroy() override;
    virtual void DestroyWeapon();
    virtual void SetAlternateImage();
    virtual void SendBossFlatten(BodyPart* part, float seconds);
    virtual void FlattenBoss(const engine::Collision& contact, float seconds);
    virtual void FlattenBoss(engine::Collider& other, float seconds);
    virtual void SendBossDamage(const engine::Collision& contact, float coinScale, float damageScale, bool spreadWound);
    virtual void SendBossDamage(const engine::Collision& contact, float coinScale, float damageScale);
    virtual void SendBossDamage(BodyPart* part, bool spreadWound);
    virtual void SendBossDamage(BodyPart* part);
    virtual void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                             const engine::Vector3& point);
    virtual void DoExplosion(const engine::Vector3& point);
    virtual void CreateRemains(engine::GameObject* hit, engine::Vector3 point, engine::GameObject* remains);
    void OnCollisionEnter(const engine::Collision& contact) override;
    virtual void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                              TouchType type);
    virtual void InitWeaponScript(const engine::Vector3& point, int level);
    virtual void InitWeaponScript(engine::GameObject* touched, const engine::Vector3& point, WeaponLevel level);
    void Start() override;
    void Awake() override;
    /// True while the object must stay when its manager is at its cap and makes another: the
    /// eviction then passes it over for the next oldest (a mine holding up a tower).
    virtual bool KeptAtCap() const { return false; }

    // --- non-virtual --------------------------------------------------------------------------
    void SendBossDamage(const engine::Collision& contact);
    void SendBossDamage(const engine::Collision& contact, bool spreadWound);
    void SendBossDamage(engine::Collider& other);
    void SendBossDamage(engine::Collider& other, bool spreadWound);
    void SendBossMeleeDamage(const engine::Collision& contact, bool dragged);
    void SendBossMeleeDamage(const engine::Collision& contact, bool dragged, bool spreadWound);
    void AddForceAndTorque(float force, float torque, float radius, float upwardsModifier, const engine::Vector3& point);
    engine::GameObject* GetExplosionPrefabOnBoss() const;
    engine::GameObject* GetExplosionPrefabOnWall() const;
    void DetonateObject(engine::GameObject* object);
    void ResetDestroyTimer(float seconds);
    void ResetDestroyTimer();
    engine::Coroutine AutoDestoryGameObject();

    /// One clip of the set at random (nothing for an empty set).
    static void PlayClipSet(const Clips& clips, const engine::Vector3& point, float volume = 1.0f);
    /// The same, except that a set of one clip takes no draw from the random stream: a sound given
    /// to a hit that had none leaves the chances of everything after it as they were.
    static void PlayClipSetNoDraw(const Clips& clips, const engine::Vector3& point, float volume = 1.0f);
    /// The coin-pickup count a hit of this damage drops: 0, or a value in 2..10 with chance damage / 200.
    static float RollCoinDrops(float damage);

private:
    int weaponLevelInInt_ = 0;
};

}  // namespace game
