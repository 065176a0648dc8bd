/*
 * Holds the running play scene together: it finds the weapon, boss, stage and bundle handlers
 * beside it and forwards calls to them, so other code needs only this one object or its static
 * fronts. Awake publishes the instance and fetches the handlers, and Start sets up cameras, dots
 * and covers. Stage selection is the longest path: it picks the stage, then either resets the boss
 * or runs the first visit, which unlocks objectives and brings the home boss, after loading if the
 * stage is bundled. The scene also limits managed effects, bends time and tracks what covers the
 * play view. Forwarding calls tolerate a missing handler and then return null, -1, zero or another
 * neutral value.
 */
#include "game/play/PlayScene.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/BossHandler.h"
#include "game/boss/CustomFace.h"
#include "game/boss/FaceCropFrame.h"
#include "game/native/OrloPluginHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlaySceneController.h"
#include "game/state/BossInfo.h"
#include "game/state/GameModel.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/Sound.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/ComboScript.h"
#include "game/ui/HUD.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
// The player owns the boss from now on.
void UnlockBoss(BossID boss) {
    // A missing model and a missing record end the same way: a warning, and nothing is unlocked.
    GameModel* model = GameModel::instance.Get();
    BossInfo* info = model != nullptr ? model->catalogues.GetBossInfo(boss) : nullptr;
    if (info == nullptr) {
        engine::Log::Warning("No boss record to own for " + std::string(engine::EnumName(boss)));
        return;
    }
    info->UnlockBoss();
}
// Index of the per-stage saved variable that marks a stage as visited. SelectStage both reads and
// writes it, so with another index it would look for the mark elsewhere and stages already visited
// could count as new.
constexpr int kVisitedSlot = 29;
constexpr float kFourThreeCameraSize = 1.333f;
constexpr float kCameraSize = 1.0f;
// Physics step at normal speed. It is multiplied by the time scale, so the number of steps per
// real second stays the same: at scale 0.5 the step is 0.01 game seconds, still 50 steps in each
// real second.
constexpr float kFixedStep = 0.02f;
}  // namespace

// The two coroutine names must match the strings given to StartCoroutine and StopCoroutine below.
// WaitLoadFirstTimeStageBoss is started from its coroutine object instead, so it needs no entry
// here.
void PlayScene::Reflect(engine::TypeBuilder<PlayScene>& type) {
    type.Field("comboPrefab", &PlayScene::comboPrefab)
        .Field("whiteLightPrefab", &PlayScene::whiteLightPrefab)
        .Field("mainCamera", &PlayScene::mainCamera)
        .Field("hudCamera", &PlayScene::hudCamera)
        .Field("auxiliaryCamera", &PlayScene::auxiliaryCamera)
        .Field("coinDropPrefab", &PlayScene::coinDropPrefab)
        .Field("diamondDropPrefab", &PlayScene::diamondDropPrefab)
        .Field("heartDropPrefab", &PlayScene::heartDropPrefab)
        .Field("xpDropPrefab", &PlayScene::xpDropPrefab)
        .Field("weaponPartDropPrefab", &PlayScene::weaponPartDropPrefab)
        .Field("cameraScript", &PlayScene::cameraScript)
        .Field("loadingScreenPrefab", &PlayScene::loadingScreenPrefab)
        .Field("chestGamePrefab", &PlayScene::chestGamePrefab)
        .Field("cropperPrefab", &PlayScene::cropperPrefab)
        .Field("hud", &PlayScene::hud)
        .Field("managedObjectLimit", &PlayScene::managedObjectLimit)
        .Field("managedObjectWindow", &PlayScene::managedObjectWindow)
        .Field("dotPrefab", &PlayScene::dotPrefab)
        .Field("dotsRoot", &PlayScene::dotsRoot)
        .Field("dotsStraight", &PlayScene::dotsStraight)
        .Coroutine("DecrementPSCount", &PlayScene::DecrementPSCount)
        .Coroutine("RevertTime", &PlayScene::RevertTime);
}

