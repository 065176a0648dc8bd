/*
 * Holds the running game's state and moves it between the save record on disk, the data tables and
 * the play scene. Awake loads the newest record, migrates it and builds the server variables,
 * catalogues and profile from it, in an order set by what each step reads. Start then applies the
 * profile to the scene through LoadGame, which opens the gate for saving, and launches the
 * periodic and delayed coroutines. Currency and purchase methods change the profile, add to
 * lifetime totals in the record and notify delegates. SaveToSaveFile gathers the live values back
 * into the record and queues it for writing.
 */
#include "game/state/GameModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/Services.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/native/LaunchHook.h"
#include "game/play/PlayScene.h"
#include "game/services/ServerHandler.h"
#include "game/services/StatsHandler.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/ObjectiveID.h"
#include "game/state/SaveLoad.h"
#include "game/state/SaveMigration.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"

namespace game {

namespace {
// The weapon in hand, -1 without a play scene.
int CurrentWeapon() {
    const PlayScene* play = PlayScene::instance.Get();
    return play != nullptr ? engine::ToInt(play->GetCurrentWeaponID()) : -1;
}
}  // namespace

// StartCoroutine is given these names as strings in Awake and Start, so a renamed coroutine has to
// change in both places. CheckObjectivesSoon is passed as a coroutine object and needs no entry.
void GameModel::Reflect(engine::TypeBuilder<GameModel>& type) {
    type.Field("fontModel", &GameModel::fontModel)
        .Coroutine("StartAutoSave", &GameModel::StartAutoSave)
        .Coroutine("RunSystemTimer", &GameModel::RunSystemTimer)
        .Field("whatsNewPanelPrefab", &GameModel::whatsNewPanelPrefab)
        .Coroutine("SetLanguageSoon", &GameModel::SetLanguageSoon)
        .Coroutine("ShowAnnouncementsSoon", &GameModel::ShowAnnouncementsSoon)
        .Coroutine("CheckBannerSoon", &GameModel::CheckBannerSoon)
        .Coroutine("PromptUpdateMessageSoon", &GameModel::PromptUpdateMessageSoon);
}

// When this returns, Awake has already loaded the save, catalogues and profile, but saving stays
// off until Start reaches LoadGame.
engine::Ref<GameModel> GameModel::CreateInScene(const StateStandIns& standIns) {
    engine::GameObject& object = engine::GameObject::Create("GameModel");
    // Awake runs inside AddComponent; the hooks must be there before that, so they go through a
    // static handed over in Awake.
    pendingStandIns_ = standIns;
    GameModel* model = object.AddComponent<GameModel>();
    return engine::Ref<GameModel>(model);
}

// --- options ---------------------------------------------------------------------------------

void GameModel::SetGameVolume(float value) { gameVolume = std::min(value, 1.0f); }

// Values are capped at a quarter: 0.1 is kept, 0.8 becomes 0.25.
void GameModel::SetBossVoiceVolume(float value) { bossVoiceVolume = value >= 0.25f ? 0.25f : value; }

void GameModel::ShowOrloWorksWebsite() { engine::Services::Urls().Open(std::string(OrloConst::makerSiteAddress)); }

// The new value is stored before the delegate runs, so a listener that reads the language member
// sees it. Listeners are told even when the value is unchanged, which SetLanguageSoon relies on.
void GameModel::ChangeLanguage(Language value) {
    std::string name(engine::EnumName(value));
    // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    engine::Log::Info("language: " + name);
    language = value;
    if (ChangedLanguageDelegate.HasListeners()) ChangedLanguageDelegate.Invoke(value);
}

// Without a camera the result is 16:9, about 1.78, which SetScreenRatio puts in class 1 for both
// layouts.
float GameModel::MainCameraAspect() {
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->aspect() : 16.0f / 9.0f;
}

// The result is a reference, so the defaults used without a model live in a function static
// instead of a temporary.
const ServerVars& GameModel::CurrentServerVars() {
    static const ServerVars shipped;
    const GameModel* model = instance.Get();
    return model != nullptr ? model->serverVars() : shipped;
}

int GameModel::CurrentPlayerLevel() {
    const GameModel* model = instance.Get();
    return model != nullptr ? model->playerInfo().level : 1;
}

BossID GameModel::LastSelectedBoss() {
    const GameModel* model = instance.Get();
    return model != nullptr ? static_cast<BossID>(model->playerInfo().lastSelectedBoss) : BossID::Principal;
}

// An empty result means there is no counter to ask, which a caller can tell apart from a count of
// 0.
std::optional<int> GameModel::HudKillCounter() {
    const GameModel* model = instance.Get();
    if (model == nullptr || !model->standIns.hudKillCounter) return std::nullopt;
    return model->standIns.hudKillCounter();
}

// The callback ignores its argument and answers from the model's own level check.
void GameModel::LoadServerVarsFromServer(const engine::JsonValue& reply) {
    serverVars_.LoadServerVarsFromServer(reply, [this](int) { return BelowLevelToHaveBlood(); });
}

// The exact float comparison works because the stored aspect comes from the same function. The
// scene is laid out again only when screenRatio changes: going from 1.78 to 1.9 updates the stored
// aspect but stays in class 1, so nothing is rearranged.
void GameModel::FollowScreenAspect() {
    const float aspect = MainCameraAspect();
    if (aspect == screenAspect_) return;
    screenAspect_ = aspect;
    const int before = screenRatio;
    SetScreenRatio(aspect);
    engine::Log::Info("screen aspect " + engine::FormatNumber(aspect) + ", layout class " + std::to_string(screenRatio));
    if (screenRatio == before) return;
    if (PlayScene* play = PlayScene::instance.Get()) play->ApplyScreenLayout();
}

// Blood is off when either the server switch or the player's level says so; without a model the
// answer is false.
bool GameModel::IsNoBlood() {
    const GameModel* model = instance.Get();
    return model != nullptr && (model->serverVars().unrealisticMode || model->BelowLevelToHaveBlood());
}

void GameModel::SetScreenRatio(float aspect) {
    screenRatio = aspect > 1.6f ? 1 : 0;
    hudScreenRatio = aspect <= 1.55f ? 0 : (aspect >= 1.75f ? 1 : 3);
    if (IsIPhone() && aspect < 1.4f) {
        screenRatio = 2;
        hudScreenRatio = 2;
    }
}

// Off the iPhone this does nothing, and the language chosen by InitStaticVars stays.
void GameModel::LoadDefaultLanguage() {
    if (IsIPhone()) {
        const std::string code = engine::Services::Prefs().GetString("Language", "");
        engine::Log::Info("language preference: " + engine::EscapeForLog(code, 32));
        ChangeLanguage(static_cast<Language>(LaunchHook::LanguageForCode(code)));
    }
}

// The name may contain a folder: "tables/weapons" is read from tables/weapons.csv under the data
// folder, with 8 MiB passed as the size limit. A failed read gives nullopt, which the catalogue
// loaders accept as a missing table.
std::optional<std::string> GameModel::LoadTable(std::string_view name) const {
    const std::filesystem::path path = dataFolder / (std::string(name) + ".csv");
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Services::Files().Read(path, 8u * 1024u * 1024u);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void GameModel::InitStaticVars(const SaveFile& record) {
    // A number that matches no Language member falls back to English. The member is set directly,
    // without telling listeners; SetLanguageSoon announces it once the game has started.
    language = engine::EnumIsDefined<Language>(record.language) ? static_cast<Language>(record.language) : Language::English;
    gameVolume = record.gameVolume;
    bossVoiceVolume = record.bossVoiceVolume;
    bossTalkBubbleIsOn = record.bossTalkBubbleIsOn;
}

// --- lifecycle -------------------------------------------------------------------------------

void GameModel::Awake() {
    engine::Time::SetTargetFrameRate(60);
    instance = this;
    standIns = std::move(pendingStandIns_);
    // A moved-from value is unspecified, so the static is cleared explicitly. Otherwise a model
    // created later could pick up hooks meant for this one.
    pendingStandIns_ = {};
    isGameLoaded_ = false;
    isNewGame_ = false;
    screenAspect_ = MainCameraAspect();
    SetScreenRatio(screenAspect_);

    std::optional<SaveLoad::Latest> latest = SaveLoad::GetLatestSaveFile();
    // If no save is found, the import backups are settled once and the search is repeated when
    // that reports success. The call after it passes on whether a record was found in the end.
    if (!latest && SaveLoad::SettleImportBackups(false)) latest = SaveLoad::GetLatestSaveFile();
    SaveLoad::SettleImportBackups(latest.has_value());
    if (latest) {
        saveFile = std::move(latest->record);
    } else {
        isNewGame_ = true;
        saveFile = SaveFile();
    }

    engine::Log::Info("save version " + engine::EscapeForLog(saveFile.lastSavedVersion, 48) + ", game version " + gameVersion);
    // Any difference counts, so going back to an older version also migrates. This has to come
    // before the steps below, since they all read the migrated record.
    versionChanged_ = saveFile.lastSavedVersion != gameVersion;
    if (versionChanged_) {
        // Identifiers that are already present are kept, and the table is read only when the list
        // is empty.
        if (objectiveTableIds.empty()) objectiveTableIds = Catalogues::ObjectiveTableIds(LoadTable(Catalogues::objectiveTable));
        SaveMigration::Migrate(saveFile, isNewGame_, objectiveTableIds);
    }

    InitStaticVars(saveFile);
    // Built ahead of the catalogues and the profile: the part loader needs partSellRatio, and the
    // profile is given the address of this member.
    serverVars_ = ServerVars(saveFile);
    // Starts from empty catalogues, so nothing from an earlier load mixes with the rows read
    // below.
    catalogues = Catalogues();
    catalogues.LoadAllStageInfo(LoadTable(Catalogues::stageTable), saveFile);
    catalogues.LoadAllWeaponInfo(LoadTable(Catalogues::weaponTable), saveFile, isRatedR);
    catalogues.LoadAllWeaponPartInfo(LoadTable(Catalogues::weaponPartTable), saveFile, serverVars_.partSellRatio);
    catalogues.LoadAllPowerUpInfo(LoadTable(Catalogues::powerUpTable));
    catalogues.LoadAllObjectiveInfo(LoadTable(Catalogues::objectiveTable), saveFile);
    objectives.UnlockObjectives(Objectives::initialObjectives);
    catalogues.LoadAllBossInfo(LoadTable(Catalogues::bossTable), saveFile);
    catalogues.LoadAllBossText(LoadTable(Catalogues::bossTextTable), isRatedR);
    playerInfo_ = std::make_unique<PlayerInfo>(saveFile, &serverVars_);
    playerInfo_->SetAllRankInfoByGameModel(Catalogues::LoadAllRankInfo(LoadTable(Catalogues::rankTable)));
    // This and the callbacks below capture the model, which is sound because the model owns the
    // profile that holds them.
    playerInfo_->onDiamondsSpent = [this](float spent) { saveFile.diamondsSpentTotal += spent; };
    catalogues.LoadAllNarratorMessageInfo(LoadTable(Catalogues::narratorTable), saveFile);
    playerInfo_->onLevelUp = [this](int level) {
        StatsHandler::LogFlurryLevelUp(level);
        objectives.UnlockLvlObjective();
        objectives.CompleteLvlObjective();
    };
    playerInfo_->onKillCounted = [this](int kills) {
        StatsHandler::LogFlurryKillCount(kills);
        objectives.CountKnockOut();
    };
    SetDropChanceArray();
    objectiveExMarkCount = saveFile.objectiveExMarkCount;
    for (std::size_t i = 0; i < fastAssembleWeaponIDs.size(); ++i) {
        // Slots the record has no value for become -1. With two saved ids, slots 0 and 1 are
        // filled and the rest are -1.
        fastAssembleWeaponIDs[i] = i < saveFile.fastAssembleWeaponIDs.size() ? saveFile.fastAssembleWeaponIDs[i] : -1;
    }
    offerSaveImport = saveFile.offerSaveImport;

    if (versionChanged_) {
        playerInfo_->showRatePrompt = true;
        StartCoroutine("PromptUpdateMessageSoon");
    }

    // Read only now because GetCurrentDateTime adds the profile's device offset, and the profile
    // has just been built.
    const engine::DateTime now = GetCurrentDateTime();
    if (isNewGame_) {
        LoadDefaultLanguage();
        playerInfo_->installedDateTime = now;
        playerInfo_->installedVersion = gameVersion;
        playerInfo_->lastDailyRewardReceivedTime = now;
        std::vector<int>& tasks = playerInfo_->freeCoinTaskLeft;
        // The position is the FreeCoinsTaskType value: MakerSite and SocialPage get 1,
        // OtherGamePage 0, Advertisement the daily number from the record, and NoOffer 10. The
        // loop below stops at the shorter of the two lists.
        const int initial[] = {1, 1, 0, saveFile.dailyFreeCoinTasks, 10};
        for (std::size_t i = 0; i < tasks.size() && i < std::size(initial); ++i) tasks[i] = initial[i];
        saveFile.freeCoinTaskLeft = tasks;
        if (standIns.introTutorial) standIns.introTutorial();
        if (isRatedR) {
            // The starting gifts go through the normal Add methods, so they also count in the
            // lifetime totals as Gameplay income.
            AddHearts(5, IncomeType::Gameplay);
            AddCoins(1500.0f, IncomeType::Gameplay);
        }
    } else if (playerInfo_->isFirstDayPlaying &&
               (now - playerInfo_->installedDateTime).Ticks() >= engine::TimeSpan::TicksPerDay) {
        // Reached when 24 full hours have passed since installation, not when the calendar day
        // changes. A game installed at 23:00 is still on its first day at 22:00 the next evening.
        // The check runs only at start-up.
        playerInfo_->isFirstDayPlaying = false;
    }
}

void GameModel::Start() {
    bossDeathToken_ = BossScript::onBossDeath.Subscribe(
        *this, [this](bool dramaticOrBonus, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part) {
            BossDeathHandler(dramaticOrBonus, boss, weapon, part);
        });
    // Comes before the coroutines and the reward because SaveGame does nothing until LoadGame has
    // set isGameLoaded_.
    LoadGame();
    StartCoroutine("StartAutoSave");
    StartCoroutine("ShowAnnouncementsSoon");
    StartCoroutine("RunSystemTimer");
    ServerHandler::CheckServer();
    if (playerInfo_->needToRewardFreeCoinTaskOnStartUp) {
        // A free-coin task was left running when the game closed: pay it now.
        playerInfo_->needToRewardFreeCoinTaskOnStartUp = false;
        // The flag was cleared first, so it is already off if the hook reads the profile or
        // triggers a save.
        if (standIns.rewardFreeCoinTask) standIns.rewardFreeCoinTask(playerInfo_->currentFreeCoinsTaskType);
    }
    StartCoroutine("SetLanguageSoon");
    StartCoroutine("CheckBannerSoon");
    StartCoroutine(objectives.CheckObjectivesSoon());
    OfferSaveImportIfDue();
}

void GameModel::OnDestroy() {
    // If a newer model has taken over the instance in its own Awake, destroying the old one must
    // not clear it.
    if (instance.Get() == this) instance = nullptr;
}

void GameModel::OnApplicationPause(bool paused) {
    if (paused) {
        OnEnterBackgroundAction();
    } else {
        OnEnterForegroundAction();
    }
}

// Play time is brought up to date before the save so that the record includes the stretch just
// ended. The reminders issued last are cancelled again by OnEnterForegroundAction.
void GameModel::OnEnterBackgroundAction() {
    StatsHandler::LogFlurryWeaponDeselected(static_cast<WeaponID>(CurrentWeapon()));
    UpdateTotalGameTime();
    SaveGame();
    IssueLocalNotification();
}

void GameModel::OnEnterForegroundAction() {
    engine::Services::Notifications().CancelAll();
    if (isGameLoaded_) {
        StatsHandler::LogFlurryWeaponSelected(static_cast<WeaponID>(CurrentWeapon()));
        // Restarts the play-time interval, so the time spent in the background is not counted as
        // playing.
        playTimeIntervalStart = GetCurrentDateTime();
        ServerHandler::CheckServer();
    }
}

void GameModel::OnApplicationQuit() {
    engine::Log::Info("quitting: saving");
    SaveGame();
    // The quit save is on disk (or has failed, for the exit status) before the game exits.
    SaveLoad::FinishWrites();
}

engine::Coroutine GameModel::StartAutoSave() {
    while (true) {
        // The interval is read again on each pass, so a new value from the server applies from the
        // next wait.
        co_await engine::WaitForSeconds(serverVars_.autoSaveSeconds);
        SaveGame();
    }
}

engine::Coroutine GameModel::RunSystemTimer() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        PlayerInfo& profile = *playerInfo_;
        if (profile.isPirateTokenTimeRunning) {
            // Seconds until the refill: the full wait minus the time since the token was used.
            // With 4 hours, a token used at 10:00 and a clock at 13:00, this is 14400 - 10800 =
            // 3600.
            const double left = serverVars_.pirateTokenHours * 3600.0 +
                                (profile.freePirateTokenUsedTime - GetCurrentDateTime()).TotalSeconds();
            // Without a server connection an overdue refill is held back, and it is granted on the
            // first tick that finds one.
            if (left <= 0.0 && connectedToServer) {
                engine::Log::Info("chest token refilled");
                profile.isPirateTokenTimeRunning = false;
                profile.IncrementPirateTokens(1);
            }
        }
        // Index loops: an entry completed in this tick leaves its list, and the entry that moves
        // into its place waits for the next tick.
        std::vector<WeaponInfo*>& assembling = catalogues.assemblingWeapons;
        for (std::size_t i = 0; i < assembling.size(); ++i) {
            WeaponInfo* weapon = assembling[i];
            if (weapon != nullptr && GetAssembleSecondsLeft(*weapon) <= 0.0) CompleteAssembling(*weapon);
        }
        for (std::size_t i = 0; i < catalogues.constructingStages.size(); ++i) {
            StageInfo* stage = catalogues.constructingStages[i];
            if (stage == nullptr) continue;
            const engine::DateTime now = GetCurrentDateTime();
            const double duration = stage->constructionDuration.TotalSeconds();
            // A stage without a positive duration counts as finished, which also avoids dividing
            // by zero.
            const float progress =
                duration > 0.0 ? static_cast<float>((now - stage->constructionStartTime).TotalSeconds() / duration) : 1.0f;
            // UnlockAfterConstruction stands last so that it is called only for a finished stage
            // in state 1. The narrator speaks only if it reports success.
            if (progress >= 1.0f && stage->stageState == 1 && stage->UnlockAfterConstruction(now)) {
                if (standIns.playNarratorMessage) {
                    standIns.playNarratorMessage(static_cast<int>(NarratorMessageID::ConstructionDone));
                }
            }
        }
        UpdateTotalGameTime();
        // Integer division reports whole minutes: 119 seconds of play are logged as 1.
        StatsHandler::LogFlurryPlayTime(static_cast<int>(profile.totalGameTime.Ticks() / engine::TimeSpan::TicksPerMinute));
    }
}

