#pragma once
// The throwing stars' manager: while the finger is down a spinning star in the hand follows it
// and cuts; when the finger lifts (anywhere but on the boss) a free star flies off from where
// the finger last moved, along that last stretch, or at the boss after a tap.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/ClawWeaponManager.h"

namespace game {

class ShurikenWeaponManagerScript : public ClawWeaponManager {
    BRAKKEL_COMPONENT(ShurikenWeaponManagerScript, ClawWeaponManager)
public:
    engine::Ref<engine::GameObject> shurikenPrefab;
    engine::Vector3 lastTouchPoint{0.0f, 0.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<ShurikenWeaponManagerScript>& type);

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;
    /// Throws a free star from FROM's stretch to TO; null without a star prefab or over the cap.
    WeaponScript* SpawnShuriken(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                                float force, TouchType type);

private:
    void HoldStar(const engine::Vector3& current);
};

}  // namespace game
