// The play scene started with a system language from LANG, at the window's default size: the
// interface as it opens, then the game's panels showing an objective (catalogue texts) and the
// save-import question, in that language's fonts. Writes build/languages_<code>_<shot>.png to
// look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Services.h"
#include "engine/ui/SpriteText.h"
#include "game/native/LaunchHook.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/play/GameFolders.h"

namespace game::testing {
namespace {

constexpr int kWidth = 1280;  // the window's default size
constexpr int kHeight = 720;
// Seconds of game time per frame, 50 frames to the second. Run(30) is thus 0.6 s and Run(120) is
// 2.4 s; changing the step changes how far the panels and the stage have come when a picture is
// taken.
constexpr float kStep = 0.02f;

struct Case {
    const char* lang;  // the LANG a player's system sets
    const char* code;  // file name part
    Language language;
};

// GoogleTest finds this function through the parameter's namespace and uses it to name the case in
// its messages; otherwise it would print the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.lang; }

class LanguageScreenshot : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        folders_.emplace(std::string("languages_") + GetParam().code, 3);
        const std::string lang = GetParam().lang;
        // The lookup answers for LANG alone, so the environment of the machine running the test
        // has no say in the language. This has to come before the play scene is built, as the
        // language is expected to be in force there.
        LaunchHook::RecordLanguage(engine::Services::Prefs(), [lang](std::string_view name) -> std::optional<std::string> {
            if (name == "LANG") return lang;
            return std::nullopt;
        });
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        auto display = engine::Display::Create({true, kWidth, kHeight, "languages"});
        // Without a display render_ stays null, and the test skips itself before it builds
        // anything.
        if (display) {
            render_ = static_cast<engine::RenderSystem*>(&scene_->AddSystem(
                std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), "")));
        }
    }
    void TearDown() override {
        // This runs after a failed or skipped test too. The scene is closed and destroyed while
        // its folders still exist, and the static language goes back to English so that it doesn't
        // carry over into the next test.
        OrloTool::ResetPanels();
        scene_->Close();
        scene_.reset();
        folders_.reset();
        GameModel::language = Language::English;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kStep);
    }

    void Save(const std::string& name) {
        const std::filesystem::path path =
            std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / ("languages_" + std::string(GetParam().code) + "_" + name + ".png");
        std::filesystem::create_directories(path.parent_path());
        // Uses render_ unchecked, so callers must have made sure that there is a display.
        EXPECT_TRUE(render_->TakeScreenshot(path.string()));
    }

    // Draws PANEL over the scene for a few frames, saves the picture and closes the panel.
    void Shoot(PanelScript* panel, FontModel& fonts, const std::string& name) {
        // A failed ASSERT leaves only this helper; the test itself goes on to its next picture.
        ASSERT_NE(panel, nullptr);
        fonts.SetAlertPanelTitleFont(panel->titleText.Get());
        fonts.SetAlertPanelDescriptionFont(panel->descriptionText.Get());
        fonts.SetAlertPanelOkayFont(panel->yesButtonText.Get());
        fonts.SetAlertPanelCancelFont(panel->noButtonText.Get());
        // The check box text shares the description's font.
        fonts.SetAlertPanelDescriptionFont(panel->checkBoxDescriptionText.Get());
        Run(30);  // the panel's opening tween
        Save(name);
        // The frame after Destroy lets the panel go, so it doesn't show in the next picture.
        engine::Object::Destroy(panel->gameObject());
        Run(1);
    }

    std::optional<GameFolders> folders_;
    std::unique_ptr<engine::Scene> scene_;
    // Owned by scene_ and valid until that is reset; null when no display could be made.
    engine::RenderSystem* render_ = nullptr;
};

TEST_P(LanguageScreenshot, TheGameStartsInTheSystemLanguageAndDrawsItsTexts) {
    if (render_ == nullptr) GTEST_SKIP() << "no off-screen canvas";
    const auto built = BuildPlayScene(*scene_, {"Machete"});
    Run(120);  // the stage and the boss are in
    ASSERT_TRUE(built.model);
    // The test never sets this value itself. It has to come from the LANG recorded in SetUp, by
    // way of building and running the scene.
    EXPECT_EQ(GameModel::language, GetParam().language);
    FontModel* fonts = built.model->fontModel.Get();
    ASSERT_NE(fonts, nullptr);
    Save("scene");  // the interface: menu tabs, weapon names, the narrator's welcome

    const ObjectiveInfo* objective = built.model->catalogues.GetObjectiveInfo(ObjectiveID::BossInTrashCan);
    ASSERT_NE(objective, nullptr);
    const std::string title = objective->GetObjectiveTitle();
    // Entry 0 holds the English title, so a text that was left untranslated would compare equal.
    EXPECT_NE(title, objective->title[0]) << "the objective is still in English";
    Shoot(OrloTool::CreateAlertPanel(title, objective->GetObjectiveDescription()), *fonts, "objective");

    const auto text = [](int id) { return Localization::GetLocalizedString(id); };
    // One of the three texts of the panel below is compared with its English form, so an
    // untranslated question fails without anyone looking at the picture.
    EXPECT_NE(text(136), Localization::GetLocalizedString(136, Language::English));
    Shoot(OrloTool::CreateCheckBoxPanel({}, {}, {}, {}, text(135), text(136), text(137), {}, {}), *fonts, "import");
}

// The whole test runs once for each case, covering Japanese, Cyrillic, Korean, Chinese and
// extended Latin letters. The function at the end makes the test name's suffix from code, because
// GoogleTest allows only letters, digits and underscores there: "zh_hans" will do, while
// "zh_CN.UTF-8" would be refused.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshot,
                         ::testing::Values(Case{"ja_JP.UTF-8", "ja", Language::Japanese},
                                           Case{"ru_RU.UTF-8", "ru", Language::Russian},
                                           Case{"ko_KR.UTF-8", "ko", Language::Korean},
                                           Case{"zh_CN.UTF-8", "zh_hans", Language::ChineseSimplified},
                                           Case{"tr_TR.UTF-8", "tr", Language::Turkish},
                                           Case{"de_DE.UTF-8", "de", Language::German}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace game::testing
