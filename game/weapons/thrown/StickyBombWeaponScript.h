#pragma once
// A sticky bomb: half of them are ready to stick at once, the rest after they have touched a wall.
// A ready bomb glues itself to the boss part it hits (he may pull a face) and rides on it; at the
// end of its fuse it ticks, goes off, and now and then tears off the limb it sat on (never the head).
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class StickyBombWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(StickyBombWeaponScript, GrenadeWeaponScript)
public:
    /// Bombs stuck to the boss since the start (for the run report).
    inline static int stuckCount = 0;
    static constexpr float kTickLead = 0.25f;

    engine::ResourceRef<engine::AudioClip> tickSound;
    float stuckSeverChance = 0.01111f;
    bool stuck = false;
    bool canStick = false;

    static void Reflect(engine::TypeBuilder<StickyBombWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine WaitAndExplode(float seconds) override;

    engine::Coroutine MakeSad();
    engine::Coroutine MakeNormal();
    engine::Coroutine MakeWeaponLight();

private:
    void TearLimb();
};

}  // namespace game
