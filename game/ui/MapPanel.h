#pragma once
// The world map: full screen over the play scene (which it covers, so the boss idles no more),
// with one icon per stage, the pirate ship, the header of coins, diamonds, level, rank and XP, and
// the decorations. A tap on an icon opens the stage's panel or enters the stage; entering is the
// only way the map closes. It sits two levels below the map object's root, which closing destroys.
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/StageID.h"

namespace game {

class MapStageScript;
class MapStagePanelScript;

class MapPanel : public engine::Behaviour {
    BRAKKEL_COMPONENT(MapPanel, engine::Behaviour)
public:
    /// Off-screen point for the parked ship, the parked map and hidden objects.
    static constexpr engine::Vector3 parkingPoint{1000.0f, 1000.0f, 0.0f};
    /// Below this level the ship waits for the chest-game tutorial; below the other the
    /// level-gated object stays hidden.
    static constexpr int chestGameTutorialLevel = 7;
    static constexpr int levelGatedLevel = 11;
    /// Where panels open, in front of the map; on the 4:3 layout a little higher.
    static constexpr engine::Vector3 panelPosition{0.0f, 0.0f, -1.7f};
    static constexpr float fourThreePanelY = 0.3f;

    engine::Ref<engine::GameObject> mapBackground, touchBlocker;
    engine::Ref<engine::GameObject> unavailablePanelPrefab, lockedPanelPrefab, constructionPanelPrefab;
    std::vector<engine::Ref<engine::SpriteText>> comingSoonLabels;
    engine::Ref<engine::GameObject> pirateShip;
    engine::Ref<engine::SpriteText> coinLabel, diamondLabel, rankTitleLabel, playerLevelLabel;
    engine::Ref<engine::SpriteRenderer> xpBar;
    engine::Ref<engine::GameObject> playerHeader, levelGatedObject;
    engine::Ref<engine::Camera> auxiliaryCamera;
    bool showPirateShip = true;
    bool isMapEnabled = false;
    bool restoreCamera = false;
    engine::Vector3 pirateShipStart{0.0f, 0.0f, 0.0f};
    engine::Vector3 pirateShipEnd{1.33f, -0.6967f, -0.1f};
    engine::Vector3 savedMapPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 backgroundScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 coinLabelPosition{1.57f, 0.888f, -0.2f};
    engine::Vector3 diamondLabelPosition{1.57f, 0.75f, -0.2f};
    engine::Vector3 headerPosition{-1.23f, 0.84f, -0.2f};

    /// What the run did on the map (the run report shows it).
    inline static int opens = 0;
    inline static int stagesBuilt = 0;
    inline static std::string stageEntered;
    /// The open map, or null.
    inline static engine::Ref<MapPanel> current;

    static void Reflect(engine::TypeBuilder<MapPanel>& type);

    void Start() override;
    void OnDestroy() override;

    void SetFont();
    void SetAsianRankText();
    void InitMapScreenRatio();
    void LoadPlayerInfoToHUD();
    void SetXPBar(float fraction);
    void SetEnabled(bool enabled);
    void UpdateActiveCamera(int activeCamera);
    /// Every button of the map: the tap sound, then the routing.
    void SelectStageDelegate(engine::UIButton& button);
    void SelectStageDelegate(engine::GameObject& pressed);
    void SelectStage(StageID stage, MapStageScript& icon);
    /// The panel opened for a stage (null when the prefab or its panel script is missing).
    MapStagePanelScript* OpenPanel(const engine::Ref<engine::GameObject>& prefab, StageID stage, MapStageScript& icon);
    void EnterStage(StageID stage);
    void DestroyMap();
    void MovePirateShipIn(float seconds);
    void CloseChestGameHandler();
    /// Ship tapped: opens the chest game. The chest game is not in the game yet; until it is,
    /// this logs once and the map stays as it is.
    void OpenChestGame();

    /// The four layout vectors for the screen's aspect, interface layout and platform.
    struct Layout {
        engine::Vector3 background, coin, diamond, header;
    };
    static Layout LayoutFor(float aspect, int hudLayout, bool otherPlatform);
    /// Whole number shown for a balance: truncated toward zero.
    static std::string WholeNumber(float value);

private:
    void WireButtons();
    void PlaceShip();
    void RefuseComingSoon(StageID stage);
};

}  // namespace game
