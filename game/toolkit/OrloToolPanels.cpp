// Modal panels: created under the panel root, stacked in depth, filled and answered through
// their delegates.
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"

namespace game {

namespace {

constexpr std::size_t maxPanelsBeforePrune = 50;
constexpr float panelBaseZ = -9.0f;
constexpr float panelStepZ = 0.001f;
constexpr int defaultYesTextId = 91;
constexpr int defaultNoTextId = 92;

struct PanelKit {
    engine::Ref<engine::GameObject> confirmationPrefab;
    engine::Ref<engine::GameObject> alertPrefab;
    engine::Ref<engine::GameObject> tarvickAdPrefab;
    engine::Ref<engine::GameObject> checkBoxPrefab;
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<engine::GameObject>> openPanels;
};

PanelKit& Kit() {
    static PanelKit kit;
    return kit;
}

float DepthOf(std::size_t index) { return panelBaseZ - panelStepZ * static_cast<float>(index); }

void PruneAndRestack() {
    auto& panels = Kit().openPanels;
    for (std::size_t i = panels.size(); i-- > 0;) {
        if (!panels[i]) panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        engine::Transform& t = panels[i]->transform();
        const engine::Vector3 p = t.localPosition();
        t.SetLocalPosition(engine::Vector3(p.x, p.y, DepthOf(i)));
    }
}

PanelScript* MakePanel(const engine::Ref<engine::GameObject>& prefab) {
    engine::GameObject* panel = OrloTool::CreatePanel(prefab.Get());
    if (panel == nullptr) return nullptr;
    PanelScript* script = panel->GetComponent<PanelScript>();
    if (script == nullptr) engine::Log::Error("Panel prefab has no PanelScript", panel->name());
    return script;
}

void Add(engine::Event<PanelScript*>& event, OrloTool::PanelAnswer answer) {
    if (answer) event.Subscribe(std::move(answer));
}

std::string TextOr(std::string_view text, int fallbackId) {
    return text.empty() ? Localization::GetLocalizedString(fallbackId) : std::string(text);
}

}  // namespace

void OrloTool::InitPanels(engine::GameObject* confirmationPrefab, engine::GameObject* alertPrefab,
                          engine::GameObject* tarvickAdPrefab, engine::GameObject* root,
                          engine::GameObject* checkBoxPrefab) {
    PanelKit& kit = Kit();
    kit.confirmationPrefab = confirmationPrefab;
    kit.alertPrefab = alertPrefab;
    kit.tarvickAdPrefab = tarvickAdPrefab;
    kit.root = root;
    kit.checkBoxPrefab = checkBoxPrefab;
}

void OrloTool::ResetPanels() { Kit() = PanelKit{}; }

std::size_t OrloTool::OpenPanelCount() { return Kit().openPanels.size(); }

engine::GameObject* OrloTool::CreatePanel(const engine::GameObject* prefab, const engine::Vector2& localPosition) {
    PanelKit& kit = Kit();
    if (prefab == nullptr) {
        engine::Log::Error("No panel prefab; were the panels initialised?");
        return nullptr;
    }
    engine::GameObject* panel = engine::Object::Instantiate(prefab);
    if (panel == nullptr) return nullptr;
    if (kit.root) panel->transform().SetParent(&kit.root->transform(), false);
    panel->transform().SetLocalPosition(engine::Vector3(localPosition.x, localPosition.y, DepthOf(kit.openPanels.size())));
    kit.openPanels.emplace_back(panel);
    if (kit.openPanels.size() > maxPanelsBeforePrune) PruneAndRestack();
    return panel;
}

PanelScript* OrloTool::CreateConfirmationPanel(PanelAnswer yes, PanelAnswer no, PanelAnswer close,
                                               std::string_view title, std::string_view description,
                                               std::string_view yesText, std::string_view noText) {
    PanelScript* panel = MakePanel(Kit().confirmationPrefab);
    if (panel == nullptr) return nullptr;
    Add(panel->yesDelegate, std::move(yes));
    Add(panel->noDelegate, std::move(no));
    Add(panel->closeDelegate, std::move(close));
    panel->SetTitle(title);
    panel->SetDescription(description);
    panel->SetYesButtonText(TextOr(yesText, defaultYesTextId));
    panel->SetNoButtonText(TextOr(noText, defaultNoTextId));
    return panel;
}

PanelScript* OrloTool::CreateCheckBoxPanel(PanelAnswer yes, PanelAnswer no, PanelAnswer close,
                                           CheckBoxAnswer checkBox, std::string_view title,
                                           std::string_view description, std::string_view checkBoxText,
                                           std::string_view yesText, std::string_view noText) {
    PanelScript* panel = MakePanel(Kit().checkBoxPrefab);
    if (panel == nullptr) return nullptr;
    Add(panel->yesDelegate, std::move(yes));
    Add(panel->noDelegate, std::move(no));
    Add(panel->closeDelegate, std::move(close));
    if (checkBox) panel->checkBoxDelegate.Subscribe(std::move(checkBox));
    panel->SetTitle(title);
    panel->SetDescription(description);
    panel->SetCheckBoxDescription(checkBoxText);
    panel->SetYesButtonText(TextOr(yesText, defaultYesTextId));
    panel->SetNoButtonText(TextOr(noText, defaultNoTextId));
    return panel;
}

PanelScript* OrloTool::CreateAlertPanel(PanelAnswer yes, PanelAnswer close, std::string_view title,
                                        std::string_view description) {
    PanelScript* panel = MakePanel(Kit().alertPrefab);
    if (panel == nullptr) return nullptr;
    Add(panel->yesDelegate, std::move(yes));
    Add(panel->closeDelegate, std::move(close));
    panel->SetTitle(title);
    panel->SetDescription(description);
    return panel;
}

PanelScript* OrloTool::CreateTarvickAdPanel(PanelAnswer yes) {
    PanelScript* panel = MakePanel(Kit().tarvickAdPrefab);
    if (panel != nullptr) Add(panel->yesDelegate, std::move(yes));
    return panel;
}

}  // namespace game
