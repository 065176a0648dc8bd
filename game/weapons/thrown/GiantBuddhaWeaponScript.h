#pragma once
// The giant statue: lands with a blow on the boss, a blast around him whenever it strikes a wall
// or the floor and a landing effect the first time it meets the floor. When its time is up (or
// its ring sends it off, or the stage resets) it hops aside once and falls off the stage. Now and
// then it drops glowing and fades to plain.
#include <vector>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class GiantBuddhaWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(GiantBuddhaWeaponScript, WeaponScript)
public:
    static constexpr float kHopSeconds = 1.5f;

    engine::Ref<engine::GameObject> landEffectPrefab;
    std::vector<engine::Ref<engine::GameObject>> glowEffects;
    engine::Ref<engine::GameObject> crushTrigger;
    double glowStepInterval = 0.2;
    double lastGlowStep = 0.0;
    float minImpactSpeedSqr = 0.0f;
    bool glowing = true;
    bool hasLanded = false;
    /// The hop off has begun (it starts once, whoever asks).
    bool hoppingOff = false;

    static void Reflect(engine::TypeBuilder<GiantBuddhaWeaponScript>& type);

    void DestroyWeapon() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Update() override;
    void Start() override;
    engine::Coroutine SelfDestruct();
};

}  // namespace game
