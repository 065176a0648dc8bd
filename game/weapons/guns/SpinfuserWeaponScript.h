#pragma once
// A spinning disc: held in the muzzle it ignores contacts; thrown, it never flies slower than
// minSpeed, bounces off the stage (and off the boss once) maxBounces times, and bursts on its
// next boss contact or at its last bounce.
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class SpinfuserWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(SpinfuserWeaponScript, GunWeaponScript)
public:
    static constexpr float kBounceVolume = 0.55f;

    engine::ResourceRef<engine::AudioClip> bounceSound;
    float minSpeed = 5.0f;
    int maxBounces = 10;
    bool held = true;
    bool bounceOffBossFirst = true;
    int bounceCount = 0;

    static void Reflect(engine::TypeBuilder<SpinfuserWeaponScript>& type);

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Update() override;

private:
    /// The disc's end: one burst however many contacts arrive in the step.
    void Burst(engine::GameObject* effect);
};

}  // namespace game
