#pragma once
// The molotov's manager: a fire loop plays while a molotov or a burning shard is in play.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class MolotovWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(MolotovWeaponManager, WeaponManager)
public:
    bool loopPlaying = false;

    static void Reflect(engine::TypeBuilder<MolotovWeaponManager>& type);

    void Update() override;
};

}  // namespace game
