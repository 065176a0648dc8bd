/*
 * Runs the open world map from its start until a stage is entered. Start publishes the panel as
 * the current one, covers the play scene, lays out and fills the header, then wires the icons. A
 * tap passes through the two SelectStageDelegate overloads to SelectStage, where MapStageActions
 * picks between a panel, a refusal and EnterStage. EnterStage ends in DestroyMap, which gives back
 * the camera and the cover taken in Start. The chest game is a side trip: the map is parked off
 * screen and the close event puts it back.
 */
#include "game/ui/MapPanel.h"

#include <cmath>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TouchTarget.h"
#include "game/play/PlayScene.h"
#include "game/progression/ChestGame.h"
#include "game/state/GameModel.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/StageInfo.h"
#include "game/state/StageState.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/LocalTitle.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStagePanelScript.h"
#include "game/ui/MapStageScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int kComingSoonText = 99;
constexpr int kNotLoadableTitle = 51;
constexpr int kNotLoadableText = 133;
constexpr float kAsianRankSize = 0.08f;
constexpr const char* kAsianRankPrefix = "  ";
// Serves twice: as the widest aspect for which LayoutFor computes positions from the aspect, and
// as the assumed aspect when there is no main camera.
constexpr float kSixteenNine = 16.0f / 9.0f;
constexpr float kPanelStep = 0.05f;

// Can be null, so callers test the result before using it.
GameModel* Model() { return GameModel::instance.Get(); }
// A label that is not assigned is skipped, so callers need no checks of their own.
void SetText(const engine::Ref<engine::SpriteText>& label, const std::string& text) {
    if (label) label->Text(text);
}
void Place(const engine::Ref<engine::SpriteText>& label, const Vector3& at) {
    if (label) label->transform().SetLocalPosition(at);
}
}  // namespace

// State worked out while the map runs, such as auxiliaryCamera, restoreCamera and
// savedMapPosition, is not registered here.
void MapPanel::Reflect(engine::TypeBuilder<MapPanel>& type) {
    type.Field("mapBackground", &MapPanel::mapBackground)
        .Field("touchBlocker", &MapPanel::touchBlocker)
        .Field("unavailablePanelPrefab", &MapPanel::unavailablePanelPrefab)
        .Field("lockedPanelPrefab", &MapPanel::lockedPanelPrefab)
        .Field("constructionPanelPrefab", &MapPanel::constructionPanelPrefab)
        .Field("comingSoonLabels", &MapPanel::comingSoonLabels)
        .Field("pirateShip", &MapPanel::pirateShip)
        .Field("coinLabel", &MapPanel::coinLabel)
        .Field("diamondLabel", &MapPanel::diamondLabel)
        .Field("rankTitleLabel", &MapPanel::rankTitleLabel)
        .Field("playerLevelLabel", &MapPanel::playerLevelLabel)
        .Field("xpBar", &MapPanel::xpBar)
        .Field("playerHeader", &MapPanel::playerHeader)
        .Field("levelGatedObject", &MapPanel::levelGatedObject)
        .Field("showPirateShip", &MapPanel::showPirateShip)
        .Field("pirateShipStart", &MapPanel::pirateShipStart)
        .Field("pirateShipEnd", &MapPanel::pirateShipEnd)
        .Field("backgroundScale", &MapPanel::backgroundScale)
        .Field("coinLabelPosition", &MapPanel::coinLabelPosition)
        .Field("diamondLabelPosition", &MapPanel::diamondLabelPosition)
        .Field("headerPosition", &MapPanel::headerPosition);
}

// --- opening ------------------------------------------------------------------------------------

void MapPanel::Start() {
    // OnDestroy clears this again, but only while it still points at this panel.
    current = this;
    ++opens;
    SetFont();
    PlayScene* play = PlayScene::instance.Get();
    if (play != nullptr) play->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, true);
    InitMapScreenRatio();
    // The auxiliary camera stays as it was; without one, the fallback camera is off while the
    // map shows and back on after.
    auxiliaryCamera = play != nullptr ? play->auxiliaryCamera.Get() : nullptr;
    if (auxiliaryCamera) {
        restoreCamera = auxiliaryCamera->enabled;
    } else if (GameObject* fallback = GameObject::Find("StageCamera")) {
        // restoreCamera remembers whether the fallback was on, so DestroyMap does not switch on a
        // camera that was already off before the map opened.
        auxiliaryCamera = fallback->GetComponent<engine::Camera>();
        restoreCamera = auxiliaryCamera && auxiliaryCamera->enabled;
        if (restoreCamera) auxiliaryCamera->enabled = false;
    }
    LoadPlayerInfoToHUD();
    SetEnabled(true);
    WireButtons();
    PlaceShip();
    ChestGame::ClosedChestGameDelegate.Subscribe(this, &MapPanel::CloseChestGameHandler);
    for (auto& label : comingSoonLabels) SetText(label, Localization::GetLocalizedString(kComingSoonText));
    const GameModel* model = Model();
    // Levels up to 10 send the object to the parking point; from level 11 on, or without a model,
    // it stays where the prefab put it.
    if (model != nullptr && model->playerInfo().level < levelGatedLevel && levelGatedObject) {
        levelGatedObject->transform().SetPosition(parkingPoint);
    }
}

