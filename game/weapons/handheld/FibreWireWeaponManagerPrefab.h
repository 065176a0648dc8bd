#pragma once
// The fibre wire's manager: every launch plants a post at the touch; from the second post on
// the previous post turns toward the new one and stretches its wire to it, so the posts form a
// chain of cutting wires. Every live post of the weapon is listed, in creation order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class FibreWireWeaponManagerPrefab : public WeaponManager {
    BRAKKEL_COMPONENT(FibreWireWeaponManagerPrefab, WeaponManager)
public:
    /// Every live post, shared by all fibre-wire managers.
    inline static std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::GameObject> lastPost;
    int nextPostID = 0;

    static void Reflect(engine::TypeBuilder<FibreWireWeaponManagerPrefab>&) {}

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    static std::vector<engine::Ref<engine::GameObject>>& getPointsArray() { return points; }
    void RegisterDestroyPointHandler(int id);
};

}  // namespace game
