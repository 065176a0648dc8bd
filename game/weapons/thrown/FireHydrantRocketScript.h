#pragma once
// The rocket the hydrant's jet straps to the boss's head: it carries him along its path while
// his parts pass through everything, and when it goes it leaves its strap on his body. However
// the ride ends, his colliders are made solid again, with him inside the room: a ride that ends
// past the roof or a side wall would leave him solid out there, resting on the unseen walls.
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
    /// How far inside the roof and the side walls a boss the ride left outside them is put back.
    static constexpr float kBackInside = 0.5f;

    /// Makes the ridden boss solid again (once), back inside the room if the ride left him out.
    void EndRide();

private:
    void BringIntoRoom(BossScript& boss);
};

}  // namespace game
