// Escape is the desktop's back key: it asks before quitting, once, and only while the back key
// is enabled.
#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;
using game::OrloTool;
using game::PanelScript;

// Gives the quit question a place to open: a model in a scene, and an empty root object under
// which the tests look for panels. One object fills the other four InitPanels arguments.
class BackKey : public state_test::StateFixture {
protected:
    BackKey() {
        StartModel();
        RunSeconds(0.05);
        engine::GameObject& panel = scene_->CreatePrefab("Panel");
        panel.AddComponent<PanelScript>();
        panelRoot_ = &engine::GameObject::Create("PanelRoot");
        OrloTool::InitPanels(&panel, &panel, &panel, panelRoot_, &panel);
    }
    // The panels, the input state and the back key flag outlive the fixture. A test may end with
    // the question still open and the key disabled, which would make the next test's Escape do
    // nothing.
    ~BackKey() override {
        OrloTool::ResetPanels();
        engine::Input::Reset();
        GameModel::isBackKeyEnabled = true;
    }

    /// One Escape press and release, with the model's update in the frame of the press.
    void PressEscape() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        engine::Input::HandleSdlEvent(event);
        // The order matters: the event is queued, the new frame picks it up, and the model updates
        // while that frame is current. The release then gets a frame of its own, so a later call
        // counts as a fresh press.
        NextInputFrame();
        model_->Update();
        event.type = SDL_KEYUP;
        engine::Input::HandleSdlEvent(event);
        NextInputFrame();
    }
    // Time is derived from the frame number at 60 frames a second, so frame 3 is at 0.05 s and the
    // clock never runs backwards.
    void NextInputFrame() {
        frame_ += 1;
        engine::Input::BeginFrame(frame_, frame_ / 60.0, 1.0f / 60.0f);
    }
    PanelScript* Question() const {
        for (engine::Transform* child : panelRoot_->transform().children()) {
            if (auto* panel = child->gameObject().GetComponent<PanelScript>()) return panel;
        }
        return nullptr;
    }
    // Panels already marked for destruction are left out, because they can still be children of
    // the root after closing.
    int OpenPanels() const {
        int open = 0;
        for (engine::Transform* child : panelRoot_->transform().children()) {
            open += child->gameObject().GetComponent<PanelScript>() != nullptr && !child->gameObject().IsMarkedForDestroy();
        }
        return open;
    }

    engine::GameObject* panelRoot_ = nullptr;
    int frame_ = 0;
};

TEST_F(BackKey, EscapeOpensTheQuitQuestionOnceOnEveryPlatform) {
    // Both passes share one model and panel root, so the first must end with the question closed
    // and the key enabled, or the second would start from the wrong state.
    for (const int platform : {0, 1}) {
        SCOPED_TRACE(platform);
        GameModel::buildPlatform = platform;
        PressEscape();
        // Stops the test if no panel opened, since Question() would then return null and be
        // dereferenced below.
        ASSERT_EQ(OpenPanels(), 1);
        EXPECT_FALSE(GameModel::isBackKeyEnabled);
        PressEscape();  // a second Escape while it is open opens no other
        EXPECT_EQ(OpenPanels(), 1);
        Question()->NoTapped();  // "no" closes it and gives the key back
        EXPECT_TRUE(GameModel::isBackKeyEnabled);
        RunSeconds(0.05);
        EXPECT_EQ(OpenPanels(), 0);
    }
    GameModel::buildPlatform = 0;
}

TEST_F(BackKey, EscapeDoesNothingWhileTheBackKeyIsDisabled) {
    GameModel::isBackKeyEnabled = false;
    PressEscape();
    EXPECT_EQ(OpenPanels(), 0);
    GameModel::isBackKeyEnabled = true;
    // The same press now opens the question, which proves that the zero above came from the flag
    // and not from a broken setup.
    PressEscape();
    EXPECT_EQ(OpenPanels(), 1);
}

}  // namespace
