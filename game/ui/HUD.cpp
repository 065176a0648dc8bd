/*
 * Runs the play screen's interface by sliding, placing and recolouring its pieces, and passes
 * button presses on to the play scene, the game model and the workshop. Awake wires buttons and
 * events; Start then takes the layout positions, fills the tabs and ends in the closed-menu state.
 * Opening and closing the menu are mirror images that move the same pieces between the places kept
 * in positions, and the level gates decide which pieces take part. The static flags menuOpen and
 * workshopShowing are shared by the whole program, so they are reset when a HUD wakes and when it
 * is destroyed. Pieces are optional references: the small helpers below turn an empty one into a
 * null object and then do nothing.
 */
#include "game/ui/HUD.h"

#include "game/ui/OptionPanelScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TouchBlocker.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/progression/WorkshopHandler.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServerHandler.h"
#include "game/services/StatsHandler.h"
#include "game/state/BossExpression.h"
#include "game/state/BossTextID.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/BossMenuItemScript.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/EnumHUDTab.h"
#include "game/ui/EnumWeaponCategory.h"
#include "game/ui/WeaponMenuItemScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// Easing numbers handed to OrloTool::MoveTo. The Show methods below pass kSpring and the Hide
// methods pass kLinear; OpenMenu and CloseMenu use kSpring for the pieces they move themselves.
constexpr int kSpring = 41;
constexpr int kLinear = 0;
constexpr float kShowTime = 0.3f;

void Tap() { OrloTool::PlaySound(Sound::ButtonClick); }

// Slides an element to a local place over some seconds. A null element is skipped, so callers can
// pass ObjectOf of a piece that the scene does not have.
void MoveElement(GameObject* element, const Vector3& to, float seconds, int easing) {
    if (element != nullptr) OrloTool::MoveTo(*element, to, seconds, 0.0f, easing);
}
// Turns a component reference into its game object, or null when the reference is empty. It is the
// usual first half of a MoveElement or Place call, which both accept null.
template <class T>
GameObject* ObjectOf(const engine::Ref<T>& piece) {
    return piece ? &piece->gameObject() : nullptr;
}
// Jumps to a place without a slide. It does not stop a move already running on the element;
// NarratorUseOnlyShowRandomWeaponButton stops the animation itself first for that reason.
void Place(GameObject* element, const Vector3& at) {
    if (element != nullptr) element->transform().SetLocalPosition(at);
}
// Switches only the touch component. The object stays active, so whatever else it carries goes on
// working; an object with no TouchTarget is left as it is.
void SetCollider(GameObject* element, bool on) {
    if (element == nullptr) return;
    if (auto* blocker = element->GetComponent<engine::TouchTarget>()) blocker->SetEnabled(on);
}
void Tint(engine::SpriteRenderer* sprite, const engine::Color& color) {
    if (sprite != nullptr) sprite->color = color;
}
BossScript* CurrentBoss() { return PlayScene::CurrentBoss(); }
// False also when there is no boss, so the menu button works between bosses.
bool InBonusSlicingKill() {
    const BossScript* boss = CurrentBoss();
    return boss != nullptr && boss->isFruitNinjaKill;
}
}  // namespace

// Registers the fields under their names and the coroutines under the strings that StartCoroutine
// and StopCoroutine are given. A coroutine's string need not match its method: "BlockTouchForTime"
// runs BlockTouchForTimeRoutine. Rename a string here and the calls that start or stop it by name
// must change too.
void HUD::Reflect(engine::TypeBuilder<HUD>& type) {
    type.Field("weaponItemPrefab", &HUD::weaponItemPrefab)
        .Field("workshopPrefab", &HUD::workshopPrefab)
        .Field("mapPrefab", &HUD::mapPrefab)
        .Field("levelUpPanelPrefab", &HUD::levelUpPanelPrefab)
        .Field("optionPanelPrefab", &HUD::optionPanelPrefab)
        .Field("optionButton", &HUD::optionButton)
        .Field("levelText", &HUD::levelText)
        .Field("rankText", &HUD::rankText)
        .Field("xpBar", &HUD::xpBar)
        .Field("multiplierBar", &HUD::multiplierBar)
        .Field("menuPanel", &HUD::menuPanel)
        .Field("menuButton", &HUD::menuButton)
        .Field("closeMenuButton", &HUD::closeMenuButton)
        .Field("heartButton", &HUD::heartButton)
        .Field("swapWeaponButton", &HUD::swapWeaponButton)
        .Field("resetButton", &HUD::resetButton)
        .Field("upgradeButton", &HUD::upgradeButton)
        .Field("heartBuyingButton", &HUD::heartBuyingButton)
        .Field("weaponTabButton", &HUD::weaponTabButton)
        .Field("bossTabButton", &HUD::bossTabButton)
        .Field("touchHitBox", &HUD::touchHitBox)
        .Field("touchBlocker", &HUD::touchBlocker)
        .Field("coinCounter", &HUD::coinCounter)
        .Field("diamondCounter", &HUD::diamondCounter)
        .Field("tabMarker", &HUD::tabMarker)
        .Field("weaponTabContainer", &HUD::weaponTabContainer)
        .Field("bossTabContainer", &HUD::bossTabContainer)
        .Field("weaponCategoryButtons", &HUD::weaponCategoryButtons)
        .Field("weaponCategoryLists", &HUD::weaponCategoryLists)
        .Field("isUpgradeMode", &HUD::isUpgradeMode)
        .Coroutine("BlockTouchForTime", &HUD::BlockTouchForTimeRoutine)
        .Coroutine("WaitAndFlyOutDiamond", &HUD::WaitAndFlyOutDiamond)
        .Coroutine("WaitAndFlyOutHeart", &HUD::WaitAndFlyOutHeart)
        .Coroutine("HideInGameFreeRewardButtonSoon", &HUD::HideInGameFreeRewardButtonSoon)
        .Coroutine("RotateObjectiveButton", &HUD::RotateObjectiveButton)
        .Coroutine(killCounterBeat, &HUD::PlayFnKillCounterAnim)
        .Coroutine(killCounterCountDown, &HUD::PlayFnCountDownAnim);
}

