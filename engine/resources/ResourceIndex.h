#pragma once
// Which file holds each named resource of a folder. A resource name is the file's path below
// the folder with '/' separators and without its kind ending: data/sounds/Pop.wav is the audio
// clip "sounds/Pop". One name may carry several kinds (a font definition is a text asset, a
// font and a material at once; a prefab and a texture may share a name).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceKind.h"

namespace engine {

class ResourceIndex {
public:
    ResourceIndex() = default;
    /// Scans ROOT recursively; an absent folder gives an empty index. Folders whose name starts
    /// with '.' are skipped.
    explicit ResourceIndex(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }

    /// The file of NAME as KIND, nullopt when there is none.
    std::optional<std::filesystem::path> Find(std::string_view name, ResourceKind kind) const;
    /// Every name that has KIND, sorted.
    std::vector<std::string> NamesOf(ResourceKind kind) const;
    /// Number of (name, kind) entries.
    std::size_t Size() const { return entries_.size(); }

private:
    void Add(const std::string& name, ResourceKind kind, const std::filesystem::path& file);

    std::filesystem::path root_;
    std::map<std::pair<std::string, ResourceKind>, std::filesystem::path, std::less<>> entries_;
};

}  // namespace engine
