// The HUD's answers to the game's events: experience and the level-up panel, the diamond and
// heart fly-outs, the heart button around a knock-out.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/HUD.h"
#include "game/ui/LevelUpPanelScript.h"

namespace game {

void HUD::SubscribeEvents() {
    BossScript::onBossDeath.Subscribe(this, &HUD::BossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &HUD::BossWokeUpHandler);
    BossScript::onFNKillCount.Subscribe(this, &HUD::ShowNextFnKillCounter);
    BossScript::onFNCountDown.Subscribe(this, &HUD::StartFnCountDown);
    GameModel::UpdateDiamondsDelegate.Subscribe(this, &HUD::UpdateDiamondsHandler2);
    GameModel::UpdateHeartsDelegate.Subscribe(this, &HUD::UpdateHeartsHandler2);
    PlayerInfo::UpdateXPDelegate.Subscribe(this, &HUD::UpdateXPHandler);
}

void HUD::ShowXP(float xp) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const PlayerInfo& player = model->playerInfo();
    if (levelText) levelText->Text(std::to_string(player.level));
    if (rankText) rankText->Text(player.GetRankTitle());
    const float total = player.GetCurrentXPTotal();
    if (xpBar && total > 0.0f) xpBar->transform().SetLocalScale({xpBarLength * xp / total, 1.0f, 1.0f});
}

void HUD::UpdateXPHandler(float xp, std::string, bool levelledUp, bool rankChanged) {
    ShowXP(xp);
    if (levelledUp) ++levelUps;
    if (rankChanged) {
        engine::GameObject* panel = OrloTool::CreatePanel(levelUpPanelPrefab.Get());
        if (panel == nullptr) return;
        ++levelUpPanelsShown;
        if (auto* dialog = panel->GetComponent<PanelScript>()) {
            dialog->yesDelegate.Subscribe(this, &HUD::LevelUpOkayDelegate);
            dialog->noDelegate.Subscribe(this, &HUD::LevelUpOkayDelegate);
            dialog->closeDelegate.Subscribe(this, &HUD::LevelUpOkayDelegate);
        }
        const GameModel* model = GameModel::instance.Get();
        if (auto* content = panel->GetComponent<LevelUpPanelScript>(); content != nullptr && model != nullptr) {
            content->InitLevelUpPanel(model->playerInfo().level);
        }
        return;
    }
    if (BossScript* boss = PlayScene::CurrentBoss(); levelledUp && boss != nullptr) {
        OrloTool::PlaySound(Sound::Fanfare);
        boss->SayCurrentRank(true);
    }
}

void HUD::LevelUpOkayDelegate(PanelScript*) {
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SayCurrentRank(false);
}

void HUD::LoadHudXPInfo() {
    if (const GameModel* model = GameModel::instance.Get()) ShowXP(model->playerInfo().xp);
}

// --- fly-outs ------------------------------------------------------------------------------------

// A diamond change shows the counter for two seconds (each change restarts the stay); not while the
// menu is open, where the counter has its own place, nor while the game loads.
void HUD::UpdateDiamondsHandler2(float) {
    const GameModel* model = GameModel::instance.Get();
    if (menuOpen || model == nullptr || !model->isGameLoaded()) return;
    if (diamondCounter) OrloTool::MoveTo(diamondCounter->gameObject(), positions.diamondCounterShownPosition, 0.1f);
    StopCoroutine("WaitAndFlyOutDiamond");
    StartCoroutine("WaitAndFlyOutDiamond");
}

// The same for the heart button, loading included: the hearts the model reports while loading show it.
void HUD::UpdateHeartsHandler2(int) {
    if (menuOpen) return;
    if (heartButton) OrloTool::MoveTo(heartButton->gameObject(), positions.heartButtonShownPosition, 0.1f);
    StopCoroutine("WaitAndFlyOutHeart");
    StartCoroutine("WaitAndFlyOutHeart");
}

engine::Coroutine HUD::WaitAndFlyOutDiamond() {
    co_await engine::WaitForSeconds(flyOutSeconds);
    if (!menuOpen && diamondCounter) {
        OrloTool::MoveTo(diamondCounter->gameObject(), positions.diamondCounterHiddenPosition, 0.3f);
    }
}

engine::Coroutine HUD::WaitAndFlyOutHeart() {
    co_await engine::WaitForSeconds(flyOutSeconds);
    if (!menuOpen && heartButton) OrloTool::MoveTo(heartButton->gameObject(), positions.heartButtonHiddenPosition, 0.3f);
}

void HUD::BossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) { ShowHeartButton(); }

void HUD::BossWokeUpHandler(BossID) { HideHeartButton(); }

}  // namespace game
