#include "engine/resources/ResourceIndex.h"

#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

ResourceIndex::ResourceIndex(const fs::path& root) : root_(root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& file = it->path();
        const std::string fileName = file.filename().string();
        if (it->is_directory(ec)) {
            if (!fileName.empty() && fileName.front() == '.') it.disable_recursion_pending();
            continue;
        }
        const auto match = KindOfFileName(fileName);
        if (!match) continue;
        std::string name = fs::relative(file, root, ec).generic_string();
        if (ec) continue;
        name.resize(name.size() - match->suffixLength);
        Add(name, match->kind, file);
        if (match->kind == ResourceKind::Font) {
            // A font definition is also read as a text asset and as the font's material.
            Add(name, ResourceKind::TextAsset, file);
            Add(name, ResourceKind::Material, file);
        }
    }
    if (ec) Log::Warning("resource folder scan stopped early: " + ec.message(), root.string());
}

void ResourceIndex::Add(const std::string& name, ResourceKind kind, const fs::path& file) {
    const auto [it, inserted] = entries_.emplace(std::make_pair(name, kind), file);
    if (!inserted && it->second != file) {
        // Two files claim the same name and kind (Pop.wav and Pop.ogg): keep the first in
        // name order so the choice does not depend on the file system's listing order.
        if (file < it->second) it->second = file;
    }
}

std::optional<fs::path> ResourceIndex::Find(std::string_view name, ResourceKind kind) const {
    const auto it = entries_.find(std::make_pair(std::string(name), kind));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> ResourceIndex::NamesOf(ResourceKind kind) const {
    std::vector<std::string> names;
    for (const auto& [key, file] : entries_) {
        if (key.second == kind) names.push_back(key.first);
    }
    return names;
}

}  // namespace engine
