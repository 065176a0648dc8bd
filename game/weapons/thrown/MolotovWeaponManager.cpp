/*
 * Switches the fire loop on when a weapon exists and off once no weapon and no burning shard is
 * left.
 */
#include "game/weapons/thrown/MolotovWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/weapons/thrown/MolotovShardWeaponScript.h"

namespace game {

void MolotovWeaponManager::Reflect(engine::TypeBuilder<MolotovWeaponManager>& /*type*/) {}

void MolotovWeaponManager::Update() {
    WeaponManager::Update();
    auto* loop = GetComponent<AudioRepeatScript>();
    if (loopPlaying) {
        // Both conditions are needed: shards go on burning after their bottle is gone. The reset
        // that follows also clears a tally below zero.
        if (MolotovShardWeaponScript::BurningShardCount() <= 0 && GetWeaponCount() == 0) {
            if (loop != nullptr) loop->StopLoop();
            loopPlaying = false;
            MolotovShardWeaponScript::ResetBurningShardCount();
        }
        return;
    }
    if (GetWeaponCount() > 0) {
        if (loop != nullptr) loop->StartLoop();
        loopPlaying = true;
    }
}

}  // namespace game
