#pragma once
// The play screen's interface: the slide-out menu with its weapon and boss tabs, the buttons
// around the stage, the currency counters' placement and the touch blockers. Other code finds it
// by its object's name and reads its static flags.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/BossID.h"
#include "game/state/Language.h"
#include "game/state/ObjectiveID.h"
#include "game/state/StageID.h"
#include "game/state/WeaponCategory.h"
#include "game/state/WeaponID.h"
#include "game/ui/HUDPositions.h"
#include "game/ui/HUDTab.h"

namespace game {

class BossMenuItemScript;
class BodyPart;
class CoinDiamondDisplayScript;
class OptionPanelScript;
class PanelScript;
class PlayScene;
class WeaponInfo;
class WeaponMenuItemScript;

class HUD : public engine::Behaviour {
    BRAKKEL_COMPONENT(HUD, engine::Behaviour)
public:
    /// Sprite names: weapon icons are this prefix and the WeaponID member name; category
    /// buttons the prefix, the member name and one of the suffixes.
    static constexpr const char* weaponIconPrefix = "WeaponIcon_";
    static constexpr const char* categoryPrefix = "Category_";
    static constexpr const char* categoryNormalSuffix = "";
    static constexpr const char* categorySelectedSuffix = "_Selected";
    /// Player levels that open features.
    static constexpr int mapLevel = 4;
    static constexpr int workshopLevel = 5;
    static constexpr int objectiveLevel = 6;
    static constexpr int multiplierLevel = 11;
    static constexpr int randomWeaponLevel = 30;
    /// The heart purchase: this many hearts for this many diamonds.
    static constexpr int heartPackHearts = 15;
    static constexpr float heartPackPrice = 25.0f;
    /// Height of a weapon list's window; longer by the lower group's drop on the tablet.
    static constexpr float listViewLength = 1.245f;

    // --- prefabs ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> weaponItemPrefab;
    engine::Ref<engine::GameObject> workshopPrefab;
    engine::Ref<engine::GameObject> mapPrefab;
    engine::Ref<engine::GameObject> levelUpPanelPrefab;
    engine::Ref<engine::GameObject> optionPanelPrefab;
    /// The options panel the option button opened, while it is open.
    engine::Ref<OptionPanelScript> optionPanel;

    // --- pieces -----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::UIButton> menuButton, closeMenuButton, heartButton, objectiveButton, optionButton,
        randomWeaponButton, swapWeaponButton, resetButton, upgradeButton, mapButton, coinIconButton,
        heartBuyingButton, weaponTabButton, bossTabButton;
    engine::Ref<engine::SpriteRenderer> randomButtonIcon, mapButtonIcon, objectiveCountBadge;
    engine::Ref<engine::GameObject> touchHitBox, touchBlocker, multiplierBar, objectivePanel, workshop;
    engine::Ref<engine::GameObject> leftPiece, rightPiece, bottomPiece, stripPiece, tabletPiece, lowerGroup;
    engine::Ref<CoinDiamondDisplayScript> coinCounter, diamondCounter;
    /// The bonus round's knock-out lights (eight), in a row beside the objective button.
    engine::Ref<engine::GameObject> killCounterRow;
    std::vector<engine::Ref<engine::SpriteRenderer>> killCounterLights;
    /// The first light's place from the objective button's.
    static constexpr engine::Vector3 killCounterOffset{-0.12f, -0.27f, 0.0f};
    engine::Ref<engine::SpriteText> heartAmountLabel, heartPriceLabel, weaponTabLabel, bossTabLabel;
    /// The player's level, rank title and experience bar (the boss tab shows them; optional).
    engine::Ref<engine::SpriteText> levelText, rankText;
    /// The free reward offered after a knock-out: the button, its amount and its caption.
    engine::Ref<engine::UIButton> freeRewardButton;
    engine::Ref<engine::SpriteText> freeRewardAmountText, freeRewardButtonLabel;
    bool isFreeRewardButtonShown = false;
    engine::Vector3 freeRewardButtonShownPosition{0.0f, 0.86f, -0.4f};
    engine::Vector3 freeRewardButtonHiddenPosition{0.0f, 2.0f, -0.4f};
    /// How long an offered free reward stays.
    static constexpr float freeRewardSeconds = 20.0f;
    engine::Ref<engine::GameObject> xpBar;
    /// The experience bar's x scale when full.
    float xpBarLength = 100.0f;
    engine::Ref<engine::GameObject> tabMarker, weaponTabContainer, bossTabContainer;
    std::vector<engine::Ref<engine::UIButton>> weaponCategoryButtons;
    std::vector<engine::Ref<engine::ScrollList>> weaponCategoryLists;
    /// The weapon rows by WeaponID value; null where a weapon has no row.
    std::vector<engine::Ref<WeaponMenuItemScript>> weaponMenuItems;
    /// The boss tab: its list, the entries by BossID value (null where a boss has none), the
    /// custom-boss banner and the current stage's title and icon.
    engine::Ref<engine::GameObject> bossItemPrefab, bossBannerPrefab;
    engine::Ref<engine::ScrollList> bossList;
    std::vector<engine::Ref<BossMenuItemScript>> bossMenuItems;
    engine::Ref<engine::GameObject> bossBanner;
    bool isBannerLoaded = false;
    engine::Ref<engine::SpriteRenderer> stageIcon;
    engine::Ref<engine::SpriteText> stageNameText;

