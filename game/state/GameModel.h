#pragma once
// The one game-state object of the running game: an engine component on a scene object,
// reached everywhere through GameModel::instance. Awake puts the whole game state together
// (newest save or a new game, migration, catalogues, profile) before any other Start runs.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/base/DateTime.h"
#include "game/state/BossID.h"
#include "game/state/Catalogues.h"
#include "game/state/IncomeType.h"
#include "game/state/Language.h"
#include "game/state/Objectives.h"
#include "game/state/PlayerInfo.h"
#include "game/state/SaveFile.h"
#include "game/state/ServerVars.h"
#include "game/state/StateStandIns.h"
#include "game/state/WeaponID.h"
#include "game/state/PartDropTable.h"
#include "game/state/WeaponPartID.h"
#include "game/state/WeaponPartRareness.h"
#include "game/state/ServerVarsFields.h"

namespace game {

class FontModel;    // the font chooser (game/toolkit)
class BodyPart;     // a boss body part (game/boss)
class PanelScript;  // the modal dialog (game/toolkit)
class WhatsNewPanelScript;

/// Stage layout class of the screen (GameModel::screenRatio).
enum class ScreenLayout : int { Normal = 0, Wide = 1, FourByThree = 2 };
/// Interface layout class of the screen (GameModel::hudScreenRatio).
enum class HudLayout : int { Normal = 0, Wide = 1, FourByThree = 2, Between = 3 };

class GameModel : public engine::Behaviour {
    BRAKKEL_COMPONENT(GameModel, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<GameModel>& type);

    // --- statics ---------------------------------------------------------------------------
    /// The one model; set first thing in Awake, null once it is destroyed.
    inline static engine::Ref<GameModel> instance;
    /// The running game's version text (dot-separated numbers), written into every save.
    inline static const std::string gameVersion{OrloConst::gameVersion};
    /// The edition flag: true for the edition with edition-only content.
    inline static bool isRatedR = true;
    /// 0 for the phone platform the game targets, 1 for the other one.
    inline static int buildPlatform = 0;
    /// False while the quit question or the face cropper is open.
    inline static bool isBackKeyEnabled = true;
    /// Stage layout class: 0 normal, 1 wide, 2 4:3 (see ScreenLayout).
    inline static int screenRatio = 0;
    /// Interface layout class: 0, 1, 2 or 3 (see HudLayout).
    inline static int hudScreenRatio = 0;
    /// Current text language.
    inline static Language language = Language::English;
    /// Game sound volume, 0 to 1.
    inline static float gameVolume = 1.0f;
    /// Boss voice volume, 0 to 0.25.
    inline static float bossVoiceVolume = 0.25f;
    /// Boss speech bubbles shown.
    inline static bool bossTalkBubbleIsOn = true;
    /// Raised by ChangeLanguage with the new language.
    inline static engine::Event<Language> ChangedLanguageDelegate;

    static bool IsRatedR() { return isRatedR; }
    static bool IsIPhone() { return buildPlatform == 0; }
    static bool IsAndroid() { return buildPlatform == 1; }
    static bool IsIPad() { return false; }
    static bool IsWideScreen() { return screenRatio == 1; }
    static bool IsHudIPad() { return hudScreenRatio == 2; }

    /// Raised by AddCoins and SpendCoins with the change (negative for spending).
    inline static engine::Event<float> UpdateCoinsDelegate;
    /// Raised with the new diamond total.
    inline static engine::Event<float> UpdateDiamondsDelegate;
    /// Raised with the new heart total.
    inline static engine::Event<int> UpdateHeartsDelegate;

    /// Options: volume capped at 1 (no lower bound), boss voice at 0.25.
    static void SetGameVolume(float value);
    static void SetBossVoiceVolume(float value);
    static void SetBossTalkBubble(bool value) { bossTalkBubbleIsOn = value; }
    /// Logs the language, sets it and tells the listeners.
    static void ChangeLanguage(Language value);
    /// Opens the maker's web page in the browser.
    static void ShowOrloWorksWebsite();
    /// Classifies a screen of this aspect (width over height) for the stage and interface layouts.
    static void SetScreenRatio(float aspect);
    /// Classifies the main camera's aspect again when it changed (a resize or full-screen
    /// switch); a new layout class is applied to the play scene. Runs every frame.
    void FollowScreenAspect();

