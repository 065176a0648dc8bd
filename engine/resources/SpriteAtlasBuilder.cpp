/*
 * Turns a sprite sheet definition into atlas pages, by way of the disk cache when it can. Build
 * first reads every art file and hashes the bytes, then either returns the cached atlas under that
 * hash or draws the sprites on several threads, packs them, copies them onto pages and writes the
 * cache. Drawn images, sizes, placements and atlas sprites all share the definition's order, and
 * one index links them throughout.
 */
#include "engine/resources/SpriteAtlasBuilder.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/Log.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/AtlasPacker.h"
#include "engine/resources/ContentHash.h"
#include "engine/resources/SpriteAtlasCache.h"
#include "engine/resources/SvgRasterizer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Bump when the rasterising or packing changes, so old caches are not reused.
constexpr std::string_view kFormatVersion = "atlas-2";

// Drops the error text: a file that cannot be read counts as missing art.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::string error;
    return AssetFile::Read(file, error);
}

// Magenta and black checks with a white border: impossible to mistake for finished art.
SurfacePtr MakePlaceholder(int width, int height) {
    SurfacePtr s = MakeRgbaSurface(width, height);
    if (!s) return s;
    // Aims at four checks along the shorter side, but never smaller than 4 pixels: 64x64 gives
    // cells of 16, and 8x8 gives 4 rather than 2.
    const int cell = std::max(4, std::min(width, height) / 4);
    for (int y = 0; y < height; ++y) {
        // Steps by pitch, not width * 4, since SDL may pad the rows.
        auto* row = reinterpret_cast<std::uint8_t*>(static_cast<char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width; ++x) {
            const bool border = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = border ? 255 : (magenta ? 255 : 0);
            p[1] = border ? 255 : 0;
            p[2] = border ? 255 : (magenta ? 255 : 0);
            p[3] = 255;
        }
    }
    return s;
}

// One sprite's result; `problem` is kept for Build to log, so the worker threads do not log it
// themselves.
struct Drawn {
    SurfacePtr surface;
    bool placeholder = false;
    std::string problem;
};

// Both failures, no bytes and art that cannot be drawn, end in a placeholder. A side that is not
// positive becomes kPlaceholderSide, so an entry of 0x40 gets a 64x40 placeholder.
Drawn Draw(const SpriteSheetEntry& entry, const std::optional<std::string>& bytes) {
    Drawn drawn;
    if (!bytes) {
        drawn.problem = "art file is missing";
    } else {
        std::string error;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        drawn.surface = SvgRasterizer::Rasterize({data, bytes->size()}, entry.width, entry.height, error);
        if (!drawn.surface) drawn.problem = "art file cannot be drawn (" + error + ")";
    }
    if (!drawn.surface) {
        drawn.placeholder = true;
        drawn.surface = MakePlaceholder(entry.width > 0 ? entry.width : SpriteAtlasBuilder::kPlaceholderSide,
                                        entry.height > 0 ? entry.height : SpriteAtlasBuilder::kPlaceholderSide);
    }
    return drawn;
}

std::vector<Drawn> DrawAll(const SpriteSheetDefinition& def, const std::vector<std::optional<std::string>>& art, int threads) {
    // Sized before the threads start: each one writes only to the slots it claims, so the vector
    // needs no lock and the order does not depend on timing.
    std::vector<Drawn> drawn(def.sprites.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once, so a thread with quick sprites simply
        // takes more of them.
        for (std::size_t i = next++; i < drawn.size(); i = next++) drawn[i] = Draw(def.sprites[i], art[i]);
    };
    // No more threads than sprites: 8 threads for 3 sprites gives 3, two in the pool plus the
    // calling thread. With no sprites the count is 1 and the loop ends at once.
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(drawn.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    // The workers use `next`, `drawn` and the arguments by reference, so they must finish before
    // this function returns.
    for (std::thread& t : pool) t.join();
    return drawn;
}

}  // namespace

fs::path SpriteAtlasBuilder::DefaultCacheDir() {
    if (const char* dir = std::getenv("BRAKKEL_CACHE_DIR"); dir && *dir) return fs::path(dir) / "atlas";
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "brakkel" / "atlas";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "brakkel" / "atlas";
    return fs::path("build") / "cache" / "atlas";
}

