// The HUD's boss tab: the roster two to a row under the custom-boss banner, the buy and switch
// rules, and the current stage's title and icon.
#include <cmath>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ListItem.h"
#include "game/boss/BossScript.h"
#include "game/native/OrloPlugin.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/state/BossExpression.h"
#include "game/state/BossInfo.h"
#include "game/state/BossTextID.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/BossMenuBannerScript.h"
#include "game/ui/BossMenuItemScript.h"
#include "game/ui/HUD.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapStagePanelScript.h"

namespace game {

namespace {
// Height of one list row holding two bosses. Entries sit at minus half of it, -0.24, so they are
// centred in the row, which hangs down from its container's origin.
constexpr float kBossRowHeight = 0.48f;
constexpr float kBannerRowHeight = 0.5f;
constexpr float kEntryX = 0.3f;
// A player at level 7 gets no banner; one at level 8 does, provided the server flag for custom
// bosses is on as well.
constexpr int kBannerLevel = 8;
// Marks the banner's row instead of a place in the list. Roster rows are numbered 0, 2, 4 and so
// on, so an odd number here can't match one of them and give a boss row the banner's height.
constexpr int kBannerIndex = 99;
constexpr float kRemarkSeconds = 3.0f;
// Decides which currency a failed purchase is reported in: a costDiamond of 5 or more names the
// diamond price, while 4 falls back to the coin price.
constexpr float kBuyWithDiamondsFrom = 5.0f;
constexpr const char* kListItemPrefix = "BossListItem";

// The result can be null, so callers test it before reaching for the catalogues, the player or the
// objectives.
GameModel* Model() { return GameModel::instance.Get(); }
BossInfo* Record(BossID id) {
    const GameModel* model = Model();
    return model != nullptr ? model->catalogues.GetBossInfo(id) : nullptr;
}
// The current boss is down or getting up: no switching now.
bool CurrentBossIsDown() {
    const BossScript* boss = PlayScene::CurrentBoss();
    return boss != nullptr && boss->IsBossDead();
}
// Has the downed boss speak for himself for kRemarkSeconds; without a current boss nothing
// happens.
void RemarkOnSwitchWhileDown() {
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->SetBossExpressionWithText(BossExpression::KnockedOut, BossTextID::BossSelection, kRemarkSeconds);
    }
}
}  // namespace

// Makes an empty row with no parent, which is why the layer is copied from the HUD's own object.
// The caller fills the container and then hands it to bossList.
engine::GameObject& HUD::BossListItem(int index) {
    engine::GameObject& container = engine::GameObject::Create(kListItemPrefix + std::to_string(index));
    container.SetLayer(gameObject().layer());
    container.AddComponent<engine::ListItem>()->height = index == kBannerIndex ? kBannerRowHeight : kBossRowHeight;
    return container;
}

// Fills the boss tab and hooks the HUD up to unlocks and stage changes. Without a model or a list
// it stops early, before subscribing, and leaves only empty slots behind.
void HUD::LoadBossTab() {
    // One slot per BossID value, null until an entry is made. Later lookups go by boss id, not by
    // place in the list, so the catalogue's order doesn't matter to them.
    bossMenuItems.assign(static_cast<std::size_t>(engine::EnumCount<BossID>()), nullptr);
    GameModel* model = Model();
    if (model == nullptr || !bossList) return;
    if (model->playerInfo().level >= kBannerLevel && model->serverVars().customBossEnabled) LoadBanner();
    std::vector<const BossInfo*> roster;
    // Null records are dropped before pairing; otherwise one would leave a hole in the
    // two-to-a-row layout.
    for (const BossInfo* boss : model->catalogues.bossInfoList) {
        if (boss != nullptr) roster.push_back(boss);
    }
    const auto addEntry = [this](engine::GameObject& container, const BossInfo& boss, float x) {
        // The custom boss is played from the banner, so he gets no entry of his own. His half of
        // the row stays empty, as the pairing is already fixed by then.
        if (boss.bossID == BossMenuBannerScript::playID || !bossItemPrefab) return;
        engine::GameObject* made = engine::Object::Instantiate(bossItemPrefab.Get(), &container.transform());
        if (made == nullptr) return;
        made->transform().SetLocalPosition({x, -kBossRowHeight * 0.5f, 0.0f});
        auto* entry = made->GetComponent<BossMenuItemScript>();
        if (entry == nullptr) return;
        const auto slot = static_cast<std::size_t>(engine::ToInt(boss.bossID));
        // A negative id turns into a huge slot number in the cast to size_t, so this one
        // comparison rejects both ends of the range.
        if (slot < bossMenuItems.size()) bossMenuItems[slot] = entry;
        entry->InitScript(boss.bossID, [this](BossID id) { BossClickHandler(id); });
    };
    // Takes the roster in pairs. Five bosses give rows at i = 0, 2 and 4, and the last row has
    // only its left entry because i + 1 = 5 is past the end.
    for (std::size_t i = 0; i < roster.size(); i += 2) {
        engine::GameObject& container = BossListItem(static_cast<int>(i));
        addEntry(container, *roster[i], -kEntryX);
        if (i + 1 < roster.size()) addEntry(container, *roster[i + 1], kEntryX);
        bossList->AddItem(container);
    }
    BossInfo::UnlockedBossDelegate.Subscribe(this, &HUD::BossUnlockedHandler);
    StageHandler::StageChangedDelegate.Subscribe(this, &HUD::StageChangedHandler);
    // A stage that opened before the subscription above sent its change unheard, so the title and
    // icon are filled in once by hand.
    if (const PlayScene* play = PlayScene::instance.Get()) UpdateStageInfo(static_cast<StageID>(play->GetCurrentStageID()));
}

