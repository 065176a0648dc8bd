/*
 * Converts between PNG or JPEG bytes and Image by way of SDL surfaces. Decoding checks the byte
 * count, the probed header, the size limits and completeness before the decoder runs, then
 * converts to RGBA and copies the pixels out. Encoding copies the image into a surface and has
 * SDL_image write it to a stream backed by a byte vector. Both directions reverse the row order,
 * since Image starts at the bottom row and SDL at the top. A failed step ends the call with
 * nullopt or an empty vector.
 */
#include "engine/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/image/ImageHeader.h"

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A growable in-memory SDL stream, so the encoders write straight into a byte vector.
struct GrowableBuffer {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// OpenBufferStream stores the GrowableBuffer pointer in data1 and installs these callbacks
// together, so the cast matches what was stored.
GrowableBuffer& BufferOf(SDL_RWops* stream) { return *static_cast<GrowableBuffer*>(stream->hidden.unknown.data1); }

Sint64 BufferSize(SDL_RWops* stream) { return static_cast<Sint64>(BufferOf(stream).bytes.size()); }

// The base stays 0 for RW_SEEK_SET. In a 10-byte buffer, -4 from RW_SEEK_END gives position 6. A
// target before the start returns -1 and leaves the position alone; one past the end is accepted,
// and a later write fills the gap with zeros.
Sint64 BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    GrowableBuffer& buffer = BufferOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(buffer.position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(buffer.bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    buffer.position = static_cast<std::size_t>(target);
    return target;
}

size_t BufferRead(SDL_RWops* stream, void* out, size_t size, size_t count) {
    GrowableBuffer& buffer = BufferOf(stream);
    // Turning away size 0 here also protects the division below.
    if (size == 0 || buffer.position >= buffer.bytes.size()) return 0;
    // Only whole items are read: with 7 bytes left and a size of 4, one item is copied and 3 bytes
    // stay unread.
    const std::size_t whole = std::min(count, (buffer.bytes.size() - buffer.position) / size);
    std::memcpy(out, buffer.bytes.data() + buffer.position, whole * size);
    buffer.position += whole * size;
    return whole;
}

size_t BufferWrite(SDL_RWops* stream, const void* in, size_t size, size_t count) {
    GrowableBuffer& buffer = BufferOf(stream);
    const std::size_t length = size * count;
    // Grows only when the write passes the end, so writing after a seek back overwrites in place.
    // In a 10-byte buffer, 4 bytes at position 8 extend it to 12, while 4 bytes at position 2
    // leave it at 10.
    if (buffer.position + length > buffer.bytes.size()) buffer.bytes.resize(buffer.position + length);
    std::memcpy(buffer.bytes.data() + buffer.position, in, length);
    buffer.position += length;
    return count;
}

// Frees only the stream object; the bytes belong to the GrowableBuffer in Encode, which reads them
// after closing.
int BufferClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The stream keeps a bare pointer to buffer, so buffer must stay in place until the stream is
// closed.
SDL_RWops* OpenBufferStream(GrowableBuffer& buffer) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &buffer;
    return stream;
}

// The image's rows top-down in an SDL surface that owns its memory (SDL counts rows from the top).
SurfacePtr ToSurface(const Image& image) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    const auto& pixels = image.GetPixels();
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * sizeof(Rgba8);
    for (std::int32_t row = 0; row < image.height(); ++row) {
        // With a height of 3, surface row 0 takes image row 2. Rows are copied one at a time
        // because the surface's pitch may exceed rowBytes.
        const std::size_t sourceRow = static_cast<std::size_t>(image.height() - 1 - row);
        std::memcpy(base + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
                    pixels.data() + sourceRow * static_cast<std::size_t>(image.width()), rowBytes);
    }
    return surface;
}

// The steps both formats share; save does the format's own writing and returns 0 on success.
template <typename Save>
std::vector<std::uint8_t> Encode(const Image& image, const char* what, Save save) {
    if (image.empty()) {
        Log::Error(std::string("cannot encode an empty image as ") + what);
        return {};
    }
    const SurfacePtr surface = ToSurface(image);
    GrowableBuffer buffer;
    SDL_RWops* stream = surface ? OpenBufferStream(buffer) : nullptr;
    if (stream == nullptr) {
        Log::Error(std::string("out of memory encoding ") + what);
        return {};
    }
    const int result = save(surface.get(), stream);
    SDL_RWclose(stream);
    if (result != 0 || buffer.bytes.empty()) {
        Log::Error(std::string("encoding ") + what + " failed: " + SDL_GetError());
        return {};
    }
    // bytes is a member of the local buffer, so a return without std::move would copy it.
    return std::move(buffer.bytes);
}

}  // namespace

std::optional<Image> ImageCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxEncodedBytes) {
        Log::Error("image file too large: " + std::to_string(bytes.size()) + " bytes");
        return std::nullopt;
    }
    const std::optional<ImageHeader> header = ImageHeader::Probe(bytes);
    if (!header) {
        Log::Error("not a PNG or JPEG image");
        return std::nullopt;
    }
    if (!limits.Accepts(header->width, header->height)) {
        Log::Error("image too large: " + std::to_string(header->width) + " x " + std::to_string(header->height));
        return std::nullopt;
    }
    if (!ImageHeader::IsComplete(bytes, header->format)) {
        Log::Error("image file is cut short");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return std::nullopt;
    // Only the decoder of the probed format ever sees the bytes.
    const char* type = header->format == ImageFormat::Png ? "PNG" : "JPG";
    // The 1 hands the stream to SDL_image, which closes it on failure too, so nothing below has
    // to.
    const SurfacePtr decoded(IMG_LoadTyped_RW(stream, 1, type));
    if (!decoded) {
        Log::Error(std::string("image decoding failed: ") + IMG_GetError());
        return std::nullopt;
    }
    // The limits were tested against the header's numbers, so they hold for the real pixels only
    // if the decoder reports the same size.
    if (decoded->w != header->width || decoded->h != header->height) {
        Log::Error("image size differs from its header");
        return std::nullopt;
    }
    // Gives four bytes per pixel in R, G, B, A memory order whatever the machine's endianness,
    // which the row copies into Rgba8 rely on.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error(std::string("image conversion failed: ") + SDL_GetError());
        return std::nullopt;
    }
    Image image;
    image.width_ = rgba->w;
    image.height_ = rgba->h;
    image.pixels_.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    const auto* base = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Rgba8);
    for (std::int32_t row = 0; row < rgba->h; ++row) {
        const std::size_t targetRow = static_cast<std::size_t>(rgba->h - 1 - row);
        std::memcpy(image.pixels_.data() + targetRow * static_cast<std::size_t>(rgba->w),
                    base + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch), rowBytes);
    }
    return image;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    // The 0 tells SDL_image to leave the stream open, because Encode closes it itself; a 1 would
    // close it twice.
    return Encode(image, "PNG", [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    // Clamped before the capture, so a quality of 0 encodes as 1 and 150 as 100.
    const int clamped = std::clamp(quality, 1, 100);
    return Encode(image, "JPEG", [clamped](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, clamped);
    });
}

}  // namespace engine
