// The panel prefab files: each one wired and answering, and the built-in panel taking over when
// a file is missing or broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::OrloTool;
using game::PanelScript;
using game::testing::kFrame;

// Hands a tap straight to the button's delegate, with no camera or hit test involved. The delegate
// must already be hooked, so a frame has to run between opening a panel and tapping it. A failed
// ASSERT leaves this function but not its caller, which carries on with its own checks.
void Tap(const engine::Ref<engine::UIButton>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->inputDelegate);
    engine::PointerInfo info;
    info.evt = engine::PointerEvent::Tap;
    button->inputDelegate(info);
}

// Opens panels from the prefab files in the data folder and runs each kind through the same open,
// tap and close sequence. The resource folder, panel setup and string table are static, so the
// constructor sets them and the destructor puts them back.
class PanelPrefabs : public game::testing::ToolkitScene {
protected:
    PanelPrefabs() {
        // The folder has to be set before InitPanels, so that the panels come from this data.
        UseData(BRAKKEL_DATA_DIR);
        OrloTool::InitPanels(&root);
        game::Localization::Clear();
        // Entries 91 and 92 are the labels that OpenAndAnswer expects on the yes and no buttons.
        game::Localization::LoadTable("id,note,English\n91,yes,Yes!\n92,no,No!\n");
    }
    ~PanelPrefabs() override {
        OrloTool::ResetPanels();
        game::Localization::Clear();
        // One test points the resources at a temporary folder and deletes it, so the real folder
        // is restored for whatever runs next.
        UseData(BRAKKEL_DATA_DIR);
    }
    static void UseData(const std::filesystem::path& folder) { engine::Resources::Configure({folder, "-"}); }

    // One kind of panel: how to open it, and which optional parts it must have. The callbacks made
    // by open keep a reference to the vector passed in, so that vector has to outlive the panel.
    struct Kind {
        const char* name;
        std::function<PanelScript*(std::vector<std::string>&)> open;
        bool hasNo, hasCheckBox, hasBackground;
    };
    static std::vector<Kind> Kinds() {
        // Builds a callback that records one word. The openers copy note because they are returned
        // and used after this local is gone; the words are string literals, so keeping just the
        // pointer is enough.
        const auto note = [](std::vector<std::string>& answers, const char* what) {
            return [&answers, what](PanelScript*) { answers.emplace_back(what); };
        };
        return {
            {"confirmation",
             [note](std::vector<std::string>& a) {
                 return OrloTool::CreateConfirmationPanel(note(a, "yes"), note(a, "no"), note(a, "close"), "Title", "Body");
             },
             true, false, false},
            {"check box",
             [note](std::vector<std::string>& a) {
                 return OrloTool::CreateCheckBoxPanel(
                     note(a, "yes"), note(a, "no"), note(a, "close"),
                     [&a](bool checked) { a.emplace_back(checked ? "checked" : "unchecked"); }, "Title", "Body",
                     "Never again", "", "");
             },
             true, true, false},
            {"alert",
             [note](std::vector<std::string>& a) {
                 return OrloTool::CreateAlertPanel(note(a, "yes"), note(a, "close"), "Title", "Body");
             },
             false, false, true},
        };
    }

    // Opens the panel, checks its parts, ticks its box if any, answers yes and sees it go.
    void OpenAndAnswer(const Kind& kind) {
        // Adds the kind's name to any failure below, since all kinds share these lines.
        SCOPED_TRACE(kind.name);
        std::vector<std::string> answers;
        PanelScript* panel = kind.open(answers);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform().parent(), &root.transform());
        EXPECT_EQ(panel->titleText->startText, "Title");
        // The description has to contain the body rather than equal it, so text added or wrapped
        // around it passes.
        EXPECT_NE(panel->descriptionText->startText.find("Body"), std::string::npos);
        EXPECT_TRUE(panel->yesButtonText);
        EXPECT_EQ(static_cast<bool>(panel->noButton), kind.hasNo);
        EXPECT_EQ(static_cast<bool>(panel->backgroundCloseButton), kind.hasBackground);
        EXPECT_TRUE(panel->closeButton);
        if (kind.hasNo) {
            EXPECT_EQ(panel->yesButtonText->Text(), "Yes!");
            EXPECT_EQ(panel->noButtonText->Text(), "No!");
        }
        // The parts are the copy's own, not the prefab's.
        EXPECT_EQ(panel->yesButton->transform().parent(), &panel->transform());
        // Runs Start on the new panel, which hooks the buttons; the taps below rely on it.
        scene.RunFrame(kFrame);
        // Every part shows its picture (from the panel art, or plain boxes without it).
        for (const auto* sprite : panel->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            // Searching backwards from position 0 can match at the very start only, so this tests
            // that the sprite's name begins with Panel.
            EXPECT_EQ(sprite->spriteName().rfind("Panel", 0), 0u) << sprite->gameObject().name();
        }
        // The raw panel pointer must not be used once the panel is destroyed; this reference turns
        // false instead and can still be asked.
        const engine::Ref<engine::GameObject> ref(panel->gameObject());
        // The expected order is yes, then checked, although the box is tapped first: ticking
        // changes the mark, and its state is reported after the answer.
        std::vector<std::string> expected{"yes"};
        if (kind.hasCheckBox) {
            ASSERT_TRUE(panel->checkMark);
            EXPECT_FLOAT_EQ(panel->checkMark->color.a, 0.0f);  // unticked at first
            Tap(panel->checkBoxButton);
            EXPECT_FLOAT_EQ(panel->checkMark->color.a, 1.0f);
            expected.emplace_back("checked");
        }
        Tap(panel->yesButton);
        scene.RunFrame(kFrame);
        EXPECT_FALSE(ref);
        EXPECT_EQ(answers, expected);
    }

    // Initialised after the base class has built the scene and before the constructor body, which
    // passes its address to InitPanels.
    engine::GameObject& root = scene.CreateGameObject("PanelRoot");
};

TEST_F(PanelPrefabs, EveryPanelFileIsWiredAndAnswers) {
    engine::LogCapture capture;
    for (const Kind& kind : Kinds()) OpenAndAnswer(kind);
    // A quiet log shows that the files themselves were used, because falling back to a built-in
    // panel logs an error.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST_F(PanelPrefabs, AMissingOrBrokenFileGivesTheBuiltInPanelWithAnError) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brakkel_panel_prefabs_test";
    // The folder name is fixed, so leftovers of an interrupted run are cleared before the broken
    // files are written.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "prefabs" / "panels");
    // Each kind fails in its own way: this file is cut off and is not valid JSON, the next is
    // valid but holds a name and no parts, and the third does not exist.
    std::ofstream(data / "prefabs/panels/ConfirmationPanel.prefab.json") << "{ \"name\": \"ConfirmationPanel\", ";
    std::ofstream(data / "prefabs/panels/CheckBoxPanel.prefab.json") << "{ \"name\": \"CheckBoxPanel\" }";
    // AlertPanel has no file at all.
    UseData(data);
    // The constructor already initialised the panels from the good folder, so this has to run
    // again after the switch.
    OrloTool::InitPanels(&root);
    for (const Kind& kind : Kinds()) {
        // The capture opens after InitPanels, so the error it counts must come from the first
        // opening. OpenAndAnswer still has to pass in full, which holds the built-in panel to the
        // same parts and answers as the file.
        engine::LogCapture capture;
        OpenAndAnswer(kind);
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1) << kind.name;
        engine::LogCapture again;
        OpenAndAnswer(kind);  // the built-in panel is kept: no second complaint
        EXPECT_EQ(again.Count(engine::LogLevel::Error), 0) << kind.name;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
