/*
 * Opens folders below a settable root as asset bundles and remembers which name and version pairs
 * were opened. LoadFromCacheOrDownload checks the address, then the folder, builds an AssetBundle
 * with a ResourceDatabase of its own and marks the version; the work is finished before the
 * request object is returned. The root and the marks are shared by the whole program.
 */
#include "engine/resources/AssetBundle.h"

#include <set>
#include <system_error>

#include "engine/resources/ResourceDatabase.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::set<std::pair<std::string, int>>& CachedVersions() {
    static std::set<std::pair<std::string, int>> cached;
    return cached;
}

fs::path& BundleRoot() {
    static fs::path root = fs::path("data") / "bundles";
    return root;
}

// Only plain relative paths: no absolute path, no "..", no empty part, no backslash.
bool SafeAddress(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is noticed: for "a/", of size 2, start reaches 2
    // and the empty last part is refused.
    while (start <= address.size()) {
        const std::size_t end = std::min(address.find('/', start), address.size());
        const std::string_view part = address.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

AssetBundle::AssetBundle(const fs::path& folder)
    : database_(std::make_unique<ResourceDatabase>(ResourceSettings{folder, "-"})) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle::LoadRequest> AssetBundle::LoadAsync(std::string_view name, ResourceKind kind) {
    auto request = std::make_shared<LoadRequest>();
    std::vector<std::string> errors;
    // A name the bundle lacks gives null without a load attempt. Error texts are not passed on;
    // the caller sees only asset().
    request->asset_ = database_->Exists(name, kind) ? database_->LoadUncached(name, kind, errors) : nullptr;
    return request;
}

bool BundleCache::IsVersionCached(std::string_view bundleName, int version) {
    return CachedVersions().count({std::string(bundleName), version}) != 0;
}

void BundleCache::MarkCached(std::string_view bundleName, int version) {
    CachedVersions().insert({std::string(bundleName), version});
}

bool BundleCache::CleanCache() {
    CachedVersions().clear();
    return true;
}

void BundleDownload::SetRoot(const fs::path& root) { BundleRoot() = root; }
const fs::path& BundleDownload::Root() { return BundleRoot(); }

std::shared_ptr<BundleDownload> BundleDownload::LoadFromCacheOrDownload(std::string_view address, int version) {
    auto download = std::make_shared<BundleDownload>();
    if (!SafeAddress(address)) {
        download->error_ = "bundle address refused: " + std::string(address);
        return download;
    }
    const fs::path folder = BundleRoot() / fs::path(std::string(address));
    std::error_code ec;
    // With ec, a file system error counts as no folder instead of throwing.
    if (!fs::is_directory(folder, ec)) {
        download->error_ = "no bundle at " + folder.generic_string();
        return download;
    }
    download->bundle_ = std::make_shared<AssetBundle>(folder);
    // Only a record: no mark is looked up before opening, so each successful call builds a new
    // bundle. Address "stages/one" is marked as "one".
    BundleCache::MarkCached(folder.filename().string(), version);
    return download;
}

}  // namespace engine