engine::Coroutine GameModel::ShowAnnouncementsSoon() {
    co_await engine::WaitForSeconds(0.1f);
    if (!standIns.showAnnouncement) co_return;
    if (!playerInfo_->isFirstDayPlaying) standIns.showAnnouncement(0);
    // The second announcement depends on a plain mismatch between the server's version string and
    // this game's, and only while connected.
    if (connectedToServer && serverVars_.serverVarsVersion != gameVersion) standIns.showAnnouncement(1);
}

engine::Coroutine GameModel::CheckBannerSoon() {
    constexpr int kBannerLevel = 8;
    co_await engine::WaitForSeconds(0.5f);
    // The conditions are checked after the wait, so server variables that arrive within that half
    // second are taken into account. Level 8 itself qualifies.
    if (standIns.loadBanner && serverVars_.customBossEnabled && playerInfo_->level >= kBannerLevel) standIns.loadBanner();
}

engine::Coroutine GameModel::SetLanguageSoon() {
    co_await engine::WaitForSeconds(0.1f);
    // Sets the same language again, purely to notify listeners of the value InitStaticVars stored
    // silently.
    ChangeLanguage(language);
}

// --- clock -----------------------------------------------------------------------------------

engine::DateTime GameModel::GetCurrentDateTime() const {
    const engine::DateTime utc = engine::WallClock::UtcNow();
    // Before the profile exists there is no offset to add, so plain UTC is returned.
    return playerInfo_ ? utc + playerInfo_->deviceTimeOffset : utc;
}

