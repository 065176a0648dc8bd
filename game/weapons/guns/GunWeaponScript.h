#pragma once
// The weapon object of every bullet, pellet, ball and droplet a gun fires. On top of the common
// first-hit damage it splashes blood on the screen, leaves bullet holes on the boss and may sever
// a limb by a per-level chance. The physics sweeps fast bodies, so a bullet stops at what it
// strikes however fast it flies.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class Rigidbody;
}

namespace game {

class GunWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(GunWeaponScript, WeaponScript)
public:
    /// Layers of gun projectiles and of spent shells and magazines: projectiles pass through
    /// each other and through the brass, so a burst never spends its hits on itself.
    static constexpr int kProjectileLayer = 13;
    static constexpr int kBrassLayer = 15;

    std::array<float, 2> severChance{0.0f, 0.0f};
    engine::Ref<engine::Rigidbody> bulletRigidbody;
    bool destroyOnHit = false;
    bool screenBloodOnHit = false;
    bool bulletHoles = true;
    float bulletHoleChance = 0.3f;

    static void Reflect(engine::TypeBuilder<GunWeaponScript>& type);
    /// Gun projectiles ignore each other and the brass (set once per physics world).
    static void IgnoreOwnLayers();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

protected:
    /// Screen blood, bullet hole and sever roll of a boss-part contact, then destroyOnHit.
    void GunHit(const engine::Collision& contact);
    /// The sever roll of a hit on PART (never the head; the body gives a random limb).
    void RollSever(engine::GameObject& part) const;
};

}  // namespace game
