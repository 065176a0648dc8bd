#pragma once
// The spinning turret: a placed wheel of guns the player spins by dragging. While the wheel turns
// fast enough it fires from every muzzle at a fixed interval, with spin-up, loop and spin-down
// sounds; its bullets are paid from its manager's budgets. A firing turret stays; it goes its
// lifetime after its last volley.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class DraggableObject;
class SpinningTurretWeaponManager;

class SpinningTurretWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SpinningTurretWeaponScript, WeaponScript)
public:
    static constexpr float kStartSpin = 3.0f;

    engine::Ref<SpinningTurretWeaponManager> turretManager;
    engine::Ref<engine::GameObject> spinner;
    std::string spinnerName = "Spinner";
    engine::Ref<DraggableObject> draggable;
    std::vector<engine::Ref<engine::Transform>> muzzles;
    engine::Ref<engine::GameObject> bulletPrefab;
    engine::Ref<engine::GameObject> muzzleFlashPrefab;
    engine::ResourceRef<engine::AudioClip> shotSound, spinUpSound, spinDownSound;
    std::array<float, 2> shotInterval{0.4f, 0.3f};
    float shotTimer = 0.0f;
    float maxSpin = 9.0f;
    float minFiringSpin = 6.0f;
    float spinAcceleration = 2.0f;
    float bulletForce = 400.0f;
    bool isSpinning = false;

    static void Reflect(engine::TypeBuilder<SpinningTurretWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnDestroy() override;

    void DoShot();
    /// The turret's share of its manager's budgets; nothing without a manager.
    bool HasBudget() const;
    float getDamage();
    float getCoin();
    float Spin() const;

    engine::Coroutine waitAndStop(float seconds);
    engine::Coroutine waitAndStartAudioRepeat(float seconds);
};

}  // namespace game