void GameModel::SetDeviceTimeOffset(engine::TimeSpan offset) {
    if (!playerInfo_) return;
    // The running interval is closed under the old offset and a new one opened under the new
    // offset. Without this, moving the clock ahead by one hour would add an hour of play time.
    UpdateTotalGameTime();
    playerInfo_->deviceTimeOffset = offset;
    playTimeIntervalStart = GetCurrentDateTime();
}

void GameModel::UpdateTotalGameTime() {
    if (!playerInfo_) return;
    const engine::DateTime now = GetCurrentDateTime();
    playerInfo_->IncrementTotalGameTime(now - playTimeIntervalStart);
    // Uses the same reading that closed the interval, so no time is lost or counted twice however
    // often this is called.
    playTimeIntervalStart = now;
}

void GameModel::IssueLocalNotification() {
    // A play scene with no boss selected issues no reminders; without a play scene they are
    // issued.
    if (const PlayScene* play = PlayScene::instance.Get(); play != nullptr && engine::ToInt(play->GetCurrentBossID()) < 0) {
        return;
    }
    constexpr int kActionLabelText = 55;
    std::string label;
    if (Localization::HasText(kActionLabelText)) {
        label = Localization::GetLocalizedString(kActionLabelText);
    } else {
        label = "Play";
    }
    const BossTextID lines = language == Language::English ? BossTextID::ComeBack : BossTextID::Taunt;
    const double first = engine::Random::value() < 0.5f ? 2.0 : 3.0;
    // Five reminders are scheduled, the first after 2 or 3 days with equal chance. Two days are
    // passed on as 172800 seconds.
    for (const double days : {first, 7.0, 14.0, 30.0, 60.0}) {
        // Each reminder draws its own line, so the texts can differ. The fixed text covers a
        // language that has no line in the group.
        std::string text = GetRandomBossText(lines);
        if (text.empty()) text = "Come back!";
        engine::Services::Notifications().Schedule(days * 24.0 * 60.0 * 60.0, text, label);
    }
}

