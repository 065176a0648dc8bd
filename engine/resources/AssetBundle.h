#pragma once
// Asset bundles over local folders. The stage loader can take a stage from a bundle instead of
// the resources; here a bundle is a folder laid out like the data folder, "downloaded" from a
// local address. The request objects keep the polling interface the stage loader is written
// against (progress, isDone, error, Dispose), and complete at once.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/ResourceKind.h"

namespace engine {

class ResourceDatabase;

/// A loaded bundle: the resources of one folder.
class AssetBundle {
public:
    explicit AssetBundle(const std::filesystem::path& folder);
    ~AssetBundle();

    class LoadRequest {
    public:
        bool isDone() const { return true; }
        float progress() const { return 1.0f; }
        /// The loaded asset, null when the bundle has no asset of that name and kind.
        const std::shared_ptr<void>& asset() const { return asset_; }

    private:
        friend class AssetBundle;
        std::shared_ptr<void> asset_;
    };

    /// Starts loading NAME as KIND from the bundle (done at once for a local folder).
    std::shared_ptr<LoadRequest> LoadAsync(std::string_view name, ResourceKind kind);
    /// Typed shortcut: the asset NAME as T, or null.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name);

    ResourceDatabase& database() { return *database_; }

private:
    std::unique_ptr<ResourceDatabase> database_;
};

/// What the engine's bundle cache remembers: which bundle versions were fetched this run.
class BundleCache {
public:
    /// The cache is always ready for local folders.
    static bool ready() { return true; }
    static bool IsVersionCached(std::string_view bundleName, int version);
    static void MarkCached(std::string_view bundleName, int version);
    /// Forgets every cached version; true as the engine's cache does when nothing is in use.
    static bool CleanCache();
};

/// A fetch of a bundle by address: LoadFromCacheOrDownload.
class BundleDownload {
public:
    /// Folder that bundle addresses are read below; addresses that leave it are refused.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    /// Fetches the bundle at ADDRESS (a path below Root(), '/' separated; its last part is the
    /// bundle name) and records VERSION as cached on success.
    static std::shared_ptr<BundleDownload> LoadFromCacheOrDownload(std::string_view address, int version);

    bool isDone() const { return true; }
    float progress() const { return 1.0f; }
    /// Empty on success, else why the fetch failed.
    const std::string& error() const { return error_; }
    /// The bundle; null after a failure or after Dispose.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    /// Releases the request (the bundle stays alive while anyone holds it).
    void Dispose() { bundle_.reset(); }

private:
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine

#include "engine/resources/ResourceDatabase.h"

template <class T>
std::shared_ptr<T> engine::AssetBundle::Load(std::string_view name) {
    return database_->Load<T>(name);
}
