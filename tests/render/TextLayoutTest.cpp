#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Load(testing::kLatinFont, 32);
        ASSERT_NE(font, nullptr);
    }
    TextGeometry Lay(std::string_view text, const TextStyle& style) const { return TextLayout::Build(*font, text, style); }
    std::shared_ptr<Font> font;
};

TEST(TextDecode, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(TextLayout::Decode("a\xC3\xA9"), (std::u32string{U'a', U'\u00E9'}));
    EXPECT_EQ(TextLayout::Decode("\xE3\x81\x93"), std::u32string{U'\u3053'});
    // A lone continuation byte, a truncated sequence, an overlong form and a surrogate.
    EXPECT_EQ(TextLayout::Decode("\x80"), std::u32string{U'\uFFFD'});
    EXPECT_EQ(TextLayout::Decode("\xE3\x81"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(TextLayout::Decode("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(TextLayout::Decode("\xED\xA0\x80").front(), U'\uFFFD');
}

TEST_F(TextLayoutTest, CharacterSizeSetsTheLineHeight) {
    TextStyle style;
    style.characterSize = 0.1f;
    const TextGeometry one = Lay("Hello", style);
    EXPECT_NEAR(one.height, 0.1f, 1e-5f);
    EXPECT_EQ(one.lineCount, 1);
    style.characterSize = 0.2f;
    EXPECT_NEAR(Lay("Hello", style).width, one.width * 2.0f, one.width * 0.02f);
}

TEST_F(TextLayoutTest, SpacingWrappingAndLineBreaks) {
    TextStyle style;
    const float plain = Lay("abcdef", style).width;
    style.characterSpacing = 2.0f;
    EXPECT_NEAR(Lay("abcdef", style).width, plain * 2.0f, plain * 0.1f);
    style.characterSpacing = 1.0f;

    const TextGeometry two = Lay("one\ntwo", style);
    EXPECT_EQ(two.lineCount, 2);
    style.lineSpacing = 2.0f;
    const TextGeometry spaced = Lay("one\ntwo", style);
    EXPECT_GT(spaced.height, two.height * 1.4f);
    style.lineSpacing = 1.0f;

    // Words move whole to the next line; no line is wider than the wrap width.
    const float word = Lay("wrapping", style).width;
    style.maxWidth = word * 1.5f;
    const TextGeometry wrapped = Lay("wrapping wrapping wrapping", style);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.width, style.maxWidth + 1e-4f);
    // A word longer than the width is broken inside.
    style.maxWidth = word * 0.5f;
    EXPECT_GE(Lay("wrapping", style).lineCount, 2);
    // Text without spaces (Japanese) breaks between characters.
    auto cjk = Font::Load(testing::kCjkFont, 32);
    ASSERT_NE(cjk, nullptr);
    TextStyle japanese;
    const float full = TextLayout::Build(*cjk, "こんにちは世界", japanese).width;
    japanese.maxWidth = full * 0.6f;
    EXPECT_EQ(TextLayout::Build(*cjk, "こんにちは世界", japanese).lineCount, 2);
}

TEST_F(TextLayoutTest, AnchorPlacesTheBlockAroundTheOrigin) {
    struct Case {
        TextAnchor anchor;
        float minX, maxX, minY, maxY;  // expected bounds as fractions of width and height
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0f, 1.0f, -1.0f, 0.0f},
        {TextAnchor::MiddleCenter, -0.5f, 0.5f, -0.5f, 0.5f},
        {TextAnchor::LowerRight, -1.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.anchor = c.anchor;
        const TextGeometry g = Lay("Anchor", style);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const GlyphQuad& q : g.quads) {
            minX = std::min(minX, q.x0);
            maxX = std::max(maxX, q.x1);
            minY = std::min(minY, q.y0);
            maxY = std::max(maxY, q.y1);
        }
        const float slackX = g.width * 0.15f;
        EXPECT_NEAR(minX, c.minX * g.width, slackX);
        EXPECT_NEAR(maxX, c.maxX * g.width, slackX);
        EXPECT_NEAR(minY, c.minY * g.height, 1e-4f);
        EXPECT_NEAR(maxY, c.maxY * g.height, 1e-4f);
    }
}

TEST(FontLoad, MissingFileIsAnErrorNotACrash) { EXPECT_EQ(Font::Load("/no/such/font.ttf"), nullptr); }

}  // namespace
}  // namespace engine
