#pragma once
// A rocket: it plays its launch sound and bursts with the grenade blast on the first thing it
// strikes. It has no fuse, no drag delay and no lifetime of its own (the weapon rings bound it);
// launchers of bigger rockets derive from it.
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class RPGWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(RPGWeaponScript, GrenadeWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<RPGWeaponScript>&) {}

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    /// The rocket has burst (a second contact in the same step does nothing).
    bool HasBurst() const { return isDestroyed; }
};

}  // namespace game
