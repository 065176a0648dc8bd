#include "game/play/PlayServices.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/GameModel.h"

namespace game {

namespace {
PlayServices defaultServices;
PlayServices* current = nullptr;

GameModel* Model() { return GameModel::instance.Get(); }
}  // namespace

PlayServices& PlayServices::Current() { return current != nullptr ? *current : defaultServices; }

void PlayServices::SetCurrent(PlayServices* services) { current = services; }

void PlayServices::AddCoins(float amount, IncomeType type) {
    if (GameModel* model = Model()) model->AddCoins(amount, type);
}

void PlayServices::AddDiamonds(float amount, IncomeType type) {
    if (GameModel* model = Model()) model->AddDiamonds(amount, type);
}

void PlayServices::AddHearts(int amount, IncomeType type) {
    if (GameModel* model = Model()) model->AddHearts(amount, type);
}

void PlayServices::AddXP(float amount) {
    if (GameModel* model = Model()) model->AddXP(amount);
}

void PlayServices::SpendCoins(float amount) {
    if (GameModel* model = Model()) model->SpendCoins(amount);
}

int PlayServices::GetStageSavedVar(StageID stage, int slot) const {
    const GameModel* model = Model();
    return model != nullptr ? model->GetStageSavedVar(engine::ToInt(stage), slot) : 0;
}

void PlayServices::SetStageSavedVar(StageID stage, int slot, int value) {
    if (GameModel* model = Model()) model->SetStageSavedVar(engine::ToInt(stage), slot, value);
}

void PlayServices::UnlockObjectives(std::span<const int> objectives) {
    // The objective catalogue belongs to the game state; until it answers here the unlock is
    // only logged.
    std::string ids;
    for (const int id : objectives) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    engine::Log::Info("Objectives unlocked: " + ids);
}

void PlayServices::UnlockObjectiveIfLocked(int objective) {
    const int one[] = {objective};
    UnlockObjectives(one);
}

void PlayServices::CompleteObjectiveIfShowing(int objective) {
    engine::Log::Info("Objective reached: " + std::to_string(objective));
}

std::vector<PlayServices::BossHome> PlayServices::BossCatalogue() const {
    // Catalogue order and home stages of data/tables/bosses.csv.
    return {{BossID::Principal, StageID::Classroom}, {BossID::Teacher, StageID::Classroom},
            {BossID::Coach, StageID::Playground},    {BossID::Zombie, StageID::HauntedHouse},
            {BossID::Wizard, StageID::HauntedHouse}, {BossID::Granny, StageID::FishMarket},
            {BossID::Robot, StageID::Spaceship},     {BossID::Clown, StageID::Arcade}};
}

void PlayServices::UnlockBoss(BossID boss) {
    engine::Log::Info("Boss owned: " + std::string(engine::EnumName(boss)));
}

BossID PlayServices::LastSelectedBoss() const {
    const GameModel* model = Model();
    return model != nullptr ? static_cast<BossID>(model->playerInfo().lastSelectedBoss) : BossID::Principal;
}

void PlayServices::SetLastSelection(StageID stage) {
    if (GameModel* model = Model()) {
        model->playerInfo().lastSelectedMap = false;
        model->playerInfo().lastSelectedStage = engine::ToInt(stage);
    }
}

std::optional<int> PlayServices::WeaponLevel(WeaponID weapon) const {
    const int id = engine::ToInt(weapon);
    if (id <= 0 || id == engine::ToInt(WeaponID::BonusSlicingBlade)) return std::nullopt;
    const GameModel* model = Model();
    if (model == nullptr) return 0;
    const auto& levels = model->saveFile.weaponLevel;
    if (id >= static_cast<int>(levels.size())) return 0;
    return levels[static_cast<std::size_t>(id)];
}

bool PlayServices::NoBloodOnServer() const {
    const GameModel* model = Model();
    return model != nullptr && model->serverVars().unrealisticMode;
}

int PlayServices::StageLayoutKind() const { return GameModel::screenRatio; }

}  // namespace game
