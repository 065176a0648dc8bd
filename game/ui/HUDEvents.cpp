// The HUD's answers to the game's events: experience and the level-up panel, the diamond and
// heart fly-outs, the heart button and the free reward around a knock-out, the objective and
// category badges, the workshop's locked labels.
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
#include "game/ui/Narrator.h"
#include "game/ui/EnumWeaponCategory.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerHandler.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/ServerVars.h"
#include "game/state/WeaponInfo.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"

namespace game {

// Turns the game's events into changes on the HUD; nothing below reacts until this has tied the
// delegates to their handlers. Timed pieces share one pattern: a handler moves the piece into
// view, then stops and restarts a named coroutine that moves it out after a wait. Two flags steer
// this: menuOpen keeps the fly-outs from moving pieces the open menu has placed, and
// isFreeRewardButtonShown tells whether an offer still stands. The model, the boss and the ads
// handler are looked up at each call and may be null, in which case that part of the answer is
// skipped.
void HUD::SubscribeEvents() {
    BossScript::onBossDeath.Subscribe(this, &HUD::BossDeathHandler);
    BossScript::onBossWokeUp.Subscribe(this, &HUD::BossWokeUpHandler);
    BossScript::onFNKillCount.Subscribe(this, &HUD::ShowNextFnKillCounter);
    BossScript::onFNCountDown.Subscribe(this, &HUD::StartFnCountDown);
    GameModel::UpdateDiamondsDelegate.Subscribe(this, &HUD::UpdateDiamondsHandler2);
    GameModel::UpdateHeartsDelegate.Subscribe(this, &HUD::UpdateHeartsHandler2);
    PlayerInfo::UpdateXPDelegate.Subscribe(this, &HUD::UpdateXPHandler);
    ObjectiveInfo::CompletedObjectiveDelegate.Subscribe(this, &HUD::CompleteObjectiveHandler);
    ObjectivePanelScript::NewEventInObjectivePanelDelegate.Subscribe(this, &HUD::NewEventInObjectivePanelHandler);
    ObjectivePanelScript::ClosedObjectivePanelDelegate.Subscribe(this, &HUD::ClosedObjectivePanelHandler);
    WeaponMenuItemScript::UpdateCategoryIconDelegate.Subscribe(this, &HUD::UpdateCategoryIconHandler);
    Narrator::UnlockedWorkshopTutorialDelegate.Subscribe(this, &HUD::UnlockedWorkshopTutorialHandler);
}

// Level and rank come from the model, but the bar's fill comes from the argument: 50 points of a
// total of 200 scale it to a quarter of xpBarLength. A total of zero leaves the bar as it was,
// which also avoids dividing by zero.
void HUD::ShowXP(float xp) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const PlayerInfo& player = model->playerInfo();
    if (levelText) levelText->Text(std::to_string(player.level));
    if (rankText) rankText->Text(player.GetRankTitle());
    const float total = player.GetCurrentXPTotal();
    if (xpBar && total > 0.0f) xpBar->transform().SetLocalScale({xpBarLength * xp / total, 1.0f, 1.0f});
}