HUD* HUD::Find() {
    // The play scene's own reference is tried first; the search by object name is the fallback for
    // when there is no play scene or it has no HUD set. The result is null when neither finds one.
    if (const PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->hud) return play->hud.Get();
    GameObject* object = GameObject::Find(PlayScene::kHudObjectName);
    return object != nullptr ? object->GetComponent<HUD>() : nullptr;
}

// Without a model the level counts as 1, which is below every gate tested against it here (map 4,
// multiplier bar 11, random weapon 30), so those features stay closed.
int HUD::PlayerLevel() {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->playerInfo().level : 1;
}

// --- lifecycle ----------------------------------------------------------------------------------

void HUD::Awake() {
    // These flags are static and outlive any one HUD, so a new one must clear what the last one
    // may have left set.
    menuOpen = false;
    workshopShowing = false;
    OrloTool::InitPanels(&gameObject());
    WireButtons();
    SubscribeEvents();
}

void HUD::WireButtons() {
    // Adapts a plain member function to the button's callback and skips empty references. The
    // callbacks hold a bare this pointer, so they are valid only as long as this HUD exists.
    auto on = [this](engine::Ref<engine::UIButton>& button, void (HUD::*action)()) {
        if (button) button->onPressed = [this, action](engine::UIButton&) { (this->*action)(); };
    };
    // The tab and category buttons pass themselves to the handler, because one handler serves
    // several buttons and reads the choice from a tag component on the pressed one.
    if (weaponTabButton) weaponTabButton->onPressed = [this](engine::UIButton& b) { TabButtonHandler(b); };
    if (bossTabButton) bossTabButton->onPressed = [this](engine::UIButton& b) { TabButtonHandler(b); };
    for (auto& button : weaponCategoryButtons) {
        if (button) button->onPressed = [this](engine::UIButton& b) { WeaponCategoryButtonHandler(b); };
    }
    if (coinIconButton) {
        // The coin acts on finger-down rather than on a completed press, so the same touch can go
        // on to drag the coin; the later moves and the lift arrive through inputDelegate.
        coinIconButton->onDown = [this](engine::UIButton&) { CoinIconDownHandler(); };
        coinIconButton->inputDelegate = [](const engine::PointerInfo& info) { CoinIconDragHandler(info); };
    }
    if (menuButton) {
        menuButton->onPressed = [this](engine::UIButton&) {
            // During this kind of kill the press is swallowed before the click sound, so the
            // button gives no response at all.
            if (InBonusSlicingKill()) return;
            Tap();
            OpenMenu();
        };
    }
    if (closeMenuButton) {
        closeMenuButton->onPressed = [this](engine::UIButton&) {
            Tap();
            CloseMenu();
        };
    }
    on(heartButton, &HUD::ReviveBoss);
    on(heartBuyingButton, &HUD::BuyHearts);
    on(randomWeaponButton, &HUD::PickRandomWeapon);
    on(resetButton, &HUD::ResetButtonHandler);
    on(optionButton, &HUD::OptionButtonHandler);
    on(upgradeButton, &HUD::UpgradeButtonHandler);
    on(mapButton, &HUD::LoadMap);
    if (swapWeaponButton) {
        swapWeaponButton->onPressed = [](engine::UIButton&) {
            Tap();
            if (PlayScene* play = PlayScene::instance.Get()) play->SwapPreviousWeapon();
        };
    }
}

