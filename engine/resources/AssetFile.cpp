/*
 * Reads a whole asset file into a string, checking its size first so that an oversized file is
 * refused before its bytes are loaded.
 */
#include "engine/resources/AssetFile.h"

#include <system_error>

#include "engine/base/FileBytes.h"

namespace engine {

std::optional<std::string> AssetFile::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // A file that does not exist already ends here, with the system's reason in the message.
    if (ec) {
        error = "cannot read: " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        error = "file too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    auto bytes = FileBytes::Read(file);
    if (!bytes) error = "cannot open";
    return bytes;
}

}  // namespace engine
