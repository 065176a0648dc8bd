// Draws a confirmation panel headless in English and in Japanese and writes each frame to the
// build folder (toolkit_panel_<language>.png), so its layout and glyphs can be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "tests/toolkit/ToolkitScene.h"

namespace {

using game::Language;
using game::PanelScript;

std::shared_ptr<engine::SpriteCollection> Boxes() {
    auto collection = std::make_shared<engine::SpriteCollection>("panel");
    const engine::Image white(4, 4, engine::Rgba8{255, 255, 255, 255});
    const std::shared_ptr<engine::Texture> texture = engine::Texture::FromImage(white);
    for (const char* name : {"board", "button"}) {
        engine::Sprite sprite;
        sprite.name = name;
        sprite.texture = texture;
        sprite.pixels = engine::Rect(0, 0, 4, 4);
        collection->Add(sprite);
    }
    return collection;
}

class PanelScreenshot : public game::testing::ToolkitScene {
protected:
    engine::GameObject& Part(const char* name, engine::GameObject& parent, const engine::Vector3& local) {
        engine::GameObject& child = scene.CreatePrefab(name);
        child.transform().SetParent(&parent.transform(), false);
        child.transform().SetLocalPosition(local);
        return child;
    }
    engine::SpriteRenderer* Box(engine::GameObject& object, const char* sprite, const engine::Vector3& size,
                                const engine::Color& color) {
        auto* box = object.AddComponent<engine::SpriteRenderer>();
        box->SetSprite(boxes, boxes->GetSpriteIdByName(sprite));
        box->color = color;
        object.transform().SetLocalScale(size);
        return box;
    }
    engine::SpriteText* Label(engine::GameObject& object, engine::Color color) {
        auto* text = object.AddComponent<engine::SpriteText>();
        // Start values: they are what a copy of the prefab takes.
        text->startAnchor = static_cast<int>(engine::TextAnchor::MiddleCenter);
        text->startAlignment = static_cast<int>(engine::TextAlignment::Center);
        text->startCharacterSize = 0.1f;
        text->color = color;
        return text;
    }
    engine::GameObject& BuildPrefab() {
        engine::GameObject& root = scene.CreatePrefab("ConfirmationPanel");
        auto* panel = root.AddComponent<PanelScript>();
        Box(Part("board", root, {0, 0, 0.02f}), "board", {1.6f, 1.1f, 1}, engine::Color(0.18f, 0.22f, 0.35f, 1));
        engine::GameObject& yes = Part("yes", root, {-0.4f, -0.35f, 0.01f});
        Box(yes, "button", {0.6f, 0.22f, 1}, engine::Color(0.2f, 0.6f, 0.25f, 1));
        panel->yesButton = yes.AddComponent<engine::UIButton>();
        engine::GameObject& no = Part("no", root, {0.4f, -0.35f, 0.01f});
        Box(no, "button", {0.6f, 0.22f, 1}, engine::Color(0.65f, 0.2f, 0.2f, 1));
        panel->noButton = no.AddComponent<engine::UIButton>();
        panel->titleText = Label(Part("title", root, {0, 0.38f, 0}), engine::Color(1, 0.85f, 0.3f, 1));
        panel->descriptionText = Label(Part("description", root, {0, 0.08f, 0}), engine::Color::white);
        panel->descriptionText->startMaxWidth = 1.4f;
        panel->yesButtonText = Label(Part("yesLabel", root, {-0.4f, -0.35f, 0}), engine::Color::white);
        panel->noButtonText = Label(Part("noLabel", root, {0.4f, -0.35f, 0}), engine::Color::white);
        return root;
    }

    std::shared_ptr<engine::SpriteCollection> boxes = Boxes();
};

TEST_F(PanelScreenshot, ConfirmationPanelInEnglishAndJapanese) {
    auto display = engine::Display::Create({true, 640, 480, "panel"});
    if (!display) GTEST_SKIP() << "no off-screen canvas";
    auto& render = static_cast<engine::RenderSystem&>(
        scene.AddSystem(std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), "")));
    engine::GameObject& eye = scene.CreateGameObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->orthographicSize = 0.75f;
    camera->clearColor = true;
    camera->backgroundColor = engine::Color(0.08f, 0.08f, 0.1f, 1);
    engine::GameObject& root = scene.CreateGameObject("PanelRoot");
    root.transform().SetPosition({0, 0, 9});
    engine::GameObject& prefab = BuildPrefab();
    game::OrloTool::InitPanels(&prefab, &prefab, &prefab, &root, &prefab);
    game::Localization::Clear();
    game::Localization::InitScript();
    auto* fonts = scene.CreateGameObject("fonts").AddComponent<game::FontModel>();

    struct Case {
        Language language;
        const char* file;
    };
    for (const Case& c : {Case{Language::English, "toolkit_panel_english.png"},
                          Case{Language::Japanese, "toolkit_panel_japanese.png"}}) {
        game::GameModel::language = c.language;
        PanelScript* panel = game::OrloTool::CreateConfirmationPanel(
            {}, {}, {}, game::Localization::GetLocalizedString(1), game::Localization::GetLocalizedString(2) + "100");
        ASSERT_NE(panel, nullptr);
        // The runtime collection is not part of the copied fields: give the copy its boxes.
        for (auto* box : panel->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            box->SetSprite(boxes, boxes->GetSpriteIdByName(box->gameObject().name() == "board" ? "board" : "button"));
        }
        fonts->SetAlertPanelTitleFont(panel->titleText.Get());
        fonts->SetAlertPanelDescriptionFont(panel->descriptionText.Get());
        fonts->SetAlertPanelOkayFont(panel->yesButtonText.Get());
        fonts->SetAlertPanelCancelFont(panel->noButtonText.Get());
        scene.RunFrame(game::testing::kFrame);
        const std::filesystem::path path = std::filesystem::current_path() / "build" / c.file;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(render.TakeScreenshot(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        engine::Object::Destroy(panel->gameObject());
        scene.RunFrame(game::testing::kFrame);
    }
    game::OrloTool::ResetPanels();
    game::Localization::Clear();
}

}  // namespace