// A change of rank takes precedence over a plain level-up: it opens the panel and returns, so the
// fanfare and the boss's line further down belong to level-ups within the same rank. levelUps is
// counted before that split and so includes both kinds.
void HUD::UpdateXPHandler(float xp, std::string, bool levelledUp, bool rankChanged) {
    ShowXP(xp);
    if (levelledUp) ++levelUps;
    if (rankChanged) {
        engine::GameObject* panel = OrloTool::CreatePanel(levelUpPanelPrefab.Get());
        if (panel == nullptr) return;
        ++levelUpPanelsShown;
        levelUpPanel = panel;
        if (auto* dialog = panel->GetComponent<PanelScript>()) {
            // All three ways out of the panel lead to the same handler, so the boss speaks of the
            // new rank however the player closes it.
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
    // The boss is looked up whatever the flags say, but without a level-up or without a boss
    // neither the sound nor the line comes.
    if (BossScript* boss = PlayScene::CurrentBoss(); levelledUp && boss != nullptr) {
        OrloTool::PlaySound(Sound::Fanfare);
        boss->SayCurrentRank(true);
    }
}

// The boss is fetched anew here because the panel may have stood open for any length of time since
// the event.
void HUD::LevelUpOkayDelegate(PanelScript*) {
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SayCurrentRank(false);
}

// Draws the stored experience without going through UpdateXPHandler, so no level-up is counted and
// no panel opens.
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
    // Without the stop, a wait begun by an earlier change would run out first and take the counter
    // away too soon.
    StopCoroutine("WaitAndFlyOutDiamond");
    StartCoroutine("WaitAndFlyOutDiamond");
}

// The same for the heart button, loading included: the hearts the model reports while loading show it,
// the button standing in its place from the first frame drawn.
void HUD::UpdateHeartsHandler2(int) {
    if (menuOpen) return;
    const GameModel* model = GameModel::instance.Get();
    // Zero seconds places the button at once while the model is still loading; a missing model
    // gets the ordinary 0.1 second slide.
    const float seconds = model != nullptr && !model->isGameLoaded() ? 0.0f : 0.1f;
    if (heartButton) OrloTool::MoveTo(heartButton->gameObject(), HeartButtonShownPlace(), seconds);
    StopCoroutine("WaitAndFlyOutHeart");
    StartCoroutine("WaitAndFlyOutHeart");
}

engine::Coroutine HUD::WaitAndFlyOutDiamond() {
    co_await engine::WaitForSeconds(flyOutSeconds);
    // menuOpen is tested again after the wait, since the menu may have opened in the meantime and
    // the counter must then stay where the menu put it.
    if (!menuOpen && diamondCounter) {
        OrloTool::MoveTo(diamondCounter->gameObject(), positions.diamondCounterHiddenPosition, 0.3f);
    }
}

engine::Coroutine HUD::WaitAndFlyOutHeart() {
    co_await engine::WaitForSeconds(flyOutSeconds);
    if (!menuOpen && heartButton) OrloTool::MoveTo(heartButton->gameObject(), positions.heartButtonHiddenPosition, 0.3f);
}

// The knock-out's details are not used: any boss death brings the heart button and, if the ads
// handler agrees, the free reward. BossWokeUpHandler takes both away again.
void HUD::BossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    ShowHeartButton();
    CheckAndShowInGameFreeRewardButton();
}

// A wake-up while the free reward is still offered counts as ignoring it, which makes the next
// offer rarer.
void HUD::BossWokeUpHandler(BossID) {
    HideHeartButton();
    // An offer that was tapped or that ran out its time has already cleared the flag, so waking up
    // then adds nothing to the ignore count.
    if (!isFreeRewardButtonShown) return;
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().inGameFreeRewardIgnoreCount += 1;
    HideInGameFreeRewardButton();
}

// --- the free reward -----------------------------------------------------------------------------

void HUD::CheckAndShowInGameFreeRewardButton() {
    const AdsHandler* ads = AdsHandler::instance.Get();
    if (ads != nullptr && ads->IfCanDoInGameFreeReward()) ShowInGameFreeRewardButton();
}

void HUD::ShowInGameFreeRewardButton() {
    if (isFreeRewardButtonShown) return;
    AdsHandler* ads = AdsHandler::instance.Get();
    // Debug mode lets the offer through without a ready video and even without an ads handler,
    // which is why ads is tested again further down.
    if ((ads == nullptr || !ads->isFlurryAdAvailable) && !ServerHandler::isDebugMode) {
        engine::Log::Info("HUD: no video ready, no free reward offered");
        return;
    }
    if (freeRewardAmountText) freeRewardAmountText->Text(std::to_string(GameModel::CurrentServerVars().inGameRewardAmount));
    if (freeRewardButton) OrloTool::MoveTo(freeRewardButton->gameObject(), freeRewardButtonShownPosition, 0.2f);
    isFreeRewardButtonShown = true;
    if (const GameModel* model = GameModel::instance.Get(); ads != nullptr && model != nullptr) {
        // Records the run's knock-out count at the moment of the offer.
        ads->lastInGameFreeRewardKillCount = model->runKillCount;
    }
    // HideInGameFreeRewardButton does not stop this timer, so one from an earlier offer may still
    // be waiting after a tap or a wake-up. Left running, it would cut the new offer short.
    StopCoroutine("HideInGameFreeRewardButtonSoon");
    StartCoroutine("HideInGameFreeRewardButtonSoon");
}

void HUD::HideInGameFreeRewardButton() {
    // The hide can be asked for twice, by a tap and later by the timer; the second call finds the
    // flag down and does nothing.
    if (!isFreeRewardButtonShown) return;
    if (freeRewardButton) OrloTool::MoveTo(freeRewardButton->gameObject(), freeRewardButtonHiddenPosition, 0.2f);
    isFreeRewardButtonShown = false;
}

engine::Coroutine HUD::HideInGameFreeRewardButtonSoon() {
    co_await engine::WaitForSeconds(freeRewardSeconds);
    HideInGameFreeRewardButton();
}

