#include "game/play/PlayCounters.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageRoom.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"

namespace game {

void PlayCounters::Awake() { instance = this; }

void PlayCounters::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void PlayCounters::Update() {
    AttachWhenLoaded();
    WatchDarkening();
}

void PlayCounters::WatchDarkening() {
    // The flash shown in a dark colour darkens the screen (white and tints flash it).
    const PlayScene* scene = PlayScene::instance.Get();
    const WhiteLightScript* light = scene != nullptr ? scene->whiteLightController.Get() : nullptr;
    const bool dark = light != nullptr && light->alpha > 0.0f &&
                      light->flashColor.r + light->flashColor.g + light->flashColor.b < 1.5f;
    screenDarkFrames = dark ? screenDarkFrames + 1 : 0;
}

void PlayCounters::FixedUpdate() {
    // Runs before each physics step, so every step's result is seen once.
    if (BossScript* boss = PlayScene::CurrentBoss()) rigGaps.Measure(*boss);
    WatchPickups();
}

namespace {
constexpr float kBeyondWall = 0.1f;  // metres past a boundary's face
}  // namespace

void PlayCounters::WatchPickups() {
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    const auto room = stage != nullptr ? StageRoom::Of(*stage) : std::nullopt;
    if (!room) return;
    std::erase_if(outOfRoom_, [](const engine::Ref<StageDropItemScript>& item) { return !item; });
    for (const auto& ref : PlayScene::dropItems) {
        StageDropItemScript* item = ref.Get();
        // A collected pickup flies to the coin counter, which may lie beyond the walls. One
        // pressed into the floor by a blade still shows; only one well past a face has gone.
        if (item == nullptr || item->isCollected || room->Contains(item->transform().position(), kBeyondWall)) continue;
        if (std::find(outOfRoom_.begin(), outOfRoom_.end(), ref) != outOfRoom_.end()) continue;
        outOfRoom_.push_back(ref);
        pickupsLeftRoom += 1;
    }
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
    counters->hits.push_back({engine::Time::unscaledTimeAsDouble(), key});
    counters->firstHitFrames.emplace(key, engine::Time::frameCount());
}

void PlayCounters::RecordPickup(int, float) {
    if (PlayCounters* counters = instance.Get()) counters->pickupsCollected += 1;
}

void PlayCounters::RecordDrop() {
    if (PlayCounters* counters = instance.Get()) counters->pickupsDropped += 1;
}

void PlayCounters::RecordExpired() {
    if (PlayCounters* counters = instance.Get()) counters->pickupsExpired += 1;
}

}  // namespace game
