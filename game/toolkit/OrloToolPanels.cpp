// Modal panels: created under the panel root, stacked in depth, filled and answered through
// their delegates.
#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TouchTarget.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelFallback.h"
#include "game/toolkit/PanelScript.h"
#include "game/play/WeaponPartItemScript.h"

namespace game {

namespace {

// Counts entries in the list, including panels already destroyed. It is a threshold for tidying,
// not a limit on how many panels may be open.
constexpr std::size_t maxPanelsBeforePrune = 50;
// Each later panel sits one step lower in z than the one before it: -9, -9.001, -9.002 and so on.
constexpr float panelBaseZ = -9.0f;
constexpr float panelStepZ = 0.001f;
constexpr int defaultYesTextId = 91;
constexpr int defaultNoTextId = 92;

// The value of each member is its index into the given and loaded arrays and the table in InfoOf,
// so the order here, in that table and in the list built by InitPanels must stay the same.
enum class PanelKind { Confirmation, Alert, TarvickAd, CheckBox };
// Must equal the number of PanelKind members, since it sizes the arrays they index.
constexpr std::size_t panelKinds = 4;

// The state shared by all the panel functions. InitPanels fills it, CreatePanel adds to it and
// ResetPanels puts it back to its defaults.
struct PanelKit {
    bool initialised = false;
    /// The prefabs handed to InitPanels; empty slots are loaded by name.
    std::array<engine::Ref<engine::GameObject>, panelKinds> given;
    /// Prefabs loaded by name, or built in code when their file failed.
    std::array<engine::Ref<engine::GameObject>, panelKinds> loaded;
    // May be empty, in which case new panels and HUD pieces are left without a parent.
    engine::Ref<engine::GameObject> root;
    // In opening order. The index of an entry decides its depth, and a destroyed panel keeps its
    // place until the next prune.
    std::vector<engine::Ref<engine::GameObject>> openPanels;
};

// Built on first use. ResetPanels assigns over the same object, so references to it stay valid.
PanelKit& Kit() {
    static PanelKit kit;
    return kit;
}

// The name is the path to load, and its last part also names the built-in panel; the layout is
// used only when loading fails.
struct KindInfo {
    std::string_view prefabName;
    PanelFallback::Layout fallback;
};

const KindInfo& InfoOf(PanelKind kind) {
    static const std::array<KindInfo, panelKinds> infos = {{
        {"prefabs/panels/ConfirmationPanel", {}},
        {"prefabs/panels/AlertPanel", {.noButton = false, .backgroundCloses = true, .yesLabel = "OK"}},
        {"prefabs/panels/TarvickAdPanel", {.noButton = false, .backgroundCloses = true, .yesLabel = "OK"}},
        {"prefabs/panels/CheckBoxPanel", {.checkBox = true}},
    }};
    return infos[static_cast<std::size_t>(kind)];
}

// The component is required because the answers and texts go through it; a prefab without it could
// be shown but not filled.
bool IsPanelPrefab(const engine::GameObject* prefab) {
    return prefab != nullptr && prefab->GetComponent<PanelScript>() != nullptr;
}

// The prefab for a kind: the one the HUD gave, else the file of that name, else (logged) the
// panel built in code, so a question always reaches the player.
engine::GameObject* PrefabFor(PanelKind kind) {
    PanelKit& kit = Kit();
    const std::size_t slot = static_cast<std::size_t>(kind);
    // A prefab handed in is used as it is, without the PanelScript check made on loaded ones;
    // MakePanel reports a missing script later.
    if (kit.given[slot]) return kit.given[slot].Get();
    // Before InitPanels nothing is loaded by name. The null travels on to CreatePanel, which logs
    // it.
    if (!kit.initialised) return nullptr;
    if (kit.loaded[slot]) return kit.loaded[slot].Get();
    const KindInfo& info = InfoOf(kind);
    engine::GameObject* prefab = engine::Resources::LoadPrefab(info.prefabName);
    if (!IsPanelPrefab(prefab)) {
        engine::Log::Error(prefab == nullptr ? "panel prefab missing or unreadable; using the built-in panel"
                                             : "panel prefab has no PanelScript; using the built-in panel",
                           info.prefabName);
        // Keeps the part after the last slash: "prefabs/panels/AlertPanel" gives "AlertPanel".
        // With no slash, npos + 1 wraps to 0 and the whole name is used.
        prefab = PanelFallback::Build(info.prefabName.substr(info.prefabName.rfind('/') + 1), info.fallback);
    }
    // The built-in panel is kept here as well, so a broken file is reported once and not tried
    // again until InitPanels or ResetPanels clears the slot.
    kit.loaded[slot] = prefab;
    return prefab;
}

// Goes down the whole hierarchy, because setting the layer on the top object alone would leave its
// children on their old ones.
void SetLayerDeep(engine::Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (engine::Transform* child : t.children()) SetLayerDeep(*child, layer);
}

// A piece placed under a root on its own layer (the HUD's) must draw and be touched like the
// root: it takes the root's layer, and its touch targets look through the camera that draws it.
void JoinRootLayer(engine::GameObject& made, const engine::GameObject& root) {
    const int layer = root.layer();
    // A root on layer 0 asks for nothing special, so the new piece keeps its own layers and
    // cameras.
    if (layer == 0) return;
    SetLayerDeep(made.transform(), layer);
    engine::Camera* camera = nullptr;
    // The first camera that sees the layer wins, so the order of the camera list matters if
    // several do.
    for (engine::Camera* candidate : engine::RenderWorld::Main().cameras()) {
        if (candidate->SeesLayer(layer)) {
            camera = candidate;
            break;
        }
    }
    // With no such camera the layer change stays in place and the touch targets are left as they
    // were.
    if (camera == nullptr) return;
    for (engine::TouchTarget* target : made.GetComponentsInChildren<engine::TouchTarget>(true)) {
        // A target that already names a camera keeps it.
        if (!target->viewCamera) target->viewCamera = camera;
    }
}

// Index 0 gives -9 and index 3 gives -9.003.
float DepthOf(std::size_t index) { return panelBaseZ - panelStepZ * static_cast<float>(index); }

// Drops destroyed panels and closes the gaps they left in depth. If 48 of 51 entries are gone, the
// three left move to -9, -9.001 and -9.002, and the next panel opens at -9.003. Their order stays
// as it was.
void PruneAndRestack() {
    auto& panels = Kit().openPanels;
    // Runs from the back so that an erase shifts only entries already looked at.
    for (std::size_t i = panels.size(); i-- > 0;) {
        if (!panels[i]) panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        engine::Transform& t = panels[i]->transform();
        const engine::Vector3 p = t.localPosition();
        // Only the depth changes; x and y stay where the panel was placed or has moved to since.
        t.SetLocalPosition(engine::Vector3(p.x, p.y, DepthOf(i)));
    }
}

// The shared first step of the four panel builders: picks the prefab, creates the panel and finds
// its script. Each builder must test for null before it touches a delegate or a text.
PanelScript* MakePanel(PanelKind kind) {
    engine::GameObject* panel = OrloTool::CreatePanel(PrefabFor(kind));
    if (panel == nullptr) return nullptr;
    PanelScript* script = panel->GetComponent<PanelScript>();
    if (script == nullptr) engine::Log::Error("Panel prefab has no PanelScript", panel->name());
    return script;
}

// Answers are optional. An empty std::function throws when called, so it is never subscribed.
void Add(engine::Event<PanelScript*>& event, OrloTool::PanelAnswer answer) {
    if (answer) event.Subscribe(std::move(answer));
}

// Empty stands for "not given", so a caller cannot ask for a blank button this way.
std::string TextOr(std::string_view text, int fallbackId) {
    return text.empty() ? Localization::GetLocalizedString(fallbackId) : std::string(text);
}

}  // namespace

void OrloTool::InitPanels(engine::GameObject* confirmationPrefab, engine::GameObject* alertPrefab,
                          engine::GameObject* tarvickAdPrefab, engine::GameObject* root,
                          engine::GameObject* checkBoxPrefab) {
    PanelKit& kit = Kit();
    kit.initialised = true;
    // The check box prefab comes after the root in the parameters but takes the last slot here, to
    // match PanelKind.
    kit.given = {confirmationPrefab, alertPrefab, tarvickAdPrefab, checkBoxPrefab};
    // Forgets earlier loads, so a second call looks the files up again. The list of open panels is
    // kept, and depths carry on from it.
    kit.loaded = {};
    kit.root = root;
}

// Also clears the initialised flag, so no panel is available by name until InitPanels is called
// again.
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
    if (kit.root) {
        panel->transform().SetParent(&kit.root->transform(), false);
        JoinRootLayer(*panel, *kit.root);
    }
    // Set after the parent, so the position is meant relative to the root. The list does not hold
    // the new panel yet, so its size is the index this panel is about to get.
    panel->transform().SetLocalPosition(engine::Vector3(localPosition.x, localPosition.y, DepthOf(kit.openPanels.size())));
    kit.openPanels.emplace_back(panel);
    // Runs after the panel is added, so the restack covers it too and may replace the depth just
    // set. While more than 50 panels are really alive, this happens on each call.
    if (kit.openPanels.size() > maxPanelsBeforePrune) PruneAndRestack();
    return panel;
}

