#pragma once
// The boss's neighbours as the play scene and the game model answer them: installed by the
// scene builder for the running game.
#include "game/boss/BossServices.h"

namespace game {

class PlayBossServices : public BossServices {
public:
    /// The server-tuned values from the game model's server variables (the shipped defaults
    /// without a model).
    const Tuning& tuning() const override;
    int PlayerLevel() const override;
    bool IsLowHealingRate() const override;
    int BossDieCount(BossID boss) const override;
    BossID LastSelectedBoss() const override;
    void AddCoinsViaWeapon(float coins) override;
    void AddCoins(float amount, float onGround, IncomeType type) override;
    void AddDiamonds(float amount, float onGround, IncomeType type) override;
    void AddXP(int amount) override;
    /// The objective's state in the game model; 0 for an id without a record or without a model.
    int ObjectiveState(int objective) const override;
    void CompleteObjective(int objective) override;
    void DropCoinsOnGround(float amount) override;
    void SwitchBoss(BossID id, const engine::Vector3& point) override;
    void ResetBossFromBeingTooFar() override;
    bool IsPlaySceneCovered() const override;
    engine::Vector3 BossSpawnPoint() const override;
    bool IsStageLoading() const override;
    void PlaySound(Sound sound, const engine::Vector3& position, float volume) override;
    std::string RandomBossText(BossTextID group) const override;
    std::string BossText(BossTextID group, int index) const override;

private:
    mutable Tuning tuning_;
};

}  // namespace game