    /// The main camera's aspect (width over height); 16:9 without a main camera.
    static float MainCameraAspect();
    /// The running model's server variables, or the shipped values without a model.
    static const ServerVars& CurrentServerVars();
    /// The player's level (1 without a model).
    static int CurrentPlayerLevel();
    /// The boss the player chose last (the principal without a model).
    static BossID LastSelectedBoss();
    /// The HUD's bonus kill counter, or nothing when there is no HUD.
    static std::optional<int> HudKillCounter();
    /// Blood is off: the server's no-blood switch is set or the player is below the blood
    /// level (false without a model).
    static bool IsNoBlood();

    /// Where the data tables are read from.
    inline static std::filesystem::path dataFolder = "data";

    /// A scene object named "GameModel" holding a new model (its Awake runs inside this call).
    static engine::Ref<GameModel> CreateInScene(const StateStandIns& standIns = {});

    // --- scene references -------------------------------------------------------------------
    /// Font chooser, set in the scene.
    engine::Ref<FontModel> fontModel;

    // --- state --------------------------------------------------------------------------------
    /// The record loaded at start-up and refilled by every save.
    SaveFile saveFile;
    /// Weapons, parts, stages and bosses, merged with the save at start-up.
    Catalogues catalogues;
    std::array<int, SaveFile::fastAssembleSlotCount> fastAssembleWeaponIDs{-1, -1, -1, -1, -1, -1};
    engine::DateTime playTimeIntervalStart;
    int runKillCount = 0;
    bool promotionRewarded = false;
    bool offerSaveImport = true;
    bool savingDisabled = false;
    int objectiveExMarkCount = 0;
    /// Hooks into the subsystems not built yet (see StateStandIns).
    StateStandIns standIns;
    /// The game server answered its last connection check (the chest-token refill waits for it).
    bool connectedToServer = false;
    /// The objective table's id order (read for the migration of old records).
    std::vector<int> objectiveTableIds;

    PlayerInfo& playerInfo() { return *playerInfo_; }
    const PlayerInfo& playerInfo() const { return *playerInfo_; }
    ServerVars& serverVars() { return serverVars_; }
    const ServerVars& serverVars() const { return serverVars_; }
    bool isNewGame() const { return isNewGame_; }
    /// The player is still at or below the server's blood level: gore and blood stay off.
    bool BelowLevelToHaveBlood() const { return playerInfo_->level <= serverVars_.bloodLevel; }
    /// Applies the server's variable reply (ServerVars::LoadServerVarsFromServer); gore stays
    /// off while the player is at or below the blood level just read.
    void LoadServerVarsFromServer(const engine::JsonValue& reply);
    bool isGameLoaded() const { return isGameLoaded_; }
    /// The version step of start-up ran on the record.
    bool versionChanged() const { return versionChanged_; }
    float coinEarnRate() const { return coinEarnRate_; }
    void SetCoinEarnRate(float value) { coinEarnRate_ = value; }

    // --- lifecycle ---------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void OnEnterBackgroundAction();
    void OnEnterForegroundAction();

    // --- clock -------------------------------------------------------------------------------
    /// The game clock: UTC from the engine's wall clock plus the server's offset.
    engine::DateTime GetCurrentDateTime() const;
    /// The server client's new clock offset: the running play interval is closed with the old
    /// clock and restarted with the new one, so a correction never counts as play time.
    void SetDeviceTimeOffset(engine::TimeSpan offset);
    /// False only when the network is known to be unreachable.
    bool HasInternet() const { return !standIns.hasInternet || standIns.hasInternet(); }
    /// Adds the play time since playTimeIntervalStart to the profile and starts a new interval.
    void UpdateTotalGameTime();
    /// Schedules the come-back notifications (2 or 3 days, then 7, 14, 30 and 60 days).
    void IssueLocalNotification();

    // --- saving ------------------------------------------------------------------------------
    /// The next slot's file name.
    std::string GetSaveFileName() const;
    /// Saves unless the game is not loaded yet or saving is disabled.
    void SaveGame();
    /// Copies the live state into the record, writes it and returns it.
    SaveFile& SaveToSaveFile();
    /// Applies the restored profile to the play scene and allows saving.
    void LoadGame();
    /// Imports the other edition's slots (validated first); saving stays off until a restart.
    bool CopyRegularVerSaves(const std::array<std::optional<std::vector<std::uint8_t>>, 3>& slots);
    void ToggleDoNotShowPanel(bool ticked) { offerSaveImport = !ticked; }

