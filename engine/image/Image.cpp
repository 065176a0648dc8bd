/*
 * Holds an RGBA8 image as one flat vector and offers single-pixel access, block copies and
 * scaling. An empty vector marks an image without content, which is what a refused size or a
 * failed scaling yields. Single reads clamp to the edge, and Resized leans on that when its
 * samples reach past the last row or column. Block calls check the whole rectangle first and then
 * copy row by row. Encoding and decoding are handed to ImageCodec.
 */
#include "engine/image/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/image/ImageCodec.h"

namespace engine {
namespace {

// Bilinear weights are kept in float and only rounded once per channel.
struct PixelF {
    float r, g, b, a;
};

// Blends each channel linearly: t = 0 gives p and t = 1 gives q, so 10 and 20 at t = 0.25 give
// 12.5.
PixelF Mix(const PixelF& p, const PixelF& q, float t) {
    return PixelF{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

PixelF ToFloat(Rgba8 p) { return PixelF{float(p.r), float(p.g), float(p.b), float(p.a)}; }

// Halves round away from zero, so 12.5 becomes 13. The clamp comes before the cast because a value
// outside 0..255 would wrap in eight bits.
std::uint8_t RoundChannel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Image::Image(std::int32_t width, std::int32_t height, Rgba8 fill) {
    // A refused size returns with width_ and height_ still 0 and no pixels, the same state as a
    // default-constructed image.
    if (!ImageLimits{}.Accepts(width, height)) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Rgba8 Image::GetPixel(std::int32_t x, std::int32_t y) const {
    // Must come before the clamps: with width_ at 0 the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (pixels_.empty()) return Rgba8{0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * static_cast<std::size_t>(y)];
}

void Image::SetPixel(std::int32_t x, std::int32_t y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * static_cast<std::size_t>(y)] = pixel;
}

bool Image::SetPixels(std::span<const Rgba8> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

std::vector<Rgba8> Image::GetPixels(std::int32_t x, std::int32_t y, std::int32_t blockWidth,
                                    std::int32_t blockHeight) const {
    // Subtracting x from width_ instead of adding it to blockWidth avoids integer overflow, as x
    // is already known not to be negative. In an image 4 wide, x = 3 leaves room for 1 pixel, so a
    // blockWidth of 2 is refused.
    if (x < 0 || y < 0 || blockWidth < 1 || blockHeight < 1 || blockWidth > width_ - x ||
        blockHeight > height_ - y) {
        return {};
    }
    std::vector<Rgba8> block;
    block.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (std::int32_t row = 0; row < blockHeight; ++row) {
        const auto begin = pixels_.begin() + (x + static_cast<std::ptrdiff_t>(width_) * (y + row));
        block.insert(block.end(), begin, begin + blockWidth);
    }
    return block;
}

bool Image::SetPixels(std::int32_t x, std::int32_t y, std::int32_t blockWidth, std::int32_t blockHeight,
                      std::span<const Rgba8> pixels) {
    if (x < 0 || y < 0 || blockWidth < 1 || blockHeight < 1 || blockWidth > width_ - x ||
        blockHeight > height_ - y ||
        pixels.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
        return false;
    }
    for (std::int32_t row = 0; row < blockHeight; ++row) {
        // Source rows are packed blockWidth apart, while the rows they land in are width_ apart.
        const auto source = pixels.begin() + static_cast<std::ptrdiff_t>(blockWidth) * row;
        std::copy(source, source + blockWidth,
                  pixels_.begin() + (x + static_cast<std::ptrdiff_t>(width_) * (y + row)));
    }
    return true;
}

Image Image::Resized(std::int32_t newWidth, std::int32_t newHeight, ResizeFilter filter,
                     const ImageLimits& limits) const {
    if (pixels_.empty() || !limits.Accepts(newWidth, newHeight)) return Image{};
    Image result;
    result.width_ = newWidth;
    result.height_ = newHeight;
    result.pixels_.resize(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
    // Source pixels per target pixel: shrinking 4 to 2 gives 2, enlarging 2 to 4 gives 0.5.
    const float ratioX = static_cast<float>(width_) / static_cast<float>(newWidth);
    const float ratioY = static_cast<float>(height_) / static_cast<float>(newHeight);
    for (std::int32_t y = 0; y < newHeight; ++y) {
        for (std::int32_t x = 0; x < newWidth; ++x) {
            Rgba8 pixel;
            if (filter == ResizeFilter::Point) {
                // Truncation toward zero picks the source pixel whose cell holds the target's corner.
                pixel = GetPixel(static_cast<std::int32_t>(ratioX * static_cast<float>(x)),
                                 static_cast<std::int32_t>(ratioY * static_cast<float>(y)));
            } else {
                // Sample at the target pixel's centre, mapped into source pixel-centre space.
                const float sx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * ratioX - 0.5f);
                // The floor at 0 keeps the blend weights from going negative when enlarging: from
                // 2 to 4, the first pixel would map to 0.5 × 0.5 - 0.5 = -0.25. Shrinking 4 to 2,
                // target 1 maps to 1.5 × 2 - 0.5 = 2.5, an even mix of source pixels 2 and 3.
                const float sy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * ratioY - 0.5f);
                const auto x0 = static_cast<std::int32_t>(sx);
                const auto y0 = static_cast<std::int32_t>(sy);
                const float tx = sx - static_cast<float>(x0);
                const float ty = sy - static_cast<float>(y0);
                // At the far edges x0 + 1 or y0 + 1 can lie outside the image; GetPixel clamps it,
                // so the edge pixel blends with itself.
                const PixelF bottom = Mix(ToFloat(GetPixel(x0, y0)), ToFloat(GetPixel(x0 + 1, y0)), tx);
                const PixelF top = Mix(ToFloat(GetPixel(x0, y0 + 1)), ToFloat(GetPixel(x0 + 1, y0 + 1)), tx);
                const PixelF mixed = Mix(bottom, top, ty);
                pixel = Rgba8{RoundChannel(mixed.r), RoundChannel(mixed.g), RoundChannel(mixed.b),
                              RoundChannel(mixed.a)};
            }
            result.pixels_[static_cast<std::size_t>(x) +
                           static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(y)] = pixel;
        }
    }
    return result;
}

bool Image::Resize(std::int32_t newWidth, std::int32_t newHeight, ResizeFilter filter, const ImageLimits& limits) {
    // Scaling into a separate image is what leaves this one untouched on a refusal.
    Image scaled = Resized(newWidth, newHeight, filter, limits);
    if (scaled.empty()) return false;
    *this = std::move(scaled);
    return true;
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    return ImageCodec::Decode(bytes, limits);
}

std::vector<std::uint8_t> Image::EncodeToPng() const { return ImageCodec::EncodePng(*this); }

std::vector<std::uint8_t> Image::EncodeToJpeg(int quality) const { return ImageCodec::EncodeJpeg(*this, quality); }

}  // namespace engine
