// The HUD's answers to the game's events: experience and the level-up panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "game/ui/HUD.h"
#include "game/ui/LevelUpPanelScript.h"

namespace game {

void HUD::SubscribeEvents() {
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

}  // namespace game