void MapPanel::WireButtons() {
    engine::Camera* camera = PlayScene::instance ? PlayScene::instance->hudCamera.Get() : nullptr;
    for (engine::UIButton* button : gameObject().GetComponentsInChildren<engine::UIButton>(true)) {
        // Only buttons that share their object with a MapStageScript are wired here. The ship
        // needs that script too, because SelectStageDelegate turns away anything without one
        // before it looks for the ship.
        if (button->gameObject().GetComponent<MapStageScript>() == nullptr) continue;  // the panels wire their own
        button->onPressed = [this](engine::UIButton& pressed) { SelectStageDelegate(pressed); };
        if (camera != nullptr) button->viewCamera = camera;
    }
}

// A new player meets the ship with the chest-game tutorial, which brings it in.
void MapPanel::PlaceShip() {
    const GameModel* model = Model();
    if (model != nullptr) {
        const NarratorMessageInfo* tutorial = model->catalogues.GetNarratorMessageInfo(NarratorMessageID::ChestGameTapShip);
        // All three conditions must hold. Level 7 still waits for the tutorial; at level 8 the
        // ship shows even if the tutorial message could still appear.
        if (tutorial != nullptr && tutorial->canShow() && model->playerInfo().level <= chestGameTutorialLevel) {
            showPirateShip = false;
            engine::Log::Info("map: the pirate ship waits for the chest-game tutorial");
        }
    }
    // Tested outside the model check, so a prefab that sets showPirateShip to false also parks the
    // ship when there is no model.
    if (!showPirateShip && pirateShip) pirateShip->transform().SetPosition(parkingPoint);
}

void MapPanel::SetFont() {
    GameModel* model = Model();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    // Fonts need the font model, while the rank title below needs only the game model, so the
    // title is still set when no fonts are available.
    if (fonts != nullptr) {
        if (rankTitleLabel) fonts->SetHUDRankFont(rankTitleLabel.Get());
        for (auto& label : comingSoonLabels) {
            if (label) fonts->SetMapComingSoonLabelFont(label.Get());
        }
    }
    if (model != nullptr) SetText(rankTitleLabel, model->playerInfo().GetRankTitle());
    SetAsianRankText();
}

// Applies only to languages 1 to 4; others keep the plain title and size. With a model the title
// is fetched afresh instead of read from the label, so the calls from SetFont and
// LoadPlayerInfoToHUD do not pile up prefixes.
void MapPanel::SetAsianRankText() {
    const int language = engine::ToInt(GameModel::language);
    if (language < 1 || language > 4 || !rankTitleLabel) return;
    const GameModel* model = Model();
    const std::string title = model != nullptr ? model->playerInfo().GetRankTitle() : rankTitleLabel->Text();
    rankTitleLabel->Text(kAsianRankPrefix + title);
    rankTitleLabel->SetCharacterSize(kAsianRankSize);
}

// The first matching row wins, so the platform test comes before the interface layouts. Coins and
// diamonds share an x in every row and differ only in height.
MapPanel::Layout MapPanel::LayoutFor(float a, int hudLayout, bool otherPlatform) {
    const Vector3 background{1.0f, 1.0f, 1.0f};
    // Here x follows the aspect: at 1.6 the coins sit at 1.38 and the header at -1.07. An aspect
    // of exactly 16:9 still counts; wider screens fall through to the fixed rows below.
    if (otherPlatform && a <= kSixteenNine) {
        return {background, {a - 0.22f, 0.888f, -0.2f}, {a - 0.22f, 0.75f, -0.2f}, {0.53f - a, 0.84f, -0.2f}};
    }
    if (hudLayout == 0) return {background, {1.29f, 0.888f, -0.2f}, {1.29f, 0.75f, -0.2f}, {-0.98f, 0.84f, -0.2f}};
    // The 4:3 camera is a third taller: the header rises with its top edge.
    if (hudLayout == 2) return {background, {1.57f, 1.21f, -0.2f}, {1.57f, 1.07f, -0.2f}, {-1.23f, 1.17f, -0.2f}};
    // Every hudLayout other than 0 and 2 ends here.
    return {background, {1.57f, 0.888f, -0.2f}, {1.57f, 0.75f, -0.2f}, {-1.23f, 0.84f, -0.2f}};
}

