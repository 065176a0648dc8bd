#pragma once
// A thrown star: it flies free for a moment, then homes in on the boss's body (pulled the harder
// the farther it is, never faster than maxSpeed), cuts what it hits and sticks there.
#include <array>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class ShurikenWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ShurikenWeaponScript, WeaponScript)
public:
    /// How soon after its start a star may stick to something other than the boss.
    static constexpr float kCanCollideDelay = 0.02f;
    /// How far in front of (or behind) what it sticks to a stuck star sits.
    static constexpr float kStuckDepth = 0.03f;

    engine::Ref<BossScript> boss;
    std::array<float, 2> collideCooldown{1.0f, 1.0f};
    engine::Ref<engine::GameObject> hitEffect;
    bool stickToBoss = true;
    bool stickToOther = true;
    bool disableColliderOnStick = true;
    bool destroyAfterHit = true;
    float homingForceSpread = 0.2f;
    bool isHoming = true;
    float homingForce = 100.0f;
    float maxSpeed = 2.0f;
    float turnSpeed = 500.0f;
    bool makesBulletHoles = false;
    float bulletHoleChance = 0.3f;
    bool isStuck = false;
    bool isStuckToBoss = false;
    bool canCollide = false;
    engine::Quaternion launchRotation = engine::Quaternion::identity;
    bool hasHit = false;
    float pushFactor = 1.0f;
    float spinSpeed = 0.5f;

    static void Reflect(engine::TypeBuilder<ShurikenWeaponScript>& type);

    /// Pushes the body of OTHER away from FROM (a star's cut).
    static void PushAway(engine::Collider& other, const engine::Vector3& from, float pushFactor);

    void Update() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Coroutine CollideCooldown();
    engine::Coroutine StartCanCollideTimer();

private:
    void Home();
    void StickTo(engine::GameObject& target);
};

}  // namespace game