void PlayScene::Awake() {
    instance = this;
    weaponManagerHandler = GetComponent<WeaponManagerHandler>();
    bossHandler = GetComponent<BossHandler>();
    stageHandler = GetComponent<StageHandler>();
    bundleHandler = GetComponent<BundleHandler>();
    // The checks stop at the first missing handler, so one message may hide a second gap. Nothing
    // is aborted, as the forwarding methods test their handler again. The bundle handler is not
    // checked, because the loading queries have answers for its absence.
    if (!weaponManagerHandler) {
        engine::Log::Error("PlayScene: no WeaponManagerHandler beside it");
    } else if (!stageHandler) {
        engine::Log::Error("PlayScene: no StageHandler beside it");
    } else if (!bossHandler) {
        engine::Log::Error("PlayScene: no BossHandler beside it");
    }
    touchedObjects = {};
    draggedObjects = {};
    // Compilation stops if the controller's touch limit changes and kFingerSlots does not follow.
    static_assert(PlaySceneController::maxTouches + 1 == kFingerSlots);
    if (whiteLightPrefab) {
        whiteLightObject = Instantiate(whiteLightPrefab.Get());
        // The controller is taken from the new copy, not from the prefab, so changes made through
        // it reach the object in the scene.
        if (whiteLightObject) whiteLightController = whiteLightObject->GetComponent<WhiteLightScript>();
    }
    if (comboPrefab) {
        comboObject = Instantiate(comboPrefab.Get());
        if (comboObject) comboController = comboObject->GetComponent<ComboScript>();
    }
    // A camera script already assigned in the scene data wins; the main camera's own is only the
    // fallback.
    if (mainCamera && !cameraScript) cameraScript = mainCamera->gameObject().GetComponent<CameraScript>();
}

void PlayScene::Start() {
    if (!hud) {
        // The HUD is searched by object name only when the scene data did not assign one.
        if (GameObject* object = GameObject::Find(kHudObjectName)) hud = object->GetComponent<HUD>();
    }
    OrloTool::PlaySound(Sound::ButtonClick);
    SetCameraSizes();
    InitDots();
    InitCustomBossTexture();
    playSceneCovers = {false, false};
}

void PlayScene::SetCameraSizes() {
    // All three cameras get the same size, so the play view and the HUD keep the same scale.
    // Screen ratio class 2 takes the larger size and thus shows more of the world.
    const float size = GameModel::screenRatio == 2 ? kFourThreeCameraSize : kCameraSize;
    for (auto* camera : {mainCamera.Get(), hudCamera.Get(), auxiliaryCamera.Get()}) {
        if (camera != nullptr) camera->orthographicSize = size;
    }
}

void PlayScene::ApplyScreenLayout() {
    SetCameraSizes();
    // The stage lays itself out for the class when it starts: a fresh copy takes the new one.
    if (stageHandler && GetCurrentStage() != nullptr) stageHandler->ResetStage();
}

void PlayScene::OnDestroy() {
    // A newer scene may already have claimed the instance; clearing only its own entry keeps that
    // one reachable.
    if (instance.Get() == this) instance = nullptr;
}

// --- static fronts -----------------------------------------------------------------------------

GameObject* PlayScene::InstantiateManaged(GameObject* prefab, const Vector3& position,
                                          const engine::Quaternion& rotation) {
    // Callers must accept null: it comes back without a scene, and also when the managed limit is
    // reached.
    PlayScene* scene = instance.Get();
    return scene != nullptr ? scene->InstantiateManagedGO(prefab, position, rotation) : nullptr;
}

int PlayScene::CurrentStageID() {
    const PlayScene* scene = instance.Get();
    return scene != nullptr ? scene->GetCurrentStageID() : -1;
}

BossScript* PlayScene::CurrentBoss() {
    const PlayScene* scene = instance.Get();
    return scene != nullptr ? scene->GetBoss() : nullptr;
}

WeaponManagerHandler* PlayScene::WeaponHandler() {
    const PlayScene* scene = instance.Get();
    return scene != nullptr ? scene->weaponManagerHandler.Get() : nullptr;
}