std::optional<SpriteAtlas> SpriteAtlasBuilder::Build(std::string_view name, std::string_view definitionText,
                                                     const SpriteSheetDefinition& definition,
                                                     const AtlasBuildOptions& options, AtlasBuildStats* stats) {
    AtlasBuildStats local;
    AtlasBuildStats& st = stats ? *stats : local;
    // Clears what a reused stats object held from an earlier build.
    st = {};

    std::vector<std::optional<std::string>> art;
    art.reserve(definition.sprites.size());
    // Whatever changes the pixels or the layout must go into this key, or an outdated atlas would
    // be reused. The thread count is left out because it does not affect the result.
    ContentHash key;
    key.AddPart(kFormatVersion);
    key.AddPart(std::to_string(options.maxPageSide));
    key.AddPart(definitionText);
    for (const SpriteSheetEntry& e : definition.sprites) {
        art.push_back(e.art.empty() ? std::nullopt : ReadFile(options.dataRoot / e.art));
        // The marker stands in for absent art, so adding the file later changes the key and the
        // cached placeholder is no longer picked up. An empty file is hashed as empty, not as
        // missing.
        key.AddPart(art.back() ? *art.back() : std::string_view("\x01missing"));
    }

    // An empty path means no cache and skips both the read and the write below.
    const fs::path cacheFile = options.cacheDir.empty() ? fs::path()
                                                        : SpriteAtlasCache::FileFor(options.cacheDir, name, key.value());
    if (!cacheFile.empty()) {
        if (auto cached = SpriteAtlasCache::Read(cacheFile, definition.sprites.size())) {
            st.fromCache = true;
            for (std::size_t i = 0; i < cached->sprites.size(); ++i) {
                // The cache file holds no names. They can be restored by index because the
                // definition text is part of the key, so the order is the same.
                cached->sprites[i].name = definition.sprites[i].name;
                // The warning is repeated on cache hits, so missing art stays visible in the log
                // after the first build.
                if (cached->sprites[i].placeholder) {
                    ++st.placeholders;
                    Log::Warning("sprite \"" + definition.sprites[i].name + "\" has no usable art (" +
                                     definition.sprites[i].art + "); drawing a placeholder",
                                 std::string(name));
                }
            }
            return cached;
        }
    }

    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const int threads = options.threads > 0 ? options.threads
                                            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<Drawn> drawn = DrawAll(definition, art, threads);

    std::vector<std::pair<int, int>> sizes;
    // A sprite without a surface still takes a 1x1 place, which keeps the indexes of sizes and
    // placements in step with the sprites.
    for (const Drawn& d : drawn) sizes.emplace_back(d.surface ? d.surface->w : 1, d.surface ? d.surface->h : 1);
    const AtlasPacking packing = AtlasPacker::Pack(sizes, options.maxPageSide);

    SpriteAtlas atlas;
    atlas.pixelsPerUnit = definition.pixelsPerUnit;
    for (const auto& size : packing.pages) {
        SurfacePtr page = MakeRgbaSurface(std::max(1, size.width), std::max(1, size.height));
        if (!page) {
            Log::Error(std::string("cannot allocate an atlas page: ") + SDL_GetError(), std::string(name));
            return std::nullopt;
        }
        atlas.pages.push_back(std::move(page));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const SpriteSheetEntry& e = definition.sprites[i];
        const AtlasPlacement& at = packing.placements[i];
        AtlasSprite sprite{e.name, at.page, at.x, at.y, sizes[i].first, sizes[i].second, e.anchorX, e.anchorY,
                           drawn[i].placeholder};
        if (drawn[i].surface) {
            // Without blending the blit copies alpha as it is; blending onto the page would alter
            // half-transparent edges.
            SDL_SetSurfaceBlendMode(drawn[i].surface.get(), SDL_BLENDMODE_NONE);
            SDL_Rect dest{at.x, at.y, sizes[i].first, sizes[i].second};
            SDL_BlitSurface(drawn[i].surface.get(), nullptr, atlas.pages[static_cast<std::size_t>(at.page)].get(), &dest);
        }
        if (drawn[i].placeholder) {
            ++st.placeholders;
            Log::Warning("sprite \"" + e.name + "\": " + drawn[i].problem + " (" + e.art + "); drawing a placeholder",
                         std::string(name));
        } else {
            ++st.rasterised;
        }
        atlas.sprites.push_back(std::move(sprite));
    }
    // The result is ignored on purpose: a failed write costs only a rebuild next time.
    if (!cacheFile.empty()) SpriteAtlasCache::Write(cacheFile, atlas);
    return atlas;
}

}  // namespace engine
