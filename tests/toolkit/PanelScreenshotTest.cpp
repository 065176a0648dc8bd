// Draws the confirmation panel prefab headless in English and in Japanese and writes each frame to the
// build folder (toolkit_panel_<language>.png), so its layout and glyphs can be looked at; the
// check-box and alert panels beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteText.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::Language;
using game::PanelScript;

// Renders real panels into image files. Beyond checking that each file was written, it leaves the
// judgement of the picture to whoever opens it.
class PanelScreenshot : public game::testing::ToolkitScene {
protected:
    PanelScreenshot() { engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"}); }
};

TEST_F(PanelScreenshot, ConfirmationPanelInEnglishAndJapanese) {
    engine::RenderSystem* render = AddPictureCamera(640, 480, "panel", 0.75f, engine::Color(0.08f, 0.08f, 0.1f, 1));
    // A machine without an off-screen canvas skips the test. This returns before panels and
    // localisation are set up, so nothing needs resetting.
    if (render == nullptr) GTEST_SKIP() << "no off-screen canvas";
    engine::GameObject& root = scene.CreateGameObject("PanelRoot");
    // The first panel sits at local z -9 under its root, so a root at 9 brings it to about world z
    // 0; later ones come 0.001 nearer each.
    root.transform().SetPosition({0, 0, 9});
    game::OrloTool::InitPanels(&root);  // the panel prefab files
    game::Localization::Clear();
    game::Localization::InitScript();
    auto* fonts = scene.CreateGameObject("fonts").AddComponent<game::FontModel>();

    // Looks the string up when called, not when defined, so the openers below pick up whichever
    // language is current at the moment they run.
    const auto text = [](int id) { return game::Localization::GetLocalizedString(id); };
    const auto confirmation = [&text] {
        return game::OrloTool::CreateConfirmationPanel({}, {}, {}, text(1), text(2) + "100");
    };
    const auto checkBox = [&text] {
        return game::OrloTool::CreateCheckBoxPanel({}, {}, {}, {}, text(1), text(2) + "100", text(91), "", "");
    };
    const auto alert = [&text] { return game::OrloTool::CreateAlertPanel(text(1), text(2) + "100"); };
    // One picture: the language, the file name and the panel to open. The confirmation panel is
    // drawn in both languages, the other two in one each.
    struct Case {
        Language language;
        const char* file;
        std::function<PanelScript*()> open;
    };
    for (const Case& c : {Case{Language::English, "toolkit_panel_english.png", confirmation},
                          Case{Language::Japanese, "toolkit_panel_japanese.png", confirmation},
                          Case{Language::English, "toolkit_panel_checkbox.png", checkBox},
                          Case{Language::Japanese, "toolkit_panel_alert.png", alert}}) {
        // The language must be set before the panel is opened, because the title, body and label
        // strings are fetched during that call.
        game::GameModel::language = c.language;
        PanelScript* panel = c.open();
        ASSERT_NE(panel, nullptr);
        // The same five calls serve every kind of panel, including kinds that lack a no button or
        // a check box. The description font is applied twice, the second time to the check box's
        // text.
        fonts->SetAlertPanelTitleFont(panel->titleText.Get());
        fonts->SetAlertPanelDescriptionFont(panel->descriptionText.Get());
        fonts->SetAlertPanelOkayFont(panel->yesButtonText.Get());
        fonts->SetAlertPanelCancelFont(panel->noButtonText.Get());
        fonts->SetAlertPanelDescriptionFont(panel->checkBoxDescriptionText.Get());
        // Draws the panel with its fonts in place; the screenshot takes what this frame produced.
        scene.RunFrame(game::testing::kFrame);
        const std::filesystem::path path = std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / c.file;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(render->TakeScreenshot(path.string()));
        // The size check catches an empty or truncated file; it says nothing about the layout.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        engine::Object::Destroy(panel->gameObject());
        // Destruction takes effect during a frame, so without this one the old panel would still
        // be there beside the next.
        scene.RunFrame(game::testing::kFrame);
    }
    game::OrloTool::ResetPanels();
    game::Localization::Clear();
}

}  // namespace
