#pragma once
// Loads named resources from a data folder and keeps each loaded asset while anyone holds it.
// A load whose name or kind does not match returns null without a message: the game probes
// for optional clips, wound prefabs and voice fallbacks this way. A file that exists but is
// broken is logged as an error naming the file (and returns null).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceIndex.h"
#include "engine/resources/ResourceTraits.h"

namespace engine {

struct ResourceSettings {
    /// The data folder; resource names are paths below it.
    std::filesystem::path dataRoot;
    /// Atlas cache folder; empty: the default cache folder; "-": no cache.
    std::filesystem::path atlasCacheDir;
};

class ResourceDatabase {
public:
    explicit ResourceDatabase(ResourceSettings settings);
    ~ResourceDatabase();
    ResourceDatabase(const ResourceDatabase&) = delete;
    ResourceDatabase& operator=(const ResourceDatabase&) = delete;

    /// The asset NAME of type T (TextAsset, SpriteCollection, Texture, AudioClip, Font,
    /// Material, PathAsset, Prefab), loaded on first use; null when there is none.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadKind(name, ResourceTraits<T>::kKind));
    }

    /// True when NAME exists as kind K (no load).
    bool Exists(std::string_view name, ResourceKind kind) const { return index_.Find(name, kind).has_value(); }

    /// Forgets every loaded asset no one else holds; returns how many were released. Prefabs
    /// stay: live objects may still refer to them through handles.
    int UnloadUnusedAssets();
    /// Number of assets held in the cache.
    std::size_t LoadedCount() const { return loaded_.size(); }

    const ResourceIndex& Index() const { return index_; }
    const ResourceSettings& Settings() const { return settings_; }
    /// The atlas cache folder in use (empty when caching is off).
    const std::filesystem::path& AtlasCacheDir() const { return atlasCacheDir_; }

    /// Loads without caching and reports every problem in ERRORS (used by the asset check).
    /// References from a prefab to resources that do not exist leave the field empty and are
    /// listed in MISSING (when given) rather than failing the load.
    std::shared_ptr<void> LoadUncached(std::string_view name, ResourceKind kind, std::vector<std::string>& errors,
                                       std::vector<std::string>* missing = nullptr);

private:
    std::shared_ptr<void> LoadKind(std::string_view name, ResourceKind kind);
    std::shared_ptr<void> LoadPrefab(const std::string& name, const std::string& bytes, std::vector<std::string>& errors,
                                     std::vector<std::string>* missing);

    ResourceSettings settings_;
    std::filesystem::path atlasCacheDir_;
    ResourceIndex index_;
    std::map<std::pair<std::string, ResourceKind>, std::shared_ptr<void>, std::less<>> loaded_;
    /// Prefabs being built now, to refuse a prefab that refers back to itself.
    std::vector<std::string> prefabsLoading_;
};

}  // namespace engine
