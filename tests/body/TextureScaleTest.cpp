// Scaling images on worker threads: the slicing, both samplings, and the same pixels whatever
// the number of threads.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "game/boss/TextureScale.h"

namespace game::testing {
namespace {

using engine::Image;
using engine::Rgba8;

// Every pixel distinct, so a wrong source index shows.
Image Pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Red and green keep the low eight bits of x and y, so two pixels less than 256 apart
            // in both directions differ in colour.
            image.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>((x * 7 + y * 13) & 255), 255});
        }
    }
    return image;
}

TEST(TextureScale, RowsAreSlicedEvenlyWithTheRestOnTheLastSlice) {
    struct Case {
        int height, processors;
        std::vector<std::pair<int, int>> slices;
    };
    // The slice height is a whole division and the end row is exclusive: 10 rows on 4 processors
    // give 10 / 4 = 2 rows each, and the last slice runs from 6 to 10 to take in the two left
    // over. With fewer rows than processors there is one slice per row, so none is empty.
    const Case cases[] = {
        {256, 4, {{0, 64}, {64, 128}, {128, 192}, {192, 256}}},
        {3, 4, {{0, 1}, {1, 2}, {2, 3}}},
        {10, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}},
        {7, 1, {{0, 7}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const auto& s : TextureScale::Slices(c.height, c.processors)) got.emplace_back(s.start, s.end);
        EXPECT_EQ(got, c.slices) << c.height << " rows on " << c.processors;
    }
}

TEST(TextureScale, PointSamplingTakesTheTruncatedSourcePixel) {
    Image image = Pattern(1000, 1000);
    // Point overwrites the image it is given, so the expected pixels need a copy taken beforehand.
    const Image source = image;
    ASSERT_TRUE(TextureScale::Point(image, 256, 256, 4));
    ASSERT_EQ(image.width(), 256);
    // The ratio is 1000 / 256 = 3.90625, so x = 100 lands on 390.625 and must read column 390,
    // where rounding would read 391. The last pixel, 255, reads 996 and stays inside the source.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {100, 37}, {255, 255}, {128, 200}}) {
        EXPECT_EQ(image.GetPixel(x, y), source.GetPixel(static_cast<int>(3.90625f * static_cast<float>(x)),
                                                        static_cast<int>(3.90625f * static_cast<float>(y))))
            << x << "," << y;
    }
    Image same = Pattern(37, 20);
    ASSERT_TRUE(TextureScale::Point(same, 37, 20, 3));
    EXPECT_EQ(same.GetPixels(), Pattern(37, 20).GetPixels());
}

TEST(TextureScale, BilinearBlendsInQuartersWithoutReadingPastTheSource) {
    Image image(2, 2);
    // Red changes only with x and green only with y, so each channel checks the blend along one
    // axis.
    image.SetPixel(0, 0, {0, 0, 0, 255});
    image.SetPixel(1, 0, {200, 0, 0, 255});
    image.SetPixel(0, 1, {0, 200, 0, 255});
    image.SetPixel(1, 1, {200, 200, 0, 255});
    ASSERT_TRUE(TextureScale::Bilinear(image, 4, 4, 2));
    // The ratio is (2 - 1) / 4: fractions 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.GetPixel(i, 0).r, 50 * i);
        EXPECT_EQ(image.GetPixel(0, i).g, 50 * i);
    }
}

TEST(TextureScale, ThreadsGiveTheSamePixelsAsOne) {
    for (const bool bilinear : {false, true}) {
        Image one = Pattern(401, 303);
        Image many = one;
        // Both samplings share one signature. A function pointer carries no default arguments, so
        // the calls below must name the thread count.
        const auto scale = bilinear ? &TextureScale::Bilinear : &TextureScale::Point;
        ASSERT_TRUE(scale(one, 256, 256, 1));
        ASSERT_TRUE(scale(many, 256, 256, 8));
        EXPECT_EQ(one.GetPixels(), many.GetPixels()) << (bilinear ? "bilinear" : "point");
    }
}

TEST(TextureScale, BadSizesAreRefusedAndLeaveTheImage) {
    engine::Log::SetPrintEnabled(false);
    Image tiny(1, 1);
    // Blending needs a second pixel in each direction, which a 1x1 source does not have.
    EXPECT_FALSE(TextureScale::Bilinear(tiny, 4, 4));
    Image image = Pattern(8, 8);
    EXPECT_FALSE(TextureScale::Point(image, 0, 5));
    EXPECT_FALSE(TextureScale::Point(image, 30000, 30000));
    EXPECT_EQ(image.width(), 8);
    Image empty;
    EXPECT_FALSE(TextureScale::Point(empty, 4, 4));
}

}  // namespace
}  // namespace game::testing
