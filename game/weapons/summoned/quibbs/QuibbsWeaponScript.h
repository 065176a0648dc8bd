#pragma once
// Quibbs, the ball-shaped creature: it shuffles about on its own and nudges the boss when it
// bumps him. A held finger spins it up toward the boss; spun past the dizzy speed it turns dizzy
// and, let go, rolls along the floor, walls and roof into him for full damage, set spinning again
// by each hit. Near the boss it shows an excited face. Other weapons and props know it by its type.
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class QuibbsWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(QuibbsWeaponScript, MeleeWeaponScript)
public:
    /// Names of the stage's sides it rolls along while dizzy.
    static constexpr std::string_view kFloorName = "Floor";
    static constexpr std::string_view kRoofName = "Roof";
    static constexpr std::string_view kRightWallName = "RightWall";
    static constexpr std::string_view kLeftWallName = "LeftWall";
    static constexpr float kWalkMass = 25.0f;
    static constexpr float kWalkPush = 100.0f;
    static constexpr float kHeldMass = 1.0f;
    /// A walking step makes its sound when a draw is above this (away from the boss).
    static constexpr float kWalkSoundDraw = 0.9f;
    /// Coming near makes its sound when a draw is above this.
    static constexpr float kNearSoundDraw = 0.6f;
    /// The spin sound repeats after 1 s at rest, down to 0.2 s at full spin.
    static constexpr float kSpinSoundSpan = 0.8f;
    /// Under this tilt (the size of its rotation's z) it is set upright at once, else over 1 s.
    static constexpr float kUprightSnapTilt = 0.02f;
    static constexpr float kUprightTime = 1.0f;
    /// A hit while held takes these shares of the coins and damage, a walking bump these.
    static constexpr float kHeldHitCoins = 0.05f, kHeldHitDamage = 0.2f;
    static constexpr float kBumpCoins = 0.1f, kBumpDamage = 0.3f;

    /// The collider's surface while walking and while spun (friction, bounciness).
    float walkFriction = 0.6f, walkBounciness = 0.0f;
    float spinFriction = 1.0f, spinBounciness = 0.3f;
    engine::ResourceRef<engine::AudioClip> walkSound, nearSound, spinSound, eatSound;
    /// 0: a free-rolling hit on the boss; 1: every other hit.
    Clips hitSounds;
    std::string dizzySprite, normalSprite, nearSprite;
    engine::Ref<engine::GameObject> sparksObject;
    engine::Ref<engine::ParticleEmitter> sparks;
    float spinStep = 3.0f;
    float dizzySpeed = 5.0f;
    float maxSpin = 180.0f;
    float wallPushFactor = 1.0f;
    float wallPushScale = 10.0f;
    float bossLiftForce = 1.0f;
    float bossSpinTorque = 1.0f;
    float bossPushForce = 500.0f;
    float walkInterval = 1.0f;
    float nearDistance = 0.5f;

    float spin = 0.0f;
    float releaseSpin = 0.0f;
    engine::Vector3 spinVelocity{};
    bool isDizzy = false;
    bool isTouched = false;
    bool isNearBoss = false;
    bool spinsCounterClockwise = false;
    bool canPlaySpinSound = true;

    static void Reflect(engine::TypeBuilder<QuibbsWeaponScript>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    engine::Coroutine WalkAround(float interval);
    engine::Coroutine PlaySpinningSound(float delay);

    /// Its angular speed about the view axis (0 without a body).
    float SpinNow() const;

private:
    void SpinUp();
    void CheckDizzy();
    void SetSparks(bool on);
    void RollAlongSide(const engine::GameObject& side);
    void HitBoss(const engine::Collision& contact, engine::GameObject& part);
    void ShowHitEffect(const engine::Collision& contact);
    void UseMaterial(const engine::PhysicMaterialPtr& material);

    engine::PhysicMaterialPtr walkMaterial_, spinMaterial_;
};

}  // namespace game