// --- saving ----------------------------------------------------------------------------------

std::string GameModel::GetSaveFileName() const {
    // The slot follows from the save count. SaveToSaveFile raises the count before asking for the
    // name, so each save uses the slot of its own number.
    return SaveLoad::SlotFileName(SaveLoad::SlotForCount(playerInfo_->saveCount));
}

void GameModel::SaveGame() {
    // Before LoadGame has run, the live state is not ready to be stored. After an import, saving
    // would write the old session over the imported files.
    if (!isGameLoaded_ || savingDisabled) return;
    SaveToSaveFile();
}

SaveFile& GameModel::SaveToSaveFile() {
    PlayerInfo& profile = *playerInfo_;
    profile.saveCount += 1;
    // Must come before WriteTo, which copies the profile into the record.
    UpdateTotalGameTime();
    profile.WriteTo(saveFile);
    saveFile.lastSavedVersion = gameVersion;
    saveFile.lastSavedDateTime = GetCurrentDateTime();
    // Without a play scene there is no live selection, so these two fields are left as they are.
    if (const PlayScene* play = PlayScene::instance.Get()) {
        saveFile.lastSelectedBoss = engine::ToInt(play->GetCurrentBossID());
        saveFile.lastSelectedWeapon = engine::ToInt(play->GetCurrentWeaponID());
    }
    saveFile.language = static_cast<int>(language);
    saveFile.gameVolume = gameVolume;
    saveFile.bossVoiceVolume = bossVoiceVolume;
    saveFile.bossTalkBubbleIsOn = bossTalkBubbleIsOn;
    saveFile.objectiveExMarkCount = objectiveExMarkCount;
    serverVars_.WriteTo(saveFile);
    // If no table could be loaded, the record keeps the catalogue progress it already has.
    if (!catalogues.Empty()) catalogues.WriteTo(saveFile);
    saveFile.fastAssembleWeaponIDs.assign(fastAssembleWeaponIDs.begin(), fastAssembleWeaponIDs.end());
    saveFile.offerSaveImport = offerSaveImport;
    SaveLoad::QueueSaveFile(GetSaveFileName(), saveFile);
    return saveFile;
}

