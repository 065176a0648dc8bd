#pragma once
// The tesla bolt: a gun that fires nothing. It holds a lightning bolt turned toward the boss's
// head, and the boss is electrified for as long as anything is inside the bolt.
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class Collider;
}

namespace game {

class ColliderDelegate;

class TeslaBoltWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(TeslaBoltWeaponManagerScript, GunWeaponManager)
public:
    engine::Ref<ColliderDelegate> contactRelay;
    engine::Ref<engine::GameObject> bolt;
    engine::Ref<ColliderDelegate> shockRelay;
    bool boltAiming = true;
    /// Colliders inside the bolt now: the shock stops when the last one leaves.
    int collidersInside = 0;

    static void Reflect(engine::TypeBuilder<TeslaBoltWeaponManagerScript>& type);

    void Start() override;
    void LateUpdate() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;

    void OnTriggerEnterHandler(engine::Collider& other);
    void ShockBoss(engine::Collider& other);
    void StopShockBoss(engine::Collider& other);

private:
    void StopShock();
};

}  // namespace game
