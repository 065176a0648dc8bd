/*
 * Answers whether a stage can be loaded now and handles the requests that would involve a bundle.
 * A stage missing from stageBundleNames passes at once, while a listed one depends on the server
 * connection. Start must run before bundleTypeDirectory is used.
 */
#include "game/play/BundleHandler.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/play/PlayScene.h"
#include "game/services/ServerHandler.h"
#include "game/ui/LoadingScreenScript.h"

namespace game {

namespace {
constexpr std::string_view kBundleTypeDirectory = "desktop/";
}

void BundleHandler::Reflect(engine::TypeBuilder<BundleHandler>& type) {
    type.Field("loadingScreenPrefab", &BundleHandler::loadingScreenPrefab);
}

void BundleHandler::Start() {
    bundleTypeDirectory = std::string(kBundleTypeDirectory);
    InitStageBundleMaps();
}

// A bundled stage without a connection triggers a server check and still returns false; the result
// of that check is not awaited, so the caller has to ask again.
bool BundleHandler::IsStageLoadable(StageID stage) const {
    if (!IsStageBundled(stage)) return true;
    engine::Log::Info("Stage " + std::string(engine::EnumName(stage)) + " comes from a bundle");
    if (ServerHandler::IsConnected()) return true;
    ServerHandler::CheckServer();
    return false;
}

void BundleHandler::InitStagePreload(StageID stage) {
    // The table is tested first, so an unbundled stage causes no log line and no server check.
    if (!IsStageBundled(stage) || !IsStageLoadable(stage)) return;
    // Downloads come with the first stage that is entered in the bundle tables.
    engine::Log::Warning("Stage bundles are not downloaded in this build");
}

void BundleHandler::RequestStageFromBundle(StageID stage) {
    // No stage is mapped to a bundle; a request falls back to the default stage.
    engine::Log::Error("No bundle for stage " + std::string(engine::EnumName(stage)) + "; loading the default stage");
    // The loading state is cleared before the scene is called, so code run by LoadDefaultStage
    // sees no bundle load in progress.
    isStageLoading = false;
    loadingPercentage = 0.0f;
    if (PlayScene* scene = PlayScene::instance.Get()) scene->LoadDefaultStage();
}

engine::GameObject* BundleHandler::CreateLoadingScreen() {
    if (!loadingScreenPrefab) return nullptr;
    return Instantiate(loadingScreenPrefab.Get(), {0.0f, 0.0f, -11.0f}, engine::Quaternion::identity);
}

void BundleHandler::LoadingScreenFailedNotify(LoadingScreenScript* screen) {
    if (screen != nullptr) screen->loadingFailed = true;
}

}  // namespace game