void GameModel::LoadGame() {
    // Opens the first play-time interval; the elapsed time added later is measured from here.
    playTimeIntervalStart = GetCurrentDateTime();
    const int weapon = playerInfo_->lastSelectedWeapon == 106 ? -1 : playerInfo_->lastSelectedWeapon;
    PlayScene* play = PlayScene::instance.Get();
    if (play != nullptr) play->SelectWeapon(static_cast<WeaponID>(weapon));
    if (UpdateCoinsDelegate.HasListeners()) UpdateCoinsDelegate.Invoke(playerInfo_->coins);
    if (UpdateDiamondsDelegate.HasListeners()) UpdateDiamondsDelegate.Invoke(playerInfo_->diamonds);
    if (UpdateHeartsDelegate.HasListeners()) UpdateHeartsDelegate.Invoke(playerInfo_->revives);
    // Set only after the weapon is selected and the balances announced, so a save requested by one
    // of those steps is ignored. The stage is selected with saving already allowed.
    isGameLoaded_ = true;
    if (play != nullptr) play->SelectStage(static_cast<StageID>(playerInfo_->lastSelectedStage));
    UpdateCoinsRate();
}

bool GameModel::CopyRegularVerSaves(const std::array<std::optional<std::vector<std::uint8_t>>, 3>& slots) {
    // Switched off before the import starts so that no save can write over the slots meanwhile.
    // After a successful import it stays off, and the save on quitting is skipped as well.
    savingDisabled = true;
    const bool imported = SaveLoad::ImportSaves(slots);
    if (imported) {
        offerSaveImport = false;
    } else {
        savingDisabled = false;  // nothing was replaced: the running game may go on saving
    }
    return imported;
}

