// Pictures of the HUD as a player sees it, for looking at by eye: the menu open on two
// categories, the counters after a collection and the narrator's bubble, on a 4:3, a 16:9 and a
// 21:9 screen, in English, Japanese and Russian. Written to build/hud_<screen>_<language>_<what>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/PlayerInfo.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

struct Screen {
    const char* name;
    int width, height;
    int layout;
};

TEST(HudScreenshot, MenuCountersAndNarratorOnEachScreenAndLanguage) {
    const Screen screens[] = {{"4x3", 1024, 768, 2}, {"16x9", 1280, 720, 1}, {"21x9", 1680, 720, 1}};
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "en"}, {Language::Japanese, "ja"}, {Language::Russian, "ru"}};
    for (const Screen& screen : screens) {
        for (const auto& [language, code] : languages) {
            SCOPED_TRACE(std::string(screen.name) + " " + code);
            GameFolders folders("hud_shot", 5);
            GameModel::dataFolder = BRAKKEL_DATA_DIR;
            auto scene = std::make_unique<engine::Scene>();
            auto display = engine::Display::Create({true, screen.width, screen.height, "hud"});
            if (!display) GTEST_SKIP() << "no off-screen canvas";
            scene->AddSystem(std::make_unique<engine::InputSystem>());
            scene->AddSystem(std::make_unique<engine::UISystem>());
            scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
            scene->AddSystem(std::make_unique<engine::TweenSystem>());
            auto& render = static_cast<engine::RenderSystem&>(scene->AddSystem(
                std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), "")));
            const auto built = BuildPlayScene(*scene, {"Machete"});
            const auto run = [&scene](int frames) {
                for (int i = 0; i < frames; ++i) scene->RunFrame(0.02f);
            };
            run(5);
            GameModel::ChangeLanguage(language);
            EXPECT_EQ(GameModel::hudScreenRatio, screen.layout);
            HUD* hud = HUD::Find();
            ASSERT_NE(hud, nullptr);
            const auto shot = [&](const char* what) {
                const std::filesystem::path path = std::filesystem::current_path() / "build" /
                                                   ("hud_" + std::string(screen.name) + "_" + code + "_" + what + ".png");
                std::filesystem::create_directories(path.parent_path());
                EXPECT_TRUE(render.TakeScreenshot(path.string()));
            };
            run(75);  // the greeting is being typed
            shot("narrator");
            built.model->AddCoins(120.0f, IncomeType::Gameplay);
            run(20);
            shot("counters");
            hud->OpenMenu();
            run(25);
            shot("menu_melee");
            hud->SelectWeaponCategory(WeaponCategory::Guns);
            run(2);
            shot("menu_guns");
            scene->Close();
            scene.reset();
            GameModel::dataFolder = "data";
            GameModel::ChangeLanguage(Language::English);
        }
    }
}

}  // namespace
}  // namespace game::testing
