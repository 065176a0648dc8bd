#pragma once
// The objectives panel: the objectives the player works on (completed ones on top, waiting to be
// collected, then up to three showing ones), the completed-and-collected and total counters,
// and the collect flow that frees a row and brings in the next objective. Created once with the
// HUD; closing parks it off screen.

#include <array>
#include <map>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/Language.h"
#include "game/state/ObjectiveID.h"

namespace game {

class ObjectiveMenuItemScript;

class ObjectivePanelScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ObjectivePanelScript, engine::Behaviour)
public:
    /// Showing rows the panel keeps filled from the model's next objective.
    static constexpr int shownRowTarget = 3;
    static constexpr int titleText = 100;

    engine::Ref<engine::ScrollList> scrollList;
    engine::Ref<engine::GameObject> objectiveItemPrefab;
    engine::Ref<engine::UIButton> closeButton, darkScreenButton;
    engine::Ref<engine::SpriteText> titleLabel;
    engine::Ref<engine::GameObject> frameObject;
    engine::Ref<engine::SpriteText> completedCountText, totalCountText;
    engine::Ref<engine::GameObject> listAnchor;
    std::array<engine::Ref<engine::GameObject>, 3> backgroundPieces{};
    /// Every row made, by objective; entries are overwritten, never removed.
    std::map<ObjectiveID, engine::Ref<ObjectiveMenuItemScript>> menuItems;
    engine::Vector3 listAnchorPosition{0.0f, -0.96f, 0.0f};
    std::array<engine::Vector3, 3> backgroundScales{engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1}, engine::Vector3{110, 1, 1}};
    engine::Vector3 framePosition{0.0f, 0.0f, 0.152f};
    engine::Vector3 frameScale{1.0f, 1.0f, 1.0f};
    int objectiveRowCount = 0;
    engine::Vector3 parkingPosition{1000.0f, 1000.0f, 0.0f};
    bool isPanelLoaded = false;
    /// Rewards collected through the panel (the run report shows it).
    int objectivesCollected = 0;

    /// A replacement row was added after a collection.
    inline static engine::Event<ObjectiveID> NewEventInObjectivePanelDelegate;
    /// The panel was closed.
    inline static engine::Event<> ClosedObjectivePanelDelegate;

    static void Reflect(engine::TypeBuilder<ObjectivePanelScript>& type);

    void Start() override;

    void LoadObjectivePanel();
    ObjectiveMenuItemScript* AddShowingObjectiveToScrollList(ObjectiveID id);
    ObjectiveMenuItemScript* AddCompletedObjectiveToScrollList(ObjectiveID id);
    void UpdateObjectivesCompletedAndCollectedCount();
    void UpdateLanguage();
    void CloseButtonHandler();
    /// The row of an objective, or null.
    ObjectiveMenuItemScript* Row(ObjectiveID id) const;

private:
    ObjectiveMenuItemScript* MakeRow(ObjectiveID id);
    void CompleteObjectiveHandler(ObjectiveID id);
    void CollectRewardNowHandler(ObjectiveID id);
    void AutoShowObjectiveHandler(ObjectiveID id);
    void ChangedLanguageDelegateHandler(Language) { UpdateLanguage(); }
    engine::Coroutine RemoveAndInsertNewObjectiveEnum(ObjectiveID id);
};

}  // namespace game
