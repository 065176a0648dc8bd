#pragma once
// The disc launcher: a shot loads a disc into the muzzle and spins it up; held for a moment it
// is thrown on the next held frame. Firing for ten seconds without a disc bursting on the boss
// completes the disc objective while it shows.
#include "engine/core/Ref.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class SpinfuserWeaponScript;

class SpinfuserWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(SpinfuserWeaponManagerScript, GunWeaponManager)
public:
    static constexpr int kObjective = 60;
    static constexpr float kSpinUpTime = 0.4f;
    static constexpr float kStreakToComplete = 10.0f;
    /// Seconds of firing since a disc last burst on the boss.
    inline static float missStreakTime = 0.0f;

    engine::Ref<SpinfuserWeaponScript> heldDisc;
    ClipRef launchSound;
    engine::Ref<engine::ParticleEmitter> spinEmitter;
    float heldSince = 0.0f;
    float spinMinEmission = 0.0f;
    float spinMaxEmission = 0.0f;
    float lastShotTime = 0.0f;

    static void Reflect(engine::TypeBuilder<SpinfuserWeaponManagerScript>& type);

    void Awake() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void RotateLauncher(const engine::Vector3& direction) override;

private:
    void SetSpin(float minimum, float maximum);
    void ThrowDisc(const engine::Vector3& current);
};

}  // namespace game
