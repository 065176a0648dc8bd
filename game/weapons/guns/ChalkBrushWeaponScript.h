#pragma once
// A chalk brush: it glides to the touch point with its collider off, then tumbles under physics,
// puffs chalk dust, and on hitting the boss leaves a chalk mark on the part and may complete the
// brush objective. It drops out of the stage like a ball from the bag.
#include "engine/core/Ref.h"
#include "game/weapons/guns/BagOfBallsWeaponScript.h"

namespace game {

class ChalkBrushWeaponScript : public BagOfBallsWeaponScript {
    BRAKKEL_COMPONENT(ChalkBrushWeaponScript, BagOfBallsWeaponScript)
public:
    /// The objective a brush hit completes while it is showing.
    static constexpr int kBrushObjective = 6;
    static constexpr float kSplatLift = 0.0001f;

    engine::Ref<engine::GameObject> armEffectPrefab;

    static void Reflect(engine::TypeBuilder<ChalkBrushWeaponScript>& type) {
        type.Field("armEffectPrefab", &ChalkBrushWeaponScript::armEffectPrefab);
    }

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    engine::Coroutine ArmAfterGlide(float delay);

private:
    void BrushHit(const engine::Collision& contact);
};

}  // namespace game