void PlayScene::SetAuxiliaryCameraEnabled(bool enabled) {
    const PlayScene* scene = instance.Get();
    if (scene != nullptr && scene->auxiliaryCamera) scene->auxiliaryCamera->enabled = enabled;
}

// --- boss ----------------------------------------------------------------------------------------

BossScript* PlayScene::GetCurrentBoss() const { return bossHandler ? bossHandler->GetCurrentBoss() : nullptr; }
BossScript* PlayScene::GetBoss() const { return bossHandler ? bossHandler->GetBoss() : nullptr; }

BossID PlayScene::GetCurrentBossID() const {
    const BossScript* boss = GetBoss();
    // Without a boss the id is the value 0, so code that must know whether a boss exists should
    // test GetBoss instead.
    return boss != nullptr ? boss->bossID : static_cast<BossID>(0);
}

engine::Transform* PlayScene::GetBossHeadTransform() const {
    const BossScript* boss = GetBoss();
    // Null when there is no boss; the other body part getters below follow the same rule.
    return boss != nullptr ? boss->headTransform() : nullptr;
}
engine::Transform* PlayScene::GetBossBodyTransform() const {
    const BossScript* boss = GetBoss();
    return boss != nullptr ? boss->bodyTransform() : nullptr;
}
engine::Transform* PlayScene::GetBossLeftHandTransform() const {
    const BossScript* boss = GetBoss();
    return boss != nullptr ? boss->leftHandTransform() : nullptr;
}
engine::Transform* PlayScene::GetBossRightHandTransform() const {
    const BossScript* boss = GetBoss();
    return boss != nullptr ? boss->rightHandTransform() : nullptr;
}
engine::Transform* PlayScene::GetBossLeftFootTransform() const {
    const BossScript* boss = GetBoss();
    return boss != nullptr ? boss->leftFootTransform() : nullptr;
}
engine::Transform* PlayScene::GetBossRightFootTransform() const {
    const BossScript* boss = GetBoss();
    return boss != nullptr ? boss->rightFootTransform() : nullptr;
}

BossScript* PlayScene::SpawnBoss(BossID id, const Vector3& position) {
    return bossHandler ? bossHandler->SpawnBoss(id, position) : nullptr;
}
BossScript* PlayScene::SpawnBoss(BossID id, const Vector3& position, bool makeCurrent, float hp) {
    return bossHandler ? bossHandler->SpawnBoss(id, position, makeCurrent, hp) : nullptr;
}
void PlayScene::SwitchBoss(BossID id, const Vector3& position) {
    if (bossHandler) bossHandler->SwitchBoss(id, position);
}
void PlayScene::SwitchBoss(BossID id) {
    const StageScript* stage = GetCurrentStage();
    // Without a stage the boss is placed at the world origin.
    SwitchBoss(id, stage != nullptr ? stage->bossSpawnPosition : Vector3::zero);
}
void PlayScene::RemoveBoss(BossScript* boss) {
    if (bossHandler) bossHandler->RemoveBoss(boss);
}
void PlayScene::RemoveBoss(BossScript* boss, bool destroy) {
    if (bossHandler) bossHandler->RemoveBoss(boss, destroy);
}
void PlayScene::ReviveBoss() {
    if (bossHandler) bossHandler->ReviveBoss();
}
void PlayScene::ResetBoss(bool full) {
    if (bossHandler) bossHandler->ResetBosses(full);
}
void PlayScene::ResetBossFromBeingTooFar() { ResetBoss(false); }

// --- stage ---------------------------------------------------------------------------------------

const std::vector<int>* PlayScene::FirstVisitObjectives(StageID stage) {
    // These lists live until the program ends, so the pointer returned stays valid. Null means the
    // stage has no objectives to unlock: stage 7 gives 15, 13, 14, 19 and 61, while stage 1 gives
    // null.
    static const std::vector<int> playground{1, 2, 29, 30, 3, 8, 31, 20, 67, 52};
    static const std::vector<int> hallway{22, 23, 24, 33, 34};
    static const std::vector<int> arcade{35, 36, 37, 38, 39};
    static const std::vector<int> fishMarket{16, 17, 53};
    static const std::vector<int> fastFood{15, 13, 14, 19, 61};
    static const std::vector<int> hauntedHouse{40, 41, 54, 57, 65, 56};
    switch (engine::ToInt(stage)) {
        case 0: return &playground;
        case 2: return &hallway;
        case 4: return &arcade;
        case 6: return &fishMarket;
        case 7: return &fastFood;
        case 10: return &hauntedHouse;
        default: return nullptr;
    }
}

