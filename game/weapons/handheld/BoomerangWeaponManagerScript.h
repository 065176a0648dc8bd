#pragma once
// The boomerang's manager: every launch throws a spinning boomerang from the touch along its
// named path, bent so that it passes through the boss's head twice (path nodes 2 and 6), in
// three seconds at an even speed. Normal boomerangs alternate two looks, upgraded ones three.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class BoomerangWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(BoomerangWeaponManagerScript, WeaponManager)
public:
    /// Path nodes that are put on the boss's head.
    static constexpr std::size_t kFirstHeadNode = 2;
    static constexpr std::size_t kSecondHeadNode = 6;
    static constexpr float kFlightSeconds = 3.0f;

    int spriteIndex = 0;
    std::string pathName = "Boomerang";
    std::string spritePrefix = "Boomerang";

    static void Reflect(engine::TypeBuilder<BoomerangWeaponManagerScript>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    /// The named path's nodes (a copy), or none when there is no such path.
    static std::optional<std::vector<engine::Vector3>> GetPaths(const std::string& name);
    /// The next boomerang's sprite name; moves the look on.
    std::string NextSpriteName();
};

}  // namespace game
