/*
 * Checks SpriteText in two ways: through its getters alone, and through pixels read back from an
 * offscreen canvas. The first test changes one text object step by step, so its expectations
 * depend on the setters called before them. The second keeps its own pointer to the material it
 * hands over, and edits that material between renders.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/ui/SpriteText.h"

namespace engine {
namespace {

constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

TEST(SpriteText, FontSettingsApplyInTheirOrder) {
    auto latin = Font::Load(kLatin, 32);
    auto cjk = Font::Load(kCjk, 32);
    // Stops the test here if a font can't be loaded, since the later comparisons need two real
    // fonts.
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(cjk, nullptr);
    SpriteText text;
    text.Text("Boss says hi\nand bye");
    text.SetFont(latin, std::make_shared<Material>("Cooper"));
    text.SetCharacterSize(0.065f);
    // Read after font and size are set, so line spacing is the only change between the two
    // heights.
    const float height = text.height();
    EXPECT_EQ(text.lineCount(), 2);
    text.SetLineSpacing(1.2f);
    EXPECT_GT(text.height(), height);
    const float width = text.width();
    text.SetCharacterSpacing(0.8f);
    EXPECT_LT(text.width(), width);
    // A missing font keeps the one in use; a new material alone is taken.
    text.SetFont(nullptr, std::make_shared<Material>("Heitic"));
    EXPECT_EQ(text.font(), latin);
    EXPECT_EQ(text.material()->name, "Heitic");
    text.SetFont(cjk, nullptr);
    text.Text("こんにちは");
    EXPECT_EQ(text.font(), cjk);
    EXPECT_EQ(text.material()->name, "Heitic");
    EXPECT_FLOAT_EQ(text.characterSize(), 0.065f);
    EXPECT_FLOAT_EQ(text.characterSpacing(), 0.8f);
    EXPECT_FLOAT_EQ(text.lineSpacing(), 1.2f);
    // The limit is computed from the unwrapped width before the call. With five equally wide
    // glyphs, 0.7 leaves room for 3.5, so three stay and two wrap, though the string has no
    // spaces.
    text.SetMaxWidth(text.width() * 0.7f);
    EXPECT_EQ(text.lineCount(), 2);
}

TEST(SpriteText, OutlinedMaterialDrawsTheOutlineColourAroundTheText) {
    Screen::SetSize(200, 100);
    auto canvas = Canvas::CreateOffscreen(200, 100);
    RenderWorld world;
    Camera camera;
    camera.orthographicSize = 1.0f;
    world.AddCamera(&camera);
    SpriteText text;
    auto material = std::make_shared<Material>("BlueOutline");
    material->SetFloat("_Outline", 3.0f);
    material->SetColor("_OutlineColor", Color::blue);
    text.SetFont(Font::Load(kLatin, 32), material);
    text.SetCharacterSize(0.8f);
    text.SetAnchor(TextAnchor::MiddleCenter);
    text.Text("IO");
    world.Add(&text);
    // Renders afresh on each call, so a count reflects the material's current values.
    auto count = [&](auto predicate) {
        world.Render(*canvas);
        int n = 0;
        const Image image = canvas->ReadPixels();
        for (const Rgba8& p : image.GetPixels()) {
            n += predicate(p) ? 1 : 0;
        }
        return n;
    };
    // Blended edge pixels count as neither colour: (128, 128, 255) has too much red for blue and
    // too little for white.
    auto blue = [](const Rgba8& p) { return p.b > 200 && p.r < 60 && p.g < 60; };
    auto white = [](const Rgba8& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(count(blue), 50);
    EXPECT_GT(count(white), 50);
    material->SetFloat("_Outline", 0.0f);
    EXPECT_EQ(count(blue), 0);
    // The size is set statically and outlasts this test; the EXPECT checks above don't return
    // early, so a failed one still reaches this line.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace engine
