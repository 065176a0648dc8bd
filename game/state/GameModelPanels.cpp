// GameModel: the what's-new panel, the offer to import the other edition's saves, and the
// back key's quit question.

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/native/OrloPlugin.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/StageID.h"
#include "game/state/WhatsNewPanelScript.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"

namespace game {
namespace {

// Builds the panels the game model opens itself and handles their answers. The what's-new panel is
// filled from the prefab, the localised texts and the stage catalogue. The import offer leads from
// a check-box panel to the copying of the saves and then to an alert that quits. The back key
// opens the quit question, with isBackKeyEnabled keeping it to one at a time. Panel callbacks hold
// a Ref to the model and look it up again at each answer, doing nothing when it is gone.
constexpr float kWhatsNewDelay = 2.0f;
constexpr float kWhatsNewZ = -3.0f;
constexpr int kWhatsNewStage = 11;
// Localised texts.
constexpr int kQuitTitle = 131;
constexpr int kQuitQuestion = 132;
constexpr int kImportTitle = 135;
constexpr int kImportQuestion = 136;
constexpr int kImportCheckBox = 137;
constexpr int kImportDoneTitle = 138;
constexpr int kImportDoneText = 139;
constexpr int kWhatsNewTitle = 146;
constexpr int kWhatsNewText = 147;
// The highest level that still gets the import offer: 7 is asked, 8 is not.
constexpr int kNoSaveImportLevel = 7;
constexpr const char* kBackKey = "Escape";

std::string Text(int id) { return Localization::GetLocalizedString(id); }

// Reads one entry per save slot, with the slot number picking the pasteboard type. Without an
// installed plugin all three slots come back empty, which the caller passes on like any other
// result.
std::array<std::optional<std::vector<std::uint8_t>>, 3> PasteboardSlots() {
    std::array<std::optional<std::vector<std::uint8_t>>, 3> slots;
    const DesktopNativePlugin* plugin = OrloPlugin::Installed();
    if (plugin == nullptr) return slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = plugin->Pasteboard().ReadEntry(DesktopNativePlugin::kPasteboardTypes[i]);
    }
    return slots;
}

}  // namespace

// --- what's new ------------------------------------------------------------------------------

engine::Coroutine GameModel::PromptUpdateMessageSoon() {
    co_await engine::WaitForSeconds(kWhatsNewDelay);
    ShowWhatsNewPanel();
}

// Returns null when the prefab, its instance or its script is missing, so callers must check the
// result.
WhatsNewPanelScript* GameModel::ShowWhatsNewPanel() {
    const engine::GameObject* prefab = whatsNewPanelPrefab.Get();
    if (prefab == nullptr) {
        engine::Log::Info("what's new: no panel prefab");
        return nullptr;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab);
    if (object == nullptr) return nullptr;
    // The panel joins the interface; without one it stays at the scene's top level.
    engine::GameObject* root = engine::GameObject::Find(PlayScene::kHudObjectName);
    if (root != nullptr) object->transform().SetParent(&root->transform(), false);
    // Set after the parenting, because a local position is relative to the parent.
    object->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, kWhatsNewZ));
    auto* panel = object->GetComponent<WhatsNewPanelScript>();
    if (panel == nullptr) {
        engine::Log::Error("what's new: the panel prefab has no WhatsNewPanelScript");
        return nullptr;
    }
    panel->SetTitle(OrloTool::ReplaceStringInString(Text(kWhatsNewTitle), OrloConst::whatsNewVersionPlaceholder, gameVersion));
    for (const int weapon : whatsNewWeapons) panel->AddNewItem(static_cast<WeaponID>(weapon));
    std::string description = Text(kWhatsNewText);
    description += OrloConst::whatsNewStageSeparator;
    if (const StageInfo* stage = catalogues.GetStageInfo(static_cast<StageID>(kWhatsNewStage))) {
        const auto index = static_cast<std::size_t>(language);
        // A stage without a title in the current language adds nothing, and the text then ends
        // with the separator.
        if (index < stage->title.size()) description += stage->title[index];
    }
    panel->SetDescription(description);
    // Called last, once all the items have been added.
    panel->UpdateItemsPosition();
    return panel;
}

