#pragma once
// A sea creature flung at the boss from an edge of the screen. Its kind (0 to 6) says what it
// does on reaching him: 0 sticks to his face, 1 sticks where it hits, 2 (an eel coming in from a
// side) sticks at its size, 3 bounces off and leaves him dizzy, 4 (the crab) stays to jump at him,
// 5 (a fish) flops about on the floor, 6 is eaten and makes him fat. Every hit hurts him; every
// creature goes 10 s after it came.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace engine {
class Camera;
class Collider;
class Rigidbody;
class Collision;
}  // namespace engine

namespace game {

class BossScript;

class FishMarketWeaponScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FishMarketWeaponScript, engine::Behaviour)
public:
    enum Kind { StickOnFace = 0, StickWhereHit = 1, SideSticker = 2, Bouncer = 3, Crab = 4, Flopper = 5, Eaten = 6 };
    enum Side { Left = 1, Bottom = 2, Right = 3 };
    /// The visible rectangle of the play camera: its centre and half extents.
    struct View {
        engine::Vector3 centre{0.0f, 0.0f, 0.0f};
        float halfWidth = 16.0f / 9.0f;
        float halfHeight = 1.0f;
    };

    static constexpr float kLife = 10.0f;
    static constexpr float kFrontPlane = -0.54f;
    static constexpr float kBackPlane = -0.48f;
    static constexpr float kFaceSpread = 0.1f;
    /// How far in front of the head a face sticker sits.
    static constexpr float kFaceDepth = 0.03f;
    static constexpr float kMinFlightScale = 0.5f;
    static constexpr float kSideScale = 0.7f;
    static constexpr float kSmallScale = 0.4f;
    static constexpr float kPushScale = 100.0f;
    static constexpr float kHitLift = 200.0f;
    static constexpr float kFlopBack = 200.0f;
    static constexpr float kHitMass = 5.0f;
    static constexpr int kFreezeZAndTilt = 56;
    static constexpr float kDamage = 20.0f;
    static constexpr float kCoins = 10.0f;
    static constexpr float kBumpDamage = 5.0f;
    static constexpr float kBumpCoins = 1.0f;
    static constexpr int kFatAmount = 40;
    static constexpr int kChews = 3;
    static constexpr float kCrabJumpEvery = 1.0f;
    static constexpr float kCrabTurnEvery = 0.02f;
    static constexpr float kCrabJump = 500.0f;
    static constexpr float kFlopEvery = 2.0f;
    static constexpr float kFlopLift = 100.0f;
    static constexpr float kFlopTwist = 10.0f;
    static inline const engine::Vector3 kBounceEffectLift{0.0f, 0.3f, 0.0f};

    engine::Ref<engine::GameObject> hitEffectPrefab;
    engine::ResourceRef<engine::AudioClip> secondHitSound, hitSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> bossHead, bossBody;
    int creatureKind = 0;
    float travelTime = 0.3f;
    bool hasHit = false;
    float velocityX = 0.0f, velocityY = 0.0f;
    float growth = 1.0f;
    float sidePush = 0.0f;
    float facingSign = 1.0f;

    static void Reflect(engine::TypeBuilder<FishMarketWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Coroutine AttackCrab();
    engine::Coroutine fishFlop();

    /// Kinds that come in from the left or right edge at the boss's body; the others come from
    /// any of three edges at his head.
    static bool FromSide(int kind) { return kind == SideSticker || kind == Flopper; }
    /// Where a creature starts on SIDE of VIEW, ALONG (-1 to 1) that edge, at depth Z.
    static engine::Vector3 EdgePoint(Side side, float along, const View& view, float z);
    /// The play camera's view; the 16:9 default without one.
    static View CurrentView();

private:
    void RefreshBoss();
    void StartFromAnyEdge(const View& view);
    void StartFromSide(const View& view, float z);
    engine::Rigidbody* MakeSolid(bool solidCollider);
    void Effect() const;
    void HitSound() const;
    void StickTo(engine::Transform& part);
    void PushHead(const engine::Vector3& push) const;
    void CountHit() const;
};

}  // namespace game
