/*
 * Tests an RGBA image stored bottom row first, along with its PNG and JPEG codecs, its resizing
 * and the header checks made on encoded files. Files hold the top row first, so rows are flipped
 * both when encoding and when decoding; SDL_image serves as the independent reader and writer that
 * would expose a missing flip. Small images with distinct pixels make misplaced rows or columns
 * visible, and hand-built headers claim huge sizes without needing huge files.
 */
#include "engine/image/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace {

using engine::Image;
using engine::ResizeFilter;
using engine::Rgba8;

const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kHalfWhite{255, 255, 255, 128};

// A 3 × 2 image, every pixel different, bottom row red, green, blue.
Image Sample() {
    Image image(3, 2);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, kGreen);
    image.SetPixel(2, 0, kBlue);
    image.SetPixel(0, 1, kHalfWhite);
    // Fully transparent yet coloured: a codec that cleared or premultiplied hidden colours would
    // lose these values, and the PNG round trip would notice.
    image.SetPixel(1, 1, Rgba8{10, 20, 30, 0});
    image.SetPixel(2, 1, Rgba8{1, 2, 3, 4});
    return image;
}

TEST(Image, PixelsAreStoredBottomRowFirst) {
    const Image image = Sample();
    const auto& pixels = image.GetPixels();
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[0], kRed);
    EXPECT_EQ(pixels[2], kBlue);
    EXPECT_EQ(pixels[3], kHalfWhite);  // index x + width * y
    // Reading outside clamps each coordinate: -5 becomes 0 and 99 becomes 1, which is index 0 + 3
    // * 1 = 3. Writing outside is ignored instead, as shown further down.
    EXPECT_EQ(image.GetPixel(-5, 99), kHalfWhite) << "clamped to the top-left corner";

    Image copy(3, 2);
    // The count must equal width * height, here 6, so five pixels are refused.
    EXPECT_FALSE(copy.SetPixels(std::vector<Rgba8>(5)));
    ASSERT_TRUE(copy.SetPixels(pixels));
    EXPECT_EQ(copy.GetPixels(), pixels);
    copy.SetPixel(3, 0, kGreen);  // outside: ignored
    EXPECT_EQ(copy.GetPixels(), pixels);
}

TEST(Image, BlockReadAndWrite) {
    Image image = Sample();
    // The arguments are x, y, width and height, and the block comes back bottom row first: two
    // pixels of row 0 from column 1, then two of row 1.
    EXPECT_EQ(image.GetPixels(1, 0, 2, 2), (std::vector<Rgba8>{kGreen, kBlue, Rgba8{10, 20, 30, 0}, Rgba8{1, 2, 3, 4}}));
    // Columns 2 and 3 are asked for but the last one is 2. A block that sticks out is refused
    // whole, not clipped; the write of rows 1 and 2 below is refused for the same reason.
    EXPECT_TRUE(image.GetPixels(2, 0, 2, 1).empty());
    ASSERT_TRUE(image.SetPixels(0, 1, 2, 1, std::vector<Rgba8>{kBlue, kBlue}));
    EXPECT_EQ(image.GetPixel(0, 1), kBlue);
    EXPECT_EQ(image.GetPixel(1, 1), kBlue);
    EXPECT_EQ(image.GetPixel(2, 1), (Rgba8{1, 2, 3, 4}));
    EXPECT_FALSE(image.SetPixels(0, 1, 2, 2, std::vector<Rgba8>(4)));
}

TEST(Image, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Image image = Sample();
    const auto png = image.EncodeToPng();
    ASSERT_FALSE(png.empty());
    const auto decoded = Image::Decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->GetPixels(), image.GetPixels());
}

// Rows must be flipped on the way in and out: another reader sees our bottom row at the bottom.
TEST(Image, RowOrderMatchesOtherReadersAndWriters) {
    const auto png = Sample().EncodeToPng();
    // The stream reads straight from png, which must therefore stay alive during the load. The
    // final 1 hands the stream to SDL_image to close.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(loaded, nullptr);
    // RGBA32 means the bytes R, G, B, A in that order in memory on any byte order, which is what
    // the indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // The pitch is the length of a row in bytes and may include padding, so it is used here rather
    // than width * 4.
    const auto* lastRow = static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * (rgba->h - 1);
    EXPECT_EQ(lastRow[0], 255);  // red at the bottom-left
    EXPECT_EQ(lastRow[1], 0);
    const auto* firstRow = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(firstRow[3], 128);  // the half-transparent white at the top-left

    // And a surface written top-down by SDL decodes with its top row last.
    std::vector<std::uint8_t> encoded(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The final 0 keeps the stream open, because SDL_RWtell must still report how much was
    // written. The buffer is then cut from 65536 bytes to that length, so Decode gets no trailing
    // zeros.
    ASSERT_EQ(IMG_SavePNG_RW(rgba, out, 0), 0);
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(rgba);
    const auto decoded = Image::Decode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->GetPixels(), Sample().GetPixels());
}