// --- the other edition's saves -----------------------------------------------------------------

void GameModel::OfferSaveImportIfDue() {
    if (!offerSaveImport) return;
    // A player past the level limit, or a build that is not isRatedR, clears the flag, so later
    // calls return at the first check without asking the plugin.
    if (playerInfo_->level > kNoSaveImportLevel || !isRatedR) {
        offerSaveImport = false;
        return;
    }
    const bool available = OrloPlugin::CheckForRegularSaves();
    if (available) CreateSaveImportPanel();  // otherwise asked again at the next start
}

PanelScript* GameModel::CreateSaveImportPanel() {
    const engine::Ref<GameModel> self(this);
    return OrloTool::CreateCheckBoxPanel(
        [self](PanelScript* panel) {
            if (GameModel* model = self.Get()) model->CopyRegularVerSaves(panel);
        },
        {}, {},
        [self](bool ticked) {
            if (GameModel* model = self.Get()) model->ToggleDoNotShowPanel(ticked);
        },
        Text(kImportTitle), Text(kImportQuestion), Text(kImportCheckBox), {}, {});
}

// Reads the slots and hands them to the overload that does the copying. Only a successful copy
// opens the alert, and both of its callbacks quit, so no answer leads back into the running game.
void GameModel::CopyRegularVerSaves(PanelScript* panel) {
    (void)panel;
    const auto slots = PasteboardSlots();
    if (!CopyRegularVerSaves(slots)) return;  // refused and logged; the running game goes on
    const engine::Ref<GameModel> self(this);
    const auto quit = [self](PanelScript* answered) {
        if (GameModel* model = self.Get()) model->QuitGameClicked(answered);
    };
    if (PanelScript* alert = OrloTool::CreateAlertPanel(quit, quit, Text(kImportDoneTitle), Text(kImportDoneText))) {
        // The alert stays up after an answer; if Quit cannot end the program, it can be answered
        // again.
        alert->closeOnAnswer = false;
    }
}

// --- quitting --------------------------------------------------------------------------------

void GameModel::Update() {
    // Runs on each update, before the key check can return early.
    FollowScreenAspect();
    // Escape is the desktop's back key, whatever platform the build reports.
    if (!isBackKeyEnabled || !engine::Input::GetKeyDown(kBackKey)) return;
    // Cleared before the question opens, so a second press cannot stack another one.
    // QuitGameCancelled turns the key on again.
    isBackKeyEnabled = false;
    CreateQuitQuestion();
}

// Confirming quits, while the other two callbacks both count as cancelling, so each way out of the
// question except quitting gives the back key back.
PanelScript* GameModel::CreateQuitQuestion() {
    const engine::Ref<GameModel> self(this);
    const auto cancelled = [self](PanelScript* panel) {
        if (GameModel* model = self.Get()) model->QuitGameCancelled(panel);
    };
    PanelScript* panel = OrloTool::CreateConfirmationPanel(
        [self](PanelScript* answered) {
            if (GameModel* model = self.Get()) model->QuitGameClicked(answered);
        },
        cancelled, cancelled, Text(kQuitTitle), Text(kQuitQuestion));
    if (panel != nullptr) {
        // The panel does not close itself on an answer; QuitGameCancelled destroys it, and after a
        // confirmed quit it stays until the program ends.
        panel->closeOnAnswer = false;
    } else {
        isBackKeyEnabled = true;  // no question could open: the key must keep working
    }
    return panel;
}

// Serves both the quit question and the import alert, so it must not rely on which panel was
// answered.
void GameModel::QuitGameClicked(PanelScript* panel) {
    (void)panel;
    engine::Log::Info("quit chosen");
    if (engine::Application* app = engine::Application::Current()) {
        app->Quit();
    } else {
        engine::Log::Warning("quit asked with no running application: nothing to end");
    }
}

void GameModel::QuitGameCancelled(PanelScript* panel) {
    // Restored before the null check, so the key works again even when no panel is passed.
    isBackKeyEnabled = true;
    if (panel != nullptr) engine::Object::Destroy(panel->gameObject());
}

}  // namespace game
