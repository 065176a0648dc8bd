#pragma once
// Supplies stages from downloadable bundles when their tables name one. No stage is entered in
// the tables in this build, so every stage is loadable and comes from the resources; the
// loading flags and the preload bookkeeping are kept so the play scene can ask them.
#include <map>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/StageID.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingScreenScript;

class BundleHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(BundleHandler, engine::Behaviour)
public:
    std::map<StageID, std::string> stageBundleNames;
    std::map<StageID, std::string> stageAssetNames;
    std::map<StageID, bool> preloadingStages;
    std::map<StageID, int> bundleVersions;
    std::string bundleTypeDirectory;
    engine::Ref<engine::GameObject> loadingScreenPrefab;
    float loadingPercentage = 0.0f;
    bool isStageLoading = false;

    static void Reflect(engine::TypeBuilder<BundleHandler>& type);

    void Start() override;
    /// Fills the bundle tables; no stage is mapped to a bundle in this build.
    void InitStageBundleMaps() {}
    bool IsStageBundled(StageID stage) const { return stageBundleNames.count(stage) != 0; }
    bool IsStageLoadable(StageID stage) const;
    void InitStagePreload(StageID stage);
    void RequestStageFromBundle(StageID stage);
    bool IsStageLoading() const { return isStageLoading; }
    float GetStageLoadingPercentage() const { return loadingPercentage; }
    engine::GameObject* CreateLoadingScreen();
    static void LoadingScreenFailedNotify(LoadingScreenScript* screen);
};

}  // namespace game