std::vector<BossID> PlayScene::HomeBosses(StageID stage) const {
    std::vector<BossID> homes;
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return homes;
    // The map is ordered by id, the order the home-boss rule walks; the faces the player makes
    // belong to no stage.
    for (const auto& [id, info] : model->catalogues.bossInfoDict) {
        if (!info || id == BossID::PhotoBoss || id == BossID::BossEditor) continue;
        // Ids are collected in ascending order, and the caller takes the last. If ids 3 and 8 both
        // require this stage, the list is {3, 8} and boss 8 comes.
        if (info->reqStage == engine::ToInt(stage)) homes.push_back(id);
    }
    return homes;
}

void PlayScene::SpawnHomeBossOrLastSelected(StageID stage) {
    const std::vector<BossID> homes = HomeBosses(stage);
    if (!homes.empty()) {
        // The last catalogue boss of the stage is its home boss.
        SwitchBoss(homes.back());
        UnlockBoss(homes.back());
        return;
    }
    // With no home boss, the last selected boss is spawned instead and nothing is unlocked. An
    // absent model also leads here, since HomeBosses then returns an empty list.
    engine::Log::Warning("Stage " + std::string(engine::EnumName(stage)) + " has no home boss");
    const StageScript* spawned = GetCurrentStage();
    SpawnBoss(GameModel::LastSelectedBoss(), spawned != nullptr ? spawned->bossSpawnPosition : Vector3::zero);
}

void PlayScene::SelectStage(StageID stage) {
    GameModel* model = GameModel::instance.Get();
    if (model != nullptr) {
        model->playerInfo().lastSelectedMap = false;
        model->playerInfo().lastSelectedStage = engine::ToInt(stage);
    }
    // The stage is chosen before any boss is placed, because the spawn position is read from the
    // current stage.
    if (stageHandler) stageHandler->SelectStage(stage);
    if (mainCamera) mainCamera->transform().SetPosition(Vector3::zero);
    // A visited stage keeps its boss, which is only reset. Without a model the mark can't be read,
    // so the call is handled as a first visit, though without objectives and without storing the
    // mark.
    if (model != nullptr && model->GetStageSavedVar(engine::ToInt(stage), kVisitedSlot) != 0) {
        ResetBoss(false);
        return;
    }
    engine::Log::Info("First visit of stage " + std::string(engine::EnumName(stage)));
    const auto* objectives = FirstVisitObjectives(stage);
    if (objectives != nullptr && model != nullptr) model->objectives.UnlockObjectives(*objectives);
    // A bundled stage may still be loading, so its boss is left to a coroutine that waits; any
    // other stage gets its boss at once.
    if (IsStageBundled(stage)) {
        StartCoroutine(WaitLoadFirstTimeStageBoss(stage));
    } else {
        if (bossHandler) bossHandler->RemoveAllBosses();
        SpawnHomeBossOrLastSelected(stage);
    }
    // Stored as soon as the coroutine has been started, not when it ends, so choosing the stage
    // again during loading takes the revisit path.
    if (model != nullptr) model->SetStageSavedVar(engine::ToInt(stage), kVisitedSlot, 1);
}

engine::Coroutine PlayScene::WaitLoadFirstTimeStageBoss(StageID stage) {
    // The old bosses go before the wait, so none of them stays around while the stage loads.
    if (bossHandler) bossHandler->RemoveAllBosses();
    // A bundled stage that is not loadable skips the wait, and its boss is spawned straight away.
    if (IsStageLoadable(stage)) {
        // Loading is polled, not signalled: the boss may come up to 0.2 seconds of game time after
        // the stage is ready, and slowed time stretches that delay.
        engine::Log::Info("Waiting for the stage to load before its boss comes");
        while (IsStageLoading()) co_await engine::WaitForSeconds(0.2f);
    }
    SpawnHomeBossOrLastSelected(stage);
}

