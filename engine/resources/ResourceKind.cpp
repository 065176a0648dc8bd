/*
 * Classifies a file name by its ending through one ordered table and gives kinds their display
 * names. KindOfFileName walks the table from the top and returns the first hit with the length of
 * the ending, which the resource index cuts off to get the resource name.
 */
#include "engine/resources/ResourceKind.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// `text` must be lower case and include the leading dot, because EndsWithNoCase lowers only the
// file name's side.
struct Suffix {
    std::string_view text;
    ResourceKind kind;
};

// Longest endings first so ".prefab.json" wins over ".json".
constexpr std::array kSuffixes = {
    Suffix{".sprites.json", ResourceKind::SpriteCollection},
    Suffix{".prefab.json", ResourceKind::Prefab},
    Suffix{".font.json", ResourceKind::Font},
    Suffix{".path.json", ResourceKind::Path},
    Suffix{".mat.json", ResourceKind::Material},
    Suffix{".bytes", ResourceKind::TextAsset},
    Suffix{".jpeg", ResourceKind::Texture},
    Suffix{".json", ResourceKind::TextAsset},
    Suffix{".txt", ResourceKind::TextAsset},
    Suffix{".csv", ResourceKind::TextAsset},
    Suffix{".tsv", ResourceKind::TextAsset},
    Suffix{".xml", ResourceKind::TextAsset},
    Suffix{".wav", ResourceKind::AudioClip},
    Suffix{".ogg", ResourceKind::AudioClip},
    Suffix{".png", ResourceKind::Texture},
    Suffix{".jpg", ResourceKind::Texture},
};

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        // The cast keeps bytes above 127 from reaching tolower as negative values, which is
        // undefined.
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view ResourceKindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::TextAsset: return "text asset";
        case ResourceKind::Prefab: return "prefab";
        case ResourceKind::SpriteCollection: return "sprite collection";
        case ResourceKind::AudioClip: return "audio clip";
        case ResourceKind::Font: return "font";
        case ResourceKind::Material: return "material";
        case ResourceKind::Path: return "path";
        case ResourceKind::Texture: return "texture";
    }
    // Reached only for a value outside the enum.
    return "resource";
}

std::optional<KindMatch> KindOfFileName(std::string_view fileName) {
    if (fileName.empty() || fileName.front() == '.') return std::nullopt;
    for (const Suffix& s : kSuffixes) {
        // "Hero.PREFAB.JSON" has 16 characters and matches ".prefab.json" (12), so the name left
        // is "Hero"; the later ".json" entry is not reached.
        if (EndsWithNoCase(fileName, s.text) && fileName.size() > s.text.size()) {
            return KindMatch{s.kind, s.text.size()};
        }
    }
    return std::nullopt;
}

}  // namespace engine
