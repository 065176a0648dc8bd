#pragma once
// Loading a JPEG or PNG from the local disk, by path or by "file://" address.

#include <optional>
#include <string>

#include "engine/image/Image.h"

namespace engine {

class LocalImageFile {
public:
    /// The decoded image at ADDRESS_OR_PATH; nullopt (error logged) when missing, unreadable,
    /// not a PNG or JPEG, or outside LIMITS.
    static std::optional<Image> Load(const std::string& addressOrPath, const ImageLimits& limits = {});
    /// ADDRESS_OR_PATH without a leading "file://".
    static std::string PathOf(const std::string& addressOrPath);
};

}  // namespace engine
