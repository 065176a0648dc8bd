#pragma once
// The pitchfork's manager: up to three forks alive, each in its own slot and made from its own
// prefab (the first from the weapon prefab); the level's cap says how many slots are open.
#include "game/play/WeaponManager.h"

namespace game {

class PitchforkWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(PitchforkWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> secondForkPrefab;
    engine::Ref<engine::GameObject> thirdForkPrefab;
    engine::Ref<engine::GameObject> firstFork;
    engine::Ref<engine::GameObject> secondFork;
    engine::Ref<engine::GameObject> thirdFork;

    static void Reflect(engine::TypeBuilder<PitchforkWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
};

}  // namespace game
