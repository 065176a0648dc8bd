#pragma once
// Builds a sprite collection's atlas from its SVG art, or reads it from the on-disk cache when
// neither the collection file nor any art file has changed (the cache key is a hash of their
// bytes). Art that is missing or unreadable becomes a visible placeholder with a warning, so
// the game always runs.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteSheetDefinition.h"

namespace engine {

struct AtlasBuildOptions {
    /// Folder the art paths are relative to.
    std::filesystem::path dataRoot;
    /// Where built atlases are kept; empty: no cache (always rasterise).
    std::filesystem::path cacheDir;
    /// Largest atlas page side, pixels.
    int maxPageSide = 2048;
    /// Rasterising threads; 0: one per processor (at most 8).
    int threads = 0;
};

struct AtlasBuildStats {
    bool fromCache = false;
    int rasterised = 0;
    int placeholders = 0;
};

class SpriteAtlasBuilder {
public:
    /// The atlas of collection NAME (used in messages and the cache file name) from DEFINITION,
    /// whose file text was DEFINITION_TEXT. Null only when SDL cannot allocate the pages.
    static std::optional<SpriteAtlas> Build(std::string_view name, std::string_view definitionText,
                                            const SpriteSheetDefinition& definition,
                                            const AtlasBuildOptions& options, AtlasBuildStats* stats = nullptr);

    /// The default cache folder: $BRAKKEL_CACHE_DIR, else $XDG_CACHE_HOME/brakkel, else
    /// ~/.cache/brakkel, else build/cache below the working folder; "/atlas" appended.
    static std::filesystem::path DefaultCacheDir();

    /// Side of the placeholder square drawn for missing art of unknown size, pixels.
    static constexpr int kPlaceholderSide = 64;
};

}  // namespace engine