// Taking the reward wipes the ignore count, so earlier refusals no longer weigh. The hide lowers
// the flag, which keeps the next wake-up from counting this offer as ignored.
void HUD::InGameFreeRewardButtonHandler() {
    if (AdsHandler* ads = AdsHandler::instance.Get()) ads->DoInGameFreeReward();
    HideInGameFreeRewardButton();
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().inGameFreeRewardIgnoreCount = 0;
}

// --- badges --------------------------------------------------------------------------------------

void HUD::CompleteObjectiveHandler(ObjectiveID) {
    OrloTool::PlaySound(Sound::Fanfare);
    ShowObjectiveCompletedCount();
}

void HUD::NewEventInObjectivePanelHandler(ObjectiveID) { ShowObjectiveCompletedCount(); }

void HUD::ClosedObjectivePanelHandler() { HideObjectiveCompletedCount(); }

// The count is a flag: set to 1, saved, read again at the next start.
void HUD::ShowObjectiveCompletedCount() {
    StartCoroutine("RotateObjectiveButton");
    if (objectiveCountBadge) objectiveCountBadge->color = engine::Color::white;
    if (GameModel* model = GameModel::instance.Get()) model->objectiveExMarkCount = 1;
}

void HUD::HideObjectiveCompletedCount() {
    // The badge stays in the scene and is hidden by zero alpha alone; ShowObjectiveCompletedCount
    // brings it back with opaque white.
    if (objectiveCountBadge) objectiveCountBadge->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (GameModel* model = GameModel::instance.Get()) model->objectiveExMarkCount = 0;
}

engine::Coroutine HUD::RotateObjectiveButton() {
    if (objectiveButton) OrloTool::RotateTo(objectiveButton->gameObject(), {0.0f, 0.0f, 179.0f}, 0.8f);
    // The turn takes 0.8 of these 1.3 seconds, so the button rests turned for about half a second
    // before it swings back.
    co_await engine::WaitForSeconds(1.3f);
    if (objectiveButton) OrloTool::RotateTo(objectiveButton->gameObject(), {0.0f, 0.0f, 0.0f}, 0.8f);
}

// Lights a category's badge if at least one of its weapons has a row marked ready. The category's
// number indexes both the buttons and the catalogue's lists, so the two must keep the same order;
// an index outside either is ignored.
void HUD::UpdateCategoryIconHandler(WeaponCategory category) {
    const auto k = static_cast<std::size_t>(engine::ToInt(category));
    const GameModel* model = GameModel::instance.Get();
    if (k >= weaponCategoryButtons.size() || !weaponCategoryButtons[k] || model == nullptr) return;
    const auto* tag = weaponCategoryButtons[k]->gameObject().GetComponent<EnumWeaponCategory>();
    engine::SpriteRenderer* badge = tag != nullptr ? tag->badgeSprite.Get() : nullptr;
    if (badge == nullptr) return;
    // Cleared first, so each way out below leaves the badge dark unless a ready row is found.
    badge->color = clearColor;
    const auto& byCategory = model->catalogues.weaponListByCategory;
    if (k >= byCategory.size()) return;
    for (const WeaponInfo* weapon : byCategory[k]) {
        // The bonus blade never lights the badge, whatever its row shows.
        if (weapon == nullptr || weapon->weaponID == WeaponID::BonusSlicingBlade) continue;
        const WeaponMenuItemScript* row = MenuItem(weapon->weaponID);
        // The icon's colour serves as the ready state here. A row that marked itself with another
        // colour would no longer be noticed, so the two must change together.
        if (row != nullptr && row->readyIconSprite && row->readyIconSprite->color == tabLabelSelectedColor) {
            badge->color = tabLabelSelectedColor;
            return;
        }
    }
}

void HUD::UnlockedWorkshopTutorialHandler() {
    const GameModel* model = GameModel::instance.Get();
    // The tutorial event alone is not enough: below workshopLevel the labels stay.
    if (model == nullptr || model->playerInfo().level < workshopLevel) return;
    for (const auto& [id, weapon] : model->catalogues.weaponInfoDict) {
        if (weapon == nullptr || !weapon->requiresParts) continue;
        // Weapons without a row in the menu are passed over.
        if (WeaponMenuItemScript* row = MenuItem(id)) {
            row->RemoveLockedLabel();
            engine::Log::Info("HUD: the workshop opened, the locked label of " + std::string(engine::EnumName(id)) + " goes");
        }
    }
}

}  // namespace game
