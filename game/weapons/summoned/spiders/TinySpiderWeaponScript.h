#pragma once
// One tiny spider: it crawls along the floor toward a part of the boss it has picked (a new pick
// every few seconds), clings to that part on touching the boss, biting it once a second and
// greening him a little, and lets go for good when the part is a unit away or after ten seconds,
// then crawls away on the let-go layer.
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BodyPart;
class BossScript;

class TinySpiderWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(TinySpiderWeaponScript, WeaponScript)
public:
    /// Let-go spiders live on this layer.
    static constexpr int kLetGoLayer = 18;
    static constexpr int kZeroGravityStage = 8;

    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> targetPart;
    engine::Ref<BodyPart> targetBodyPart;
    bool isGrounded = false;
    float crawlForce = 100.0f;
    float maxSpeed = 2.0f;
    float hitCooldown = 1.0f;
    float floorY = 0.0f;
    float groundTolerance = -0.3f;
    engine::Color biteTint{0.25f, 0.75f, 0.25f, 1.0f};
    bool isAttached = false;
    bool hasDetached = false;
    bool isMovingRight = false;
    float onPartSpeed = 0.05f;
    float detachTime = 10.0f;
    float retargetInterval = 3.0f;
    float wanderRadius = 0.038f;
    engine::Vector3 partLocalPosition{};
    bool isZeroGravityStage = false;
    engine::Vector3 wanderPoint{};

    static void Reflect(engine::TypeBuilder<TinySpiderWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    virtual void MoveSpider();
    virtual void DoAttachedDamage();
    virtual void AttachSpider();
    virtual engine::Coroutine DetachSpiderTimed();
    virtual void DetachSpider();
    engine::Coroutine HitCoolDownTimer();
    engine::Coroutine ChangeBossPart();

private:
    /// The bite's sound, blast and colour step (the damage is the caller's).
    void BiteEffects(const engine::Vector3& soundAt);
    /// Whether the target is a part of the boss now on the stage.
    bool TargetIsCurrent() const;
};

}  // namespace game
