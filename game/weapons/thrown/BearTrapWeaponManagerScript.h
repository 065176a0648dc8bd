#pragma once
// The bear trap is put down where the finger is: the touch rule of every weapon, but the trap is
// made at the finger with no swipe of its own.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class BearTrapWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(BearTrapWeaponManagerScript, WeaponManager)
public:
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;

private:
    void PlaceAtFinger(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                       TouchType type);
};

}  // namespace game
