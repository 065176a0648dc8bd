#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"

namespace engine {
namespace {

constexpr SDL_Color kBackground{40, 50, 60, 255};

// A quad of four corners as two triangles sharing the 0-2 diagonal.
void DrawQuad(SoftwareRasterizer& raster, const SoftwareRasterizer::Source* source, const SDL_FPoint corners[4],
              SDL_Color color) {
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {corners[i], color, {uv[i][0], uv[i][1]}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    raster.Triangles(source, v, 4, indices, 6);
}

// Colour counts of the pixels that differ from the background.
std::map<std::uint32_t, int> Touched(const SoftwareRasterizer& raster) {
    std::map<std::uint32_t, int> counts;
    const auto& p = raster.pixels();
    for (std::size_t i = 0; i < p.size(); i += 4) {
        if (p[i] != kBackground.r || p[i + 1] != kBackground.g || p[i + 2] != kBackground.b) {
            ++counts[p[i] | (p[i + 1] << 8) | (p[i + 2] << 16)];
        }
    }
    return counts;
}

struct QuadCase {
    const char* name;
    float angleDegrees;
    bool mirrored;
    bool textured;
};

class RasterQuad : public ::testing::TestWithParam<QuadCase> {};

// Half-transparent quads must blend each covered pixel exactly once: a seam drawn twice along
// the shared diagonal, or a gap, shows up as a second colour.
TEST_P(RasterQuad, CoversItsAreaOnceWithOneColour) {
    const QuadCase c = GetParam();
    SoftwareRasterizer raster(200, 200);
    raster.Fill({0, 0, 200, 200}, kBackground);
    const float radians = c.angleDegrees * 3.14159265f / 180.0f;
    const float half = 40.0f;
    SDL_FPoint corners[4];
    const float local[4][2] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
    for (int i = 0; i < 4; ++i) {
        const float x = c.mirrored ? -local[i][0] : local[i][0];
        const float y = local[i][1];
        corners[i] = {100.3f + x * std::cos(radians) - y * std::sin(radians),
                      99.7f + x * std::sin(radians) + y * std::cos(radians)};
    }
    const std::vector<std::uint8_t> white(16 * 16 * 4, 255);
    const SoftwareRasterizer::Source texture{white.data(), 16, 16, 16 * 4};
    DrawQuad(raster, c.textured ? &texture : nullptr, corners, {255, 255, 255, 128});
    raster.Execute();
    const auto counts = Touched(raster);
    ASSERT_EQ(counts.size(), 1u) << "pixels blended more than once or unevenly";
    EXPECT_NEAR(counts.begin()->second, 80 * 80, 80 * 2);
    // 128/255 of white over the background.
    const std::uint32_t colour = counts.begin()->first;
    EXPECT_NEAR(static_cast<int>(colour & 0xff), 40 + (255 - 40) * 128 / 255, 2);
}

INSTANTIATE_TEST_SUITE_P(Orientations, RasterQuad,
                         ::testing::Values(QuadCase{"upright", 0, false, true}, QuadCase{"mirrored", 0, true, true},
                                           QuadCase{"rotated", 33, false, true},
                                           QuadCase{"rotatedMirrored", 45, true, true},
                                           QuadCase{"untextured", 20, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dimming shade much larger than the screen, centred on it, as the panels draw it: its
// diagonal crosses pixel centres on every row when the screen's width plus its height is even,
// and its corners are not whole pixels. Every pixel must be dimmed exactly once.
TEST(SoftwareRasterizer, ScreenFillingShadeHasNoSeamAlongItsDiagonal) {
    struct Shade {
        int width, height;
        float half;
    };
    const Shade shades[] = {{960, 720, 675.168823f}, {1280, 720, 900.0f}, {1024, 768, 720.3f}, {200, 150, 333.333f}};
    for (const Shade& shade : shades) {
        SCOPED_TRACE(std::to_string(shade.width) + "x" + std::to_string(shade.height));
        SoftwareRasterizer raster(shade.width, shade.height);
        raster.Fill({0, 0, shade.width, shade.height}, kBackground);
        const float cx = shade.width * 0.5f;
        const float cy = shade.height * 0.5f;
        const SDL_FPoint corners[4] = {{cx - shade.half, cy + shade.half},
                                       {cx + shade.half, cy + shade.half},
                                       {cx + shade.half, cy - shade.half},
                                       {cx - shade.half, cy - shade.half}};
        const std::vector<std::uint8_t> white(8 * 8 * 4, 255);
        const SoftwareRasterizer::Source texture{white.data(), 8, 8, 8 * 4};
        DrawQuad(raster, &texture, corners, {0, 0, 0, 153});
        raster.Execute();
        const auto counts = Touched(raster);
        ASSERT_EQ(counts.size(), 1u) << "a seam was left undimmed or dimmed twice";
        EXPECT_EQ(counts.begin()->second, shade.width * shade.height);
    }
}

TEST(SoftwareRasterizer, TintAndAlphaMultiplyTheTexture) {
    SoftwareRasterizer raster(64, 64);
    raster.Fill({0, 0, 64, 64}, kBackground);
    // An 8 x 8 texture: opaque (200, 100, 50) everywhere.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 64; ++i) {
        pixels.insert(pixels.end(), {200, 100, 50, 255});
    }
    const SoftwareRasterizer::Source texture{pixels.data(), 8, 8, 32};
    const SDL_FPoint corners[4] = {{0, 64}, {64, 64}, {64, 0}, {0, 0}};
    DrawQuad(raster, &texture, corners, {255, 128, 255, 153});  // green halved, alpha 0.6
    raster.Execute();
    const std::uint8_t* p = raster.pixels().data() + (32 * 64 + 32) * 4;
    EXPECT_NEAR(p[0], 200 * 0.6 + 40 * 0.4, 2);
    EXPECT_NEAR(p[1], 50 * 0.6 + 50 * 0.4, 2);
    EXPECT_NEAR(p[2], 50 * 0.6 + 60 * 0.4, 2);
    EXPECT_EQ(p[3], 255);
}

TEST(SoftwareRasterizer, ClipLimitsDrawing) {
    SoftwareRasterizer raster(50, 50);
    raster.Fill({0, 0, 50, 50}, kBackground);
    raster.SetClip({10, 10, 5, 5});
    const SDL_FPoint corners[4] = {{0, 50}, {50, 50}, {50, 0}, {0, 0}};
    DrawQuad(raster, nullptr, corners, {255, 0, 0, 255});
    raster.Execute();
    const auto counts = Touched(raster);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.begin()->second, 25);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A W x H texture of partly transparent colours whose columns repeat every PERIOD texels, so a
// span sampling columns [a, b) draws exactly what one sampling [a + PERIOD, b + PERIOD) draws.
std::vector<std::uint8_t> StripedTexture(int width, int height, int period) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = x % period;
            const auto alpha = static_cast<std::uint8_t>(k % 5 == 0 ? 0 : k % 5 == 1 ? 255 : 40 * k);
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(17 * k + 3 * y), static_cast<std::uint8_t>(250 - 9 * k),
                                         static_cast<std::uint8_t>(11 * y + 5 * k), alpha});
        }
    }
    return pixels;
}

