#pragma once
// The dragon: it flies across the stage along a path from either side for its flight time,
// breathing fire (an upgraded one now and then ice) and a stream of bullets toward the finger
// while a touch lasts. Touching a boss part in the first half of the flight, it snatches his head,
// shrinks it, chews on it and lets it go when 30 % of the flight is left.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace engine {
class FixedJoint;
class ParticleEmitter;
}  // namespace engine

namespace game {

class AudioRepeatScript;
class BossScript;

class DragonScript : public WeaponScript {
    BRAKKEL_COMPONENT(DragonScript, WeaponScript)
public:
    static constexpr float kUpgradedFlight = 1.5f;
    static constexpr float kIceChance = 0.3f;
    static constexpr float kStartX = 2.33f;
    static constexpr float kStartY = 1.0f;
    static constexpr float kFlightDepth = -0.75f;
    static constexpr float kWarmUp = 0.5f;
    static constexpr float kHeldHeadScale = 0.3f;
    static constexpr float kReleaseShare = 0.3f;  // the head goes when this share of the flight is left
    static constexpr float kRegrowAfterRelease = 5.0f;
    static constexpr float kJawOpen = 301.0f;
    static constexpr float kJawShut = 350.0f;
    static constexpr float kJawStep = 2.0f;
    static constexpr int kFireWound = 2;
    static constexpr int kIceWound = 10;
    static constexpr std::size_t kRestNode = 9;

    float timeLeft = 20.0f;
    float flightTime = 0.0f;
    bool fromLeft = true;
    engine::Vector3 startPosition;
    engine::Vector3 aimTarget;
    engine::Ref<engine::GameObject> fireBreathPrefab, iceBreathPrefab;
    engine::Ref<engine::GameObject> breath;
    std::vector<engine::Ref<engine::ParticleEmitter>> breathEmitters;
    bool breathHitsSpawnEffects = true;
    int bulletWoundKind = kFireWound;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::Transform> grabPoint;
    engine::Ref<engine::GameObject> dragonHead;
    engine::Ref<engine::GameObject> jaw;
    std::string mouthName = "Mouth", grabPointName = "GrabPoint", dragonHeadName = "DragonHead", jawName = "Jaw";
    std::string leftPathName = "DragonLeft", rightPathName = "DragonRight";
    engine::Ref<engine::GameObject> bulletPrefab;
    float bulletForce = 0.0f;
    float bulletInterval = 0.0f;
    engine::Ref<engine::GameObject> biteEffectPrefab, goryBiteEffectPrefab;
    engine::Ref<AudioRepeatScript> breathLoop;
    engine::ResourceRef<engine::AudioClip> entrySound, biteSound;
    engine::Ref<engine::FixedJoint> grabJoint;
    bool isCarryingHead = false;
    bool jawClosing = false;

    static void Reflect(engine::TypeBuilder<DragonScript>& type);

    void Start() override;
    void Update() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void DestroyWeapon() override;
    void OnDestroy() override;

    void FixTweenerLocations();
    void MoveDragonAcrossScreen();
    void TurnFlames(bool on);
    bool IsBreathing() const;

    engine::Coroutine FireBullet();
    engine::Coroutine ReleaseBoss(float delay);

    const std::string& PathName() const { return fromLeft ? leftPathName : rightPathName; }
    /// The aim for a finger at CURRENT: only forward of the dragon's head and not above it.
    engine::Vector3 ClampAim(engine::Vector3 current) const;

private:
    void StartBreathing();
    void StopBreathing();
    void Chew();
    void TurnHead(bool chew);
    void RestoreHead();
    void LetGoOfBoss();
    engine::Ref<engine::GameObject> heldHead_;
    engine::Ref<BossScript> carriedBoss_;  // the boss hanging from the held head
};

}  // namespace game
