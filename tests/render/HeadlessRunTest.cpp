// A whole headless run: the render module installed into the application, a few frames, and
// the screenshot written when the run ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

// Moves its object one unit right per frame, so each frame's picture shows where it was.
struct Slider : Behaviour {
    void Update() override {
        const Vector3 p = transform().position();
        transform().SetPosition({p.x + 1.0f, p.y, p.z});
    }
};

// A camera seeing four units high and the disc sliding right from x = -2 (see Slider).
void AddSlidingDisc(Application& a) {
    GameObject& cameraObject = a.scene().CreateGameObject("Main Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>()->orthographicSize = 2.0f;
    auto sprites = testing::MakeTestSprites();
    GameObject& spriteObject = a.scene().CreateGameObject("Disc");
    spriteObject.transform().SetPosition({-2.0f, 0.0f, 0.0f});
    spriteObject.AddComponent<SpriteRenderer>()->SetSprite(sprites, sprites->GetSpriteIdByName("disc"));
    spriteObject.AddComponent<Slider>();
}

std::optional<Image> LoadPicture(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Image::Decode(bytes);
}

TEST(HeadlessRun, WritesAPictureOfEachChosenFrame) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brakkel-frame-shots";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AppOptions options;
    options.headless = true;
    options.frames = 6;
    options.seed = 1;
    // Frame 1 has the disc at x = -2 + 1 (left of centre), frame 2 at the centre; frame 9 never comes.
    options.screenshotsAt = {{2, (dir / "two.png").string()}, {1, (dir / "one.png").string()},
                             {9, (dir / "never.png").string()}};
    Application app(options);
    app.hooks().installInput = [](Application& a) { RenderSystem::Install(a, {}); };
    app.hooks().installGame = AddSlidingDisc;
    ASSERT_EQ(app.Run(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));
    auto isDisc = [](const Rgba8& p) { return p.r > 200 && p.g > 150 && p.b < 100; };
    const auto one = LoadPicture(dir / "one.png");
    const auto two = LoadPicture(dir / "two.png");
    ASSERT_TRUE(one.has_value());
    ASSERT_TRUE(two.has_value());
    // One world unit is 720 / 4 = 180 pixels: frame 1's disc is centred 180 px left of centre.
    EXPECT_TRUE(isDisc(one->GetPixel(460, 360)));
    EXPECT_FALSE(isDisc(one->GetPixel(640, 360)));
    EXPECT_TRUE(isDisc(two->GetPixel(640, 360)));
    EXPECT_FALSE(isDisc(two->GetPixel(460, 360)));
    std::filesystem::remove_all(dir);
}

// The names the run is asked for (a script's shot entries) are saved under the prefix, each a
// picture of the frame it was asked in; without a prefix they are read and dropped.
TEST(HeadlessRun, SavesEachNamedPictureUnderThePrefix) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brakkel-named-shots";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const bool prefixed : {true, false}) {
        SCOPED_TRACE(prefixed ? "with a prefix" : "without");
        AppOptions options;
        options.headless = true;
        options.frames = 4;
        options.seed = 1;
        if (prefixed) options.shotPrefix = (dir / "run_").string();
        int asked = 0;
        Application app(options);
        app.hooks().installInput = [&asked](Application& a) {
            RenderSystem::Handlers handlers;
            handlers.shotsAsked = [&asked] {
                ++asked;
                return Time::frameCount() == 2 ? std::vector<std::string>{"centre"} : std::vector<std::string>{};
            };
            RenderSystem::Install(a, std::move(handlers));
        };
        app.hooks().installGame = AddSlidingDisc;
        ASSERT_EQ(app.Run(), 0);
        EXPECT_EQ(asked, 4) << "asked once a frame";
        const std::filesystem::path centre = dir / "run_centre.png";
        ASSERT_EQ(std::filesystem::exists(centre), prefixed);
        if (!prefixed) continue;
        const auto image = LoadPicture(centre);
        ASSERT_TRUE(image.has_value());
        EXPECT_GT(image->GetPixel(640, 360).r, 200) << "frame 2's picture: the disc at the centre";
        std::filesystem::remove(centre);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
