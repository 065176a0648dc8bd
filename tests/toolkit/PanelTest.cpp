/*
 * Checks how OrloTool places panels, turns taps into callbacks and closes them, using a prefab
 * assembled in code instead of the panel files. The fixture registers that one prefab for all
 * panel kinds, so the tests see the same parts whichever Create function they call. A typical test
 * creates a panel, runs a frame so that Start hooks the buttons, calls a button's delegate and
 * runs another frame so that the closed panel is really destroyed. The panel setup and the string
 * table are static, so the destructor resets both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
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
using game::testing::ToolkitScene;

class Panels : public ToolkitScene {
protected:
    Panels() {
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});  // the button click's sound
        prefab = &scene.CreatePrefab("ConfirmationPanel");
        auto* panel = prefab->AddComponent<PanelScript>();
        // These references point at children of the prefab. Each panel made from it must end up
        // with references to its own children, or a tap would reach the prefab's button instead.
        panel->yesButton = Child<engine::UIButton>("yes");
        panel->noButton = Child<engine::UIButton>("no");
        panel->backgroundCloseButton = Child<engine::UIButton>("background");
        panel->checkBoxButton = Child<engine::UIButton>("checkBox");
        panel->titleText = Child<engine::SpriteText>("title");
        panel->descriptionText = Child<engine::SpriteText>("description");
        panel->yesButtonText = Child<engine::SpriteText>("yesLabel");
        panel->noButtonText = Child<engine::SpriteText>("noLabel");
        panel->checkMark = Child<engine::SpriteRenderer>("mark");
        root = &scene.CreateGameObject("PanelRoot");
        // The same prefab fills every prefab slot; the fourth argument is the root under which new
        // panels are placed.
        OrloTool::InitPanels(prefab, prefab, prefab, root, prefab);
        game::Localization::Clear();
        game::Localization::LoadTable(
            "id,note,English\n91,yes,Yes!,Y1,Y2,はい\n92,no,No!,N1,N2,いいえ\n");
    }
    ~Panels() override {
        OrloTool::ResetPanels();
        game::Localization::Clear();
    }
    // Adds a child carrying one component to the prefab, so prefab has to be set before the first
    // call. Passing false to SetParent keeps the child's local placement as it is.
    template <typename T>
    T* Child(const char* name) {
        engine::GameObject& child = scene.CreatePrefab(name);
        child.transform().SetParent(&prefab->transform(), false);
        return child.AddComponent<T>();
    }
    // Calls the delegate directly, without camera or hit test. The event can be chosen so that a
    // test may also send one that should be ignored.
    static void Tap(engine::UIButton* button, engine::PointerEvent evt = engine::PointerEvent::Tap) {
        engine::PointerInfo info;
        info.evt = evt;
        ASSERT_TRUE(button->inputDelegate);
        button->inputDelegate(info);
    }

    engine::GameObject* prefab = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<std::string> answers;
};

// The interface draws on its own layer through its own camera: a panel opened under it must too,
// or it stays invisible and untouchable.
TEST_F(Panels, APanelUnderAnInterfaceRootTakesItsLayerAndCamera) {
    constexpr int kInterfaceLayer = 8;
    auto* interfaceCamera = scene.CreateGameObject("InterfaceCamera").AddComponent<engine::Camera>();
    // The mask holds one bit per layer: 1 << 8 is 256, so this camera sees layer 8 and nothing
    // else.
    interfaceCamera->cullingMask = 1 << kInterfaceLayer;
    // Only the root moves to the interface layer; the prefab stays where it was, so the panel has
    // to take the layer over when it is created.
    root->SetLayer(kInterfaceLayer);
    PanelScript* panel = OrloTool::CreateConfirmationPanel({}, {}, {}, "title", "question");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().layer(), kInterfaceLayer);
    // Layers are set per object, so a panel that changed just its own would leave its children
    // invisible to the camera.
    for (const engine::Transform* child : panel->transform().children()) {
        EXPECT_EQ(child->gameObject().layer(), kInterfaceLayer) << child->gameObject().name();
    }
    // The buttons must also point at the interface camera, since a button tied to another camera
    // would not be touchable where it is drawn.
    EXPECT_EQ(panel->yesButton->viewCamera.Get(), interfaceCamera);
    EXPECT_EQ(panel->backgroundCloseButton->viewCamera.Get(), interfaceCamera);
}

// Each panel lies 0.001 in front of the one before, starting at -9: the panel at index 49 gets -9
// - 0.049 = -9.049. Creating another when 50 are counted first drops the destroyed ones and
// restacks the rest.
TEST_F(Panels, NewerPanelsStackInFrontAndThe51stPrunes) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 50; ++i) made.push_back(OrloTool::CreatePanel(prefab, {1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(made[0]->transform().localPosition().z, -9.0f);
    EXPECT_FLOAT_EQ(made[1]->transform().localPosition().z, -9.001f);
    EXPECT_FLOAT_EQ(made[49]->transform().localPosition().z, -9.049f);
    EXPECT_EQ(made[49]->transform().parent(), &root->transform());
    // Destroys indexes 0 to 47, which leaves two live panels; the frame completes the destruction.
    for (int i = 0; i < 48; ++i) engine::Object::Destroy(made[static_cast<std::size_t>(i)]);
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(OrloTool::OpenPanelCount(), 50u);  // destroyed panels still count
    engine::GameObject* newest = OrloTool::CreatePanel(prefab);
    // Two survivors and the new panel make three. They are renumbered in their old order, so 48
    // moves to -9.000, 49 to -9.001, and the newest takes -9.002.
    EXPECT_EQ(OrloTool::OpenPanelCount(), 3u);
    EXPECT_FLOAT_EQ(made[48]->transform().localPosition().z, -9.0f);
    // Restacking changes the depth and leaves the position the caller gave alone.
    EXPECT_FLOAT_EQ(made[48]->transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(made[49]->transform().localPosition().z, -9.001f);
    EXPECT_FLOAT_EQ(newest->transform().localPosition().z, -9.002f);
}

TEST_F(Panels, ConfirmationAnswersYesOnceThenCloses) {
    PanelScript* panel = OrloTool::CreateConfirmationPanel(
        [this](PanelScript*) { answers.push_back("yes"); }, [this](PanelScript*) { answers.push_back("no"); },
        [this](PanelScript*) { answers.push_back("close"); }, "Title", "Body");
    ASSERT_NE(panel, nullptr);
    // The labels are checked before any frame has run, so creation itself must have filled them
    // from the string table.
    EXPECT_EQ(panel->yesButtonText->Text(), "Yes!");
    EXPECT_EQ(panel->noButtonText->Text(), "No!");
    EXPECT_EQ(panel->titleText->startText, "Title");
    scene.RunFrame(game::testing::kFrame);  // Start hooks the buttons
    EXPECT_NE(panel->yesButton->gameObject().transform().parent(), &prefab->transform());  // the copy's own
    // Taken before the tap, because the answer destroys the panel and the raw pointer must not be
    // followed afterwards.
    const engine::Ref<engine::GameObject> ref(panel->gameObject());
    Tap(panel->yesButton.Get(), engine::PointerEvent::Press);  // only taps answer
    EXPECT_TRUE(answers.empty());
    Tap(panel->yesButton.Get());
    EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
    // One sound for a press and a tap together shows that the press was silent. It is an ASSERT
    // because the next line reads the first entry.
    ASSERT_EQ(engine::Audio::Played().size(), 1u);  // the button click
    EXPECT_NE(engine::Audio::Played()[0].clip.find("ButtonClick"), std::string::npos);
    scene.RunFrame(game::testing::kFrame);
    // The callback does nothing to close the panel; it goes by itself after the answer.
    EXPECT_FALSE(ref);
}

TEST_F(Panels, CheckBoxReportsAfterTheAnswerAndBackgroundClosesQuietly) {
    bool reported = false;
    // Tapping the box changes the mark at once but calls nothing. Its state is handed over when
    // the panel is answered, after the yes callback, hence yes and then checked.
    PanelScript* panel = OrloTool::CreateCheckBoxPanel(
        [this](PanelScript*) { answers.push_back("yes"); }, {}, {},
        [this, &reported](bool checked) {
            answers.push_back(checked ? "checked" : "unchecked");
            reported = true;
        },
        "T", "D", "Never again", "", "");
    scene.RunFrame(game::testing::kFrame);
    Tap(panel->checkBoxButton.Get());
    EXPECT_FLOAT_EQ(panel->checkMark->color.a, 1.0f);
    Tap(panel->yesButton.Get());
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "checked"}));

    answers.clear();
    PanelScript* alert = OrloTool::CreateAlertPanel({}, [this](PanelScript*) { answers.push_back("close"); }, "T", "D");
    // Set before the first frame. With it off, the panel still runs its callback on a tap but is
    // left standing, so reading alert after the last frame is valid.
    alert->closeOnAnswer = false;
    scene.RunFrame(game::testing::kFrame);
    // A tap on the background counts as closing, so the close callback runs and the empty yes
    // callback is not needed.
    Tap(alert->backgroundCloseButton.Get());
    scene.RunFrame(game::testing::kFrame);
    EXPECT_EQ(answers, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(alert->gameObject().IsMarkedForDestroy());  // its owner closes it
}

TEST_F(Panels, NothingToCreateBeforeInitialisation) {
    // The fixture has already initialised the panels, so this returns to the state before that.
    // Creation then yields null and one error, and callers have to be ready for the null.
    OrloTool::ResetPanels();
    engine::LogCapture capture;
    EXPECT_EQ(OrloTool::CreateAlertPanel("T", "D"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

}  // namespace
