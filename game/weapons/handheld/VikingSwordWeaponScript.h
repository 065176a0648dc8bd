#pragma once
// The viking sword: a hero sword that never charges or spins. Its tip sticks into the boss part
// it stabs (for a few seconds), and let go it is hurled at the boss's body. In the rated edition a
// knock-out by it always takes the head.
#include "game/weapons/handheld/HeroSwordWeaponScript.h"

namespace engine {
class Transform;
}

namespace game {

class BossScript;

class VikingSwordWeaponScript : public HeroSwordWeaponScript {
    BRAKKEL_COMPONENT(VikingSwordWeaponScript, HeroSwordWeaponScript)
public:
    /// A contact on the sword's collider of this name may stab.
    static constexpr std::string_view kTipName = "Tip";
    static constexpr float kThrowTorque = 1500.0f;
    static constexpr float kShakeAmount = 0.115f;
    static constexpr float kShakeDecrease = 0.015f;

    engine::ResourceRef<engine::AudioClip> grabSound;
    engine::ResourceRef<engine::AudioClip> throwSound;
    engine::ResourceRef<engine::AudioClip> hitSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::Transform> bossBody;
    engine::Ref<engine::Transform> bodyTransform;
    bool canStab = true;
    float throwForceBase = 100.0f;
    float throwForce = 0.0f;

    static void Reflect(engine::TypeBuilder<VikingSwordWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void vikingDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);

private:
    void FeelTheHit();
};

}  // namespace game
