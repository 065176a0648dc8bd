#pragma once
// The boss's neighbours as the play scene and the game model answer them: installed by the
// scene builder for the running game.
#include "game/boss/BossServices.h"

namespace game {

class PlayBossServices : public BossServices {
public:
    int PlayerLevel() const override;
    BossID LastSelectedBoss() const override;
    void AddCoinsViaWeapon(float coins) override;
    void AddCoins(float amount, float onGround, IncomeType type) override;
    void AddDiamonds(float amount, float onGround, IncomeType type) override;
    void AddXP(int amount) override;
    void DropCoinsOnGround(float amount) override;
    void SwitchBoss(BossID id, const engine::Vector3& point) override;
    void ResetBossFromBeingTooFar() override;
    bool IsPlaySceneCovered() const override;
    engine::Vector3 BossSpawnPoint() const override;
    bool IsStageLoading() const override;
    void PlaySound(Sound sound, const engine::Vector3& position, float volume) override;
};

}  // namespace game
