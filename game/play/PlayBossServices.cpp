/*
 * Answers the boss's questions and carries out its requests by forwarding them to the game model,
 * the play scene and PlayServices. The model and the scene are looked up anew on each call, so
 * either may appear or vanish between calls. Without them a query returns a neutral value or the
 * base class's answer, and a request is dropped silently. The one state kept here is the tuning
 * copy, refilled from the server variables whenever it is asked for.
 */
#include "game/play/PlayBossServices.h"

#include "engine/base/EnumInfo.h"
#include "game/play/PlayScene.h"
#include "game/play/PlayServices.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

const BossServices::Tuning& PlayBossServices::tuning() const {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return BossServices::tuning();
    const ServerVars& server = model->serverVars();
    // Only these eight fields are refreshed; any other field of Tuning keeps its default. The
    // result refers to the member itself, so values seen through a held reference change when a
    // later call refills it. The member is mutable because this getter is const.
    tuning_.bossIdleTime = server.bossIdleTime;
    tuning_.bossMaxHP = server.bossMaxHP;
    tuning_.dramaticKillChance = server.dramaticKillChance;
    tuning_.dramaticKnockOutCoins = server.dramaticKnockOutCoins;
    tuning_.deathSoundChance = server.deathSoundChance;
    tuning_.knockOutCoins = server.knockOutCoins;
    tuning_.crownDiamondsOnGround = static_cast<float>(server.crownDiamondsOnGround);
    tuning_.crownCoinsOnGround = static_cast<float>(server.crownCoinsOnGround);
    return tuning_;
}

bool PlayBossServices::IsLowHealingRate() const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr && model->playerInfo().isLowHealingRate;
}

int PlayBossServices::BossDieCount(BossID boss) const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetBossDieCount(boss) : 0;
}

int PlayBossServices::ObjectiveState(int objective) const {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return 0;
    const auto state = model->objectives.GetObjectiveState(static_cast<ObjectiveID>(objective));
    // A missing record gives 0, so a caller can't tell it from a state whose number is 0.
    return state ? engine::ToInt(*state) : 0;
}

void PlayBossServices::CompleteObjective(int objective) {
    if (GameModel* model = GameModel::instance.Get()) model->objectives.CompleteObjective(static_cast<ObjectiveID>(objective));
}

std::string PlayBossServices::RandomBossText(BossTextID group) const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetRandomBossText(group) : std::string();
}

std::string PlayBossServices::BossText(BossTextID group, int index) const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetBossText(group, index) : std::string();
}

int PlayBossServices::PlayerLevel() const {
    const GameModel* model = GameModel::instance.Get();
    // Without a model the player counts as level 1, not 0.
    return model != nullptr ? model->playerInfo().level : 1;
}

BossID PlayBossServices::LastSelectedBoss() const { return PlayServices::Current().LastSelectedBoss(); }

void PlayBossServices::AddCoinsViaWeapon(float coins) {
    if (GameModel* model = GameModel::instance.Get()) model->AddCoinsViaWeapon(coins);
}

void PlayBossServices::AddCoins(float amount, float onGround, IncomeType type) {
    if (GameModel* model = GameModel::instance.Get()) model->AddCoins(amount, onGround, type);
}

void PlayBossServices::AddDiamonds(float amount, float onGround, IncomeType type) {
    if (GameModel* model = GameModel::instance.Get()) model->AddDiamonds(amount, onGround, type);
}

// XP goes through PlayServices rather than straight to the model as coins and diamonds do, and
// takes a float there.
void PlayBossServices::AddXP(int amount) { PlayServices::Current().AddXP(static_cast<float>(amount)); }

void PlayBossServices::DropCoinsOnGround(float amount) {
    if (PlayScene* scene = PlayScene::instance.Get()) scene->DropCoinsOnGround(amount);
}

void PlayBossServices::SwitchBoss(BossID id, const engine::Vector3& point) {
    if (PlayScene* scene = PlayScene::instance.Get()) scene->SwitchBoss(id, point);
}

void PlayBossServices::ResetBossFromBeingTooFar() {
    if (PlayScene* scene = PlayScene::instance.Get()) scene->ResetBossFromBeingTooFar();
}

bool PlayBossServices::IsPlaySceneCovered() const {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->isPlaySceneCovered;
}

engine::Vector3 PlayBossServices::BossSpawnPoint() const {
    const PlayScene* scene = PlayScene::instance.Get();
    // A missing scene and a scene that has no stage yet both leave this null, and both then fall
    // back to the base class's spawn point.
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    return stage != nullptr ? stage->bossSpawnPosition : BossServices::BossSpawnPoint();
}

bool PlayBossServices::IsStageLoading() const {
    const PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr && scene->IsStageLoading();
}

void PlayBossServices::PlaySound(Sound sound, const engine::Vector3& position, float volume) {
    OrloTool::PlaySound(sound, position, volume);
}

}  // namespace game
