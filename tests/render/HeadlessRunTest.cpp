// A whole headless run: the render module installed into the application, a few frames, and
// the screenshot written when the run ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(HeadlessRun, WritesTheScreenshotOfTheLastFrame) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "brakkel-headless-shot.png";
    std::filesystem::remove(path);
    AppOptions options;
    options.headless = true;
    options.frames = 5;
    options.seed = 1;
    options.screenshotPath = path.string();
    Application app(options);
    app.hooks().installInput = [](Application& a) { RenderSystem::Install(a, {}); };
    app.hooks().installGame = [](Application& a) {
        GameObject& cameraObject = a.scene().CreateGameObject("Main Camera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Camera>()->orthographicSize = 1.0f;
        auto sprites = testing::MakeTestSprites();
        GameObject& spriteObject = a.scene().CreateGameObject("Disc");
        spriteObject.AddComponent<SpriteRenderer>()->SetSprite(sprites, sprites->GetSpriteIdByName("disc"));
    };
    ASSERT_EQ(app.Run(), 0);
    EXPECT_FALSE(app.IsWindowed());
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto image = Image::Decode(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    const Rgba8 centre = image->GetPixel(640, 360);
    EXPECT_TRUE(centre.r > 200 && centre.g > 150 && centre.b < 100);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
