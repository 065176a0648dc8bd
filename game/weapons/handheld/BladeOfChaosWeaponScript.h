#pragma once
// One thrown chained blade: it flies its path with its chain anchored where the throw began and
// cuts the boss by trigger contact. A blade told to pause stops on the boss, holds it by a joint
// and strikes it several more times before it flies on.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class BladeOfChaosWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(BladeOfChaosWeaponScript, PassThroughWeaponScript)
public:
    /// Asked on every boss contact; true confirms a combo hit.
    using RegisterHit = std::function<bool()>;
    static constexpr float kSeverChance = 0.3f;
    static constexpr float kPauseDamage = 3.5f;
    static constexpr float kPauseCoins = 2.0f;
    static constexpr float kPauseHitSeconds = 0.2f;

    engine::Ref<engine::GameObject> chainAnchor;
    std::vector<engine::Ref<engine::GameObject>> trailObjects;
    engine::Ref<engine::GameObject> pauseHitEffect;
    RegisterHit registerHitEvent;
    bool pauseOnHit = false;
    int pauseHitCount = 6;

    static void Reflect(engine::TypeBuilder<BladeOfChaosWeaponScript>& type);

    // The blade runs none of the weapon object's start steps: it lives until the ring evicts it.
    void Start() override {}
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider&) override {}
    void OnDestroy() override;
    void StartTrail();
    /// The short shake of a combo hit and of every pause strike.
    static void ShakeCamera();
    engine::Coroutine shinku(engine::Ref<engine::GameObject> other);

private:
    engine::Coroutine EndPause();
};

}  // namespace game
