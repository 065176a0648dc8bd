#pragma once
// Reads an encoded image's format and size from its first bytes, without decoding pixels.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

enum class ImageFormat : std::uint8_t { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    std::int32_t width = 0;
    std::int32_t height = 0;

    /// The format and size of a PNG or JPEG; nullopt for anything else or a truncated header.
    static std::optional<ImageHeader> Probe(std::span<const std::uint8_t> bytes);
    /// Whether the file runs to its end marker (PNG: every chunk whole up to IEND; JPEG: the
    /// segments and scans up to EOI). Decoders fill a cut-off image with grey and carry on; a
    /// photo cut in half must be refused instead.
    static bool IsComplete(std::span<const std::uint8_t> bytes, ImageFormat format);
};

}  // namespace engine
