#pragma once
// Eggs: in the gore edition now and then one of two variant eggs comes instead of the plain one.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class EggWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(EggWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> firstVariantPrefab;
    std::array<float, 2> firstVariantChance{0.05f, 0.1f};
    engine::Ref<engine::GameObject> secondVariantPrefab;
    std::array<float, 2> secondVariantChance{0.05f, 0.1f};

    static void Reflect(engine::TypeBuilder<EggWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    /// The egg the next throw makes.
    engine::GameObject* PickPrefab() const;
};

}  // namespace game