void HUD::Start() {
    // This comes first because the tab and category selection below, and CloseMenu at the end,
    // read their places from positions.
    InitHUDPosition();
    LoadWeaponTab();
    LoadBossTab();
    // The field is reflected and could arrive set; clearing it here also keeps the CloseMenu call
    // below from running ExitUpgradeMode.
    isUpgradeMode = false;
    SelectHUDTab(HUDTab::Weapons);
    SelectWeaponCategory(WeaponCategory::Melee);
    if (const PlayScene* play = PlayScene::instance.Get()) ChangeRandomButtonIcon(play->GetCurrentWeaponID());
    if (heartAmountLabel) heartAmountLabel->Text("x" + std::to_string(heartPackHearts));
    if (heartPriceLabel) heartPriceLabel->Text("x" + std::to_string(static_cast<int>(heartPackPrice)));
    UpdateTexts();
    GameModel::ChangedLanguageDelegate.Subscribe(this, &HUD::ChangedLanguageHandler);
    HideAllFnKillCounter();
    if (ServerHandler::isDebugMode) LoadTestButtons();
    // The badge of a completed objective survives a restart.
    const GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->objectiveExMarkCount > 0 && objectiveCountBadge) {
        // White restores full opacity, so a count above zero carried in the model shows its badge
        // at once; with a zero count or no model the badge is hidden instead.
        objectiveCountBadge->color = engine::Color::white;
    } else {
        HideObjectiveCompletedCount();
    }
    if (freeRewardButton) {
        // Waits at the hidden place, by default y = 2.0 against 0.86 when shown, until a reward is
        // offered.
        freeRewardButton->transform().SetLocalPosition(freeRewardButtonHiddenPosition);
        freeRewardButton->onPressed = [this](engine::UIButton&) { InGameFreeRewardButtonHandler(); };
    }
    // Must follow SelectHUDTab, which slides in the option button, the heart and, from its level
    // on, the multiplier bar as if the menu were open. CloseMenu sends them to their closed
    // places.
    CloseMenu();
    // The first frame drawn shows the closed menu, not the built one sliding away.
    SettleMenuPieces();
}

// Writes the captions again in the current language. Each font is set before its text, and without
// a model the font steps are skipped while the localized captions are still written. Start calls
// it once, and SetFont again on a language event.
void HUD::UpdateTexts() {
    GameModel* model = GameModel::instance.Get();
    FontModel* fonts = model != nullptr ? model->fontModel.Get() : nullptr;
    const auto caption = [fonts](engine::SpriteText* label, int text) {
        if (label == nullptr) return;
        if (fonts != nullptr) fonts->SetHUDTabFont(label);
        label->Text(Localization::GetLocalizedString(text));
    };
    caption(weaponTabLabel.Get(), 101);
    caption(bossTabLabel.Get(), 102);
    if (freeRewardButtonLabel) {
        if (fonts != nullptr) fonts->Apply(FontModel::Element::HUDInGameFreeRewardButton, freeRewardButtonLabel.Get());
        freeRewardButtonLabel->Text(Localization::GetLocalizedString(126));
    }
    if (rankText && model != nullptr) {
        if (fonts != nullptr) fonts->Apply(FontModel::Element::HUDRank, rankText.Get());
        rankText->Text(model->playerInfo().GetRankTitle());
    }
    if (stageNameText && fonts != nullptr) fonts->Apply(FontModel::Element::HUDStageName, stageNameText.Get());
    if (const PlayScene* play = PlayScene::instance.Get()) UpdateStageInfo(static_cast<StageID>(play->GetCurrentStageID()));
    // The lists are indexed by weapon and boss value and hold null where there is no row, hence
    // the test on each entry.
    for (const auto& row : weaponMenuItems) {
        if (row) row->UpdateLanguage();
    }
    for (const auto& entry : bossMenuItems) {
        if (entry) entry->UpdateLanguage();
    }
    UpdateStageInfo(StageID::Classroom);  // the boss menu's stage title (the argument is unused)
}

void HUD::ChangedLanguageHandler(Language language) {
    ++languageSwitches;
    SetFont(language);
}

// The workshop screen is built in one language: it goes, and the next ShowWorkshop builds it anew.
void HUD::SetFont(Language) {
    // The texts are refreshed on every event, even when the language is unchanged; only the
    // workshop below depends on a real change. The comparison uses GameModel::language, not the
    // argument, which is ignored.
    UpdateTexts();
    // The same language raised again (the model repeats it after loading) keeps the workshop.
    if (workshop && workshopLanguage_ != GameModel::language) {
        engine::Object::Destroy(workshop.Get());
        // Emptying the reference is what makes the next ShowWorkshop take its building branch;
        // clearing the flag matters because a destroyed screen can no longer report that it was
        // closed.
        workshop = nullptr;
        workshopShowing = false;
    }
}

void HUD::OnDestroy() {
    // Other code reads these flags without a HUD, so they must not stay true once it is gone.
    menuOpen = false;
    workshopShowing = false;
}

// --- menu ---------------------------------------------------------------------------------------