    // --- currencies --------------------------------------------------------------------------
    void AddCoins(float amount, float amountOnGround, IncomeType type);
    void AddCoins(float amount, IncomeType type) { AddCoins(amount, 0.0f, type); }
    void SpendCoins(float amount);
    bool HasEnoughCoins(float price) const;
    void AddCoinsViaWeapon(float amount);
    void UpdateCoinsRate();
    void AddDiamonds(float amount, float amountOnGround, IncomeType type);
    void AddDiamonds(float amount, IncomeType type) { AddDiamonds(amount, 0.0f, type); }
    void SpendDiamonds(float amount);
    void AddHearts(int amount, IncomeType type);
    void SpendHearts(int amount);
    void AddXP(float amount) { playerInfo_->AddXP(amount); }
    /// Buys a locked coin weapon when the coins reach its price (not strictly).
    bool BuyCoinWeapon(WeaponID id);
    /// Upgrades an owned weapon when the coins reach the upgrade price.
    bool UpgradeWeapon(WeaponID id);
    /// Buys a boss with diamonds when its diamond price is 5 or more, else with coins when
    /// its coin price is 5 or more.
    bool BuyBoss(BossID id);

    // --- weapon assembly (GameModelAssembly.cpp) -------------------------------------------
    /// Seconds the player's first to sixth assemblies take, whatever the weapon's own time.
    std::array<float, SaveFile::fastAssembleSlotCount> fastAssembleTimes{30.0f, 60.0f, 120.0f, 180.0f, 300.0f, 600.0f};
    /// Raised when an assembly ends (the weapon waits to be collected); the workshop listens.
    engine::Event<WeaponInfo*> DoneAssemblingDelegate;

    /// A locked weapon that needs parts, with one piece of every part it names held.
    bool CanAssembleWeapon(WeaponID id) const;
    /// Starts the assembly, takes one piece of each part and the weapon's coin price (the
    /// workshop tests CanAssembleWeapon and the coins first).
    void AssembleWeapon(WeaponID id);
    /// A new assembly (not RESUMED) starts now, or back-dated so that a free fast slot's time
    /// remains; either way the weapon is assembling and on the timer's list.
    void StartAssemblingOneWeapon(WeaponInfo& weapon, bool resumed);
    /// The timer's end of an assembly: narrator line, off the list, level -1, the done event.
    void CompleteAssembling(WeaponInfo& weapon);
    /// Hands an assembled weapon over once no more than 3 seconds remain; false otherwise.
    bool CollectWeapon(WeaponID id);
    /// Seconds left of an assembly (minutes x 60 - seconds since its start) on the game clock.
    double GetAssembleSecondsLeft(const WeaponInfo& weapon) const;
    /// Seconds of the fast slot the weapon took, or -1.
    float getFastAssembleTime(WeaponID id) const;
    const std::array<float, SaveFile::fastAssembleSlotCount>& getFastAssembleArray() const { return fastAssembleTimes; }
    const std::array<int, SaveFile::fastAssembleSlotCount>& getFastAssembleWeapons() const { return fastAssembleWeaponIDs; }
    /// Diamonds to finish MINUTES of waiting: every started quarter hour at the server's minutes
    /// per diamond, rounded up.
    float GetDiamondCostToSpeedUpAssemble(float minutes) const;
    float GetDiamondCostToSpeedUpAssemble(WeaponID id) const;
    /// Finishes the assembly for diamonds when the player holds strictly more than the price;
    /// the next timer tick completes it.
    void SpeedUpAssemblingWeapon(WeaponID id);

    // --- weapon parts (GameModelAssembly.cpp) ------------------------------------------------
    /// The catalogue record of a part; null when the catalogue lacks it.
    WeaponPartInfo* GetWeaponPartInfo(WeaponPartID part) const { return catalogues.GetWeaponPartInfo(part); }
    /// Gives the player one PART (a pickup, a tutorial gift); the drop weights stay. NoPart and
    /// unknown parts are ignored.
    void AddWeaponPart(WeaponPartID part);
    /// One piece of PART from the chest game or a purchase: the drop weight is lowered.
    void RewardPlayerWeaponPart(WeaponPartID part);
    /// Buys one piece for its diamond price (the workshop tests the balance first).
    void BuyWeaponPart(WeaponPartID part);
    /// Sells one piece for its coin price.
    void SellWeaponPart(WeaponPartID part);
    /// Builds the drop weights from the need counts (start-up, after the catalogues).
    void SetDropChanceArray();
    void DecrementWeaponPartDropChance(WeaponPartID part);
    /// A part for the knock-out drop, drawn by weight and never pirate-only when another can
    /// be drawn. NoPart when no part can drop (logged).
    WeaponPartID PickBossDroppedWeaponPart();
    WeaponPartID PickChestGameWeaponPart();
    WeaponPartID PickChestGameWeaponPart(WeaponPartRareness rareness);
    /// The knock-out's chance of a part drop; true when a pickup was dropped.
    bool DropBossDeathItem();
    /// The chance DropBossDeathItem rolls against: higher while few parts were collected.
    float BossDeathItemChance() const;
    const PartDropTable& partDrops() const { return partDrops_; }

