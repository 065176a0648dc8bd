#pragma once
// A projectile that flies under physics and sticks where it lands (arrows, bolts, darts,
// crayons ...): it may home on the boss, may leave bullet holes, sticks into a boss part or into
// anything else, and is by default destroyed after its first contact.
#include "engine/base/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class ArrowWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ArrowWeaponScript, WeaponScript)
public:
    /// How far in front of (or behind) the surface it hit a stuck projectile sits.
    static constexpr float kStuckDepth = 0.03f;

    engine::Ref<BossScript> boss;
    bool stickToBoss = true;
    bool stickToOther = true;
    bool disableColliderOnStick = true;
    bool destroyAfterHit = true;
    bool isHoming = false;
    float homingForce = 100.0f;
    float maxSpeed = 2.0f;
    float turnSpeed = 500.0f;
    bool makeBulletHoles = false;
    float bulletHoleChance = 0.3f;
    bool isStuck = false;
    bool isStuckToBoss = false;
    bool canCollide = false;
    engine::Quaternion launchRotation;

    static void Reflect(engine::TypeBuilder<ArrowWeaponScript>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine StartCanCollideTimer();

protected:
    /// Parents the projectile to what it hit, without its body, at the stuck depth.
    void StickTo(engine::GameObject& other);
};

}  // namespace game