TEST(Image, JpegRoundTripIsCloseAndDropsAlpha) {
    Image image(64, 32, kRed);
    for (int x = 0; x < 64; ++x) {
        for (int y = 16; y < 32; ++y) image.SetPixel(x, y, kBlue);  // top half blue
    }
    const auto jpeg = image.EncodeToJpeg(100);
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const auto decoded = Image::Decode(jpeg);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width(), 64);
    ASSERT_EQ(decoded->height(), 32);
    // JPEG is lossy, so each channel may be off by up to 11. Alpha must be exactly 255, since the
    // format stores none.
    const auto near = [](Rgba8 a, Rgba8 b) {
        return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12 && a.a == 255;
    };
    // Rows 4 and 28 lie well away from the colour change at row 16, where compression could blend
    // the two.
    EXPECT_TRUE(near(decoded->GetPixel(10, 4), kRed));
    EXPECT_TRUE(near(decoded->GetPixel(10, 28), kBlue));
}

TEST(Image, PointResizePicksTruncatedSourcePixels) {
    // Each pixel records its own coordinates.
    Image source(10, 7);
    for (int y = 0; y < 7; ++y) {
        // Red holds the column and green the row, so a scaled pixel tells which source pixel it
        // came from.
        for (int x = 0; x < 10; ++x) source.SetPixel(x, y, Rgba8{std::uint8_t(x), std::uint8_t(y), 0, 255});
    }
    const Image scaled = source.Resized(4, 3, ResizeFilter::Point);
    ASSERT_EQ(scaled.width(), 4);
    ASSERT_EQ(scaled.height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Rgba8 pixel = scaled.GetPixel(x, y);
            // The step is 10 / 4 = 2.5 columns, so x from 0 to 3 picks columns 0, 2, 5 and 7. Down
            // the rows it is 7 / 3, picking 0, 2 and 4. Rounding instead of truncating would pick
            // other pixels.
            EXPECT_EQ(pixel.r, static_cast<int>(2.5f * static_cast<float>(x)));
            EXPECT_EQ(pixel.g, static_cast<int>((7.0f / 3.0f) * static_cast<float>(y)));
        }
    }
    EXPECT_EQ(source.Resized(10, 7, ResizeFilter::Point).GetPixels(), source.GetPixels());
}

TEST(Image, BilinearResizeBlendsAndNeverReadsOutside) {
    Image source(2, 2, Rgba8{0, 0, 0, 255});
    source.SetPixel(1, 0, Rgba8{200, 0, 0, 255});
    source.SetPixel(0, 1, Rgba8{0, 200, 0, 255});
    source.SetPixel(1, 1, Rgba8{200, 200, 0, 255});
    // Halving averages the 2 × 2 block.
    EXPECT_EQ(source.Resized(1, 1, ResizeFilter::Bilinear).GetPixel(0, 0), (Rgba8{100, 100, 0, 255}));
    // The expected values follow pixel centres: target column x lies at (x + 0.5) * 2 / 4 - 0.5 in
    // the source. Column 1 lies at 0.25, giving 200 * 0.25 = 50, and column 2 at 0.75, giving 150.
    // Columns 0 and 3 fall at -0.25 and 1.25, outside the centres, and are clamped to the edge
    // pixels. Rows work the same way for green.
    const Image up = source.Resized(4, 4, ResizeFilter::Bilinear);
    EXPECT_EQ(up.GetPixel(0, 0), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(up.GetPixel(3, 3), (Rgba8{200, 200, 0, 255}));
    EXPECT_EQ(up.GetPixel(1, 0).r, 50);
    EXPECT_EQ(up.GetPixel(2, 0).r, 150);
    EXPECT_EQ(up.GetPixel(0, 2).g, 150);
    // Red rises from left to right and never depends on the row.
    for (int y = 0; y < 4; ++y) {
        for (int x = 1; x < 4; ++x) EXPECT_GE(up.GetPixel(x, y).r, up.GetPixel(x - 1, y).r);
        EXPECT_EQ(up.GetPixel(1, y).r, 50);
    }
}

TEST(Image, ResizeRejectsBadSizes) {
    Image image = Sample();
    EXPECT_FALSE(image.Resize(0, 5, ResizeFilter::Point));
    EXPECT_FALSE(image.Resize(-1, 5, ResizeFilter::Bilinear));
    // The product is 10,000,000,000 pixels, beyond 32 bits, so a size check done in int would
    // overflow.
    EXPECT_FALSE(image.Resize(100000, 100000, ResizeFilter::Bilinear));
    // A refused Resize leaves the image as it was.
    EXPECT_EQ(image.width(), 3);
    // An empty image has no pixel to sample, so the result is empty even though the target size is
    // valid. A negative size likewise builds an empty image.
    EXPECT_TRUE(Image().Resized(2, 2, ResizeFilter::Point).empty());
    EXPECT_TRUE(Image(-3, 4).empty());
}

// Builds the start of a PNG with no pixel data behind it. The shifts write each size with its high
// byte first: 300 becomes 0, 0, 1, 44.
std::vector<std::uint8_t> PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

// Height comes before width here, the reverse of PNG, each as two bytes with the high one first:
// 480 becomes 1, 224 and 640 becomes 2, 128. Swapping them would still look valid but report a
// turned image.
std::vector<std::uint8_t> JpegHeaderClaiming(std::uint16_t width, std::uint16_t height) {
    return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC0, 0x00, 0x11, 0x08,
            std::uint8_t(height >> 8), std::uint8_t(height), std::uint8_t(width >> 8), std::uint8_t(width), 3,
            1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
}

TEST(Image, HostileOrBrokenFilesAreRejectedBeforeDecoding) {
    auto truncated = Sample().EncodeToPng();
    truncated.resize(truncated.size() / 2);
    auto flipped = Sample().EncodeToPng();
    // XOR with 0xFF inverts all eight bits, so the byte is sure to change whatever the encoder put
    // there.
    flipped[40] ^= 0xFF;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The wide PNG claims only 200,000 pixels, so a limit on the pixel count alone would let its
    // header through; the length of a side needs its own limit.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"huge png", PngHeaderClaiming(100000, 100000)},
        {"wide png", PngHeaderClaiming(20000, 10)},
        {"huge jpeg", JpegHeaderClaiming(65535, 65535)},
        {"zero png", PngHeaderClaiming(0, 10)},
        {"truncated png", truncated},
        {"corrupt png", flipped},
    };
    for (const auto& c : cases) {
        const engine::LogCapture log;
        EXPECT_FALSE(Image::Decode(c.bytes).has_value()) << c.what;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << c.what;
    }
    engine::ImageLimits tight;
    // The sample has 3 * 2 = 6 pixels, one over this limit, and decodes under the default limits
    // in the round trip test.
    tight.maxPixels = 5;
    EXPECT_FALSE(Image::Decode(Sample().EncodeToPng(), tight).has_value());
}