int PlayScene::GetCurrentStageID() const { return stageHandler ? stageHandler->GetCurrentStageID() : -1; }
StageScript* PlayScene::GetCurrentStage() const { return stageHandler ? stageHandler->GetCurrentStage() : nullptr; }

float PlayScene::getStageFloorY() const {
    const StageScript* stage = GetCurrentStage();
    // Floor and roof both fall back to 0 without a stage, so a room height worked out from them is
    // then zero.
    return stage != nullptr ? stage->floorY() : 0.0f;
}

float PlayScene::getStageRoofY() const {
    const StageScript* stage = GetCurrentStage();
    return stage != nullptr ? stage->roofY() : 0.0f;
}

bool PlayScene::IsBackWall(const Vector3& point) const { return stageHandler && stageHandler->IsBackWall(point); }

void PlayScene::ResetPlayScene() {
    ResetWeapons();
    if (stageHandler && GetCurrentStage() != nullptr) {
        stageHandler->ResetStage();
        // Counts only resets that had a stage to act on, not every call of this method.
        ++stageResets;
    }
    ResetBoss(false);
}

void PlayScene::UnloadPlayScene() {
    ResetWeapons();
    // The boss is made kinematic before the stage goes, since a body still under gravity would
    // fall once the floor is removed.
    if (bossHandler) bossHandler->MakeBossKinematic();
    if (stageHandler) stageHandler->RemoveCurrentStage();
}

// Without a bundle handler a stage counts as loadable, not bundled and not loading, so SelectStage
// takes the immediate path and waits for nothing.
bool PlayScene::IsStageLoadable(StageID stage) const { return !bundleHandler || bundleHandler->IsStageLoadable(stage); }
bool PlayScene::IsStageBundled(StageID stage) const { return bundleHandler && bundleHandler->IsStageBundled(stage); }
bool PlayScene::IsStageLoading() const { return bundleHandler && bundleHandler->IsStageLoading(); }
float PlayScene::GetStageLoadingPercentage() const {
    // Zero is also the answer without a bundle handler, so use IsStageLoading to learn whether a
    // load is running.
    return bundleHandler ? bundleHandler->GetStageLoadingPercentage() : 0.0f;
}
void PlayScene::PreLoadStage(StageID stage) {
    if (bundleHandler) bundleHandler->InitStagePreload(stage);
}
void PlayScene::RequestStageFromBundle(StageID stage) {
    if (bundleHandler) bundleHandler->RequestStageFromBundle(stage);
}
void PlayScene::LoadDefaultStage() {
    if (stageHandler) stageHandler->LoadDefaultStage();
}

// --- weapons -------------------------------------------------------------------------------------

void PlayScene::SelectWeapon(WeaponID id) {
    if (weaponManagerHandler) weaponManagerHandler->SelectWeapon(id);
}
void PlayScene::DeselectWeapon(WeaponID id) {
    if (weaponManagerHandler) weaponManagerHandler->DeselectWeapon(id);
}
void PlayScene::RemovePermanentWeapon(WeaponID id) {
    if (weaponManagerHandler) weaponManagerHandler->RemovePermanentWeapon(id);
}
void PlayScene::SwapPreviousWeapon() {
    if (weaponManagerHandler) weaponManagerHandler->SwapPreviousWeapon();
}
void PlayScene::ResetWeapons() {
    if (weaponManagerHandler) weaponManagerHandler->ResetWeapons();
}
WeaponID PlayScene::GetCurrentWeaponID() const {
    // NoWeapon stands for a missing handler too.
    return weaponManagerHandler ? weaponManagerHandler->GetCurrentWeaponID() : WeaponID::NoWeapon;
}
bool PlayScene::IsPlaySceneDraggingDisabled() const {
    return weaponManagerHandler && weaponManagerHandler->IsPlaySceneDraggingDisabled();
}