// --- currencies ------------------------------------------------------------------------------

void GameModel::CountEarned(std::vector<float>& byType, float& total, IncomeType type, float amount) {
    // A negative type turns into a very large index, so the single bounds check covers both ends.
    // An amount with an unknown type still enters the total.
    const auto index = static_cast<std::size_t>(type);
    if (index < byType.size()) byType[index] += amount;
    total += amount;
}

namespace {
/// The part of AMOUNT dropped as pickups and the part credited at once.
struct Split {
    float dropped = 0.0f;
    float credited = 0.0f;
};
// The drop never exceeds the gain. A gain of 10 with 4 on the ground gives 4 dropped and 6
// credited, a gain of 3 with 4 gives 3 and 0, and with nothing on the ground all 10 are credited.
Split SplitGain(float amount, float amountOnGround) {
    Split split{0.0f, amount};
    if (amount > 0.0f && amountOnGround > 0.0f) {
        if (amount >= amountOnGround) {
            split = {amountOnGround, amount - amountOnGround};
        } else {
            split = {amount, 0.0f};
        }
    }
    return split;
}
}  // namespace

void GameModel::AddCoins(float amount, float amountOnGround, IncomeType type) {
    if (amount <= 0.0f) {
        engine::Log::Error("coins: a gain of " + engine::FormatNumber(amount) + " is not a gain");
    } else {
        // The lifetime totals take the whole gain at once, including the part that is dropped as
        // pickups.
        CountEarned(saveFile.coinsEarntType, saveFile.totalCoinsEarnt, type, amount);
    }
    const Split split = SplitGain(amount, amountOnGround);
    PlayScene* play = PlayScene::instance.Get();
    if (split.dropped >= 1.0f && play != nullptr) play->DropCoinsOnGround(static_cast<float>(static_cast<int>(split.dropped)));
    playerInfo_->coins += split.credited;
    if (UpdateCoinsDelegate.HasListeners()) UpdateCoinsDelegate.Invoke(split.credited);
}