    // --- values -----------------------------------------------------------------------------
    HUDPositions positions;
    /// The menu button's place on the interface (collected weapon-part icons fly there).
    engine::Vector3 menuButtonPosition{1.57f, 0.84f, 0.1f};
    engine::Color tabLabelColor{0.4f, 0.23f, 0.15f, 1.0f};
    engine::Color tabLabelSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color clearColor{1.0f, 1.0f, 1.0f, 0.0f};
    HUDTab currentHUDTab = HUDTab::Weapons;
    WeaponCategory currentWeaponCategory = WeaponCategory::Melee;
    bool isUpgradeMode = false;

    /// What a run did through the menu (the run report shows it).
    int menuOpens = 0;
    int weaponsBought = 0;
    WeaponID weaponSelectedFromMenu = WeaponID::NoWeapon;
    int bossSwitches = 0;
    /// The run's weapon damage when the boss was last switched (what the new boss took is the rest).
    float damageAtLastSwitch = 0.0f;
    int levelUps = 0;
    int levelUpPanelsShown = 0;
    /// The level-up panel on show, if any.
    engine::Ref<engine::GameObject> levelUpPanel;
    int languageSwitches = 0;

    static void Reflect(engine::TypeBuilder<HUD>& type);

    /// Set while the slide-out menu is open, and while the workshop screen shows.
    inline static bool menuOpen = false;
    inline static bool workshopShowing = false;
    static bool IsMenuOpen() { return menuOpen; }
    static bool IsCurrentlyShowingWorkshop() { return workshopShowing; }
    /// Where the coin icon is drawn, from the main camera, and that point over the main camera's
    /// position (where collected coins and pickups fly).
    static engine::Vector2 GetCoinPositionInPlayScene();
    static engine::Vector2 GetMenuCoinPositionInPlayScene();
    /// The HUD of the scene, found by the object name the play scene uses.
    static HUD* Find();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- menu and tabs --------------------------------------------------------------------------
    void OpenMenu();
    void CloseMenu();
    /// Ends the menu's moves at once: the game opens with its pieces in the closed menu's places.
    void SettleMenuPieces();
    void OpenMenuToTab(HUDTab tab);
    void SelectHUDTab(HUDTab tab);
    void SelectWeaponCategory(WeaponCategory category);

    // --- show and hide --------------------------------------------------------------------------
    void ShowMenuButton();
    void HideMenuButton();
    void ShowOptionButton();
    void HideOptionButton();
    void ShowHeartButton();
    void HideHeartButton();
    void ShowCoinText();
    void HideCoinText();
    void ShowMultiplierBar();
    void HideMultiplierBar();
    void ShowRandomWeaponButton();
    void HideRandomWeaponButton();
    void ShowSwapWeaponButton();
    void HideSwapWeaponButton();
    void NarratorUseOnlyShowRandomWeaponButton();
    void ShowMapButton();
    void ShowObjectiveButton();

    // --- touches and screens --------------------------------------------------------------------
    void EnableHitBox();
    void DisableHitBox();
    void BlockTouch(bool on);
    void BlockTouchForTime(float seconds);
    engine::Coroutine BlockTouchForTimeRoutine(float seconds);
    void ShowWorkshop(WeaponID weapon);
    /// Where the shown heart button stands (in front of the swap button that shares its place).
    engine::Vector3 HeartButtonShownPlace() const;
    /// The developer's test panel, only with the debug switch on.
    void LoadTestButtons();
    void ClosedWorkshopHandler();
    void ChangeRandomButtonIcon(WeaponID weapon);
    // --- the world map (HUDMap.cpp) -----------------------------------------------------------
    /// The map button: the play scene is unloaded and the world map opens over it.
    void LoadMap();
    engine::Coroutine LoadMapRoutine();
    void ReviveBoss();
    void BuyHearts();
    void PickRandomWeapon();
    void StartPulsatingIconHelper();

    // --- the weapon tab (HUDWeaponMenu.cpp) ---------------------------------------------------
    void LoadWeaponTab();
    void ClickWeaponAction(WeaponID id);
    void SelectWeapon(WeaponID id);
    void UpgradeWeapon(WeaponID id);
    void EnterUpgradeMode();
    void ExitUpgradeMode();
    /// The row of a weapon, or null.
    WeaponMenuItemScript* MenuItem(WeaponID id) const;
    /// Weapons that have their prefabs (the menu and the workshop list only these).
    static bool WeaponIsPlayable(WeaponID id);
    /// The shortfall notice: PRICE minus BALANCE of coins (or diamonds) is missing for ITEM.
    static void ShowShortfall(bool diamonds, float price, float balance, const std::string& item);