// --- effects, time and panels ------------------------------------------------------------------

GameObject* PlayScene::InstantiateManagedGO(GameObject* prefab, const Vector3& position,
                                            const engine::Quaternion& rotation) {
    // Limits how many effects start within a time window, and returns null beyond that. With a
    // limit of 2 and a window of 1 second, spawns at 0 and 0.1 pass, one at 0.5 gets null, and one
    // at 1.05 passes because the first place was freed at 1.
    if (prefab == nullptr || managedObjectCount >= managedObjectLimit) return nullptr;
    managedObjectCount += 1;
    // Each spawn runs its own timer, so the count measures recent spawns, not living objects: an
    // effect destroyed early still holds its place until its window ends.
    StartCoroutine("DecrementPSCount");
    return Instantiate(prefab, position, rotation);
}

engine::Coroutine PlayScene::DecrementPSCount() {
    co_await engine::WaitForSeconds(managedObjectWindow);
    managedObjectCount -= 1;
}

void PlayScene::AlterTime(float scale, float duration) {
    // A revert still waiting from an earlier call would end the new effect too soon, so the latest
    // call replaces it.
    if (isTimeAltered) StopCoroutine("RevertTime");
    isTimeAltered = true;
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(kFixedStep * engine::Time::timeScale());
    // The wait runs in game time, so the real duration is multiplied by the scale: 2 seconds at
    // scale 0.5 become a wait of 1 game second, which lasts 2 real seconds.
    StartCoroutine("RevertTime", engine::MessageArg(duration * engine::Time::timeScale()));
}

void PlayScene::AlterTime(float scale, float duration, engine::AudioClip*, engine::AudioClip*) {
    AlterTime(scale, duration);
}

engine::Coroutine PlayScene::RevertTime(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Time returns to normal speed, not to whatever scale was set before AlterTime.
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kFixedStep * engine::Time::timeScale());
    isTimeAltered = false;
}

void PlayScene::ZoomCameraToTransform(float factor, float time, engine::Transform* target) {
    if (cameraScript) cameraScript->ZoomToTransform(factor, time, target);
}

void PlayScene::UpdatePlaySceneCovers(PlaySceneCover cover, bool on) {
    const int index = engine::ToInt(cover);
    // An index outside the array changes no cover, but the combined flag below is still worked out
    // again.
    if (index >= 0 && index < static_cast<int>(playSceneCovers.size())) playSceneCovers[static_cast<std::size_t>(index)] = on;
    // The scene is covered while at least one cover is on, so the flag is rebuilt from all of
    // them. With both on, switching cover 0 off leaves it true because of cover 1.
    isPlaySceneCovered = false;
    for (std::size_t i = 0; i < playSceneCovers.size(); ++i) {
        if (playSceneCovers[i]) {
            isPlaySceneCovered = true;
            engine::Log::Info("Play scene covered by " + std::to_string(i));
            // One cover is enough, so the log names just the lowest one that is on.
            break;
        }
    }
}

void PlayScene::InstantiateChestGame() {
    if (!chestGamePrefab) {
        engine::Log::Error("PlayScene: no chest game prefab");
        return;
    }
    if (GameObject* panel = OrloTool::CreatePanel(chestGamePrefab.Get())) panel->transform().SetLocalPosition({0, 0, -6});
}

void PlayScene::CreateLoadingScreen() {
    // A second call while a loading screen exists does nothing, which prevents two from being
    // stacked.
    if (loadingScreen || !loadingScreenPrefab) return;
    loadingScreen = Instantiate(loadingScreenPrefab.Get(), OrloConst::offScreenPosition, engine::Quaternion::identity);
    // The screen is created off screen and moved into view only after parenting, because the local
    // position is measured from the HUD camera. Without that camera it stays off screen.
    if (loadingScreen && hudCamera) {
        loadingScreen->transform().SetParent(&hudCamera->transform());
        loadingScreen->transform().SetLocalPosition({0, 0, -1});
    }
}

void PlayScene::DestroyLoadingScreen() {
    if (loadingScreen) Destroy(loadingScreen.Get());
}

}  // namespace game
