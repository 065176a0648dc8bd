#pragma once
// One post of the fibre wire: its wire reaches the post placed after it and cuts the boss on
// contact, now and then severing a limb (never the head). It tells its manager when it goes.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class FibreWireWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(FibreWireWeaponScript, PassThroughWeaponScript)
public:
    static constexpr float kSeverChance = 0.1f;
    static constexpr float kRescaleDelay = 0.3f;

    /// Child carrying the OrloScaledRopeScript: the visible wire.
    engine::Ref<engine::GameObject> rope;
    /// Raised with postID when the post is destroyed.
    engine::Event<int> destroyPointEvent;
    int postID = 0;

    static void Reflect(engine::TypeBuilder<FibreWireWeaponScript>& type);

    /// Turns toward TARGET and stretches the wire to it a moment later.
    void RescaleRope(engine::GameObject* target);
    engine::Coroutine DoRescale(engine::Ref<engine::GameObject> target);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void Cut(engine::Collider& other, bool anyClip);
};

}  // namespace game