TEST(ImageHeader, ProbesSizeAndFormat) {
    const auto png = engine::ImageHeader::Probe(PngHeaderClaiming(300, 200));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->format, engine::ImageFormat::Png);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 200);
    const auto jpeg = engine::ImageHeader::Probe(JpegHeaderClaiming(640, 480));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->format, engine::ImageFormat::Jpeg);
    EXPECT_EQ(jpeg->width, 640);
    EXPECT_EQ(jpeg->height, 480);
    // A real encoder's output, to go with the hand-built header. Neither 33 nor 17 is a multiple
    // of 8, so the reported size must be the image's own and not one rounded up to whole blocks.
    const auto real = engine::ImageHeader::Probe(Image(33, 17, kRed).EncodeToJpeg(90));
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(real->width, 33);
    EXPECT_EQ(real->height, 17);
}

// A file runs to its end marker or is cut: every cut of a real PNG and JPEG is caught, data past
// the end marker is allowed, and a stuffed 0xFF 0xD9 inside a scan's data ends nothing.
TEST(ImageHeader, CompletenessFollowsTheStructureToTheEndMarker) {
    using engine::ImageFormat;
    using engine::ImageHeader;
    const std::vector<std::uint8_t> png = Image(21, 13, kRed).EncodeToPng();
    const std::vector<std::uint8_t> jpeg = Image(64, 48, kRed).EncodeToJpeg(90);
    for (const auto& [bytes, format] : {std::pair{png, ImageFormat::Png}, std::pair{jpeg, ImageFormat::Jpeg}}) {
        EXPECT_TRUE(ImageHeader::IsComplete(bytes, format));
        // Starts with zero bytes and ends one byte short of the whole file, so even a missing last
        // byte must be noticed. The span views the prefix without copying it each time.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            const std::span<const std::uint8_t> part(bytes.data(), cut);
            ASSERT_FALSE(ImageHeader::IsComplete(part, format)) << "cut at " << cut << " of " << bytes.size();
        }
        std::vector<std::uint8_t> trailing = bytes;
        trailing.insert(trailing.end(), {0x00, 0x00, 'x'});
        EXPECT_TRUE(ImageHeader::IsComplete(trailing, format)) << "bytes after the end marker";
    }
    // SOI, an SOS segment, scan data holding a stuffed 0xFF and a restart marker, no EOI.
    const std::vector<std::uint8_t> scan = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0x12, 0xFF, 0x00, 0xD9, 0xFF, 0xD0, 0x34};
    EXPECT_FALSE(ImageHeader::IsComplete(scan, ImageFormat::Jpeg));
    std::vector<std::uint8_t> ended = scan;
    // The same bytes become complete once a real end marker follows, so its absence was the only
    // reason for the refusal above.
    ended.insert(ended.end(), {0xFF, 0xD9});
    EXPECT_TRUE(ImageHeader::IsComplete(ended, ImageFormat::Jpeg));
}

}  // namespace