void HUD::LoadBanner() {
    if (isBannerLoaded || !bossList || !bossBannerPrefab) return;
    engine::Log::Info("boss menu: the custom-boss banner joins the list");
    isBannerLoaded = true;
    engine::GameObject& container = BossListItem(kBannerIndex);
    engine::GameObject* made = engine::Object::Instantiate(bossBannerPrefab.Get(), &container.transform());
    if (made != nullptr) made->transform().SetLocalPosition({0.0f, -kBannerRowHeight * 0.5f, 0.0f});
    // Inserted at index 0, so the banner heads the list even when boss rows are already there.
    bossList->InsertItem(container, 0);
    // Points at the row's container, not at the banner object inside it.
    bossBanner = &container;
    auto* banner = made != nullptr ? made->GetComponent<BossMenuBannerScript>() : nullptr;
    if (banner == nullptr) {
        engine::Log::Warning("boss menu: the banner has no banner script");
        return;
    }
    banner->InitScript(BossMenuBannerScript::playID, [this](BossID id) { BossClickHandler(id); });
    if (HasCustomFace()) banner->RefreshFaceImage();
}

// Shared by the roster entries and the banner. The banner's two buttons arrive as the special ids
// editID and playID; other ids are taken as roster bosses.
void HUD::BossClickHandler(BossID id) {
    if (GameModel* model = Model()) model->objectives.CompleteObjectiveIfShowing(ObjectiveID::PhotoFace);
    if (id == BossMenuBannerScript::editID) {
        SelectEditBoss();
    } else if (id == BossMenuBannerScript::playID) {
        SelectBossCustom();
    } else {
        SelectBossItem(id);
    }
}

// Switches to an owned boss, or tries to buy one that isn't owned and switches on success. When
// the purchase fails, the shortfall message is shown instead. An id without a catalogue record
// does nothing, and that includes playID, which comes here from SelectBossCustom.
void HUD::SelectBossItem(BossID id) {
    BossInfo* boss = Record(id);
    GameModel* model = Model();
    if (boss == nullptr || model == nullptr) return;
    // State 1 is treated as owned: no purchase is tried, and the boss can be switched to at once.
    if (boss->bossPurchaseState == 1) {
        if (CurrentBossIsDown()) {
            OrloTool::PlaySound(Sound::Refuse);
            return;
        }
        SpawnBoss(id);
        CloseMenu();
        return;
    }
    if (model->BuyBoss(id)) {
        // There may be no entry to animate, since LoadBossTab leaves the slot null for playID and
        // when the prefab can't be made.
        if (BossMenuItemScript* entry = engine::ToInt(id) < static_cast<int>(bossMenuItems.size())
                                            ? bossMenuItems[static_cast<std::size_t>(engine::ToInt(id))].Get()
                                            : nullptr) {
            entry->PlayUnlockBossAnimation();
        }
        // Unlike the switch to an owned boss, this path doesn't call CloseMenu.
        SpawnBoss(id);
        return;
    }
    const PlayerInfo& player = model->playerInfo();
    const bool diamonds = boss->costDiamond >= kBuyWithDiamondsFrom;
    // Price and balance must be picked by the same flag, or the message would compare coins with
    // diamonds.
    ShowShortfall(diamonds, diamonds ? boss->costDiamond : boss->costCoin, diamonds ? player.diamonds : player.coins,
                  LocalTitle(boss->title));
}

