#pragma once
// Reads and writes built atlases in the cache folder: raw RGBA pages plus each sprite's
// rectangle, so a warm start is a file read instead of rasterising every drawing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/resources/SpriteAtlas.h"

namespace engine {

class SpriteAtlasCache {
public:
    /// The cache file of collection NAME under KEY in DIR.
    static std::filesystem::path FileFor(const std::filesystem::path& dir, std::string_view name, std::uint64_t key);
    /// The atlas stored at FILE, nullopt when absent, truncated or inconsistent with
    /// SPRITE_COUNT (a damaged cache is rebuilt, never trusted).
    static std::optional<SpriteAtlas> Read(const std::filesystem::path& file, std::size_t spriteCount);
    /// Stores ATLAS at FILE through a temporary file and a rename, so a crash leaves no
    /// half-written cache. False (a warning logged) when the folder is not writable.
    static bool Write(const std::filesystem::path& file, const SpriteAtlas& atlas);
};

}  // namespace engine
