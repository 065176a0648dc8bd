#include "game/play/PlayCounters.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"

namespace game {

void PlayCounters::Awake() { instance = this; }

void PlayCounters::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void PlayCounters::Update() {
    AttachWhenLoaded();
    // Once attached the events do the rest.
    if (loaded) SetEnabled(false);
}

void PlayCounters::AttachWhenLoaded() {
    if (loaded) return;
    GameModel* model = GameModel::instance.Get();
    // The model raises the whole balance once while loading; only changes after that count.
    if (model == nullptr || !model->isGameLoaded()) return;
    const PlayerInfo& player = model->playerInfo();
    atLoad = {player.saveCount, player.coins, player.totalKillCount};
    loaded = true;
    GameModel::UpdateCoinsDelegate.Subscribe(this, &PlayCounters::CoinsChanged);
    BossScript::onBossDeath.Subscribe(this, &PlayCounters::BossKnockedOut);
}

void PlayCounters::CoinsChanged(float change) {
    if (change > 0.0f) coinsEarned += change;
}

void PlayCounters::BossKnockedOut(bool, BossID, WeaponID, engine::Ref<BodyPart>) { knockOuts += 1; }

void PlayCounters::RecordHit(const BossScript& boss, float damage, WeaponID weapon, float coins) {
    PlayCounters* counters = instance.Get();
    if (counters == nullptr || boss.IsBossDead() || damage <= 0.0f) return;
    counters->damageDealt += damage;
    const std::string_view name = engine::EnumName(weapon);
    const std::string key = name.empty() ? std::to_string(engine::ToInt(weapon)) : std::string(name);
    counters->damageByWeapon[key] += damage;
    counters->coinsByWeapon[key] += coins;
}

void PlayCounters::RecordPickup(int, float) {
    if (PlayCounters* counters = instance.Get()) counters->pickupsCollected += 1;
}

}  // namespace game