void HUD::OpenMenu() {
    // Set before anything moves, so code called from here on already sees the menu as open. Each
    // call adds one to menuOpens, which is why OpenMenuToTab tests the flag before calling.
    menuOpen = true;
    ++menuOpens;
    EnableHitBox();
    MoveElement(menuPanel.Get(), positions.menuShownPosition, kShowTime, kSpring);
    MoveElement(ObjectOf(coinCounter), positions.coinCounterMenuPosition, kShowTime, kSpring);
    MoveElement(ObjectOf(diamondCounter), positions.diamondCounterMenuPosition, kShowTime, kSpring);
    // The close button jumps to its place instead of sliding, so it is there from the first moment
    // of the menu's 0.3-second move.
    Place(ObjectOf(closeMenuButton), positions.closeButtonShownPosition);
    ShowOptionButton();
    ShowMultiplierBar();
    ShowHeartButton();
    // The random-weapon and swap buttons belong to the closed menu and leave while the heart comes
    // in; the heart and the swap button share a place.
    HideRandomWeaponButton();
    HideSwapWeaponButton();
    StartPulsatingIconHelper();
    // At level 3 the map button is disabled and its sprites are darkened; at level 4 it works and
    // is white. This is worked out anew on each opening, so it overrides what ShowMapButton set
    // earlier.
    const bool mapOpen = PlayerLevel() >= mapLevel;
    if (mapButton) mapButton->controlIsEnabled = mapOpen;
    ShowMenuSprites(!mapOpen);
}

// The dark colour is black with zero alpha, applied to both the button's own sprite and the icon
// on it. White brings both back unchanged.
void HUD::ShowMenuSprites(bool dark) {
    const engine::Color color = dark ? engine::Color(0, 0, 0, 0) : engine::Color::white;
    if (mapButton) Tint(mapButton->gameObject().GetComponent<engine::SpriteRenderer>(), color);
    Tint(mapButtonIcon.Get(), color);
}

// Puts the pieces back for play. It also runs when the menu was not open, from Start and when the
// workshop is shown, so every step must hold up when the menu is already closed.
void HUD::CloseMenu() {
    menuOpen = false;
    DisableHitBox();
    StartPulsatingIconHelper();
    MoveElement(menuPanel.Get(), positions.menuHiddenPosition, 0.35f, kSpring);
    MoveElement(ObjectOf(coinCounter), positions.coinCounterShownPosition, kShowTime, kSpring);
    MoveElement(ObjectOf(diamondCounter), positions.diamondCounterHiddenPosition, kShowTime, kSpring);
    Place(ObjectOf(closeMenuButton), positions.closeButtonHiddenPosition);
    HideOptionButton();
    HideMultiplierBar();
    ShowRandomWeaponButton();
    ShowSwapWeaponButton();
    // With the menu closed, the heart is offered only over a dead boss. Otherwise, and also when
    // there is no boss, it leaves so that the swap button sharing its place can be reached.
    const BossScript* boss = CurrentBoss();
    if (boss != nullptr && boss->IsBossDead()) {
        ShowHeartButton();
    } else {
        HideHeartButton();
    }
    // Upgrade mode does not survive the menu: the next opening starts in normal mode.
    if (isUpgradeMode) ExitUpgradeMode();
    // Closing the menu is when the player is back from a video or the offer wall.
    if (AdsHandler* ads = AdsHandler::instance.Get()) {
        // Each query has its own condition, so an ordinary close with no video checks left and no
        // offer wall shown asks for nothing.
        if (ads->videoRewardChecksLeft > 0) ads->CheckFlurryRewards();
        if (ads->isOfferWallShown) ads->UpdateTapjoyUserBalance();
    }
}

// Covers the pieces that OpenMenu and CloseMenu slide. The close button is missing from the list
// because it is placed directly and has no move to end.
void HUD::SettleMenuPieces() {
    for (GameObject* piece : {menuPanel.Get(), ObjectOf(coinCounter), ObjectOf(diamondCounter), ObjectOf(optionButton),
                              multiplierBar.Get(), ObjectOf(randomWeaponButton), ObjectOf(swapWeaponButton),
                              ObjectOf(heartButton)}) {
        if (piece != nullptr) engine::Tween::StopAll(*piece, true);
    }
}

void HUD::OpenMenuToTab(HUDTab tab) {
    // Skipping OpenMenu when the menu is already open avoids restarting its slides and counting a
    // second opening; the tab is switched either way.
    if (!menuOpen) OpenMenu();
    SelectHUDTab(tab);
}