// A W x H texture of rectangles of one colour each (opaque, half-clear or clear), PATCH texels
// wide and 7 high, with a line of another colour between them; its columns repeat every five
// patches.
std::vector<std::uint8_t> PatchTexture(int width, int height, int patch) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x / patch) % 5 + 5 * (y / 7);
            const bool line = x % patch == patch - 1 || y % 7 == 6;
            const auto alpha = static_cast<std::uint8_t>(line ? 200 : k % 3 == 0 ? 255 : k % 3 == 1 ? 0 : 128);
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(line ? 250 : 30 * k), static_cast<std::uint8_t>(line ? 10 : 255 - 20 * k),
                                         static_cast<std::uint8_t>(line ? 90 : 7 * k), alpha});
        }
    }
    return pixels;
}

// An axis-aligned quad over PIXELS_X x PIXELS_Y pixels at (x, y) sampling texels [u0, u1) x [v0, v1).
void DrawTexels(SoftwareRasterizer& raster, const SoftwareRasterizer::Source& texture, float x, float y, float w, float h,
                float u0, float u1, float v0, float v1, SDL_Color color) {
    const float tw = static_cast<float>(texture.width);
    const float th = static_cast<float>(texture.height);
    SDL_Vertex v[4] = {{{x, y + h}, color, {u0 / tw, v1 / th}},
                       {{x + w, y + h}, color, {u1 / tw, v1 / th}},
                       {{x + w, y}, color, {u1 / tw, v0 / th}},
                       {{x, y}, color, {u0 / tw, v0 / th}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    raster.Triangles(&texture, v, 4, indices, 6);
}

// A span along a texture row loads its texels whole where they lie inside the row and gathers
// them where they reach its end: both must give the same pixels, at every scale the sprites
// are drawn at (magnified, one to one, shrunk), mirrored or not, tinted or not, in stripes and in
// patches of one colour.
TEST(SoftwareRasterizer, RowSpansDrawTheSamePixelsInsideAndAtTheEndOfATextureRow) {
    // Sizes and coordinates are powers of two and their sums, so both placements of the quad
    // interpolate exactly the same fractions.
    constexpr int kPeriod = 16;
    constexpr int kWidth = 128;
    const std::vector<std::uint8_t> stripes = StripedTexture(kWidth, 8, kPeriod);
    const std::vector<std::uint8_t> patches = PatchTexture(kWidth, 8, kPeriod);
    struct Case {
        const char* name;
        float texelsPerPixel;
        bool mirrored;
        SDL_Color color;
    };
    const Case cases[] = {{"magnified", 0.375f, false, {255, 255, 255, 255}},
                          {"one to one", 1.0f, false, {255, 255, 255, 255}},
                          {"shrunk", 1.5f, false, {255, 255, 255, 255}},
                          {"mirrored", 0.75f, true, {255, 255, 255, 255}},
                          {"tinted", 1.25f, false, {200, 120, 255, 180}}};
    for (const auto* pixels : {&stripes, &patches}) {
        const SoftwareRasterizer::Source texture{pixels->data(), kWidth, 8, kWidth * 4};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pixels == &stripes ? " in stripes" : " in patches"));
            // The same columns of the pattern: well inside the row (loaded whole) and ending two
            // texels before its end (the last eight pixels gathered).
            const float width = 16.0f;
            const float span = width * c.texelsPerPixel;
            const float late = static_cast<float>(kWidth) - 2.0f - span;
            const float early = late - 5.0f * kPeriod;
            const auto draw = [&](SoftwareRasterizer& raster, float first) {
                raster.Fill({0, 0, 32, 24}, kBackground);
                const float u0 = c.mirrored ? first + span : first;
                const float u1 = c.mirrored ? first : first + span;
                DrawTexels(raster, texture, 4.0f, 2.0f, width, 16.0f, u0, u1, 2.0f, 6.0f, c.color);
                raster.Execute();
            };
            SoftwareRasterizer a(32, 24);
            SoftwareRasterizer b(32, 24);
            draw(a, early);
            draw(b, late);
            EXPECT_EQ(a.pixels(), b.pixels());
            EXPECT_GT(Touched(a).size(), pixels == &stripes ? 3u : 1u) << "the quad was drawn";
        }
    }
}