// Shares the parent and layer steps with CreatePanel, but the object is not entered in the panel
// list: its depth is the caller's, and pruning never touches it.
engine::Ref<engine::GameObject> OrloTool::CreateHUDPrefab(const engine::GameObject* prefab,
                                                         const engine::Vector3& localPos) {
    if (prefab == nullptr) {
        engine::Log::Error("CreateHUDPrefab: no prefab given");
        return {};
    }
    engine::GameObject* created = engine::Object::Instantiate(prefab);
    if (created == nullptr) return {};
    const PanelKit& kit = Kit();
    if (kit.root) {
        created->transform().SetParent(&kit.root->transform(), false);
        JoinRootLayer(*created, *kit.root);
    }
    created->transform().SetLocalPosition(localPos);
    return engine::Ref<engine::GameObject>(created);
}

engine::Ref<engine::GameObject> OrloTool::CreateHUDPrefab(const engine::GameObject* prefab,
                                                         const engine::Vector3& localPos,
                                                         const engine::Color& color) {
    engine::Ref<engine::GameObject> created = CreateHUDPrefab(prefab, localPos);
    // Weapon-part icons take the colour of their part.
    if (auto* icon = created ? created->GetComponent<WeaponPartItemScript>() : nullptr) icon->setColor(color);
    return created;
}


