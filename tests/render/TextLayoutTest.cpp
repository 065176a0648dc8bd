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

TEST_F(TextLayoutTest, MeasureGivesTheUnwrappedLineAndTheWidestWord) {
    TextStyle style;
    style.maxWidth = 0.05f;  // ignored by the measure
    const float word = Lay("Kerzenleuchter", TextStyle{}).width;
    const TextMeasure one = TextLayout::Measure(*font, "Kerzenleuchter", style);
    EXPECT_NEAR(one.width, word, 1e-5f);
    EXPECT_NEAR(one.widestWord, word, 1e-5f);
    const TextMeasure two = TextLayout::Measure(*font, "Set Kerzenleuchter\nab", style);
    EXPECT_NEAR(two.width, Lay("Set Kerzenleuchter", TextStyle{}).width, 1e-5f);
    EXPECT_NEAR(two.widestWord, word, 1e-5f);
    style.characterSize = 0.2f;
    EXPECT_NEAR(TextLayout::Measure(*font, "Kerzenleuchter", style).widestWord, word * 2.0f, word * 0.02f);
    EXPECT_EQ(TextLayout::Measure(*font, "", style).width, 0.0f);
}

// Wrapping with long words shrunk: every line fits, words break only at spaces, and only the
// word that cannot fit any line is drawn smaller.
TEST_F(TextLayoutTest, ShrunkLongWordsFitTheirLineAndTheRestKeepsItsSize) {
    TextStyle measureStyle;
    const float word = TextLayout::Measure(*font, "Kerzenleuchter", measureStyle).width;
    struct Case {
        const char* text;
        float widthInWords;  // the wrap width, in widths of "Kerzenleuchter"
        int lines;
        int shrunk;  // glyphs drawn smaller
    };
    const Case cases[] = {
        {"Kerzenleuchter", 0.6f, 1, 14},
        {"Kerzenleuchter", 1.2f, 1, 0},                 // fits: left alone
        {"Großer Kerzenleuchter", 0.6f, 2, 14},         // the short word keeps its size
        {"Kerzenleuchter Set", 0.6f, 2, 14},            // the word after starts a new line
        {"Set ab Kerzenleuchter cd", 0.6f, 3, 14},
        {"Büyük Şamdanlık Kılıcı", 0.8f, 3, 0},         // Turkish: words that fit wrap whole
        {"Şamdanlıklarımızdan", 0.5f, 1, 19},
        {"Enterhaken-Kettensäge", 0.9f, 2, 0},                 // breaks after the hyphen
        {"Enterhaken-Kettensäge", 0.6f, 2, 21},                // both parts too wide: each shrunk on its line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.maxWidth = c.widthInWords * word;
        style.shrinkLongWords = true;
        const TextGeometry g = Lay(c.text, style);
        EXPECT_EQ(g.lineCount, c.lines);
        EXPECT_LE(g.width, style.maxWidth + 1e-4f);
        float right = -1e9f;
        int shrunk = 0;
        for (const GlyphQuad& q : g.quads) {
            right = std::max(right, q.x1);
            if (q.y1 - q.y0 < style.characterSize * 0.98f) ++shrunk;
        }
        // A glyph's ink may pass its advance by a pixel or so.
        EXPECT_LE(right, style.maxWidth + 2.0f * style.characterSize / static_cast<float>(font->height()));
        EXPECT_EQ(shrunk, c.shrunk);
    }
    // Text without spaces still breaks between characters, at full size.
    auto cjk = Font::Load(testing::kCjkFont, 32);
    ASSERT_NE(cjk, nullptr);
    TextStyle japanese;
    japanese.maxWidth = TextLayout::Build(*cjk, "こんにちは世界", japanese).width * 0.6f;
    japanese.shrinkLongWords = true;
    const TextGeometry broken = TextLayout::Build(*cjk, "こんにちは世界", japanese);
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_NEAR(broken.quads.front().y1 - broken.quads.front().y0, japanese.characterSize, 1e-4f);
    // Without the option the long word is broken inside, as before.
    TextStyle plain;
    plain.maxWidth = 0.6f * word;
    EXPECT_EQ(Lay("Kerzenleuchter", plain).lineCount, 2);
}

// Japanese and Chinese lines never begin with closing punctuation, a small kana or the long-vowel
// mark, and never end on an opening bracket, at any wrap width; no character is lost on the way.
TEST(TextLayoutLineBreaking, NoLineStartsWithClosingPunctuationOrSmallKana) {
    auto cjk = Font::Load(testing::kCjkFont, 32);
    ASSERT_NE(cjk, nullptr);
    const std::u32string noStart = U"！？。、，．：；）」』】〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョー…";
    const std::u32string noEnd = U"（「『【〈《";
    const char* const lines[] = {
        "ボスをたたいてコインをゲット！",
        "やったね！ハートを3つ見つけた！ラッキー！",
        "メニューを開いて、武器を選んでください。",
        "「ワークショップ」でパーツを組み立てよう。",
        "ちょっと待って…ジャンプ、ジャンプ！",
        "打老板赚金币！",
        "你找到了3颗心，真幸运！",
        "打开菜单，选择武器（免费）。",
    };
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        TextStyle style;
        const float em = TextLayout::Measure(*cjk, "あ", style).width;
        const std::u32string whole = TextLayout::Decode(text);
        for (int columns = 3; columns <= static_cast<int>(whole.size()); ++columns) {
            style.maxWidth = em * (static_cast<float>(columns) + 0.5f);
            const std::vector<std::u32string> broken = TextLayout::Lines(*cjk, text, style);
            std::u32string joined;
            for (std::size_t i = 0; i < broken.size(); ++i) {
                ASSERT_FALSE(broken[i].empty()) << columns << " columns, line " << i;
                if (i > 0) {
                    EXPECT_EQ(noStart.find(broken[i].front()), std::u32string::npos) << columns << " columns, line " << i;
                }
                if (i + 1 < broken.size()) {
                    EXPECT_EQ(noEnd.find(broken[i].back()), std::u32string::npos) << columns << " columns, line " << i;
                }
                joined += broken[i];
            }
            EXPECT_EQ(joined, whole) << columns << " columns";
        }
    }
}

// A shrunk word sits on the baseline of its line: its glyphs' bottoms rise above the cell's.
TEST_F(TextLayoutTest, AShrunkWordKeepsTheBaseline) {
    TextStyle style;
    const float word = TextLayout::Measure(*font, "Kerzenleuchter", style).width;
    style.maxWidth = 0.5f * word;
    style.shrinkLongWords = true;
    const TextGeometry g = Lay("Kerzenleuchter", style);
    ASSERT_FALSE(g.quads.empty());
    const float ascent = style.characterSize * static_cast<float>(font->ascent()) / static_cast<float>(font->height());
    const GlyphQuad& k = g.quads.front();
    const float baseline = -ascent;
    EXPECT_NEAR(k.y1 - (k.y1 - k.y0) * static_cast<float>(font->ascent()) / static_cast<float>(font->height()), baseline, 1e-4f);
    EXPECT_GT(k.y0, -style.characterSize);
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
