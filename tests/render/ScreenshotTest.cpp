// Draws a test scene into an off-screen canvas, checks what landed where, and writes
// build/render-shots/scene.png for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "SceneFixture.h"
#include "engine/base/Quaternion.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

Rgba8 PixelAt(const Image& image, const Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

bool Reddish(Rgba8 p) { return p.r > p.b + 60 && p.r > p.g + 60; }
bool Bluish(Rgba8 p) { return p.b > p.r + 60 && p.b > p.g + 30; }

TEST(Screenshot, SceneDrawsSpritesTextLineAndParticles) {
    auto canvas = Canvas::CreateOffscreen(1280, 720);
    ASSERT_NE(canvas, nullptr);
    Screen::SetSize(1280, 720);
    RenderWorld world;
    world.background = {0.18f, 0.2f, 0.24f, 1.0f};
    Camera camera;
    camera.orthographicSize = 1.0f;
    world.AddCamera(&camera);

    const auto sprites = testing::MakeTestSprites();
    const int arrow = sprites->GetSpriteIdByName("arrow");
    SpriteRenderer plain(sprites, arrow);
    plain.localToWorld = Matrix4x4::TRS({-1.3f, 0.45f, 0.0f}, Quaternion::identity, Vector3::one);
    SpriteRenderer rotated(sprites, arrow);
    rotated.localToWorld = Matrix4x4::TRS({-0.55f, 0.45f, 0.0f}, Quaternion::Euler(0, 0, 45), Vector3::one);
    SpriteRenderer mirrored(sprites, arrow);
    mirrored.SetFlipX(true);
    mirrored.localToWorld = Matrix4x4::TRS({0.2f, 0.45f, 0.0f}, Quaternion::identity, Vector3::one);
    // Mirrored through a negative transform scale, and half transparent and tinted.
    SpriteRenderer scaled(sprites, arrow);
    scaled.localToWorld = Matrix4x4::TRS({0.95f, 0.45f, 0.0f}, Quaternion::identity, {-1.0f, 1.0f, 1.0f});
    scaled.color = {1.0f, 1.0f, 0.5f, 0.6f};
    // A disc behind the plain arrow (larger z) must not cover it; one in front must.
    SpriteRenderer behind(sprites, sprites->GetSpriteIdByName("disc"));
    behind.localToWorld = Matrix4x4::TRS({-1.1f, 0.25f, 0.5f}, Quaternion::identity, Vector3::one);
    SpriteRenderer front(sprites, sprites->GetSpriteIdByName("disc"));
    front.scale = {0.4f, 0.4f, 1.0f};
    front.localToWorld = Matrix4x4::TRS({-1.45f, 0.6f, -0.5f}, Quaternion::identity, Vector3::one);
    for (SpriteRenderer* s : {&behind, &plain, &rotated, &mirrored, &scaled, &front}) {
        world.Add(s);
    }

    auto latin = Font::Load(testing::kLatinFont, 48);
    auto cjk = Font::Load(testing::kCjkFont, 48);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(cjk, nullptr);
    TextMesh english;
    english.font = latin;
    english.text = "Hello, brave tester!";
    english.characterSize = 0.14f;
    english.Commit();
    english.localToWorld = Matrix4x4::Translate({0.0f, -0.15f, 0.0f});
    TextMesh japanese;
    japanese.font = cjk;
    japanese.text = "こんにちは、世界";
    japanese.characterSize = 0.14f;
    japanese.Commit();
    japanese.color = {1.0f, 0.85f, 0.3f, 1.0f};
    japanese.localToWorld = Matrix4x4::Translate({0.0f, -0.38f, 0.0f});
    world.Add(&english);
    world.Add(&japanese);

    LineRenderer line;
    line.SetVertexCount(3);
    line.SetPosition(0, {-1.6f, -0.9f, 0.0f});
    line.SetPosition(1, {-0.6f, -0.55f, 0.0f});
    line.SetPosition(2, {0.4f, -0.9f, 0.0f});
    line.SetColors(Color::green, Color::cyan);
    line.SetWidth(0.04f, 0.02f);
    world.Add(&line);

    ParticleRandom::InitState(7);
    ParticleSystem sparks;
    sparks.startSpeed = 0.6f;
    sparks.startSize = 0.06f;
    sparks.startLifetime = 1.0f;
    sparks.emissionRate = 120.0f;
    sparks.startColor = {1.0f, 0.5f, 0.1f, 1.0f};
    // Turned so the cone's forward axis points up the screen.
    sparks.localToWorld = Matrix4x4::TRS({1.2f, -0.85f, 0.0f}, Quaternion::Euler(-90, 0, 0), Vector3::one);
    world.Add(&sparks);
    for (int frame = 0; frame < 60; ++frame) {
        world.Update(1.0f / 60.0f);
    }
    EXPECT_GT(sparks.particleCount(), 50);

    world.Render(*canvas);
    const std::filesystem::path dir = std::filesystem::path(BRAKKEL_TEST_OUTPUT_DIR) / "render-shots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(canvas->SavePng((dir / "scene.png").string()));
    const Image image = canvas->ReadPixels();
    ASSERT_EQ(image.width(), 1280);

    // Plain: red on the left, blue on the right. Mirrored either way: the other way round.
    EXPECT_TRUE(Reddish(PixelAt(image, camera, {-1.3f - 0.2f, 0.45f - 0.15f, 0.0f})));
    EXPECT_TRUE(Bluish(PixelAt(image, camera, {-1.3f + 0.2f, 0.45f - 0.15f, 0.0f})));
    EXPECT_TRUE(Bluish(PixelAt(image, camera, {0.2f - 0.2f, 0.45f - 0.15f, 0.0f})));
    EXPECT_TRUE(Reddish(PixelAt(image, camera, {0.2f + 0.2f, 0.45f - 0.15f, 0.0f})));
    EXPECT_TRUE(Reddish(PixelAt(image, camera, {0.95f + 0.2f, 0.45f - 0.15f, 0.0f})));
    // Rotated 45 degrees: its local points (-0.2, -0.15) (red) and (0.2, -0.15) (blue) turn
    // to (-0.035, -0.247) and (0.247, 0.035).
    EXPECT_TRUE(Reddish(PixelAt(image, camera, {-0.55f - 0.035f, 0.45f - 0.247f, 0.0f})));
    EXPECT_TRUE(Bluish(PixelAt(image, camera, {-0.55f + 0.247f, 0.45f + 0.035f, 0.0f})));
    // ...and its corner on the unrotated square's right edge is empty now.
    const Rgba8 outside = PixelAt(image, camera, {-0.55f + 0.24f, 0.45f - 0.24f, 0.0f});
    EXPECT_FALSE(Bluish(outside) || Reddish(outside));
    // Depth order: the disc behind is hidden under the arrow, the small disc in front shows.
    EXPECT_TRUE(Bluish(PixelAt(image, camera, {-1.1f, 0.25f, 0.0f})));
    const Rgba8 disc = PixelAt(image, camera, {-1.45f, 0.6f, 0.0f});
    EXPECT_TRUE(disc.r > 200 && disc.g > 150 && disc.b < 100);
    // The line is green at its start.
    const Rgba8 green = PixelAt(image, camera, {-1.6f + 0.05f, -0.9f + 0.0175f, 0.0f});
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r, 100);
    EXPECT_GT(english.width(), 1.0f);
    EXPECT_GT(japanese.width(), 0.6f);
}

}  // namespace
}  // namespace engine