// The balance is not checked here, so callers such as BuyCoinWeapon compare it with the price
// first. Coin listeners receive the change, here negative, while diamond and heart listeners
// receive the new balance.
void GameModel::SpendCoins(float amount) {
    playerInfo_->coins -= amount;
    if (UpdateCoinsDelegate.HasListeners()) UpdateCoinsDelegate.Invoke(-amount);
}

bool GameModel::HasEnoughCoins(float price) const { return price < playerInfo_->coins; }

void GameModel::AddCoinsViaWeapon(float amount) {
    // For example, a hit worth 10 at a rate of 1.5 with a multiplier of 2 earns 30.
    const double product = static_cast<double>(amount) * static_cast<double>(coinEarnRate_) *
                           static_cast<double>(static_cast<float>(playerInfo_->multiplier));
    AddCoins(static_cast<float>(product), IncomeType::WeaponHit);
}

void GameModel::UpdateCoinsRate() {
    // Starting again from 1 keeps repeated calls from compounding the bonus to 2.25 and beyond.
    coinEarnRate_ = 1.0f;
    if (playerInfo_->totalWeaponsBought < serverVars_.bonusRateWeaponCount) coinEarnRate_ *= 1.5f;
}

void GameModel::AddDiamonds(float amount, float amountOnGround, IncomeType type) {
    if (amount > 0.0f) {
        CountEarned(saveFile.diamondsEarntType, saveFile.totalDiamondsEarnt, type, amount);
    } else {
        engine::Log::Error("diamonds: a gain of " + engine::FormatNumber(amount) + " (" +
                           std::string(engine::EnumName(type)) + ") is not a gain");
    }
    const Split split = SplitGain(amount, amountOnGround);
    PlayScene* play = PlayScene::instance.Get();
    if (split.dropped >= 1.0f && play != nullptr) play->DropDiamondsOnGround(static_cast<float>(static_cast<int>(split.dropped)));
    playerInfo_->AddDiamonds(split.credited, false);
    if (UpdateDiamondsDelegate.HasListeners()) UpdateDiamondsDelegate.Invoke(playerInfo_->diamonds);
}