// Random fills, blends, clips and triangles of every kind: the picture does not depend on how
// many threads draw its bands.
TEST(SoftwareRasterizer, ThreadCountDoesNotChangeThePicture) {
    const std::vector<std::uint8_t> pixels = StripedTexture(64, 64, 13);
    const SoftwareRasterizer::Source texture{pixels.data(), 64, 64, 64 * 4};
    const auto draw = [&](SoftwareRasterizer& raster) {
        std::uint32_t seed = 12345;
        const auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
        };
        raster.Fill({0, 0, 300, 170}, kBackground);
        for (int i = 0; i < 300; ++i) {
            const auto channel = [&] { return static_cast<std::uint8_t>(next(256)); };
            const SDL_Color color{channel(), channel(), channel(), static_cast<std::uint8_t>(i % 7 == 0 ? 255 : next(256))};
            switch (i % 10) {
                case 0:
                    raster.Blend({next(300) - 20, next(170) - 20, next(120), next(90)}, color);
                    break;
                case 1:
                    raster.SetClip(i % 20 == 1 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{next(200), next(100), 40 + next(150), 20 + next(90)});
                    break;
                default: {
                    SDL_Vertex v[3];
                    for (SDL_Vertex& vertex : v) {
                        vertex.position = {static_cast<float>(next(400) - 50) + 0.37f, static_cast<float>(next(260) - 45) + 0.61f};
                        vertex.color = i % 3 == 0 ? SDL_Color{channel(), channel(), channel(), channel()} : color;
                        vertex.tex_coord = {static_cast<float>(next(100)) / 100.0f, static_cast<float>(next(100)) / 100.0f};
                    }
                    const int indices[3] = {0, 1, 2};
                    raster.Triangles(i % 4 == 0 ? nullptr : &texture, v, 3, indices, 3);
                }
            }
        }
        raster.Execute();
    };
    SoftwareRasterizer single(300, 170);
    draw(single);
    for (const int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        SoftwareRasterizer several(300, 170);
        several.SetThreads(threads);
        EXPECT_EQ(several.threads(), threads);
        draw(several);
        EXPECT_EQ(single.pixels(), several.pixels());
    }
    SoftwareRasterizer again(300, 170);
    draw(again);
    EXPECT_EQ(single.pixels(), again.pixels()) << "a second frame of the same commands";
}

