#pragma once
// The rocket the hydrant's jet straps to the boss's head: it carries him along its path while
// his parts pass through everything, and when it goes it leaves its strap on his body. However
// the ride ends, his colliders are made solid again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BossScript;

class FireHydrantRocketScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(FireHydrantRocketScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> remainsPrefab;
    /// The boss whose colliders this ride turned to triggers, until they are solid again.
    engine::Ref<BossScript> riddenBoss;

    static void Reflect(engine::TypeBuilder<FireHydrantRocketScript>& type);

    void Start() override;
    void OnDestroy() override;
    void destroyObjectCallHandler();
    /// Makes the ridden boss solid again (once).
    void EndRide();
};

}  // namespace game
