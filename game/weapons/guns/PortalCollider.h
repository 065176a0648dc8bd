#pragma once
// The portal's contact rule: a wall with a box collider takes the portal (lined up with it and
// fixed there), anything else, or a wall too close to the other portal, makes it vanish.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PortalWeaponScript;

class PortalCollider : public engine::Behaviour {
    BRAKKEL_COMPONENT(PortalCollider, engine::Behaviour)
public:
    static constexpr float kTooClose = 0.9f;

    engine::Ref<PortalWeaponScript> portal;

    static void Reflect(engine::TypeBuilder<PortalCollider>& type);
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
