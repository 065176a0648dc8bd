// The screen's layout class follows the main camera's real aspect: at start and after a resize,
// when the play scene's cameras take the class's size.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/state/GameModel.h"
#include "tests/common/BarePlayScene.h"
#include "tests/state/StateFixture.h"

namespace {

using game::GameModel;

class ScreenClass : public state_test::StateFixture {
protected:
    ~ScreenClass() override {
        engine::Screen::SetSize(1280, 720);
        GameModel::screenRatio = 0;
        GameModel::hudScreenRatio = 0;
    }
    /// A main camera whose aspect follows the screen, as the play scene's does.
    engine::Camera& MainCamera() {
        engine::GameObject& object = engine::GameObject::Create("MainCamera");
        object.SetTag("MainCamera");
        return *object.AddComponent<engine::Camera>();
    }
};

TEST_F(ScreenClass, TheWindowsShapeAtStartChoosesTheLayouts) {
    struct Case {
        const char* what;
        int width, height;
        int screenRatio, hudScreenRatio;
    };
    const Case cases[] = {
        {"4:3", 1024, 768, 2, 2},
        {"16:10", 1280, 800, 0, 3},
        {"16:9", 1280, 720, 1, 1},
        {"21:9", 2520, 1080, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSize(c.width, c.height);
        scene_ = std::make_unique<engine::Scene>();
        MainCamera();
        model_ = GameModel::CreateInScene();
        EXPECT_EQ(GameModel::screenRatio, c.screenRatio);
        EXPECT_EQ(GameModel::hudScreenRatio, c.hudScreenRatio);
        CloseScene();
    }
}

TEST_F(ScreenClass, AResizeReclassifiesAndTheCamerasFollow) {
    engine::Screen::SetSize(1280, 720);
    StartModel();
    engine::Camera& camera = MainCamera();
    game::PlayScene& play = game::testing::AddBarePlayScene(*scene_);
    play.mainCamera = &camera;
    RunSeconds(0.05);
    ASSERT_EQ(GameModel::screenRatio, 1);
    const float wide = camera.orthographicSize;

    engine::Screen::SetSize(1024, 768);  // the window made 4:3, or a 4:3 full screen
    RunSeconds(0.05);
    EXPECT_EQ(GameModel::screenRatio, 2);
    EXPECT_EQ(GameModel::hudScreenRatio, 2);
    EXPECT_GT(camera.orthographicSize, wide) << "the 4:3 class sees more of the stage";

    engine::Screen::SetSize(1920, 1080);
    RunSeconds(0.05);
    EXPECT_EQ(GameModel::screenRatio, 1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, wide);
}

}  // namespace