    // --- event displays (HUDEvents.cpp) ----------------------------------------------------------
    /// The profile's experience event: level, rank and bar; the level-up panel on a new rank title.
    void UpdateXPHandler(float xp, std::string rankTitle, bool levelledUp, bool rankChanged);
    /// Any button of the level-up panel: the boss names the new rank.
    void LevelUpOkayDelegate(PanelScript* panel);
    /// Level, rank title and bar from the profile, without a panel.
    void LoadHudXPInfo();
    /// A balance change shows the diamond counter or the heart button for flyOutSeconds.
    static constexpr float flyOutSeconds = 2.0f;
    void UpdateDiamondsHandler2(float total);
    void UpdateHeartsHandler2(int total);
    engine::Coroutine WaitAndFlyOutDiamond();
    engine::Coroutine WaitAndFlyOutHeart();
    void BossDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    void BossWokeUpHandler(BossID boss);
    /// The free reward after a knock-out: offered when the ads handler allows it and a video is ready.
    void CheckAndShowInGameFreeRewardButton();
    void ShowInGameFreeRewardButton();
    void HideInGameFreeRewardButton();
    void InGameFreeRewardButtonHandler();
    engine::Coroutine HideInGameFreeRewardButtonSoon();
    /// The objective button's badge: a completed objective turns the button and shows it.
    void CompleteObjectiveHandler(ObjectiveID id);
    void NewEventInObjectivePanelHandler(ObjectiveID id);
    void ClosedObjectivePanelHandler();
    void ShowObjectiveCompletedCount();
    void HideObjectiveCompletedCount();
    engine::Coroutine RotateObjectiveButton();
    /// A category's badge shows while any of its weapons can be assembled.
    void UpdateCategoryIconHandler(WeaponCategory category);
    /// The workshop opened: the locked labels of the part-built weapons go.
    void UnlockedWorkshopTutorialHandler();
    /// Every HUD text and font in the current language; an open workshop is rebuilt when next shown.
    void SetFont(Language language);

    // --- the bonus round's knock-out lights (HUDKillCounter.cpp) ---------------------------------
    /// The count of knock-outs toward the bonus round: light n-1 comes on; 8 starts the beat.
    void ShowNextFnKillCounter(int count);
    /// The round's countdown: the lights go out one by one over SECONDS.
    void StartFnCountDown(float seconds);
    void HideAllFnKillCounter();
    void TurnOnAll();
    static constexpr const char* killCounterBeat = "PlayFnKillCounterAnim";
    static constexpr const char* killCounterCountDown = "PlayFnCountDownAnim";
    int KillCounter() const { return killCounter_; }
    void KillCounter(int count) { killCounter_ = count; }
    engine::Coroutine PlayFnKillCounterAnim();
    engine::Coroutine PlayFnCountDownAnim(float seconds);
    // --- the boss tab (HUDBossMenu.cpp) --------------------------------------------------------
    void LoadBossTab();
    /// Puts the custom-boss banner at the top of the list, once.
    void LoadBanner();
    /// Every boss tap: 9 edits the custom boss, 8 plays it, any other chooses that boss.
    void BossClickHandler(BossID id);
    void SelectBossItem(BossID id);
    void SpawnBoss(BossID id);
    void SelectBossCustom();
    void SelectEditBoss();
    void UpdateStageInfo(StageID stage);
    /// The custom face of the boss wearing a photo. The face, its editor and the photo intake
    /// are still to come: until then there is no face, and each entry logs once.
    static bool HasCustomFace();
    void OpenFaceEditor();
    void AskForPhoto();

    // --- layout (HUDLayout.cpp) -------------------------------------------------------------
    /// Takes the positions of the current screen shape and places every element.
    void InitHUDPosition();
    /// The positions for the current screen shape (the main camera's aspect and layout class).
    static HUDPositions PositionsForScreen();
    /// The part of the screen, in pixels from the bottom left, where the boss may speak: below
    /// the top row of buttons and counters and left of the open menu. Empty without cameras.
    engine::Rect SpeechRoomOnScreen() const;

private:
    int killCounter_ = 0;
    /// The language the workshop screen was built in.
    Language workshopLanguage_ = Language::English;
    void SetLight(std::size_t index, bool on) const;
    void WireButtons();
    void SubscribeEvents();
    void ShowXP(float xp);
    /// The tab captions and the rows' names in the current language and its fonts.
    void UpdateTexts();
    void ChangedLanguageHandler(Language language);
    void ShowMenuSprites(bool dark);
    void TabButtonHandler(engine::UIButton& button);
    void WeaponCategoryButtonHandler(engine::UIButton& button);
    void ResetButtonHandler();
    void OptionButtonHandler();
    void UpgradeButtonHandler();
    void CoinIconDownHandler();
    static void CoinIconDragHandler(const engine::PointerInfo& info);
    void ShowWorkshopLockedAlert();
    void AddWeaponRow(engine::GameObject& container, const WeaponInfo& weapon, float x);
    static int PlayerLevel();
    void BossUnlockedHandler(BossID id);
    void StageChangedHandler(StageID stage);
    engine::GameObject& BossListItem(int index);

};

}  // namespace game
