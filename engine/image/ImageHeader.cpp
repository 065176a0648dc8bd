/*
 * Recognises a PNG or JPEG by its leading bytes, reads its pixel size, and separately checks that
 * the data reaches its end marker, all without decoding pixels. Probe tries the PNG layout, where
 * the size sits at fixed offsets, then walks JPEG segments until a frame header gives it.
 * IsComplete needs the format to be known already and hops from chunk to chunk or segment to
 * segment. The functions share no state, and malformed input gives nullopt or false.
 */
#include "engine/image/ImageHeader.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

// The caller must have checked that at + 3 is inside the span. Widening before the shift keeps a
// top byte of 0x80 or more from overflowing a signed int.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint32_t ReadBigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | std::uint32_t{bytes[at + 1]};
}

std::optional<ImageHeader> ProbePng(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width and height at 4 bytes each
    // make 24, so the fixed offsets below are in range.
    if (bytes.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (bytes[i] != kSignature[i]) return std::nullopt;
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
    const std::uint32_t width = ReadBigEndian32(bytes, 16);
    const std::uint32_t height = ReadBigEndian32(bytes, 20);
    // PNG caps both at 2^31 - 1; anything above is a corrupt header.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> ProbeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // end or scan before any frame
        if (at + 2 > bytes.size()) return std::nullopt;
        const std::uint32_t length = ReadBigEndian16(bytes, at);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Counted from at: 2 length bytes, 1 of sample precision, 2 of height, 2 of width. For
            // 00 11 08 04 38 07 80 the length is 17, the height 1080 and the width 1920.
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            const std::uint32_t height = ReadBigEndian16(bytes, at + 3);
            const std::uint32_t width = ReadBigEndian16(bytes, at + 5);
            if (width == 0 || height == 0) return std::nullopt;
            return ImageHeader{ImageFormat::Jpeg, static_cast<std::int32_t>(width),
                               static_cast<std::int32_t>(height)};
        }
        // The length counts its own two bytes but not the marker, so this lands on the next
        // marker. A length past the end just stops the loop, giving nullopt.
        at += length;
    }
    return std::nullopt;
}

bool PngIsComplete(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;  // after the signature
    while (at + 12 <= bytes.size()) {
        // Held in 64 bits so that a length near 2^32 cannot wrap the sum below where size_t has 32
        // bits.
        const std::uint64_t length = ReadBigEndian32(bytes, at);
        const bool end = bytes[at + 4] == 'I' && bytes[at + 5] == 'E' && bytes[at + 6] == 'N' && bytes[at + 7] == 'D';
        const std::uint64_t next = at + 12 + length;  // length, type, data, CRC
        // Tested before the end flag, so an IEND chunk that is itself cut short still counts as
        // incomplete.
        if (next > bytes.size()) return false;
        if (end) return true;
        at = static_cast<std::size_t>(next);
    }
    return false;
}

bool JpegIsComplete(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    std::size_t at = 2;
    bool inScan = false;
    while (at + 1 < bytes.size()) {
        if (inScan) {
            // Entropy-coded data: a 0xFF is followed by a stuffed 0x00, a restart marker, or
            // the marker that ends the scan.
            if (bytes[at] != 0xFF) {
                ++at;
                continue;
            }
            const std::uint8_t next = bytes[at + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at += 2;
                continue;
            }
            if (next == 0xFF) {
                ++at;
                continue;
            }
            // at still points at the 0xFF, so the code below reads the marker that ended the scan.
            // It may be EOI or another segment, as progressive files hold several scans.
            inScan = false;
        }
        if (bytes[at] != 0xFF) return false;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (at + 2 > bytes.size()) return false;
        const std::uint32_t length = ReadBigEndian16(bytes, at);
        if (length < 2 || at + length > bytes.size()) return false;
        at += length;
        // Set only after the scan header has been skipped by its length; the compressed data that
        // follows has no length and is searched byte by byte.
        if (marker == 0xDA) inScan = true;
    }
    return false;
}

}  // namespace

bool ImageHeader::IsComplete(std::span<const std::uint8_t> bytes, ImageFormat format) {
    return format == ImageFormat::Png ? PngIsComplete(bytes) : JpegIsComplete(bytes);
}

std::optional<ImageHeader> ImageHeader::Probe(std::span<const std::uint8_t> bytes) {
    if (auto png = ProbePng(bytes)) return png;
    return ProbeJpeg(bytes);
}

}  // namespace engine