// A panel: opaque inside, with clear rounded corners, a half-clear rim and, when HOLE, a clear
// window in the middle.
std::vector<std::uint8_t> PanelTexture(int size, bool hole) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
            const int corner = std::min(x, size - 1 - x) + std::min(y, size - 1 - y);
            const bool window = hole && std::abs(x - size / 2) < size / 6 && std::abs(y - size / 2) < size / 6;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
            p[0] = static_cast<std::uint8_t>(40 + x * 3);
            p[1] = static_cast<std::uint8_t>(200 - y * 2);
            p[2] = static_cast<std::uint8_t>((x * y) & 0xff);
            p[3] = corner < 6 || window ? 0 : edge < 2 ? 128 : 255;
        }
    }
    return pixels;
}

// Opaque parts of later sprites and fills hide what is under them, and the rasteriser skips
// drawing it: the picture must be byte for byte the one drawn without skipping (textures
// without a content id are never looked into). Spans are cut left, right and in the middle;
// a panel with a window, a half-clear tint, a shaded quad, a rotated one, a clip and a quad
// reaching past the texture all take part.
TEST(SoftwareRasterizer, OpaqueSpritesHideWhatIsUnderThemWithoutChangingThePicture) {
    constexpr int kPanel = 48;
    const std::vector<std::uint8_t> panel = PanelTexture(kPanel, false);
    const std::vector<std::uint8_t> windowed = PanelTexture(kPanel, true);
    const std::vector<std::uint8_t> stripes = StripedTexture(64, 64, 11);
    const auto draw = [&](SoftwareRasterizer& raster, bool known) {
        const SoftwareRasterizer::Source solid{panel.data(), kPanel, kPanel, kPanel * 4, known ? 11u : 0u};
        const SoftwareRasterizer::Source open{windowed.data(), kPanel, kPanel, kPanel * 4, known ? 12u : 0u};
        const SoftwareRasterizer::Source striped{stripes.data(), 64, 64, 64 * 4, known ? 13u : 0u};
        const SDL_Color white{255, 255, 255, 255};
        raster.Fill({0, 0, 240, 160}, kBackground);
        // What lies underneath: half-clear stripes across the picture, a rotated quad, a blend,
        // a shaded triangle.
        DrawTexels(raster, striped, 3.3f, 5.7f, 230.0f, 140.0f, 0.0f, 64.0f, 0.0f, 64.0f, {255, 255, 255, 170});
        const SDL_FPoint tilted[4] = {{60.0f, 20.0f}, {130.0f, 50.0f}, {100.0f, 120.0f}, {30.0f, 90.0f}};
        DrawQuad(raster, &striped, tilted, {230, 200, 255, 200});
        raster.Blend({20, 30, 150, 60}, {200, 40, 40, 120});
        SDL_Vertex shaded[3] = {{{10.0f, 150.0f}, {255, 0, 0, 200}, {0, 0}},
                                {{200.0f, 10.0f}, {0, 255, 0, 255}, {1, 0}},
                                {{230.0f, 150.0f}, {0, 0, 255, 90}, {1, 1}}};
        const int corners[3] = {0, 1, 2};
        raster.Triangles(nullptr, shaded, 3, corners, 3);
        // The covers: magnified, shrunk, mirrored, in the middle of long spans, with a window,
        // tinted half-clear, clipped, and reaching past the texture's edge.
        DrawTexels(raster, solid, 40.25f, 35.5f, 90.0f, 70.0f, 0.5f, kPanel - 0.5f, 0.5f, kPanel - 0.5f, white);
        DrawTexels(raster, solid, 150.0f, 10.0f, 30.0f, 30.0f, kPanel - 0.5f, 0.5f, 0.5f, kPanel - 0.5f, {180, 255, 120, 255});
        DrawTexels(raster, open, 140.0f, 60.0f, 80.0f, 80.0f, 0.5f, kPanel - 0.5f, 0.5f, kPanel - 0.5f, white);
        DrawTexels(raster, solid, 5.0f, 110.0f, 60.0f, 40.0f, 0.5f, kPanel - 0.5f, 0.5f, kPanel - 0.5f, {255, 255, 255, 250});
        raster.SetClip({100, 0, 40, 160});
        DrawTexels(raster, solid, 70.0f, 100.0f, 100.0f, 55.0f, 0.5f, kPanel - 0.5f, 0.5f, kPanel - 0.5f, white);
        raster.SetClip({0, 0, 0, 0});
        DrawTexels(raster, solid, 180.0f, 100.0f, 50.0f, 50.0f, 10.0f, kPanel + 20.0f, 10.0f, kPanel + 20.0f, white);
        // A text-sized sprite and an opaque blend over everything.
        DrawTexels(raster, solid, 90.0f, 70.0f, 12.0f, 9.0f, 0.5f, kPanel - 0.5f, 0.5f, kPanel - 0.5f, white);
        raster.Blend({200, 0, 40, 20}, {10, 20, 30, 255});
        raster.Execute();
    };
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        SoftwareRasterizer skipping(240, 160);
        SoftwareRasterizer whole(240, 160);
        skipping.SetThreads(threads);
        draw(skipping, true);
        draw(whole, false);
        ASSERT_EQ(skipping.pixels().size(), whole.pixels().size());
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
            differing += skipping.pixels()[i] != whole.pixels()[i];
        }
        EXPECT_EQ(differing, 0);
        draw(skipping, true);  // a second frame, with what it learnt of the textures kept
        EXPECT_EQ(skipping.pixels(), whole.pixels());
    }
}

