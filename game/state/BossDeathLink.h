#pragma once
// Connects the game model to the boss's static knock-out event. Header-only, for the code
// that builds the game (it links the boss module; the game state does not).

#include "game/boss/BossScript.h"
#include "game/boss/BossServices.h"
#include "game/state/GameModel.h"

namespace game {

inline void InstallBossDeathLink() {
    GameModel::connectBossDeath = [](GameModel& model) {
        return BossScript::onBossDeath.Subscribe(
            model, [&model](bool dramaticOrBonus, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part) {
                model.BossDeathHandler(dramaticOrBonus, boss, weapon, part);
            });
    };
    // Completing the bonus slicing objective arms the standing boss's bonus round.
    Objectives::armBonusSlicing = [] {
        if (BossScript* boss = BossServices::Current().CurrentBoss()) {
            boss->fnKillCount = 8;
            boss->CallFNDelegate(8);
            boss->isFNArmed = true;
        }
    };
}

}  // namespace game
