/*
 * Turns a photo file into the saved face and loads that face back for showing. UsePhoto chains the
 * steps: LoadPhoto checks the file and passes its bytes to DecodePhoto, the frame is fitted to the
 * photo, MakeFace cuts and scales it, Save writes it and Mask rounds the image to be shown. The
 * file holds the unmasked square, so LoadSavedFace masks it again after loading. Failures come
 * back as nullopt or false.
 */
#include "game/boss/CustomFace.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "engine/image/ImageLimits.h"
#include "engine/services/AtomicFile.h"
#include "game/boss/TextureScale.h"

namespace game {

namespace {
constexpr const char* kContext = "CustomFace";

engine::ImageLimits PhotoLimits() {
    engine::ImageLimits limits;
    // Both limits matter: 8192 x 8192 passes the side limit but holds 67,108,864 pixels, over the
    // 40 million allowed. Other limits keep their defaults.
    limits.maxSide = CustomFace::kMaxPhotoSide;
    limits.maxPixels = CustomFace::kMaxPhotoPixels;
    return limits;
}
}  // namespace

std::optional<engine::Image> CustomFace::DecodePhoto(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) {
        engine::Log::Error("The picture " + name + " is empty; the face stays as it was", kContext);
        return std::nullopt;
    }
    std::optional<engine::Image> photo = engine::Image::Decode(bytes, PhotoLimits());
    if (!photo || photo->empty()) {
        engine::Log::Error("The picture " + name +
                               " is not a PNG or JPEG image we can open (broken, or larger than " +
                               std::to_string(kMaxPhotoSide) + " pixels a side); the face stays as it was",
                           kContext);
        return std::nullopt;
    }
    return photo;
}

std::optional<engine::Image> CustomFace::LoadPhoto(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        engine::Log::Error("The picture " + path.string() + " cannot be read: " + error.message(), kContext);
        return std::nullopt;
    }
    // Tested before reading, so an oversized file is not brought into memory.
    if (size > PhotoLimits().maxEncodedBytes) {
        engine::Log::Error("The picture " + path.string() + " is too large a file", kContext);
        return std::nullopt;
    }
    using Bytes = std::vector<std::uint8_t>;
    // A failed read becomes empty bytes, which DecodePhoto reports as an empty picture.
    const Bytes bytes = engine::FileBytes::Read<Bytes>(path).value_or(Bytes{});
    return DecodePhoto(bytes, path.string());
}

engine::Image CustomFace::MakeFace(engine::Image photo, const FaceCropFrame& frame) {
    frame.Cut(photo);  // a square outside the photo keeps it whole; it is still scaled
    TextureScale::Point(photo, kFaceSize, kFaceSize);
    return photo;
}

void CustomFace::Mask(engine::Image& face) {
    const float cx = static_cast<float>(face.width()) / 2.0f, cy = static_cast<float>(face.height()) / 2.0f;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Pixel centres are measured in half sides. In a 256 face a corner gives 127.5 / 128 =
            // 0.996 on both axes, a sum of 1.98, and is cleared; the middle of an edge gives about
            // 0.99 and stays.
            const float dx = (static_cast<float>(x) + 0.5f - cx) / cx, dy = (static_cast<float>(y) + 0.5f - cy) / cy;
            if (dx * dx + dy * dy > 1.0f) {
                engine::Rgba8 p = face.GetPixel(x, y);
                p.a = 0;
                face.SetPixel(x, y, p);
            }
        }
    }
}

bool CustomFace::Save(const engine::Image& face, const std::filesystem::path& path) {
    const std::vector<std::uint8_t> png = face.EncodeToPng();
    if (png.empty()) {
        engine::Log::Error("The face could not be encoded; the saved face stays as it was", kContext);
        return false;
    }
    return engine::AtomicFile::Write(path, png);
}

std::optional<engine::Image> CustomFace::UsePhoto(const std::filesystem::path& photoPath,
                                                  const std::filesystem::path& facePath, FaceCropFrame& frame) {
    std::optional<engine::Image> photo = LoadPhoto(photoPath);
    if (!photo) return std::nullopt;
    // Drops an earlier pan and turn of the caller's frame; an earlier zoom may carry over, clamped
    // to the new range.
    frame.SetDimensions(photo->width(), photo->height(), false);
    engine::Image face = MakeFace(std::move(*photo), frame);
    if (!Save(face, facePath)) return std::nullopt;
    Mask(face);
    return face;
}

std::optional<engine::Image> CustomFace::LoadSavedFace(const std::filesystem::path& facePath) {
    std::error_code error;
    // Having no saved face is an ordinary case and is not logged.
    if (!std::filesystem::exists(facePath, error)) return std::nullopt;
    std::optional<engine::Image> face = LoadPhoto(facePath);
    if (face) Mask(*face);
    return face;
}

}  // namespace game