void HUD::SelectHUDTab(HUDTab tab) {
    // Any other tab value leaves both containers, the marker and the caption colours alone; it is
    // still recorded as current, and the buttons below are still shown.
    if (tab == HUDTab::Weapons || tab == HUDTab::Bosses) {
        const bool weapons = tab == HUDTab::Weapons;
        const engine::Ref<engine::UIButton>& chosen = weapons ? weaponTabButton : bossTabButton;
        if (tabMarker && chosen) {
            // The small step back in z puts the marker just in front of the button it marks, at
            // the same x and y.
            tabMarker->transform().SetLocalPosition(chosen->transform().localPosition() + Vector3(0, 0, -0.05f));
        }
        // Both containers stay alive and simply trade places, so the rows of the unseen tab are
        // kept and switching back needs no rebuilding.
        Place(weaponTabContainer.Get(), weapons ? positions.tabShownPosition : positions.tabHiddenPosition);
        Place(bossTabContainer.Get(), weapons ? positions.tabHiddenPosition : positions.tabShownPosition);
        if (weaponTabLabel) weaponTabLabel->color = weapons ? tabLabelSelectedColor : tabLabelColor;
        if (bossTabLabel) bossTabLabel->color = weapons ? tabLabelColor : tabLabelSelectedColor;
    }
    currentHUDTab = tab;
    ShowOptionButton();
    ShowMultiplierBar();
    ShowHeartButton();
}

void HUD::SelectWeaponCategory(WeaponCategory category) {
    // Builds the sprite name from prefix, enum member name and suffix. For Melee that gives
    // "Category_Melee" or "Category_Melee_Selected", so renaming an enum member calls for sprites
    // with the new name. An index with no button is skipped.
    const auto buttonSprite = [this](int index, const char* suffix) {
        const std::size_t slot = static_cast<std::size_t>(index);
        if (slot >= weaponCategoryButtons.size() || !weaponCategoryButtons[slot]) return;
        const std::string name = std::string(categoryPrefix) +
                                 std::string(engine::EnumName(static_cast<WeaponCategory>(index))) + suffix;
        OrloTool::ChangeSprite(weaponCategoryButtons[slot]->gameObject(), name);
    };
    // Every category is first reset to its normal sprite and hidden list, then the chosen one is
    // raised. There is no need to know the previous choice, and choosing the same category twice
    // ends in the same state. Button and list order must follow the enum's values.
    for (int k = 0; k < engine::EnumCount<WeaponCategory>(); ++k) {
        buttonSprite(k, categoryNormalSuffix);
        if (static_cast<std::size_t>(k) < weaponCategoryLists.size()) {
            Place(ObjectOf(weaponCategoryLists[static_cast<std::size_t>(k)]), positions.categoryListHiddenPosition);
        }
    }
    const int chosen = engine::ToInt(category);
    buttonSprite(chosen, categorySelectedSuffix);
    currentWeaponCategory = category;
    if (static_cast<std::size_t>(chosen) < weaponCategoryLists.size()) {
        Place(ObjectOf(weaponCategoryLists[static_cast<std::size_t>(chosen)]), positions.categoryListShownPosition);
    }
}

void HUD::TabButtonHandler(engine::UIButton& button) {
    // The choice travels on the button as an EnumHUDTab component. A button without one is logged
    // and changes nothing, not even playing the click.
    const auto* tag = button.gameObject().GetComponent<EnumHUDTab>();
    if (tag == nullptr) {
        engine::Log::Error("tab button " + button.gameObject().name() + " carries no tab");
        return;
    }
    Tap();
    SelectHUDTab(tag->value);
}

void HUD::WeaponCategoryButtonHandler(engine::UIButton& button) {
    // Works as the tab handler does, with EnumWeaponCategory as the tag that names the category.
    const auto* tag = button.gameObject().GetComponent<EnumWeaponCategory>();
    if (tag == nullptr) {
        engine::Log::Error("category button " + button.gameObject().name() + " carries no category");
        return;
    }
    Tap();
    SelectWeaponCategory(tag->value);
}

// --- show and hide ------------------------------------------------------------------------------

void HUD::ShowMenuButton() { MoveElement(ObjectOf(menuButton), positions.menuButtonShownPosition, kShowTime, kSpring); }
void HUD::HideMenuButton() { MoveElement(ObjectOf(menuButton), positions.menuButtonHiddenPosition, kShowTime, kLinear); }
void HUD::ShowOptionButton() {
    MoveElement(ObjectOf(optionButton), positions.optionButtonShownPosition, kShowTime, kSpring);
}
void HUD::HideOptionButton() { MoveElement(ObjectOf(optionButton), positions.optionButtonHiddenPosition, 0.2f, kLinear); }
// The heart shares its place with the swap button: shown, it stands just in front, so a tap on
// the heart a knock-out brings wakes the boss rather than swapping the weapon.
Vector3 HUD::HeartButtonShownPlace() const {
    const Vector3& shown = positions.heartButtonShownPosition;
    return {shown.x, shown.y, shown.z - 0.05f};
}
void HUD::ShowHeartButton() { MoveElement(ObjectOf(heartButton), HeartButtonShownPlace(), kShowTime, kSpring); }
void HUD::HideHeartButton() {
    MoveElement(ObjectOf(heartButton), positions.heartButtonHiddenPosition, kShowTime, kLinear);
}
void HUD::ShowCoinText() { MoveElement(ObjectOf(coinCounter), positions.coinCounterShownPosition, kShowTime, kSpring); }
void HUD::HideCoinText() { MoveElement(ObjectOf(coinCounter), positions.coinCounterHiddenPosition, kShowTime, kLinear); }
void HUD::ShowMultiplierBar() {
    // Below level 11 nothing moves, so the bar stays where the layout or an earlier hide left it.
    if (PlayerLevel() < multiplierLevel) return;
    MoveElement(multiplierBar.Get(), positions.multiplierBarShownPosition, kShowTime, kSpring);
}
void HUD::HideMultiplierBar() { MoveElement(multiplierBar.Get(), positions.multiplierBarHiddenPosition, 0.2f, kLinear); }

