#pragma once
// Chocolate: an upgraded throw now and then brings one of two bonus objects instead of a piece;
// they live by their own lifetime and are not counted.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class ChocolateWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(ChocolateWeaponManagerScript, WeaponManager)
public:
    engine::Ref<engine::GameObject> firstBonusPrefab;
    engine::Ref<engine::GameObject> secondBonusPrefab;
    float firstBonusChance = 0.1f;
    float secondBonusChance = 0.2f;

    static void Reflect(engine::TypeBuilder<ChocolateWeaponManagerScript>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;

private:
    void ThrowBonus(engine::GameObject& bonus, const engine::Vector3& start, const engine::Vector3& current,
                    float force) const;
};

}  // namespace game
