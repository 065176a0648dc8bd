// PlayScene: the custom boss's face. A photo from the picker opens the face editor; once the
// player has cropped it the face is saved, masked, shown on the custom boss and the boss switches
// to it. At start the saved face is restored.
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/boss/BossCustomFaceScript.h"
#include "game/boss/BossScript.h"
#include "game/boss/CustomBossImageCropperScript.h"
#include "game/boss/CustomFace.h"
#include "game/boss/FaceEditorBuilder.h"
#include "game/native/OrloPluginHandler.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/ui/BossMenuBannerScript.h"
#include "game/ui/HUD.h"

namespace game {
namespace {
// This is only the file name. CustomFacePath puts it under the Documents folder.
constexpr const char* kCustomFaceFile = "CustomBossFace.png";
constexpr int kCustomFaceObjective = 78;
// CropTextureEnum polls at this interval, so the flow can go on up to half a second after the crop
// is confirmed.
constexpr float kCropCheckSeconds = 0.5f;
}  // namespace

// Saving, restoring and re-editing all build the path here, so they are bound to work on the same
// file.
std::filesystem::path PlayScene::CustomFacePath() {
    return engine::Services::Folders().Documents() / kCustomFaceFile;
}

// The pointer leads into the scene's own optional. It is null without a scene or a face, and it
// must not be kept across a new crop, because KeepFace replaces the image.
const engine::Image* PlayScene::CustomFaceImage() {
    const PlayScene* scene = instance.Get();
    return scene != nullptr && scene->customFace ? &*scene->customFace : nullptr;
}

CustomBossImageCropperScript* PlayScene::FaceEditor() {
    const PlayScene* scene = instance.Get();
    return scene != nullptr ? scene->faceEditor.Get() : nullptr;
}

// Both photo sources share one handler, and both failures share another that differs only in its
// log text. Restoring a face goes through RefreshTexture, so it also completes the face objective
// if that is showing.
void PlayScene::InitCustomBossTexture() {
    customFace = CustomFace::LoadSavedFace(CustomFacePath());
    if (customFace) RefreshTexture();
    OrloPluginHandler::gotImageFromAlbumEvent.Subscribe(*this, [this](std::string path) { GotImageIPhone(path); });
    OrloPluginHandler::gotImageFromCameraEvent.Subscribe(*this, [this](std::string path) { GotImageIPhone(path); });
    OrloPluginHandler::gotImageFromAlbumFailedEvent.Subscribe(*this, [this] { CancelledImageIPhone("album"); });
    OrloPluginHandler::gotImageFromCameraFailedEvent.Subscribe(*this, [this] { CancelledImageIPhone("camera"); });
}

void PlayScene::GotImageIPhone(const std::string& path) {
    engine::Log::Info("A photo for the custom boss arrived", path);
    // The loading screen goes before the photo is read, so an unreadable photo cannot leave it
    // standing.
    DestroyLoadingScreen();
    std::optional<engine::Image> photo = CustomFace::LoadPhoto(path);
    if (!photo) return;  // the notice is logged; the old face stays
    OpenFaceEditor(std::move(*photo), false);
}

void PlayScene::CancelledImageIPhone(const std::string& message) {
    engine::Log::Info("Photo cancelled: " + message);
    DestroyLoadingScreen();
    // A face cropped before is offered for editing again.
    EditSavedFace();
}

bool PlayScene::EditSavedFace() {
    // With the error code overload a file system error counts as no saved face instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::exists(CustomFacePath(), error)) return false;
    std::optional<engine::Image> saved = CustomFace::LoadPhoto(CustomFacePath());
    if (!saved) return false;
    // Only an image that is exactly kFaceSize on both sides opens locked. One differing side
    // leaves it unlocked, as a new photo is.
    const bool locked = saved->width() == CustomFace::kFaceSize && saved->height() == CustomFace::kFaceSize;
    OpenFaceEditor(std::move(*saved), locked);
    return true;
}

void PlayScene::OpenFaceEditor(engine::Image photo, bool locked) {
    // This check comes before the old editor is destroyed, so a missing camera leaves an open
    // editor alone.
    if (!hudCamera) {
        engine::Log::Warning("No interface camera: the face editor cannot open");
        return;
    }
    if (faceEditor) Destroy(&faceEditor->gameObject());
    CustomBossImageCropperScript& editor = FaceEditorBuilder::Build(gameObject().scene(), *hudCamera);
    editor.SetTexture(std::move(photo), locked);
    faceEditor = &editor;
    ++faceEditorOpens;
    StartCoroutine(CropTextureEnum(faceEditor));
}

// The editor is passed as its own handle, not read from faceEditor, which may already point to a
// newer editor. Each flow therefore ends with the editor it was started for.
engine::Coroutine PlayScene::CropTextureEnum(engine::Ref<CustomBossImageCropperScript> editor) {
    while (editor && !editor->isCropped) co_await engine::WaitForSeconds(kCropCheckSeconds);
    // An editor removed before its crop (a new photo was asked for) ends this flow unsaved.
    if (!editor) co_return;
    // The wait gives the editor one more frame after isCropped. It may be destroyed in that frame,
    // so the handle is tested again.
    co_await engine::NextFrame();
    if (!editor || !editor->face()) co_return;
    // The face is copied out first because the editor that holds it is destroyed on the next line.
    engine::Image face = *editor->face();
    Destroy(&editor->gameObject());
    KeepFace(std::move(face));
}

// The order matters: the crop is written before Mask changes it, so the file keeps the unmasked
// picture that EditSavedFace opens later. If saving fails, the face in memory also stays as it
// was.
void PlayScene::KeepFace(engine::Image face) {
    if (!CustomFace::Save(face, CustomFacePath())) return;  // logged; the saved face stays
    CustomFace::Mask(face);
    customFace = std::move(face);
    ++customFacesSaved;
    RefreshTexture();
    BossScript* current = GetCurrentBoss();
    if (current == nullptr || current->IsBossDead()) {
        engine::Log::Info("The new face waits: the boss is down");
        return;
    }
    // A photo boss already in play got the new face from RefreshTexture above and needs no switch.
    if (current->bossID != BossID::PhotoBoss) SwitchBoss(BossID::PhotoBoss);
}

// The objective, the boss and the banner are handled independently, and a missing one is skipped.
// The boss is repainted only when it is the photo boss.
void PlayScene::RefreshTexture() {
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kCustomFaceObjective));
    }
    BossScript* current = GetCurrentBoss();
    if (current != nullptr && customFace && current->bossID == BossID::PhotoBoss) {
        BossCustomFaceScript::Apply(*current, *customFace);
    }
    if (const HUD* shown = hud.Get(); shown != nullptr && shown->bossBanner) {
        if (auto* banner = shown->bossBanner->GetComponentInChildren<BossMenuBannerScript>()) banner->RefreshFaceImage();
    }
}

}  // namespace game