// Opaque blends are fills, clear ones change nothing, and half-clear ones mix.
TEST(SoftwareRasterizer, RectanglesFillBlendOrLeaveThePixels) {
    struct Case {
        const char* name;
        SDL_Color color;
        std::array<std::uint8_t, 4> expected;
    };
    const Case cases[] = {{"opaque", {10, 20, 30, 255}, {10, 20, 30, 255}},
                          {"clear", {10, 20, 30, 0}, {40, 50, 60, 255}},
                          {"half", {240, 20, 30, 128}, {140, 35, 45, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRasterizer raster(40, 40);
        raster.Fill({0, 0, 40, 40}, kBackground);
        raster.Blend({-5, 30, 20, 20}, c.color);
        raster.Execute();
        const std::uint8_t* inside = raster.pixels().data() + (35 * 40 + 3) * 4;
        const std::uint8_t* outside = raster.pixels().data() + (29 * 40 + 3) * 4;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(inside[k], c.expected[static_cast<std::size_t>(k)], 1) << k;
        EXPECT_EQ(outside[0], kBackground.r);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Covers cut the spans under them into pieces of one to ten pixels starting at every column
// modulo eight, so the pieces end in blocks shorter than the eight-pixel loop's: each piece
// must draw exactly what the uncut span draws there, along a texture row and rotated (texels
// gathered), magnified and shrunk, mirrored, tinted half-clear, and reaching past the
// texture's edge; in stripes that change every texel and in patches of one colour (whose blocks
// skip the filtering, and whose longer runs the uncut span fills a run at a time) bordered by
// other colours a texel row or column away.
TEST(SoftwareRasterizer, SpansCutIntoPiecesOfEveryLengthDrawWhatTheWholeSpanDraws) {
    constexpr int kWidth = 260;
    constexpr int kHeight = 96;
    const std::vector<std::uint8_t> stripes = StripedTexture(64, 64, 11);
    const std::vector<std::uint8_t> patches = PatchTexture(64, 64, 13);
    // Runs of one colour longer than a block's texels, ending at the next patch or the texture's edge.
    const std::vector<std::uint8_t> widePatches = PatchTexture(64, 64, 40);
    const std::vector<std::uint8_t> opaque(8 * 8 * 4, 255);
    struct Case {
        const char* name;
        float degrees;
        float u0, u1;  // texel columns across the canvas
        SDL_Color color;
    };
    const Case cases[] = {{"magnified", 0.0f, 3.0f, 40.0f, {255, 255, 255, 255}},
                          {"shrunk and tinted", 0.0f, 0.0f, 64.0f * 6.0f, {200, 90, 255, 150}},
                          {"mirrored", 0.0f, 60.0f, 2.0f, {255, 255, 255, 255}},
                          {"rotated", 17.0f, 0.0f, 64.0f, {255, 255, 255, 255}},
                          {"past the edge", 0.0f, -20.0f, 90.0f, {255, 255, 255, 200}}};
    for (const auto* texels : {&stripes, &patches, &widePatches}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (texels == &stripes ? " in stripes" : texels == &patches ? " in patches" : " in wide patches"));
            const auto draw = [&](SoftwareRasterizer& raster, bool known) {
                const SoftwareRasterizer::Source under{texels->data(), 64, 64, 64 * 4, known ? 21u : 0u};
                const SoftwareRasterizer::Source cover{opaque.data(), 8, 8, 8 * 4, known ? 22u : 0u};
                raster.Fill({0, 0, kWidth, kHeight}, kBackground);
                // The span to be cut: the whole canvas, turned about its centre.
                const float radians = c.degrees * 3.14159265f / 180.0f;
                const float half = 200.0f;
                const float local[4][2] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
                const float us[4] = {c.u0, c.u1, c.u1, c.u0};
                const float vs[4] = {40.0f, 40.0f, 8.0f, 8.0f};
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i) {
                    const float x = local[i][0] * std::cos(radians) - local[i][1] * std::sin(radians);
                    const float y = local[i][0] * std::sin(radians) + local[i][1] * std::cos(radians);
                    v[i] = {{kWidth * 0.5f + x, kHeight * 0.5f + y}, c.color, {us[i] / 64.0f, vs[i] / 64.0f}};
                }
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                raster.Triangles(&under, v, 4, indices, 6);
                // Seven covers across each band, the gaps between them one to ten pixels wide.
                for (int band = 0; band < kHeight / SoftwareRasterizer::kBandRows; ++band) {
                    float x = 1.0f + static_cast<float>(band);
                    for (int k = 0; k < 7; ++k) {
                        const auto top = static_cast<float>(band * SoftwareRasterizer::kBandRows);
                        DrawTexels(raster, cover, x, top - 1.0f, 22.0f, 18.0f, 0.0f, 8.0f, 0.0f, 8.0f, {255, 255, 255, 255});
                        x += 22.0f + static_cast<float>(1 + (band * 7 + k) % 10);
                    }
                }
                raster.Execute();
            };
            SoftwareRasterizer skipping(kWidth, kHeight);
            SoftwareRasterizer whole(kWidth, kHeight);
            draw(skipping, true);
            draw(whole, false);
            EXPECT_EQ(skipping.pixels(), whole.pixels());
            EXPECT_GT(Touched(whole).size(), 10u) << "the span was drawn";
        }
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What a quad covers is kept from one frame to the next: a quad drawn again in the next frame
// with other pixels, another place, another clip or other texels must not reuse it.
TEST(SoftwareRasterizer, ACoverKeptFromTheLastFrameIsNotUsedForAQuadThatChanged) {
    constexpr int kPanel = 48;
    const std::vector<std::uint8_t> solid = PanelTexture(kPanel, false);
    const std::vector<std::uint8_t> windowed = PanelTexture(kPanel, true);
    const std::vector<std::uint8_t> stripes = StripedTexture(64, 64, 11);
    struct Frame {
        bool window;    // the panel's pixels now have a clear window, under a new content id
        float dx;       // moved across by this many pixels
        SDL_Rect clip;  // drawn under this clip (none when empty)
        float u0;       // its first texel column
    };
    const Frame first{false, 0.0f, {0, 0, 0, 0}, 0.5f};
    struct Case {
        const char* name;
        Frame second;
    };
    const Case cases[] = {{"the same quad", first},
                          {"new pixels", {true, 0.0f, {0, 0, 0, 0}, 0.5f}},
                          {"moved", {false, 5.0f, {0, 0, 0, 0}, 0.5f}},
                          {"clipped", {false, 0.0f, {0, 0, 70, 120}, 0.5f}},
                          {"other texels", {false, 0.0f, {0, 0, 0, 0}, -12.0f}}};
    const auto draw = [&](SoftwareRasterizer& raster, const Frame& frame, bool known) {
        const SoftwareRasterizer::Source panel{frame.window ? windowed.data() : solid.data(), kPanel, kPanel, kPanel * 4,
                                               known ? (frame.window ? 32u : 31u) : 0u};
        const SoftwareRasterizer::Source striped{stripes.data(), 64, 64, 64 * 4, known ? 33u : 0u};
        raster.Fill({0, 0, 160, 120}, kBackground);
        DrawTexels(raster, striped, 0.0f, 0.0f, 160.0f, 120.0f, 0.0f, 64.0f, 0.0f, 64.0f, {255, 255, 255, 170});
        raster.SetClip(frame.clip);
        DrawTexels(raster, panel, 20.0f + frame.dx, 15.0f, 100.0f, 90.0f, frame.u0, frame.u0 + kPanel - 1.0f, 0.5f,
                   kPanel - 0.5f, {255, 255, 255, 255});
        raster.SetClip({0, 0, 0, 0});
        raster.Execute();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRasterizer again(160, 120);
        draw(again, first, true);
        draw(again, c.second, true);
        SoftwareRasterizer whole(160, 120);
        draw(whole, c.second, false);
        EXPECT_EQ(again.pixels(), whole.pixels());
    }
}

// A texture's opaque texels are learnt row by row as quads first read them: a quad reading other
// rows of the same texture in a later frame (here with holes, each row's in another place) must
// hide exactly what those rows hide, as a rasteriser that never learns covers draws it.
TEST(SoftwareRasterizer, RowsOfATextureLearntLaterHideOnlyWhatTheirOwnTexelsCover) {
    constexpr int kSize = 32;
    std::vector<std::uint8_t> sheet(kSize * kSize * 4, 255);
    for (int y = kSize / 2; y < kSize; ++y) {
        for (int x = y % 7; x < y % 7 + 3 + y % 5; ++x) {
            sheet[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = 0;
        }
    }
    const std::vector<std::uint8_t> stripes = StripedTexture(64, 64, 11);
    const auto frame = [&](SoftwareRasterizer& raster, bool known, float v0) {
        const SoftwareRasterizer::Source under{stripes.data(), 64, 64, 64 * 4, known ? 31u : 0u};
        const SoftwareRasterizer::Source cover{sheet.data(), kSize, kSize, kSize * 4, known ? 32u : 0u};
        raster.Fill({0, 0, 96, 64}, kBackground);
        DrawTexels(raster, under, 0.0f, 0.0f, 96.0f, 64.0f, 0.0f, 64.0f, 0.0f, 64.0f, {255, 255, 255, 255});
        DrawTexels(raster, cover, 8.0f, 4.0f, 80.0f, 56.0f, 0.0f, kSize, v0, v0 + kSize / 2.0f, {255, 255, 255, 255});
        raster.Execute();
    };
    SoftwareRasterizer learning(96, 64);
    SoftwareRasterizer plain(96, 64);
    frame(learning, true, 0.0f);  // the opaque rows
    frame(learning, true, kSize / 2.0f);  // the rows with holes, learnt now
    frame(plain, false, kSize / 2.0f);
    EXPECT_EQ(learning.pixels(), plain.pixels());
}

}  // namespace
}  // namespace engine
