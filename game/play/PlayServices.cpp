/*
 * Carries the play scene's rewards and questions to the game state. Callers reach it through
 * Current(), which hands out the installed services or the built-in default. The game model is
 * looked up again at each use and never cached, so it may appear or vanish between calls. Without
 * a model, rewards and changes are dropped, some with a warning, and questions get a neutral
 * answer such as 0, false or an empty list.
 */
#include "game/play/PlayServices.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"

namespace game {

namespace {
PlayServices defaultServices;
// Not owned. Whoever installs services must keep them alive until SetCurrent is called with null
// or a replacement, since Current() dereferences this pointer.
PlayServices* current = nullptr;

GameModel* Model() { return GameModel::instance.Get(); }
}  // namespace

PlayServices& PlayServices::Current() { return current != nullptr ? *current : defaultServices; }

void PlayServices::SetCurrent(PlayServices* services) { current = services; }

// Without a model the amount is lost silently; nothing is queued for later. The other currency
// calls behave the same way.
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

// A result of 0 can mean a stored zero or no game state; the caller cannot tell them apart.
int PlayServices::GetStageSavedVar(StageID stage, int slot) const {
    const GameModel* model = Model();
    return model != nullptr ? model->GetStageSavedVar(engine::ToInt(stage), slot) : 0;
}

void PlayServices::SetStageSavedVar(StageID stage, int slot, int value) {
    if (GameModel* model = Model()) model->SetStageSavedVar(engine::ToInt(stage), slot, value);
}

void PlayServices::UnlockObjectives(std::span<const int> objectives) {
    if (GameModel* model = Model()) {
        model->objectives.UnlockObjectives(objectives);
        return;
    }
    std::string ids;
    // The separator is chosen before the id is appended, so ids 3 and 7 read "3, 7" with no
    // leading comma.
    for (const int id : objectives) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    engine::Log::Warning("No game state to unlock objectives " + ids);
}

void PlayServices::UnlockObjectiveIfLocked(int objective) {
    if (GameModel* model = Model()) model->objectives.UnlockObjectiveIfLocked(static_cast<ObjectiveID>(objective));
}

void PlayServices::CompleteObjectiveIfShowing(int objective) {
    if (GameModel* model = Model()) model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(objective));
}

// Returns a fresh list built from the current records, empty without a model.
std::vector<PlayServices::BossHome> PlayServices::BossCatalogue() const {
    std::vector<BossHome> homes;
    const GameModel* model = Model();
    if (model == nullptr) return homes;
    // The map is ordered by id, which is the order the home-boss rule walks.
    for (const auto& [id, info] : model->catalogues.bossInfoDict) {
        // A negative reqStage names no stage, so such a boss is left out, as is an entry without a
        // record.
        if (!info || id == BossID::PhotoBoss || id == BossID::BossEditor || info->reqStage < 0) continue;
        homes.push_back({id, static_cast<StageID>(info->reqStage)});
    }
    return homes;
}

void PlayServices::UnlockBoss(BossID boss) {
    GameModel* model = Model();
    BossInfo* info = model != nullptr ? model->catalogues.GetBossInfo(boss) : nullptr;
    if (info == nullptr) {
        engine::Log::Warning("No boss record to own for " + std::string(engine::EnumName(boss)));
        return;
    }
    info->UnlockBoss();
}

// The saved number is cast as it is, with no check that it names a boss. Without a model the
// answer is Principal.
BossID PlayServices::LastSelectedBoss() const {
    const GameModel* model = Model();
    return model != nullptr ? static_cast<BossID>(model->playerInfo().lastSelectedBoss) : BossID::Principal;
}

// The map flag is cleared along with storing the stage, so the two fields agree that a stage was
// chosen last.
void PlayServices::SetLastSelection(StageID stage) {
    if (GameModel* model = Model()) {
        model->playerInfo().lastSelectedMap = false;
        model->playerInfo().lastSelectedStage = engine::ToInt(stage);
    }
}

namespace {
// Ids that never have a weapon record: no weapon, the bonus blade and the row-less ones.
bool HasNoRecord(WeaponID weapon) {
    const int id = engine::ToInt(weapon);
    return id <= 0 || weapon == WeaponID::BonusSlicingBlade;
}
}  // namespace

// An empty result means the weapon has no record, while 0 is a real level and also the answer when
// no game state exists. Callers must keep the two apart.
std::optional<int> PlayServices::WeaponLevel(WeaponID weapon) const {
    if (HasNoRecord(weapon)) return std::nullopt;
    const GameModel* model = Model();
    if (model == nullptr) return 0;
    // The live record: the save copy is only refreshed when the game saves.
    if (!model->catalogues.Empty()) {
        const WeaponInfo* info = model->catalogues.GetWeaponInfo(weapon);
        if (info == nullptr) return std::nullopt;
        return info->weaponLevel;
    }
    // The saved levels serve only while the catalogues are empty. They are indexed by weapon id:
    // with 10 entries, id 12 lies past the end and reads as 0.
    const auto& levels = model->saveFile.weaponLevel;
    const auto index = static_cast<std::size_t>(engine::ToInt(weapon));
    return index < levels.size() ? levels[index] : 0;
}

// The event lives inside the weapon's record, so the caller must not delete it. There is no
// fallback to the save file here: without a catalogue record the result is null, even where
// WeaponLevel still gives a number.
engine::Event<int>* PlayServices::WeaponLevelChanged(WeaponID weapon) {
    if (HasNoRecord(weapon)) return nullptr;
    GameModel* model = Model();
    WeaponInfo* info = model != nullptr ? model->catalogues.GetWeaponInfo(weapon) : nullptr;
    return info != nullptr ? &info->UpdatedWeaponLevelDelegate : nullptr;
}

WeaponPartID PlayServices::PickBossDroppedWeaponPart() {
    GameModel* model = Model();
    return model != nullptr ? model->PickBossDroppedWeaponPart() : WeaponPartID::NoPart;
}

// Unlike the currencies, a part that cannot be kept is named in the log.
void PlayServices::AddWeaponPart(WeaponPartID part) {
    if (GameModel* model = Model()) {
        model->AddWeaponPart(part);
    } else {
        engine::Log::Warning("No game state to keep weapon part " + std::string(engine::EnumName(part)));
    }
}

bool PlayServices::NoBloodOnServer() const {
    const GameModel* model = Model();
    return model != nullptr && model->serverVars().unrealisticMode;
}

// The ratio is a static of GameModel, so this works without an instance.
int PlayServices::StageLayoutKind() const { return GameModel::screenRatio; }

}  // namespace game
