/*
 * Keeps the scroll list supplied with objective rows and reacts to events raised by the objectives
 * themselves. Start subscribes first and loads the rows after, because showing an objective can
 * complete it on the spot. A completion turns on the button of its row; a collection removes the
 * row after a pause and, if there is room, brings in the next unlocked objective. menuItems finds
 * a row by id, while objectiveRowCount says how many rows are in the list and decides whether
 * another is wanted.
 */
#include "game/progression/ObjectivePanelScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"
#include "game/state/Sound.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"

namespace game {

namespace {
GameModel* PanelModel() { return GameModel::instance.Get(); }
constexpr float kRemoveDelay = 0.4f;
constexpr float kInsertDelay = 0.6f;
constexpr float kScrollTime = 0.5f;
}  // namespace

void ObjectivePanelScript::Reflect(engine::TypeBuilder<ObjectivePanelScript>& type) {
    // The reflected name "titleText" is bound to titleLabel; the member called titleText is the
    // number of the localized string that UpdateLanguage writes into it.
    type.Field("scrollList", &ObjectivePanelScript::scrollList)
        .Field("objectiveItemPrefab", &ObjectivePanelScript::objectiveItemPrefab)
        .Field("closeButton", &ObjectivePanelScript::closeButton)
        .Field("darkScreenButton", &ObjectivePanelScript::darkScreenButton)
        .Field("titleText", &ObjectivePanelScript::titleLabel)
        .Field("frameObject", &ObjectivePanelScript::frameObject)
        .Field("completedCountText", &ObjectivePanelScript::completedCountText)
        .Field("totalCountText", &ObjectivePanelScript::totalCountText)
        .Field("listAnchor", &ObjectivePanelScript::listAnchor)
        .Field("backgroundPieces", &ObjectivePanelScript::backgroundPieces)
        .Field("listAnchorPosition", &ObjectivePanelScript::listAnchorPosition)
        .Field("framePosition", &ObjectivePanelScript::framePosition)
        .Field("frameScale", &ObjectivePanelScript::frameScale);
}

void ObjectivePanelScript::Start() {
    // These values replace the ones held in the fields, so they have to be set before the
    // transforms below are written. Any other screen ratio keeps the fields as they are.
    if (GameModel::hudScreenRatio == engine::ToInt(HudLayout::FourByThree)) {
        listAnchorPosition = {0.0f, -1.617f, 0.0f};
        backgroundScales = {engine::Vector3{1.0f, 1.427f, 1.0f}, engine::Vector3{1.0f, 1.427f, 1.0f},
                            engine::Vector3{110.0f, 1.4f, 1.0f}};
        framePosition = {0.0f, -0.3f, 0.152f};
        frameScale = {1.0f, 1.4f, 1.0f};
    }
    if (listAnchor) listAnchor->transform().SetLocalPosition(listAnchorPosition);
    for (std::size_t i = 0; i < backgroundPieces.size(); ++i) {
        if (backgroundPieces[i]) backgroundPieces[i]->transform().SetLocalScale(backgroundScales[i]);
    }
    if (frameObject) {
        frameObject->transform().SetLocalPosition(framePosition);
        frameObject->transform().SetLocalScale(frameScale);
    }
    // Must come before LoadObjectivePanel: ShowObjective can complete an objective during the
    // load, and without this subscription its row would not get the collect button.
    ObjectiveInfo::CompletedObjectiveDelegate.Subscribe(this, &ObjectivePanelScript::CompleteObjectiveHandler);
    ObjectiveInfo::CollectedObjectiveDelegate.Subscribe(this, &ObjectivePanelScript::CollectRewardNowHandler);
    const auto onTap = [this](engine::Ref<engine::UIButton>& button) {
        if (button) button->onPressed = [this](engine::UIButton&) { CloseButtonHandler(); };
    };
    onTap(closeButton);
    onTap(darkScreenButton);
    Objectives::AutoShowObjectiveDelegate.Subscribe(this, &ObjectivePanelScript::AutoShowObjectiveHandler);
    GameModel::ChangedLanguageDelegate.Subscribe(this, &ObjectivePanelScript::ChangedLanguageDelegateHandler);
    {
        // The first objectives are drawn aside from the seeded stream, so a seeded run plays the
        // same whether or not the panel is part of the scene.
        const engine::RandomStateScope keepStream;
        LoadObjectivePanel();
    }
    UpdateObjectivesCompletedAndCollectedCount();
    if (totalCountText) totalCountText->Text(std::to_string(engine::EnumCount<ObjectiveID>() - 1));
    // Rows made during the load have no fonts or button label yet, as isPanelLoaded was still
    // false when they were added. This single pass supplies them.
    UpdateLanguage();
    // A player past the objectives' level finds their button at once.
    if (HUD* hud = HUD::Find(); hud != nullptr && GameModel::CurrentPlayerLevel() >= HUD::objectiveLevel) hud->ShowObjectiveButton();
}

// Restores the rows of objectives already showing or completed, then tops the list up with
// unlocked ones until it reaches shownRowTarget. Restored rows are not limited by that target, so
// the list can start out longer.
void ObjectivePanelScript::LoadObjectivePanel() {
    GameModel* model = PanelModel();
    if (model == nullptr) return;
    for (const int value : model->catalogues.allObjectiveIDs) {
        if (value == -1) continue;
        const auto id = static_cast<ObjectiveID>(value);
        const auto state = model->objectives.GetObjectiveState(id);
        if (!state) continue;
        if (*state == ObjectiveState::Showing) AddShowingObjectiveToScrollList(id);
        if (model->objectives.GetObjectiveState(id) == ObjectiveState::Completed) AddCompletedObjectiveToScrollList(id);
    }
    // objectiveRowCount does not grow when a row cannot be made, for example without a prefab, so
    // the number of tries is capped to make sure the loop ends.
    const int attempts = engine::EnumCount<ObjectiveID>() + 1;
    for (int attempt = 0; objectiveRowCount < shownRowTarget && attempt < attempts; ++attempt) {
        const int next = model->objectives.GetNextUnlockedObjective();
        if (next == -1) {
            engine::Log::Info("objectives panel: no objective left to show");
            continue;
        }
        AddShowingObjectiveToScrollList(static_cast<ObjectiveID>(next));
    }
    // From now on AddShowingObjectiveToScrollList sets the language of each new row itself.
    isPanelLoaded = true;
}

// Registers the row under its id but leaves the list and objectiveRowCount to the caller. A null
// result means that nothing was registered, and callers must then leave the count alone.
ObjectiveMenuItemScript* ObjectivePanelScript::MakeRow(ObjectiveID id) {
    if (!objectiveItemPrefab) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(objectiveItemPrefab.Get());
    auto* row = made != nullptr ? made->GetComponent<ObjectiveMenuItemScript>() : nullptr;
    if (row == nullptr) return nullptr;
    row->InitScript(id);
    menuItems[id] = row;
    return row;
}

ObjectiveMenuItemScript* ObjectivePanelScript::AddShowingObjectiveToScrollList(ObjectiveID id) {
    ObjectiveMenuItemScript* row = MakeRow(id);
    if (row == nullptr) return nullptr;
    if (scrollList) scrollList->AddItem(row->gameObject());
    // InitScript has written the title and description, but the fonts and the button label come
    // from here. During the load this is left to the pass at the end of Start.
    if (isPanelLoaded) row->UpdateLanguage();
    // Registered before ShowObjective: a reached level objective completes inside that call and
    // its completion looks the row up.
    ++objectiveRowCount;
    if (GameModel* model = PanelModel()) model->objectives.ShowObjective(id);
    return row;
}

ObjectiveMenuItemScript* ObjectivePanelScript::AddCompletedObjectiveToScrollList(ObjectiveID id) {
    ObjectiveMenuItemScript* row = MakeRow(id);
    if (row == nullptr) return nullptr;
    // Completed rows go in at index 0, above the showing ones, so rewards that are waiting come
    // first. The collect button needs no call here, since InitScript shows it for a completed
    // record.
    if (scrollList) scrollList->InsertItem(row->gameObject(), 0);
    ++objectiveRowCount;
    return row;
}

ObjectiveMenuItemScript* ObjectivePanelScript::Row(ObjectiveID id) const {
    const auto found = menuItems.find(id);
    return found != menuItems.end() ? found->second.Get() : nullptr;
}

// The number includes both collected and completed objectives, so a collection, which moves one
// from the second count to the first, leaves it unchanged: 4 + 2 and 5 + 1 both show 6. That is
// why the collect handler does not refresh it.
void ObjectivePanelScript::UpdateObjectivesCompletedAndCollectedCount() {
    const GameModel* model = PanelModel();
    if (model == nullptr || !completedCountText) return;
    completedCountText->Text(
        std::to_string(model->objectives.GetObjectiveCollectedCount() + model->objectives.GetObjectiveCompletedCount()));
}

void ObjectivePanelScript::CompleteObjectiveHandler(ObjectiveID id) {
    ObjectiveMenuItemScript* row = Row(id);
    if (row == nullptr) {
        engine::Log::Warning("objectives panel: completed objective " + std::string(engine::EnumName(id)) + " has no row");
        return;
    }
    row->ShowCollectNowButton();
    UpdateObjectivesCompletedAndCollectedCount();
}

// Each collection starts a coroutine of its own, so several rows can be on their way out at once.
void ObjectivePanelScript::CollectRewardNowHandler(ObjectiveID id) {
    OrloTool::PlaySound(Sound::RewardCollect);
    ++objectivesCollected;
    StartCoroutine(RemoveAndInsertNewObjectiveEnum(id));
}

// The old row leaves 0.4 s after the collection and a new one may arrive 0.6 s later, about 1 s in
// all. The row and the model are looked up after the waits, since either may have gone in the
// meantime.
engine::Coroutine ObjectivePanelScript::RemoveAndInsertNewObjectiveEnum(ObjectiveID id) {
    co_await engine::WaitForSeconds(kRemoveDelay);
    if (ObjectiveMenuItemScript* row = Row(id); row != nullptr && scrollList) {
        scrollList->RemoveItem(scrollList->IndexOf(row->gameObject()), true);
    }
    // Lowered before the second wait, so that when two collections overlap, each sees the other's
    // removal once it decides whether to add a row.
    --objectiveRowCount;
    co_await engine::WaitForSeconds(kInsertDelay);
    GameModel* model = PanelModel();
    if (model == nullptr) co_return;
    // Restored rows and AutoShowObjectiveHandler can take the list past the target. One removal
    // may then still leave enough rows, and no new objective is drawn.
    if (objectiveRowCount >= shownRowTarget) {
        engine::Log::Info("objectives panel: three rows left, no new objective");
        co_return;
    }
    const int next = model->objectives.GetNextUnlockedObjective();
    // With no unlocked objective left the list simply gets shorter, without event, scroll or
    // sound.
    if (next == -1) co_return;
    const auto added = static_cast<ObjectiveID>(next);
    ObjectiveMenuItemScript* row = AddShowingObjectiveToScrollList(added);
    if (NewEventInObjectivePanelDelegate.HasListeners()) NewEventInObjectivePanelDelegate.Invoke(added);
    // The new row was added at the end of the list, so the list scrolls there over 0.5 s to bring
    // it into view.
    if (row != nullptr && scrollList) scrollList->ScrollToItem(scrollList->IndexOf(row->gameObject()), kScrollTime);
    OrloTool::PlaySound(Sound::NewObjective);
}

void ObjectivePanelScript::AutoShowObjectiveHandler(ObjectiveID id) {
    GameModel* model = PanelModel();
    // Only an unlocked objective is accepted, so one that is already showing, completed or
    // collected does not get a second row. shownRowTarget is not consulted here.
    if (model == nullptr || model->objectives.GetObjectiveState(id) != ObjectiveState::Unlocked) return;
    AddShowingObjectiveToScrollList(id);  // shows it once its row is there to complete
}

void ObjectivePanelScript::UpdateLanguage() {
    if (titleLabel) {
        titleLabel->Text("");
        if (GameModel* model = PanelModel(); model != nullptr && model->fontModel) {
            model->fontModel->SetObjectivePanelTitleFont(titleLabel.Get());
        }
        titleLabel->Text(Localization::GetLocalizedString(titleText));
    }
    GameModel* model = PanelModel();
    for (auto& [id, row] : menuItems) {
        // Entries stay in menuItems after their row has left the list, so both the reference and
        // the objective's state are tested before a row is updated.
        if (!row || model == nullptr) continue;
        const auto state = model->objectives.GetObjectiveState(id);
        if (state == ObjectiveState::Showing || state == ObjectiveState::Completed) row->UpdateLanguage();
    }
}

void ObjectivePanelScript::CloseButtonHandler() {
    OrloTool::PlaySound(Sound::ButtonClick);
    // Closing moves the panel to its parking position instead of destroying it. The rows, counts
    // and subscriptions live on, so objectives completed while it is closed still update their
    // rows.
    transform().SetPosition(parkingPosition);
    if (ClosedObjectivePanelDelegate.HasListeners()) ClosedObjectivePanelDelegate.Invoke();
}

}  // namespace game
