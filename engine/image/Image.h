#pragma once
// A CPU image of RGBA8 pixels. Rows run from the bottom row up and each row from left to right,
// so pixel (x, y) sits at index x + width × y with y = 0 the bottom row (the order the game's
// pixel code and the texture upload expect).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/image/ImageHeader.h"
#include "engine/image/ImageLimits.h"
#include "engine/image/Rgba8.h"

namespace engine {

enum class ResizeFilter : std::uint8_t { Point, Bilinear };

class Image {
public:
    Image() = default;
    /// A WIDTH × HEIGHT image filled with FILL (transparent black by default). Sizes outside
    /// the default limits give an empty image.
    Image(std::int32_t width, std::int32_t height, Rgba8 fill = Rgba8{0, 0, 0, 0});

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    /// The pixel at (x, y), y from the bottom; coordinates outside the image are clamped to the edge.
    Rgba8 GetPixel(std::int32_t x, std::int32_t y) const;
    /// Sets the pixel at (x, y); coordinates outside the image are ignored.
    void SetPixel(std::int32_t x, std::int32_t y, Rgba8 pixel);

    /// All pixels, bottom row first.
    const std::vector<Rgba8>& GetPixels() const { return pixels_; }
    /// Replaces all pixels; false (and nothing changes) unless PIXELS holds width × height entries.
    bool SetPixels(std::span<const Rgba8> pixels);
    /// The block of BLOCK_WIDTH × BLOCK_HEIGHT pixels whose bottom-left corner is (x, y), bottom
    /// row first; empty when the block does not lie inside the image.
    std::vector<Rgba8> GetPixels(std::int32_t x, std::int32_t y, std::int32_t blockWidth,
                                 std::int32_t blockHeight) const;
    /// Writes a block whose bottom-left corner is (x, y); false (nothing written) when the block
    /// does not lie inside the image or PIXELS has the wrong size.
    bool SetPixels(std::int32_t x, std::int32_t y, std::int32_t blockWidth, std::int32_t blockHeight,
                   std::span<const Rgba8> pixels);

    /// This image scaled to NEW_WIDTH × NEW_HEIGHT; empty when the size is outside LIMITS or
    /// this image is empty.
    Image Resized(std::int32_t newWidth, std::int32_t newHeight, ResizeFilter filter,
                  const ImageLimits& limits = {}) const;
    /// Scales in place; false (image unchanged) when Resized would be empty.
    bool Resize(std::int32_t newWidth, std::int32_t newHeight, ResizeFilter filter,
                const ImageLimits& limits = {});

    /// Decodes a PNG or JPEG. Nullopt (with an error logged) for any other format, a corrupt
    /// file, or a size outside LIMITS, which is checked before any pixel memory is reserved.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
    /// PNG bytes of this image with its alpha; empty on failure.
    std::vector<std::uint8_t> EncodeToPng() const;
    /// JPEG bytes (alpha dropped) at QUALITY 1..100 (clamped); empty on failure.
    std::vector<std::uint8_t> EncodeToJpeg(int quality) const;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<Rgba8> pixels_;

    friend class ImageCodec;
};

}  // namespace engine