// Below the random-weapon level the button waits far above the screen.
void HUD::ShowRandomWeaponButton() {
    // At level 29 the button is put at y = 20; at 30 it slides in. The hide method repeats the
    // test so that it does not bring a locked button down to the ordinary hidden place.
    if (PlayerLevel() < randomWeaponLevel) {
        Place(ObjectOf(randomWeaponButton), {0.0f, 20.0f, 0.0f});
        return;
    }
    MoveElement(ObjectOf(randomWeaponButton), positions.randomWeaponButtonShownPosition, kShowTime, kSpring);
}
void HUD::HideRandomWeaponButton() {
    if (PlayerLevel() < randomWeaponLevel) {
        Place(ObjectOf(randomWeaponButton), {0.0f, 20.0f, 0.0f});
        return;
    }
    MoveElement(ObjectOf(randomWeaponButton), positions.randomWeaponButtonHiddenPosition, kShowTime, kLinear);
}
void HUD::ShowSwapWeaponButton() {
    MoveElement(ObjectOf(swapWeaponButton), positions.swapWeaponButtonShownPosition, kShowTime, kSpring);
}
void HUD::HideSwapWeaponButton() {
    MoveElement(ObjectOf(swapWeaponButton), positions.swapWeaponButtonHiddenPosition, kShowTime, kLinear);
}
void HUD::NarratorUseOnlyShowRandomWeaponButton() {
    HideHeartButton();
    const Vector3& shown = positions.randomWeaponButtonShownPosition;
    // The running animation must stop first, or it would carry the button away from the place set
    // next. The button ends 0.3 in z before the heart's base place, and so 0.25 before where a
    // shown heart stands, which is 0.05 forward itself.
    if (GameObject* button = ObjectOf(randomWeaponButton)) {
        OrloTool::StopAnimation(*button);
        Place(button, {shown.x, shown.y, positions.heartButtonShownPosition.z - 0.3f});
    }
}
void HUD::ShowMapButton() {
    // Opens the map button whatever the player's level. It lasts until the next OpenMenu, which
    // decides by level again.
    if (mapButton) mapButton->controlIsEnabled = true;
    ShowMenuSprites(false);
}
void HUD::ShowObjectiveButton() {
    if (!objectiveButton) return;
    objectiveButton->SetEnabled(true);
    Tint(objectiveButton->gameObject().GetComponent<engine::SpriteRenderer>(), engine::Color::white);
}

// --- touches ------------------------------------------------------------------------------------

// The hit box rides on the menu panel, so while it is on it lies exactly under the open menu.
void HUD::EnableHitBox() { SetCollider(touchHitBox.Get(), true); }
void HUD::DisableHitBox() { SetCollider(touchHitBox.Get(), false); }

void HUD::BlockTouch(bool on) {
    if (!touchBlocker) {
        engine::Log::Error("HUD: no touch blocker");
        return;
    }
    SetCollider(touchBlocker.Get(), on);
}

void HUD::BlockTouchForTime(float seconds) {
    if (!touchBlocker) {
        engine::Log::Error("HUD: no touch blocker");
        return;
    }
    // The earlier timer has to go first, or its end would lift the new block too soon. With a
    // 0.5-second block at time 0 and another at 0.4, touches return at 0.9 instead of 0.5. The
    // latest call wins, so a shorter one also cuts a longer one down.
    StopCoroutine("BlockTouchForTime");
    StartCoroutine("BlockTouchForTime", seconds);
}

engine::Coroutine HUD::BlockTouchForTimeRoutine(float seconds) {
    BlockTouch(true);
    co_await engine::WaitForSeconds(seconds);
    BlockTouch(false);
}

// The trail starts under the icon itself.
void HUD::CoinIconDownHandler() {
    if (PlayScene* play = PlayScene::instance.Get()) {
        play->StartDraggingDots(GetMenuCoinPositionInPlayScene(), true);
        play->InsertCoin();
    }
}