void MapPanel::InitMapScreenRatio() {
    const PlayScene* play = PlayScene::instance.Get();
    const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : kSixteenNine;
    const Layout layout = LayoutFor(aspect, GameModel::hudScreenRatio, GameModel::IsAndroid());
    // The result overwrites whatever the prefab stored in these four fields, so values set there
    // last only until Start.
    backgroundScale = layout.background;
    coinLabelPosition = layout.coin;
    diamondLabelPosition = layout.diamond;
    headerPosition = layout.header;
    if (mapBackground) mapBackground->transform().SetLocalScale(backgroundScale);
    Place(coinLabel, coinLabelPosition);
    Place(diamondLabel, diamondLabelPosition);
    if (playerHeader) playerHeader->transform().SetLocalPosition(headerPosition);
}

// Truncating means a positive balance is never shown higher than it is: 99.9 coins read 99, not
// 100. The wide integer leaves room for balances beyond the range of int.
std::string MapPanel::WholeNumber(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

void MapPanel::LoadPlayerInfoToHUD() {
    const GameModel* model = Model();
    if (model == nullptr) return;
    const PlayerInfo& player = model->playerInfo();
    SetText(coinLabel, WholeNumber(player.coins));
    SetText(diamondLabel, WholeNumber(player.diamonds));
    SetText(playerLevelLabel, std::to_string(player.level));
    SetText(rankTitleLabel, player.GetRankTitle());
    // The line before the last step put the bare title back on the label, so the prefix and size
    // have to be applied again.
    SetAsianRankText();
    const float total = player.GetCurrentXPTotal();
    // A total of zero would divide by zero, so it gives an empty bar. With 30 XP of 120 the bar
    // gets 0.25.
    SetXPBar(total > 0.0f ? player.xp / total : 0.0f);
}

void MapPanel::SetXPBar(float fraction) {
    if (xpBar) xpBar->scale = {fraction, 1.0f, 1.0f};
}

// The blocker is the inverse of the map: its touch target is off while the map is enabled and on
// while it is not.
void MapPanel::SetEnabled(bool enabled) {
    if (touchBlocker) {
        if (auto* blocker = touchBlocker->GetComponent<engine::TouchTarget>()) blocker->SetEnabled(!enabled);
    }
    isMapEnabled = enabled;
}

// Camera 1 stands for the map; any other number disables it, as EnterStage does with 0.
void MapPanel::UpdateActiveCamera(int activeCamera) { SetEnabled(activeCamera == 1); }

// --- taps ---------------------------------------------------------------------------------------

void MapPanel::SelectStageDelegate(engine::UIButton& button) {
    // The click belongs to the button overload alone; calling the object overload directly routes
    // the tap without a sound.
    OrloTool::PlaySound(Sound::ButtonClick);
    SelectStageDelegate(button.gameObject());
}

void MapPanel::SelectStageDelegate(GameObject& pressed) {
    auto* icon = pressed.GetComponent<MapStageScript>();
    if (icon == nullptr) {
        engine::Log::Warning("map: " + pressed.name() + " has no stage icon");
        return;
    }
    // A negative stageID means the icon names no stage. It is accepted only from the pirate ship
    // itself, and this check must come before the cast to StageID below.
    if (icon->stageID < 0) {
        if (pirateShip && &pressed == pirateShip.Get()) {
            OpenChestGame();
        } else {
            engine::Log::Warning("map: " + pressed.name() + " names no stage");
        }
        return;
    }
    SelectStage(static_cast<StageID>(icon->stageID), *icon);
}

// The map waits off screen while the chest game is open; the game's close event brings it back.
void MapPanel::OpenChestGame() {
    engine::Log::Info("map: the pirate ship opens the chest game");
    // Saved before the move, because CloseChestGameHandler restores this value; saved afterwards
    // it would hold the parking point and the map would stay off screen.
    savedMapPosition = transform().position();
    transform().SetPosition(parkingPoint);
    if (PlayScene* play = PlayScene::instance.Get()) play->InstantiateChestGame();
}

void MapPanel::SelectStage(StageID stage, MapStageScript& icon) {
    const GameModel* model = Model();
    const StageInfo* record = model != nullptr ? model->catalogues.GetStageInfo(stage) : nullptr;
    if (record == nullptr) {
        engine::Log::Warning("map: no record for stage " + std::string(engine::EnumName(stage)));
        return;
    }
    // The route depends on the stage's record, not on how the icon is drawn. Panels also receive
    // the icon, while entering and refusing need only the stage.
    switch (MapStageActions::RouteTap(record)) {
        case MapTapRoute::UnavailablePanel: OpenPanel(unavailablePanelPrefab, stage, icon); break;
        case MapTapRoute::LockedPanel: OpenPanel(lockedPanelPrefab, stage, icon); break;
        case MapTapRoute::ConstructionPanel: OpenPanel(constructionPanelPrefab, stage, icon); break;
        case MapTapRoute::EnterStage: EnterStage(stage); break;
        case MapTapRoute::ComingSoon: RefuseComingSoon(stage); break;
        case MapTapRoute::Nothing: break;
    }
}

MapStagePanelScript* MapPanel::OpenPanel(const engine::Ref<GameObject>& prefab, StageID stage, MapStageScript& icon) {
    if (!prefab) {
        engine::Log::Warning("map: no panel prefab for stage " + std::string(engine::EnumName(stage)));
        return nullptr;
    }
    // Counted before the new panel is made, so that it does not count itself: the first opens at z
    // -1.7, the second at -1.75 and the third at -1.8.
    const std::size_t alreadyOpen = gameObject().GetComponentsInChildren<MapStagePanelScript>().size();
    GameObject* made = Instantiate(prefab.Get());
    if (made == nullptr) return nullptr;
    // Parented first, because the position set below is relative to the map.
    made->transform().SetParent(&transform(), false);
    Vector3 at = panelPosition;
    if (GameModel::hudScreenRatio == 2) at.y = fourThreePanelY;
    // Each tap opens another panel; the newest stands in front of those already open.
    at.z -= kPanelStep * static_cast<float>(alreadyOpen);
    made->transform().SetLocalPosition(at);
    auto* panel = made->GetComponent<MapStagePanelScript>();
    if (panel == nullptr) {
        engine::Log::Warning("map: panel " + made->name() + " has no panel script");
        return nullptr;
    }
    panel->InitializePanel(stage, &icon);
    return panel;
}

// The stage's own scene is not in the game yet: the player is told it is coming soon.
void MapPanel::RefuseComingSoon(StageID stage) {
    OrloTool::PlaySound(Sound::Refuse);
    const GameModel* model = Model();
    const StageInfo* record = model != nullptr ? model->catalogues.GetStageInfo(stage) : nullptr;
    // Without a record the alert falls back to the stage's enum name, so its title is not left
    // blank.
    const std::string title = record != nullptr ? LocalTitle(record->title) : std::string(engine::EnumName(stage));
    OrloTool::CreateAlertPanel(Localization::GetLocalizedString(kComingSoonText), title);
}

void MapPanel::EnterStage(StageID stage) {
    PlayScene* play = PlayScene::instance.Get();
    // The check comes before anything changes, so a refused stage leaves the map open and usable
    // behind the alert. Without a play scene there is nothing to ask and the map simply closes.
    if (play != nullptr && !play->IsStageLoadable(stage)) {
        OrloTool::CreateAlertPanel(Localization::GetLocalizedString(kNotLoadableTitle),
                                   Localization::GetLocalizedString(kNotLoadableText));
        return;
    }
    engine::Log::Info("map: entering " + std::string(engine::EnumName(stage)));
    UpdateActiveCamera(0);
    // Kept in a static member, so the run report can still read it after this panel is gone.
    stageEntered = std::string(engine::EnumName(stage));
    if (play != nullptr) play->SelectStage(stage);
    // Comes last, once the play scene has been told the stage, because it destroys the object this
    // method runs on.
    DestroyMap();
}

void MapPanel::DestroyMap() {
    // Start set restoreCamera only if the camera was on at that time, so one that was off stays as
    // it is.
    if (restoreCamera && auxiliaryCamera) auxiliaryCamera->enabled = true;
    engine::Transform* parent = transform().parent();
    // Takes the grandparent when there is one, otherwise the parent. With no parent at all, only
    // the panel's own object is destroyed.
    engine::Transform* root = parent != nullptr && parent->parent() != nullptr ? parent->parent() : parent;
    Destroy(root != nullptr ? &root->gameObject() : &gameObject());
    if (PlayScene* play = PlayScene::instance.Get()) play->UpdatePlaySceneCovers(PlaySceneCover::WorldMap, false);
}

void MapPanel::OnDestroy() {
    // Another map may have made itself current before this one is destroyed; clearing without the
    // test would lose that newer map.
    if (current.Get() == this) current = nullptr;
}

void MapPanel::MovePirateShipIn(float seconds) {
    if (!pirateShip) return;
    // The move below is relative, so the ship must stand at its start first. This also fetches it
    // from the parking point, where PlaceShip may have left it.
    pirateShip->transform().SetLocalPosition(pirateShipStart);
    OrloTool::MoveBy(*pirateShip, pirateShipEnd - pirateShipStart, seconds, 0.0f, 0);
}

void MapPanel::CloseChestGameHandler() { transform().SetPosition(savedMapPosition); }

}  // namespace game
