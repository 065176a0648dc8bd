/*
 * Takes the HUD off screen, hangs this object on the main camera and runs one coroutine that
 * counts up, shows the finished text and takes the screen apart. Start does the setup first and
 * launches the coroutine last; from then on it polls PlayScene for the loading state and progress.
 * Destroying the object, as the coroutine does at its end, runs OnDestroy, which turns the HUD
 * camera back on. Without a PlayScene the camera steps are skipped and the count runs for a single
 * step.
 */
#include "game/ui/LoadingScreenScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void LoadingScreenScript::Reflect(engine::TypeBuilder<LoadingScreenScript>& type) {
    type.Field("loadingText", &LoadingScreenScript::loadingText)
        .Field("loadingPieceA", &LoadingScreenScript::loadingPieceA)
        .Field("loadingPieceB", &LoadingScreenScript::loadingPieceB)
        .Field("loadingBackdrop", &LoadingScreenScript::loadingBackdrop)
        .Field("percentText", &LoadingScreenScript::percentText)
        .Field("loadingFailed", &LoadingScreenScript::loadingFailed)
        .Coroutine("GetStageLoadingStatus", &LoadingScreenScript::GetStageLoadingStatus);
}

void LoadingScreenScript::Start() {
    SetFont();
    if (loadingText) loadingText->Text(Localization::GetLocalizedString(loadingTextId));
    SetInterfaceCameras(false);
    PlaceBeforeMainCamera();
    const PlayScene* play = PlayScene::instance.Get();
    if (loadingText && play != nullptr && play->mainCamera) {
        const engine::Camera& camera = *play->mainCamera;
        const float size = camera.orthographicSize;
        engine::Transform& label = loadingText->transform();
        // Half the view is size high and aspect times size wide, so the label lands near the
        // bottom right corner: with size 1 and aspect 1.5 at (1.1, -0.56). Its depth is kept.
        label.SetLocalPosition({camera.aspect() * size - 0.4f, 0.44f - size, label.localPosition().z});
    }
    // The name must match the one registered in Reflect.
    StartCoroutine("GetStageLoadingStatus");
}

void LoadingScreenScript::OnDestroy() { SetInterfaceCameras(true); }

void LoadingScreenScript::SetInterfaceCameras(bool on) {
    const PlayScene* play = PlayScene::instance.Get();
    if (play == nullptr) return;
    // The auxiliary camera is only switched off here, never on again; the HUD camera follows the
    // flag both ways.
    if (play->auxiliaryCamera && !on) play->auxiliaryCamera->enabled = false;
    if (play->hudCamera) play->hudCamera->enabled = on;
}

// The HUD camera is off while the screen shows, so the main camera draws it, right in front.
void LoadingScreenScript::PlaceBeforeMainCamera() {
    const PlayScene* play = PlayScene::instance.Get();
    if (play == nullptr || !play->mainCamera) return;
    transform().SetParent(&play->mainCamera->transform(), false);
    transform().SetLocalPosition({0.0f, 0.0f, depthBeforeCamera});
}

void LoadingScreenScript::SetFont() {
    const GameModel* model = GameModel::instance.Get();
    if (model != nullptr && model->fontModel && loadingText) model->fontModel->SetLoadingTextFont(loadingText.Get());
}

void LoadingScreenScript::SetText(const std::string& text) {
    if (loadingText) loadingText->Text(text);
}

void LoadingScreenScript::ShowPercent(int value) {
    if (auto* text = percentText ? percentText->GetComponent<engine::SpriteText>() : nullptr) {
        text->Text(std::to_string(value) + percentSuffix);
    }
}

engine::Coroutine LoadingScreenScript::GetStageLoadingStatus() {
    const PlayScene* play = PlayScene::instance.Get();
    const auto loading = [play] { return play != nullptr && play->IsStageLoading(); };
    const auto progress = [play] { return play != nullptr ? play->GetStageLoadingPercentage() : 0.0f; };
    const int start = engine::Random::Range(3, 11);
    float creep = 0.0f;
    ShowPercent(start);
    do {
        // With a start of 5, ten steps of creep and half the stage loaded this gives 5 + 4 + 50 =
        // 59. The cap is needed because start and creep come on top of the full 100.
        const float value = std::min(static_cast<float>(start) + creep + progress() * 100.0f, 100.0f);
        ShowPercent(static_cast<int>(std::floor(value)));
        co_await engine::WaitForSeconds(stepSeconds);
        creep += creepPerStep;
    } while (loading() && !loadingFailed);
    // Only a load that did not fail jumps to 100.
    if (!loadingFailed) ShowPercent(100);
    // The finished text replaces the number in the same label.
    if (auto* text = percentText ? percentText->GetComponent<engine::SpriteText>() : nullptr) {
        text->Text(Localization::GetLocalizedString(finishedTextId));
    }
    co_await engine::WaitForSeconds(1.0f);
    for (engine::GameObject* piece : {loadingPieceB.Get(), percentText.Get(), loadingPieceA.Get()}) {
        if (piece != nullptr) Destroy(piece);
    }
    if (loadingText) Destroy(&loadingText->gameObject());
    co_await engine::WaitForSeconds(0.3f);
    if (loadingBackdrop) OrloTool::FadeTo(loadingBackdrop.Get(), 0.0f, 1.0f);
    co_await engine::WaitForSeconds(1.0f);
    Destroy(&gameObject());
}

}  // namespace game
