#pragma once
// The whole built game drawn on an off-screen canvas, for the screenshot tests: the systems of a
// headless game plus the renderer on a WIDTH x HEIGHT canvas, built, stepped a tenth of a second
// (SETTLE frames; none for a test of the first frame) and switched to LANGUAGE. ready() is false
// where no off-screen canvas can be made (the test skips). The end of the object closes the game
// and gives the data folder and English back, also when a test stops half-way.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/Language.h"
#include "tests/common/HeadlessGame.h"

namespace game::testing {

class DrawnGame {
public:
    static constexpr float kStep = 0.02f;

    DrawnGame(int width, int height, const std::string& canvasName, Language language, int settle = 5) {
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        auto display = engine::Display::Create({true, width, height, canvasName});
        if (!display) return;
        scene_ = std::make_unique<engine::Scene>();
        HeadlessGame::AddGameSystems(*scene_);
        render_ = &static_cast<engine::RenderSystem&>(scene_->AddSystem(
            std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), "")));
        built_ = BuildPlayScene(*scene_, {"Machete"});
        Run(settle);
        GameModel::ChangeLanguage(language);
    }
    ~DrawnGame() {
        if (scene_) scene_->Close();
        scene_.reset();
        GameModel::dataFolder = "data";
        GameModel::ChangeLanguage(Language::English);
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    bool ready() const { return scene_ != nullptr; }
    engine::Scene& scene() { return *scene_; }
    GameModel& model() { return *built_.model; }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }
    /// Saves the last drawn frame as PATH (its folder made as needed).
    bool Shot(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        return render_->TakeScreenshot(path.string());
    }

private:
    std::unique_ptr<engine::Scene> scene_;
    engine::RenderSystem* render_ = nullptr;
    PlaySceneBuilder::Built built_;
};

}  // namespace game::testing