void GameModel::SpendDiamonds(float amount) {
    playerInfo_->AddDiamonds(-amount, true);
    if (UpdateDiamondsDelegate.HasListeners()) UpdateDiamondsDelegate.Invoke(playerInfo_->diamonds);
}

void GameModel::AddHearts(int amount, IncomeType type) {
    if (amount > 0) {
        // Hearts are kept in the profile as revives.
        playerInfo_->IncrementRevives(amount);
        CountEarned(saveFile.heartsEarntType, saveFile.totalHeartsEarnt, type, static_cast<float>(amount));
    } else {
        engine::Log::Error("hearts: a gain of " + std::to_string(amount) + " is not a gain");
    }
    if (UpdateHeartsDelegate.HasListeners()) UpdateHeartsDelegate.Invoke(playerInfo_->revives);
}

void GameModel::SpendHearts(int amount) {
    if (amount == 1) playerInfo_->DecrementRevives();
    if (UpdateHeartsDelegate.HasListeners()) UpdateHeartsDelegate.Invoke(playerInfo_->revives);
}

bool GameModel::BuyCoinWeapon(WeaponID id) {
    WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    // Only a weapon at level -3 with a price of at least 1 coin can be bought this way. Nothing is
    // taken until every check has passed, and a balance equal to the price is enough.
    if (weapon == nullptr || weapon->weaponLevel != -3 || weapon->costCoin < 1.0f) return false;
    if (playerInfo_->coins < weapon->costCoin) {
        engine::Log::Info("weapon " + std::string(engine::EnumName(id)) + ": not enough coins");
        return false;
    }
    SpendCoins(weapon->costCoin);
    weapon->UnlockWeapon();
    objectives.UnlockObjectiveOfBoughtWeapon(id);
    return true;
}

bool GameModel::UpgradeWeapon(WeaponID id) {
    WeaponInfo* weapon = catalogues.GetWeaponInfo(id);
    // Only level 0 can be upgraded; at any other level the call fails without charging.
    if (weapon == nullptr || weapon->weaponLevel != 0 || playerInfo_->coins < weapon->costUpgrade) return false;
    SpendCoins(weapon->costUpgrade);
    weapon->UpgradeWeapon();
    objectives.CompleteObjectiveIfShowing(ObjectiveID::UpgradeWeapon);
    return true;
}

bool GameModel::BuyBoss(BossID id) {
    BossInfo* boss = catalogues.GetBossInfo(id);
    if (boss == nullptr) return false;
    engine::Log::Info("buying boss " + std::string(engine::EnumName(id)) + " for " + engine::FormatNumber(boss->costDiamond) +
                      " diamonds or " + engine::FormatNumber(boss->costCoin) + " coins");
    // A price under 5 counts as no price in that currency, and diamonds come first. A boss costing
    // 0 diamonds and 2000 coins is sold for coins, but one with a diamond price the player can't
    // afford is refused without trying coins.
    if (boss->costDiamond >= 5.0f) {
        if (playerInfo_->diamonds < boss->costDiamond) return false;
        SpendDiamonds(boss->costDiamond);
        boss->UnlockBoss();
        saveFile.diamondsSpentBossBuy += boss->costDiamond;
        return true;
    }
    if (boss->costCoin >= 5.0f) {
        if (playerInfo_->coins < boss->costCoin) return false;
        SpendCoins(boss->costCoin);
        boss->UnlockBoss();
        return true;
    }
    return false;
}

// --- knock-outs and stage values -------------------------------------------------------------

int GameModel::GetStageSavedVar(int stage, int slot) const {
    // An unknown stage or slot reads as 0, the same as a stored 0.
    if (stage < 0 || stage >= SaveFile::stageSavedVarStages) return 0;
    const std::vector<int>& vars = saveFile.stageSavedVars[stage];
    return slot >= 0 && slot < static_cast<int>(vars.size()) ? vars[slot] : 0;
}

void GameModel::SetStageSavedVar(int stage, int slot, int value) {
    // Writes outside the table are ignored. Accepted values go straight into the record and reach
    // the disk with the next save.
    if (stage < 0 || stage >= SaveFile::stageSavedVarStages) return;
    std::vector<int>& vars = saveFile.stageSavedVars[stage];
    if (slot >= 0 && slot < static_cast<int>(vars.size())) vars[slot] = value;
}

}  // namespace game
