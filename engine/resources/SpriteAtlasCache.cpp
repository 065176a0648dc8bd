/*
 * Stores a built atlas in one binary file and reads it back. Write puts down the magic, scale,
 * page sizes, sprite table and then the raw pixels, and Read takes them in the same order, so the
 * two must change together. Read answers any mismatch with nullopt, on which the builder draws the
 * atlas again. Sprite names are not stored; the builder fills them in.
 */
#include "engine/resources/SpriteAtlasCache.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "engine/resources/SvgRasterizer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Read refuses a file that starts differently, so a changed layout needs a new value here.
constexpr char kMagic[8] = {'B', 'R', 'K', 'A', 'T', 'L', '0', '1'};
// Checked before the size table is allocated, so a damaged count cannot ask for a huge one.
constexpr std::uint32_t kMaxPages = 64;

class Writer {
public:
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void I32(std::int32_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    // Copies memory as it lies, so numbers are in the byte order of the machine that wrote them.
    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const char*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<char> bytes;
};

class Reader {
public:
    // Keeps a reference: the vector must outlive the reader.
    explicit Reader(const std::vector<char>& bytes) : bytes_(bytes) {}
    bool U32(std::uint32_t& v) { return Raw(&v, sizeof v); }
    bool I32(std::int32_t& v) { return Raw(&v, sizeof v); }
    bool F32(float& v) { return Raw(&v, sizeof v); }
    bool Raw(void* out, std::size_t size) {
        // pos_ never passes the end, so the subtraction cannot wrap. With 10 bytes and pos_ at 8,
        // a 4-byte read fails and leaves pos_ at 8.
        if (bytes_.size() - pos_ < size) return false;
        std::memcpy(out, bytes_.data() + pos_, size);
        pos_ += size;
        return true;
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    const std::vector<char>& bytes_;
    std::size_t pos_ = 0;
};

// Replaces separators and other special characters, so "ui/Main Menu" becomes "ui_Main_Menu" and
// stays one file name.
std::string SafeFileStem(std::string_view name) {
    std::string stem;
    for (const char c : name) stem += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return stem;
}

}  // namespace

fs::path SpriteAtlasCache::FileFor(const fs::path& dir, std::string_view name, std::uint64_t key) {
    std::ostringstream file;
    // The key is padded to 16 hex digits: "ui/Main" with key 0x2a gives
    // "ui_Main-000000000000002a.atlas".
    file << SafeFileStem(name) << '-' << std::hex << std::setw(16) << std::setfill('0') << key << ".atlas";
    return dir / file.str();
}

std::optional<SpriteAtlas> SpriteAtlasCache::Read(const fs::path& file, std::size_t spriteCount) {
    const auto read = FileBytes::Read<std::vector<char>>(file);
    if (!read) return std::nullopt;
    const std::vector<char>& bytes = *read;
    Reader r(bytes);
    char magic[8];
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return std::nullopt;
    SpriteAtlas atlas;
    std::uint32_t pageCount = 0, count = 0;
    if (!r.F32(atlas.pixelsPerUnit) || !r.U32(pageCount) || pageCount > kMaxPages) return std::nullopt;
    std::vector<std::pair<std::int32_t, std::int32_t>> sizes(pageCount);
    for (auto& [w, h] : sizes) {
        if (!r.I32(w) || !r.I32(h) || w < 1 || h < 1 || w > SvgRasterizer::kMaxSide * 2 || h > SvgRasterizer::kMaxSide * 2) {
            return std::nullopt;
        }
    }
    // Compared before the resize, and needed because the builder pairs sprites with the definition
    // by index.
    if (!r.U32(count) || count != spriteCount) return std::nullopt;
    atlas.sprites.resize(count);
    for (AtlasSprite& s : atlas.sprites) {
        std::int32_t page = 0;
        std::uint32_t placeholder = 0;
        if (!r.I32(page) || !r.I32(s.x) || !r.I32(s.y) || !r.I32(s.width) || !r.I32(s.height) ||
            !r.F32(s.anchorX) || !r.F32(s.anchorY) || !r.U32(placeholder)) {
            return std::nullopt;
        }
        if (page < 0 || static_cast<std::uint32_t>(page) >= pageCount) return std::nullopt;
        const auto [pw, ph] = sizes[static_cast<std::size_t>(page)];
        // The rectangle must lie inside its page: x 500 with width 20 on a page 512 wide ends at
        // 520 and is refused.
        if (s.x < 0 || s.y < 0 || s.width < 1 || s.height < 1 || s.x + s.width > pw || s.y + s.height > ph) return std::nullopt;
        s.page = page;
        s.placeholder = placeholder != 0;
    }
    for (const auto& [w, h] : sizes) {
        SurfacePtr page = MakeRgbaSurface(w, h);
        if (!page) return std::nullopt;
        for (int row = 0; row < h; ++row) {
            // Rows are stored without padding, width * 4 bytes each, while the surface's pitch may
            // be larger.
            if (!r.Raw(static_cast<char*>(page->pixels) + static_cast<std::size_t>(row) * static_cast<std::size_t>(page->pitch),
                       static_cast<std::size_t>(w) * 4)) {
                return std::nullopt;
            }
        }
        atlas.pages.push_back(std::move(page));
    }
    // Left-over bytes mean the file does not have the expected layout.
    if (!r.AtEnd()) return std::nullopt;
    return atlas;
}

bool SpriteAtlasCache::Write(const fs::path& file, const SpriteAtlas& atlas) {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.F32(atlas.pixelsPerUnit);
    w.U32(static_cast<std::uint32_t>(atlas.pages.size()));
    for (const SurfacePtr& page : atlas.pages) {
        w.I32(page->w);
        w.I32(page->h);
    }
    w.U32(static_cast<std::uint32_t>(atlas.sprites.size()));
    for (const AtlasSprite& s : atlas.sprites) {
        w.I32(s.page);
        w.I32(s.x);
        w.I32(s.y);
        w.I32(s.width);
        w.I32(s.height);
        w.F32(s.anchorX);
        w.F32(s.anchorY);
        w.U32(s.placeholder ? 1u : 0u);
    }
    for (const SurfacePtr& page : atlas.pages) {
        for (int row = 0; row < page->h; ++row) {
            w.Raw(static_cast<const char*>(page->pixels) + static_cast<std::size_t>(row) * static_cast<std::size_t>(page->pitch),
                  static_cast<std::size_t>(page->w) * 4);
        }
    }
    std::error_code ec;
    // A failure here is not checked; it shows when the file below cannot be opened.
    fs::create_directories(file.parent_path(), ec);
    // Written beside the target and then renamed, so an interrupted write leaves the file under
    // the final name untouched.
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size()));
        if (!out) {
            Log::Warning("cannot write the atlas cache (the game still runs, only slower to start)", file.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Warning("cannot write the atlas cache: " + ec.message(), file.string());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