void HUD::SpawnBoss(BossID id) {
    if (id == BossMenuBannerScript::playID) {
        if (GameModel* model = Model()) model->objectives.CompleteObjectiveIfShowing(ObjectiveID::PhotoFace);
    }
    if (PlayScene* play = PlayScene::instance.Get()) play->SwitchBoss(id);
    ++bossSwitches;
    // Keeps the damage total as it stood at the switch, so damage dealt since then can be had by
    // subtraction.
    if (const PlayCounters* counters = PlayCounters::instance.Get()) damageAtLastSwitch = counters->damageDealt;
    OrloTool::PlaySound(Sound::ButtonClick);
}

void HUD::SelectBossCustom() {
    engine::Log::Info("boss menu: the custom boss's play button");
    if (CurrentBossIsDown()) RemarkOnSwitchWhileDown();
    // Playing needs a face image. Without one the play button acts as the edit button, which ends
    // in asking for a photo.
    if (HasCustomFace()) {
        SelectBossItem(BossMenuBannerScript::playID);
    } else {
        SelectEditBoss();
    }
}

void HUD::SelectEditBoss() {
    engine::Log::Info("boss menu: the custom boss's edit button");
    // Tested before CloseMenu, so a refused edit leaves the menu open.
    if (CurrentBossIsDown()) {
        OrloTool::PlaySound(Sound::Refuse);
        RemarkOnSwitchWhileDown();
        return;
    }
    CloseMenu();
    if (HasCustomFace()) {
        OpenFaceEditor();
    } else {
        AskForPhoto();
    }
}

bool HUD::HasCustomFace() { return PlayScene::CustomFaceImage() != nullptr; }

void HUD::OpenFaceEditor() {
    PlayScene* play = PlayScene::instance.Get();
    // Falls back to a new photo when there is no scene or when EditSavedFace reports that it
    // couldn't open the saved face.
    if (play == nullptr || !play->EditSavedFace()) AskForPhoto();
}

void HUD::AskForPhoto() {
    if (PlayScene* play = PlayScene::instance.Get()) play->CreateLoadingScreen();
    // Without a camera the picker offers the album.
    OrloPlugin::getImageFromCamera();
}

// The argument is ignored: the stage is read from PlayScene, so the stage handler and the first
// fill in LoadBossTab show the same thing.
void HUD::UpdateStageInfo(StageID) {
    const PlayScene* play = PlayScene::instance.Get();
    const GameModel* model = Model();
    if (play == nullptr || model == nullptr) return;
    // Before the first stage opens there is no title to show yet; the stage change fills it in.
    if (play->GetCurrentStageID() < 0) return;
    const auto current = static_cast<StageID>(play->GetCurrentStageID());
    const StageInfo* stage = model->catalogues.GetStageInfo(current);
    // An unknown stage leaves the previous title and icon standing.
    if (stage == nullptr) return;
    if (stageNameText) {
        if (model->fontModel) model->fontModel->SetHUDStageNameFont(stageNameText.Get());
        stageNameText->Text(LocalTitle(stage->title));
    }
    // The icon's sprite name is the prefix plus the enum's own name, so renaming a StageID value
    // also changes the sprite that is looked up.
    if (stageIcon) stageIcon->SetSprite(std::string(MapStagePanelScript::stageSpritePrefix) + std::string(engine::EnumName(current)));
}

void HUD::StageChangedHandler(StageID stage) { UpdateStageInfo(stage); }

void HUD::BossUnlockedHandler(BossID id) {
    engine::Log::Info("HUD: boss " + std::string(engine::EnumName(id)) + " unlocked");
    const auto slot = static_cast<std::size_t>(engine::ToInt(id));
    if (slot < bossMenuItems.size() && bossMenuItems[slot]) bossMenuItems[slot]->UnlockBossMenuIcon();
}

}  // namespace game