// The interface holds the coin icon's finger, so the play scene never sees it: the icon hands
// the finger's moves and its lift on.
void HUD::CoinIconDragHandler(const engine::PointerInfo& info) {
    PlayScene* play = PlayScene::instance.Get();
    if (play == nullptr) return;
    switch (info.evt) {
        case engine::PointerEvent::Drag: play->CoinDragMoved(info.screenPosition); break;
        // A lift off the icon and a plain tap both end the drag as well as a normal release.
        // Without them, a coin picked up on finger-down would never be told that the finger had
        // gone.
        case engine::PointerEvent::Release:
        case engine::PointerEvent::ReleaseOff:
        case engine::PointerEvent::Tap: play->CoinDragEnded(info.screenPosition); break;
        default: break;
    }
}

// Where the coin icon is drawn, seen from the main camera: the counter stands elsewhere on each
// screen shape and slides aside while the menu is open, and collected coins fly to the icon the
// player sees. Without the interface, the counter's resting point by layout class.
engine::Vector2 HUD::GetCoinPositionInPlayScene() {
    const PlayScene* play = PlayScene::instance.Get();
    const HUD* hud = Find();
    if (play != nullptr && play->mainCamera && play->hudCamera && hud != nullptr && hud->coinIconButton) {
        // Goes from the interface camera's world to the screen and from there to the play scene's
        // world, because the two cameras see different spaces. Subtracting the main camera's
        // position makes the result relative to it: an icon at world (3.4, 1.3) with the camera at
        // (2.0, 0.5) gives (1.4, 0.8).
        const Vector3 screen = play->hudCamera->WorldToScreenPoint(hud->coinIconButton->transform().position());
        const Vector3 world = play->GetWorldPos({screen.x, screen.y});
        const Vector3 camera = play->mainCamera->transform().position();
        return {world.x - camera.x, world.y - camera.y};
    }
    switch (GameModel::hudScreenRatio) {
        case 2: return {1.3f, 1.31f};
        case 1:
        case 3: {
            const PlayScene* play = PlayScene::instance.Get();
            // With no main camera the aspect is taken as 16:9, about 1.78, which puts the counter
            // near x = 1.28. A wider screen moves it further right by the same amount.
            const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : 16.0f / 9.0f;
            return {aspect - 0.5f, 0.86f};
        }
        default: return {1.0f, 0.85f};
    }
}

engine::Vector2 HUD::GetMenuCoinPositionInPlayScene() {
    // Adds back the camera position that GetCoinPositionInPlayScene took off, giving a point in
    // world space: (1.4, 0.8) with the camera at (2.0, 0.5) becomes (3.4, 1.3). Without a main
    // camera the relative point is returned as it is.
    engine::Vector2 point = GetCoinPositionInPlayScene();
    if (const PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->mainCamera) {
        const Vector3 camera = play->mainCamera->transform().position();
        point.x += camera.x;
        point.y += camera.y;
    }
    return point;
}

// --- buttons ------------------------------------------------------------------------------------

void HUD::OptionButtonHandler() {
    engine::GameObject* panel = optionPanelPrefab ? engine::Object::Instantiate(optionPanelPrefab.Get(), &transform()) : nullptr;
    if (panel != nullptr) panel->transform().SetLocalPosition(positions.optionPanelPosition);
    // Assigned on failure too, so a missing prefab leaves the reference null instead of pointing
    // at an earlier panel.
    optionPanel = panel != nullptr ? panel->GetComponent<OptionPanelScript>() : nullptr;
    Tap();
}

void HUD::ResetButtonHandler() {
    if (PlayScene* play = PlayScene::instance.Get()) play->ResetPlayScene();
    Tap();
    // Comes after the reset because CloseMenu looks at the current boss to decide on the heart,
    // and should see it as the reset left it.
    CloseMenu();
    if (GameModel* model = GameModel::instance.Get()) model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(25));
}

void HUD::UpgradeButtonHandler() {
    if (isUpgradeMode) {
        ExitUpgradeMode();
    } else {
        EnterUpgradeMode();
    }
    Tap();
}

void HUD::ChangeRandomButtonIcon(WeaponID weapon) {
    if (randomButtonIcon) OrloTool::ChangeSprite(randomButtonIcon.Get(), weaponIconPrefix + std::string(engine::EnumName(weapon)));
}

void HUD::PickRandomWeapon() {
    Tap();
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const int count = engine::EnumCount<WeaponID>();
    // Draws again until a weapon fits, but no more often than there are weapon ids, so the loop
    // ends even when nothing qualifies. Draws can repeat, so a press may end with the weapon
    // unchanged.
    for (int tries = 0; tries < count; ++tries) {
        const auto id = static_cast<WeaponID>(engine::Random::Range(0, count));
        const auto found = model->catalogues.weaponInfoDict.find(id);
        const WeaponInfo* weapon = found != model->catalogues.weaponInfoDict.end() ? found->second.get() : nullptr;
        // Skips ids with no catalogue entry and weapons whose level is neither 0 nor 1.
        if (weapon == nullptr || (weapon->weaponLevel != 0 && weapon->weaponLevel != 1)) continue;
        SelectWeapon(id);
        return;
    }
}

