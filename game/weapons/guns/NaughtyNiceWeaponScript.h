#pragma once
// A present of the naughty-or-nice panel: it drops from the roof onto the boss's head and sticks
// where it lands. A naughty one surprises the boss and, upgraded, may burn: its flame hurts the
// parts it touches and, kept on him ten seconds, completes the burning objective. A nice one
// makes him laugh and, upgraded, may be a special gift.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace engine {
class Collider;
}

namespace game {

class NaughtyNiceWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(NaughtyNiceWeaponScript, ArrowWeaponScript)
public:
    static constexpr int kBurnObjective = 58;
    static constexpr float kBurnSeconds = 10.0f;
    static constexpr float kBurnHurtChance = 0.2f;
    static constexpr float kFallSpeed = 5.0f;
    static constexpr float kDropSpread = 0.4f;

    bool isNaughty = false;
    std::array<engine::Ref<engine::GameObject>, 3> impactEffects{};
    engine::Ref<engine::GameObject> flame;
    float flameChance = 0.3f;
    float specialGiftChance = 0.1f;
    engine::Ref<engine::GameObject> burnEffect;
    bool flameOn = false;
    bool specialGift = false;
    float burnTime = 0.0f;
    float lastBurnTime = 0.0f;

    static void Reflect(engine::TypeBuilder<NaughtyNiceWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnDestroy() override;
    void FlameTriggerHelper(engine::Collider& other);

    /// The shift of a present stuck on the boss, from successive draws of DRAW (each in [0, 1)).
    template <class Draw>
    static engine::Vector3 StuckShift(Draw&& draw);

private:
    void StickToBoss(engine::GameObject& part);
    void StickToOther(engine::GameObject& other, const engine::Collision& contact);
    engine::GameObject* ImpactEffect() const;
};

template <class Draw>
engine::Vector3 NaughtyNiceWeaponScript::StuckShift(Draw&& draw) {
    constexpr float s = 0.1f;
    if (draw() <= 0.25f) return {s, -s, 0.0f};
    if (draw() > 0.25f && draw() <= 0.5f) return {-s, s, 0.0f};
    if (draw() > 0.5f && draw() <= 0.75f) return {s, s, 0.0f};
    return {};
}

}  // namespace game