    // --- objectives, power-ups and lines (Objectives, Catalogues) ----------------------------
    /// The objectives' state machine: unlock, show, complete, collect, the next one to offer.
    Objectives objectives{*this};
    /// A random line of the boss line group in the current language ("" when it has none).
    std::string GetRandomBossText(BossTextID id) const { return catalogues.GetRandomBossText(id, language); }
    /// Line INDEX of the group in the current language ("" and an error when there is none).
    std::string GetBossText(BossTextID id, int index) const { return catalogues.GetBossText(id, index, language); }

    // --- panels (GameModelPanels.cpp) --------------------------------------------------------
    /// The what's-new panel shown two seconds after the first start of a new version; set in
    /// the scene (no panel without it).
    engine::Ref<engine::GameObject> whatsNewPanelPrefab;
    /// The weapons the what's-new panel lists, in this order.
    static constexpr std::array<int, 10> whatsNewWeapons{166, 165, 167, 168, 169, 164, 161, 163, 160, 162};

    /// Instantiates and fills the what's-new panel under the interface root; null without a
    /// prefab or a WhatsNewPanelScript on it.
    WhatsNewPanelScript* ShowWhatsNewPanel();
    /// The import offer of Start: at level 8 and above, and in the regular edition, the offer is
    /// dropped; otherwise the check-box panel opens when the other edition's saves exist.
    void OfferSaveImportIfDue();
    /// The import offer's check-box panel (null before the panels are set up).
    PanelScript* CreateSaveImportPanel();
    /// The offer's yes: imports the other edition's slots; on success saving stays off and an
    /// alert asks for a restart (both its buttons quit).
    void CopyRegularVerSaves(PanelScript* panel);
    /// The back key's question (null before the panels are set up); it stays open after an answer.
    PanelScript* CreateQuitQuestion();
    void QuitGameClicked(PanelScript* panel);
    /// Enables the back key again and closes the question.
    void QuitGameCancelled(PanelScript* panel);
    /// The other platform's back key opens the quit question.
    void Update() override;

    // --- knock-outs and stage values (GameModelKnockOut.cpp) --------------------------------
    /// The game state's answer to a boss knock-out: play time, kill counts, the advertising
    /// decision (plain knock-outs only), the part-drop chance and the timed promotion.
    void BossDeathHandler(bool dramaticOrBonus, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    void IncrementDieCount(BossID boss) { playerInfo_->IncrementBossDieCount(boss); }
    int GetBossDieCount(BossID boss) const { return playerInfo_->GetBossDieCount(boss); }
    /// The server values were loaded in the server client's current period (the promotion
    /// waits for it); set by the server client.
    bool serverVarsLoaded = false;
    /// Stage STAGE's saved integer SLOT (0 for stages or slots outside the record).
    int GetStageSavedVar(int stage, int slot) const;
    void SetStageSavedVar(int stage, int slot, int value);

private:
    engine::Coroutine StartAutoSave();
    engine::Coroutine RunSystemTimer();
    engine::Coroutine SetLanguageSoon();
    engine::Coroutine PromptUpdateMessageSoon();
    /// 0.1 s in: the advertising scheduler's start-up placements (0 after the first day, 1 when
    /// the server's values are of another version).
    engine::Coroutine ShowAnnouncementsSoon();
    /// 0.5 s in: the HUD's custom-boss banner from level 8 while the server enables it.
    engine::Coroutine CheckBannerSoon();
    /// Waits ServerVars::bossDeathAdDelay, then asks the advertising scheduler to decide.
    engine::Coroutine ShowBossDeathAdsSoon();
    /// After one second records the collection at COLLECTED_AT and pays the package.
    engine::Coroutine RewardPromotionSoon(engine::DateTime collectedAt, engine::DateTime endsAt, int coins, int diamonds,
                                          int hearts);
    void LoadDefaultLanguage();
    std::optional<std::string> LoadTable(std::string_view name) const;
    void InitStaticVars(const SaveFile& record);
    void CountEarned(std::vector<float>& byType, float& total, IncomeType type, float amount);

    inline static StateStandIns pendingStandIns_;
    std::unique_ptr<PlayerInfo> playerInfo_;
    ServerVars serverVars_;
    PartDropTable partDrops_;
    float coinEarnRate_ = 0.0f;
    bool isNewGame_ = false;
    float screenAspect_ = 0.0f;  // the aspect last classified
    bool isGameLoaded_ = false;
    bool versionChanged_ = false;
    engine::EventToken bossDeathToken_ = 0;
};

}  // namespace game
