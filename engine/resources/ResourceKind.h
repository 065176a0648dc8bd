#pragma once
// The kinds of asset the resource folder holds, told apart by file name ending.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class ResourceKind : std::uint8_t {
    TextAsset,         ///< .txt .csv .tsv .json .bytes .xml, and every .font.json (font definition)
    Prefab,            ///< .prefab.json: a dormant object tree
    SpriteCollection,  ///< .sprites.json: sprite names mapped to SVG art, built into atlases
    AudioClip,         ///< .wav .ogg
    Font,              ///< .font.json: a font name mapped to a font file, size and outline
    Material,          ///< .mat.json, and every .font.json (the font's material)
    Path,              ///< .path.json: a named list of nodes for path tweens
    Texture,           ///< .png .jpg .jpeg (SVG files are art for sprite collections, not resources)
};

/// Display name of a kind, for messages ("prefab", "audio clip" ...).
std::string_view ResourceKindName(ResourceKind kind);

/// The kind a file name's ending gives and the length of that ending (".prefab.json" is 12),
/// nullopt for files that are no resource (notes, hidden files).
struct KindMatch {
    ResourceKind kind;
    std::size_t suffixLength;
};
std::optional<KindMatch> KindOfFileName(std::string_view fileName);

}  // namespace engine
