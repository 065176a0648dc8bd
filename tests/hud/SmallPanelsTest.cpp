// The small panels: the reusable close button and the developer's test panel, which exists only
// with the debug switch on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/services/ServerHandler.h"
#include "game/ui/ClosePanelScript.h"
#include "game/ui/TestButtonsScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Drives two small panels by calling their buttons' onPressed delegates directly, each with the
// button itself as argument, as no input events are sent. Frames are run around the presses, so
// that work put off to a later frame is done before the checks look for it.
class SmallPanelsTest : public HudTest {};

TEST_F(SmallPanelsTest, TheCloseButtonClosesItsPanel) {
    for (const bool sound : {true, false}) {
        engine::GameObject& panel = scene_->CreateGameObject("Panel");
        engine::GameObject& button = scene_->CreateGameObject("Close");
        button.transform().SetParent(&panel.transform(), false);
        auto* close = panel.AddComponent<ClosePanelScript>();
        close->panelCloseButton = button.AddComponent<engine::UIButton>();
        close->playCloseSound = sound;
        // The Ref lets the check look at the panel after the close: it tests false once the object
        // is gone, when the plain reference above can no longer be used.
        const engine::Ref<engine::GameObject> alive(&panel);
        // The button and the sound flag are assigned after AddComponent has returned, so a frame
        // runs before the press for the script to take them up.
        Run(1);
        close->panelCloseButton->onPressed(*close->panelCloseButton);
        Run(1);
        EXPECT_FALSE(alive) << (sound ? "with" : "without") << " the sound";
    }
}

TEST_F(SmallPanelsTest, TheTestPanelComesOnlyWithTheDebugSwitch) {
    EXPECT_EQ(engine::GameObject::Find("TestButtons(Clone)"), nullptr) << "the switch is off";
    ServerHandler::isDebugMode = true;
    hud_->LoadTestButtons();
    // The switch is static and outlives this test, so it goes off again as soon as the panel has
    // been asked for.
    ServerHandler::isDebugMode = false;
    Run(2);
    engine::GameObject* object = engine::GameObject::Find("TestButtons(Clone)");
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<TestButtonsScript>();
    ASSERT_EQ(panel->testButtons.size(), 8u);
    EXPECT_EQ(panel->testButtons[0]->gameObject().GetComponentInChildren<engine::SpriteText>()->Text(), TestButtonsScript::labels[0]);
    const float coins = player().coins;
    panel->testButtons[0]->onPressed(*panel->testButtons[0]);
    EXPECT_FLOAT_EQ(player().coins, coins + 5000.0f);
    panel->testButtons[2]->onPressed(*panel->testButtons[2]);
    EXPECT_FLOAT_EQ(player().coins, 0.0f);
    EXPECT_FLOAT_EQ(player().diamonds, 0.0f);
    // No frame runs between the press and the second check, so the board must move within the
    // press itself.
    EXPECT_GT(panel->textBoardObjects[0]->transform().localPosition().x, 1000.0f) << "the board waits off screen";
    panel->testButtons[7]->onPressed(*panel->testButtons[7]);
    EXPECT_LT(panel->textBoardObjects[0]->transform().localPosition().x, 1.0f);
    EXPECT_NE(panel->textBoard->Text().find("level"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