// On null the answers are dropped without being called, so a caller that waits for one must check
// the result.
PanelScript* OrloTool::CreateConfirmationPanel(PanelAnswer yes, PanelAnswer no, PanelAnswer close,
                                               std::string_view title, std::string_view description,
                                               std::string_view yesText, std::string_view noText) {
    PanelScript* panel = MakePanel(PanelKind::Confirmation);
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
    PanelScript* panel = MakePanel(PanelKind::CheckBox);
    if (panel == nullptr) return nullptr;
    Add(panel->yesDelegate, std::move(yes));
    Add(panel->noDelegate, std::move(no));
    Add(panel->closeDelegate, std::move(close));
    // This delegate carries a bool, which Add does not accept, so the same test for an empty
    // function is made here.
    if (checkBox) panel->checkBoxDelegate.Subscribe(std::move(checkBox));
    panel->SetTitle(title);
    panel->SetDescription(description);
    panel->SetCheckBoxDescription(checkBoxText);
    panel->SetYesButtonText(TextOr(yesText, defaultYesTextId));
    panel->SetNoButtonText(TextOr(noText, defaultNoTextId));
    return panel;
}

// Offers no answer for a no button and leaves the yes button's text as the prefab or built-in
// panel has it.
PanelScript* OrloTool::CreateAlertPanel(PanelAnswer yes, PanelAnswer close, std::string_view title,
                                        std::string_view description) {
    PanelScript* panel = MakePanel(PanelKind::Alert);
    if (panel == nullptr) return nullptr;
    Add(panel->yesDelegate, std::move(yes));
    Add(panel->closeDelegate, std::move(close));
    panel->SetTitle(title);
    panel->SetDescription(description);
    return panel;
}

// Sets no texts at all; what the panel shows comes from its prefab or the built-in layout.
PanelScript* OrloTool::CreateTarvickAdPanel(PanelAnswer yes) {
    PanelScript* panel = MakePanel(PanelKind::TarvickAd);
    if (panel != nullptr) Add(panel->yesDelegate, std::move(yes));
    return panel;
}

}  // namespace game
