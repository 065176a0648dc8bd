#pragma once
// The loading screen shown while a stage loads or a photo becomes the custom boss's face: a
// percentage that creeps up with the loader's progress (and by itself without any), then a
// finished message, then the pieces go and the backdrop fades. The HUD is not drawn meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/SpriteText.h"

namespace game {

class LoadingScreenScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(LoadingScreenScript, engine::Behaviour)
public:
    /// After the number (the multiplier bar writes the same after its bonus).
    static constexpr const char* percentSuffix = "%";
    static constexpr int loadingTextId = 173;
    static constexpr int finishedTextId = 174;
    static constexpr float stepSeconds = 0.3f;
    static constexpr float creepPerStep = 0.4f;
    /// In front of the main camera, which alone draws while the screen shows.
    static constexpr float depthBeforeCamera = -5.0f;

    engine::Ref<engine::SpriteText> loadingText;
    engine::Ref<engine::GameObject> loadingPieceA, loadingPieceB, loadingBackdrop, percentText;
    /// Set by the stage loader when a bundle fails: the count stops where it is.
    bool loadingFailed = false;

    static void Reflect(engine::TypeBuilder<LoadingScreenScript>& type);

    void Start() override;
    void OnDestroy() override;
    void SetFont();
    void SetText(const std::string& text);
    engine::Coroutine GetStageLoadingStatus();

private:
    void ShowPercent(int value);
    void SetInterfaceCameras(bool on);
    void PlaceBeforeMainCamera();
};

}  // namespace game
