#pragma once
// The witch's cauldron, thrown like any object. A boss part meeting its mouth is caught: the head
// first sticks him upside down in the rim, any other part first shrinks him into the pot, held by
// his head. The catch cannot break for a second, then tears under a small pull; when it tears, the
// boss is knocked out or the cauldron goes, he is restored.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"
#include "game/state/BossID.h"

namespace engine {
class FixedJoint;
}

namespace game {

class BossScript;

class WitchCauldronWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(WitchCauldronWeaponScript, WeaponScript)
public:
    static constexpr float kUnbreakableTime = 1.0f;
    static constexpr float kHeadBreakForce = 10.0f;
    static constexpr float kPotBreakForce = 20.0f;
    static constexpr float kTintTime = 4.0f;

    engine::Ref<BossScript> boss;
    engine::Ref<engine::FixedJoint> bossJoint;
    float headLift = 0.1f;
    bool isJointWatched = false;
    /// The name of the collider that is the cauldron's mouth.
    std::string mouthName = "Mouth";

    static void Reflect(engine::TypeBuilder<WitchCauldronWeaponScript>& type);

    /// The boss is held or still shrunk from a catch.
    bool IsHolding() const { return holding_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DestroyWeapon() override;

    void AttachBossToCauldron();
    void AttachToCauldronTorso();
    void SetBossToNormal();
    void SpawnBossHandler(BossID id);
    engine::Coroutine DelayDestroyJointTorsoe(float seconds);
    engine::Coroutine DelayDestroyJointHead(float seconds);

private:
    bool TouchesMouth(const engine::Collision& contact) const;
    /// Joins the boss's head to the cauldron; false without a head to hold.
    bool HoldHead();
    engine::Coroutine Loosen(float seconds, float breakForce);
    /// Puts the head back where it sat on the body before the rim caught it: his neck joint is
    /// built anew from the poses it finds when the head's size and collider come back, and would
    /// otherwise keep the head where the rim held it, apart from him.
    void ReturnHead();

    bool subscribed_ = false;
    bool holding_ = false;
    bool headMoved_ = false;
    engine::Vector3 headOnBody_;
    engine::Quaternion headTurnOnBody_;
};

}  // namespace game
