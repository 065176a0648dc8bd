#pragma once
// The claw: a finger-following slash object that hits by collision, at most once per cooldown
// of its level (a new claw waits one cooldown first), with the claw effect; in the rated edition a
// hit may tear off a hand or a foot, or the touched part when that limb is already gone.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/boss/BodyPart.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class ClawWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(ClawWeaponScript, SlashWeaponScript)
public:
    engine::Ref<engine::GameObject> clawEffect;
    std::array<float, 2> effectDurations{0.3f, 0.3f};
    std::array<float, 2> clawHitCooldowns{0.5f, 0.35f};
    float severChance = 0.1f;
    float clawHitTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<ClawWeaponScript>& type);

    /// The limb a sever roll R (0 to 1) picks: left hand, right foot, right hand or left foot.
    static BodyPartType PickLimb(float r);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    // Claws hit by collision only.
    void OnTriggerEnter(engine::Collider&) override {}
};

}  // namespace game
