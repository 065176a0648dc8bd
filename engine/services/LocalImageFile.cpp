/*
 * Reads an image file whole and decodes it, with the same limits bounding first the encoded size
 * and then the decoding.
 */
#include "engine/services/LocalImageFile.h"

#include "engine/base/Log.h"
#include "engine/services/DiskFileSystem.h"

namespace engine {

std::string LocalImageFile::PathOf(const std::string& addressOrPath) {
    constexpr std::string_view kPrefix = "file://";
    if (addressOrPath.starts_with(kPrefix)) return addressOrPath.substr(kPrefix.size());
    return addressOrPath;
}

std::optional<Image> LocalImageFile::Load(const std::string& addressOrPath, const ImageLimits& limits) {
    const std::string path = PathOf(addressOrPath);
    const auto bytes = DiskFileSystem().Read(path, limits.maxEncodedBytes);
    if (!bytes) {
        Log::Error("cannot read image file", path);
        return std::nullopt;
    }
    std::optional<Image> image = Image::Decode(*bytes, limits);
    if (!image) Log::Error("cannot decode image file", path);
    return image;
}

}  // namespace engine
