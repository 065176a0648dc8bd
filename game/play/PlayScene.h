#pragma once
// The play scene's central component and singleton. It lives on the scene's main object beside
// the boss, weapon, stage and bundle handlers, fronts them for the rest of the game, enters
// stages (with the first-visit rules), routes touches, drops and registers reward pickups, runs
// slow motion and rate-limits short-lived effect objects.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/image/Image.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/BossID.h"
#include "game/state/PlaySceneCover.h"
#include "game/state/StageID.h"
#include "game/state/WeaponID.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BossHandler;
class BossScript;
class BundleHandler;
class CustomBossImageCropperScript;
class CameraScript;
class ComboScript;
class DraggableObject;
class HUD;
class StageDropItemScript;
class StageHandler;
class StageScript;
class WeaponManagerHandler;
class WhiteLightScript;

class PlayScene : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlayScene, engine::Behaviour)
public:
    static constexpr int kFingerSlots = 7;
    static constexpr int kDotCount = 14;
    static constexpr int dropItemsLimit = 50;
    /// The interface layer (picked with the interface camera first) and the never-picked layer.
    static constexpr int kHudLayer = 8;
    static constexpr int kUnpickableLayer = 10;
    /// Pickups are dropped at this depth.
    static constexpr float kDropDepth = -0.54f;
    /// Name of the HUD object that Start looks for.
    static constexpr std::string_view kHudObjectName = "HUD";

    /// The one play scene, set in Awake.
    inline static engine::Ref<PlayScene> instance;
    /// The pickup ring: the newest 50 pickups; the slot at the index is the oldest.
    inline static std::array<engine::Ref<StageDropItemScript>, dropItemsLimit> dropItems{};
    inline static int dropItemsIndex = 0;

    // --- wiring -----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> comboPrefab, comboObject;
    engine::Ref<engine::GameObject> whiteLightPrefab, whiteLightObject;
    engine::Ref<BossHandler> bossHandler;
    engine::Ref<WeaponManagerHandler> weaponManagerHandler;
    engine::Ref<StageHandler> stageHandler;
    engine::Ref<BundleHandler> bundleHandler;
    engine::Ref<engine::Camera> mainCamera, hudCamera, auxiliaryCamera;
    engine::Ref<engine::GameObject> coinDropPrefab, diamondDropPrefab, heartDropPrefab, xpDropPrefab,
        weaponPartDropPrefab;
    engine::Ref<CameraScript> cameraScript;
    std::array<bool, 2> playSceneCovers{};
    bool isPlaySceneCovered = false;
    engine::Ref<engine::GameObject> loadingScreenPrefab, loadingScreen;
    engine::Ref<engine::GameObject> chestGamePrefab;
    engine::Ref<engine::GameObject> cropperPrefab;
    engine::Ref<HUD> hud;
    engine::Ref<ComboScript> comboController;
    engine::Ref<WhiteLightScript> whiteLightController;
    int managedObjectLimit = 10;
    int managedObjectCount = 0;
    float managedObjectWindow = 0.1f;
    bool isTimeAltered = false;

    // --- touch state ----------------------------------------------------------------------------
    std::array<engine::Ref<engine::GameObject>, kFingerSlots> touchedObjects{};
    std::array<engine::Ref<DraggableObject>, kFingerSlots> draggedObjects{};
    engine::Ref<engine::GameObject> dotPrefab;
    engine::Ref<engine::Transform> dotsRoot;
    std::array<engine::Ref<engine::Transform>, kDotCount> dots{};
    engine::Vector2 dotsStart;
    bool dotsStraight = false;
    bool isDraggingDots = false;
    bool isDraggingDotsToCoin = false;
    bool isInsertingCoin = false;

    static void Reflect(engine::TypeBuilder<PlayScene>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The screen's layout class changed (GameModel::screenRatio): camera sizes and the stage's
    /// layout follow it.
    void ApplyScreenLayout();

    // --- static fronts that work without a play scene ---------------------------------------
    /// InstantiateManagedGO on the play scene; null without one.
    static engine::GameObject* InstantiateManaged(engine::GameObject* prefab, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation);
    /// The current stage's id, -1 without a stage or play scene.
    static int CurrentStageID();
    /// The current boss without a log line, or null.
    static BossScript* CurrentBoss();
    static WeaponManagerHandler* WeaponHandler();
    static void SetAuxiliaryCameraEnabled(bool enabled);
    /// The cameras' size for the layout class (the 4:3 class sees more).
    void SetCameraSizes();

    // --- boss ---------------------------------------------------------------------------------
    BossScript* GetCurrentBoss() const;
    BossScript* GetBoss() const;
    BossID GetCurrentBossID() const;
    engine::Transform* GetBossHeadTransform() const;
    engine::Transform* GetBossBodyTransform() const;
    engine::Transform* GetBossLeftHandTransform() const;
    engine::Transform* GetBossRightHandTransform() const;
    engine::Transform* GetBossLeftFootTransform() const;
    engine::Transform* GetBossRightFootTransform() const;
    BossScript* SpawnBoss(BossID id, const engine::Vector3& position);
    BossScript* SpawnBoss(BossID id, const engine::Vector3& position, bool makeCurrent, float hp);
    void SwitchBoss(BossID id, const engine::Vector3& position);
    void SwitchBoss(BossID id);
    void RemoveBoss(BossScript* boss);
    void RemoveBoss(BossScript* boss, bool destroy);
    void ReviveBoss();
    void ResetBoss(bool full);
    void ResetBossFromBeingTooFar();

    // --- stage --------------------------------------------------------------------------------
    void SelectStage(StageID stage);
    int GetCurrentStageID() const;
    StageScript* GetCurrentStage() const;
    float getStageFloorY() const;
    float getStageRoofY() const;
    bool IsBackWall(const engine::Vector3& point) const;
    /// The menu's reset: the weapons cleared, the stage on show made again, the boss put back.
    void ResetPlayScene();
    /// Resets that made the stage on show again, for the run report.
    inline static int stageResets = 0;
    void UnloadPlayScene();
    bool IsStageLoadable(StageID stage) const;
    bool IsStageBundled(StageID stage) const;
    bool IsStageLoading() const;
    float GetStageLoadingPercentage() const;
    void PreLoadStage(StageID stage);
    void RequestStageFromBundle(StageID stage);
    void LoadDefaultStage();
    engine::Coroutine WaitLoadFirstTimeStageBoss(StageID stage);

    // --- weapons ------------------------------------------------------------------------------
    void SelectWeapon(WeaponID id);
    void DeselectWeapon(WeaponID id);
    void RemovePermanentWeapon(WeaponID id);
    void SwapPreviousWeapon();
    void ResetWeapons();
    WeaponID GetCurrentWeaponID() const;
    bool IsPlaySceneDraggingDisabled() const;

    // --- effects, time and panels ----------------------------------------------------------
    engine::GameObject* InstantiateManagedGO(engine::GameObject* prefab, const engine::Vector3& position,
                                             const engine::Quaternion& rotation);
    engine::Coroutine DecrementPSCount();
    void AlterTime(float scale, float duration);
    void AlterTime(float scale, float duration, engine::AudioClip* slowIn, engine::AudioClip* slowOut);
    engine::Coroutine RevertTime(float delay);
    void ZoomCameraToTransform(float factor, float time, engine::Transform* target);
    void UpdatePlaySceneCovers(PlaySceneCover cover, bool on);
    void InstantiateChestGame();
    void CreateLoadingScreen();
    void DestroyLoadingScreen();

    // --- touches (PlaySceneTouch.cpp) -------------------------------------------------------
    void TouchBegan(int finger, const engine::Vector3& screen);
    void TouchMoved(int finger, const engine::Vector3& start, const engine::Vector3& current);
    void TouchEnded(int finger, const engine::Vector3& start, const engine::Vector3& current);
    engine::GameObject* PickGameObject(const engine::Vector2& screen) const;
    static bool IsObjectDraggable(engine::GameObject* object);
    bool IsTouchOnHUD(int finger) const;
    engine::Vector3 GetWorldPos(const engine::Vector2& screen) const;
    engine::Vector3 GetWeaponPositionByClick(const engine::Vector3& screen) const;
    /// The main camera's screen-to-world point (the camera's own depth).
    engine::Vector3 ScreenToWorld(const engine::Vector3& screen) const;
    void swapDraggableObject(DraggableObject* old, DraggableObject* replacement);
    void RemoveTouchedGO(int finger);
    void InsertCoin() { isInsertingCoin = true; }
    /// The coin icon's finger belongs to the interface, which hands its moves and its lift here:
    /// the trail follows the finger, and the lift pays the machine under it (if any).
    void CoinDragMoved(const engine::Vector2& screen);
    void CoinDragEnded(const engine::Vector2& screen);
    void InitDots();
    void StartDraggingDots(const engine::Vector2& start, bool toCoin);
    void StopDraggingDots();
    /// Positions of the 14 trail dots from s to e (straight or arced).
    static std::array<engine::Vector2, kDotCount> DotPositions(engine::Vector2 s, engine::Vector2 e, bool straight);

    // --- pickups (PlaySceneDrops.cpp) -------------------------------------------------------
    void DropCoinsOnGround(float amount);
    void DropCoinsOnGround(float amount, const engine::Vector3& position);
    void DropDiamondsOnGround(float amount);
    void DropHeartsOnGround(int count);
    void DropXPOnGround(int count);
    void DropRandomBossItem(int count);
    /// The pickup does not collide with the current boss's parts.
    static void PassThroughBoss(engine::GameObject& pickup);
    static void AddDropItemToArray(StageDropItemScript* item);
    engine::Coroutine DropRewardOnGroundEnum(engine::Ref<engine::GameObject> prefab, float count,
                                             engine::Vector3 position);
    /// Empties the pickup ring (between scenes and tests; nothing is destroyed).
    static void ClearDropRing();

    // --- custom face (CustomFace does the picture work) ------------------------------------------
    /// The saved face (restored at start, replaced by a new photo), masked for showing.
    std::optional<engine::Image> customFace;
    /// Faces made from photos and saved, for the run report.
    inline static int customFacesSaved = 0;
    /// Where the cropped face is kept: CustomBossFace.png in the documents folder.
    static std::filesystem::path CustomFacePath();
    /// The face the custom boss wears, or null.
    static const engine::Image* CustomFaceImage();
    /// The face editor on screen, or null.
    engine::Ref<CustomBossImageCropperScript> faceEditor;
    /// Face editors opened, for the run report.
    inline static int faceEditorOpens = 0;
    static CustomBossImageCropperScript* FaceEditor();
    void InitCustomBossTexture();
    /// A photo arrived (the picker's answer): the face editor opens on it. A picture that cannot
    /// be used is refused with a notice and the old face stays.
    void GotImageIPhone(const std::string& path);
    /// The picker closed without a photo: a face cropped before is offered for editing again.
    void CancelledImageIPhone(const std::string& message);
    /// Opens the editor on the saved face (locked when it is a cropped face); false without one.
    bool EditSavedFace();
    /// Opens the face editor on photo (a previous editor goes); when the player has cropped, the
    /// face is kept (KeepFace). An editor removed before its crop saves nothing.
    void OpenFaceEditor(engine::Image photo, bool locked);
    engine::Coroutine CropTextureEnum(engine::Ref<CustomBossImageCropperScript> editor);
    /// Saves face (through a temporary file; the old one stays when that fails), masks it, shows
    /// it and switches to the custom boss unless the boss is down.
    void KeepFace(engine::Image face);
    /// Shows the face on the current boss when it is the custom boss and on the boss menu's
    /// banner (objective 78 when showing).
    void RefreshTexture();

private:
    void DrawDots(engine::Vector2 start, engine::Vector2 end, bool straight);
    /// A coin let go over TARGET pays it when a coin drag is on; the drag ends either way.
    void DropCoin(engine::GameObject* target);
    static const std::vector<int>* FirstVisitObjectives(StageID stage);
    std::vector<BossID> HomeBosses(StageID stage) const;
    void SpawnHomeBossOrLastSelected(StageID stage);
};

}  // namespace game
