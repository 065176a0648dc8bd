#pragma once
// The dumbbell: a heavy weight that hurts the boss at every hard enough contact (sometimes with a
// cry), thuds quietly on any heavy contact and clanks against walls.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class BossScript;

class DumbbellWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(DumbbellWeaponScript, WeaponScript)
public:
    /// The boss-hit sound of a heavy contact plays at this share of the object's volume.
    static constexpr float kQuietShare = 0.2f;

    engine::Ref<BossScript> boss;
    /// Squared relative speed of a heavy contact; a third of it hurts the boss.
    float impactThreshold = 10.0f;

    static void Reflect(engine::TypeBuilder<DumbbellWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;
};

}  // namespace game
