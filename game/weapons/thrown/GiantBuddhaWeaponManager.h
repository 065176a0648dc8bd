#pragma once
// The giant statue is dropped from above the screen over the finger; for its first 0.6 s it
// falls through everything.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class GiantBuddhaWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(GiantBuddhaWeaponManager, WeaponManager)
public:
    static constexpr float kDropHeight = 2.0f;
    static constexpr float kFallThroughSeconds = 0.6f;

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    engine::Coroutine dropIn(engine::Ref<engine::GameObject> statue);
};

}  // namespace game
