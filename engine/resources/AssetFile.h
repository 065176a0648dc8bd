#pragma once
// Reading asset files whole, with a size bound so a stray huge file cannot exhaust memory.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AssetFile {
public:
    /// Largest asset file read, bytes.
    static constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;

    /// The bytes of FILE; nullopt with the reason in ERROR when it cannot be read or is too big.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
