#include <gtest/gtest.h>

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
