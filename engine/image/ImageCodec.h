#pragma once
// PNG and JPEG decoding and encoding over SDL2_image. Used through Image.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/image/ImageLimits.h"

namespace engine {

class Image;

class ImageCodec {
public:
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits);
    static std::vector<std::uint8_t> EncodePng(const Image& image);
    static std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality);
};

}  // namespace engine