void HUD::ReviveBoss() {
    Tap();
    BossScript* boss = CurrentBoss();
    if (boss == nullptr) {
        engine::Log::Warning("HUD: no boss to revive");
        return;
    }
    // A living boss only answers with a face and a line of text; no heart is spent and no
    // objective is touched.
    if (!boss->IsBossDead()) {
        boss->SetBossExpressionWithText(static_cast<BossExpression>(4), static_cast<BossTextID>(7), 0.3f);
        return;
    }
    GameModel* model = GameModel::instance.Get();
    // With no hearts left the press ends here, before the boss is woken or anything is charged.
    if (model == nullptr || model->playerInfo().revives <= 0) return;
    engine::Log::Info("HUD: reviving the boss for a heart");
    if (PlayScene* play = PlayScene::instance.Get()) play->ReviveBoss();
    model->SpendHearts(1);
    model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(27));
}

void HUD::BuyHearts() {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const float diamonds = model->playerInfo().diamonds;
    if (diamonds <= heartPackPrice) {
        ShowShortfall(true, heartPackPrice, diamonds, Localization::GetLocalizedString(15));
        return;
    }
    // The boss's reaction is optional; without a boss the purchase goes on just the same.
    if (BossScript* boss = CurrentBoss()) {
        boss->SetBossExpressionWithText(static_cast<BossExpression>(10), static_cast<BossTextID>(13), 6.0f);
    }
    // One pack is 15 hearts for 25 diamonds. The same price constant is charged and reported to
    // the statistics, so the two stay in step when it changes.
    model->AddHearts(heartPackHearts, IncomeType::HeartPurchase);
    model->SpendDiamonds(heartPackPrice);
    OrloTool::PlaySound(Sound::CoinInsert);
    StatsHandler::IncrementDiamondSpentRevive(heartPackPrice);
}

void HUD::StartPulsatingIconHelper() {
    for (const auto& row : weaponMenuItems) {
        if (row) row->StartPulsateNewWeaponIcon();
    }
}

// --- workshop -----------------------------------------------------------------------------------

// The workshop screen comes with a later part of the game; until its prefab is given, a request
// for it is logged and nothing opens, so the menu stays usable.
void HUD::ShowWorkshop(WeaponID weapon) {
    Tap();
    // A workshop that is already built can still be shown without the prefab, so the request is
    // refused only when both are missing.
    if (!workshopPrefab && !workshop) {
        engine::Log::Warning("HUD: no workshop to show for weapon " + std::string(engine::EnumName(weapon)));
        return;
    }
    workshopShowing = true;
    if (!workshop) {
        workshop = engine::Object::Instantiate(workshopPrefab.Get());
        // Remembers the language this screen was built in; SetFont compares against it to decide
        // whether the screen must be thrown away.
        workshopLanguage_ = GameModel::language;
        if (workshop) workshop->transform().SetParent(&transform(), false);
        WorkshopHandler::ClosedWorkshopDelegate.Subscribe(this, &HUD::ClosedWorkshopHandler);
    } else if (auto* panel = workshop->GetComponent<WorkshopHandler>()) {
        // A kept workshop was only parked out of sight, and the part counts may have changed
        // since, so they are refreshed before it is shown again.
        panel->UpdateAllWeaponPartCount();
    }
    Place(workshop.Get(), {0.0f, 0.0f, -4.0f});
    if (auto* panel = workshop ? workshop->GetComponent<WorkshopHandler>() : nullptr) panel->ScrollToWeapon(weapon);
    // Touches are held for half a second while the menu slides shut, which takes up to 0.35
    // seconds.
    BlockTouchForTime(0.5f);
    CloseMenu();
}

void HUD::LoadTestButtons() {
    const engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/hud/TestButtons");
    engine::GameObject* panel = prefab != nullptr ? engine::Object::Instantiate(prefab, &transform()) : nullptr;
    if (panel == nullptr) {
        engine::Log::Warning("HUD: no test panel");
        return;
    }
    panel->transform().SetLocalPosition({-0.36f, -0.55f, -1.0f});
}

void HUD::ClosedWorkshopHandler() {
    workshopShowing = false;
    // The screen is moved far out of view instead of being destroyed, so the next ShowWorkshop
    // finds it and only has to put it back.
    Place(workshop.Get(), {999999.0f, 999999.0f, 999999.0f});
}

void HUD::ShowWorkshopLockedAlert() {
    // Joins two localized pieces and the level into one sentence. The number shown is one above
    // the constant: workshopLevel 5 is written as "6.".
    OrloTool::CreateAlertPanel(Localization::GetLocalizedString(63), Localization::GetLocalizedString(64) + " " +
                                                                         Localization::GetLocalizedString(65) + " " +
                                                                         std::to_string(workshopLevel + 1) + ".");
}

}  // namespace game
