#pragma once
// A manager that spawns one of several prefabs, at random or in turn.
#include <vector>
#include "game/play/WeaponManager.h"

namespace game {

class MultiPrefabWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(MultiPrefabWeaponManager, WeaponManager)
public:
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    bool randomPick = true;
    int nextPrefabIndex = 0;

    static void Reflect(engine::TypeBuilder<MultiPrefabWeaponManager>& type);

    void Start() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    virtual engine::GameObject* GetPrefab();
};

}  // namespace game
