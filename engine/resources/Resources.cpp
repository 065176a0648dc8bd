/*
 * Keeps the one resource database of the process and connects path tweens to it. Configure and the
 * first call of Database both go through Install, which also registers FindPath as the tween path
 * loader. FindPath asks for the database on each call, so it follows a later Configure.
 */
#include "engine/resources/Resources.h"

#include <cctype>
#include <cstdlib>

#include "engine/resources/PathAsset.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/TweenPath.h"

namespace engine {

namespace {

std::unique_ptr<ResourceDatabase>& Current() {
    static std::unique_ptr<ResourceDatabase> database;
    return database;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Path tweens ask for paths by their own name ("batPathA"); the path file may sit in any folder
// below paths/. The first file of that name in resource-name order wins.
std::optional<std::vector<Vector3>> FindPath(std::string_view pathName) {
    ResourceDatabase& db = Resources::Database();
    for (const std::string& name : db.Index().NamesOf(ResourceKind::Path)) {
        // "paths/bats/batPathA" is compared by "batPathA" only.
        const std::size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
        if (!SameNoCase(last, pathName)) continue;
        // A matching file that fails to load is passed over and the search goes on.
        if (const auto path = db.Load<PathAsset>(name)) return path->nodes();
    }
    return std::nullopt;
}

void Install(std::unique_ptr<ResourceDatabase> database) {
    // Destroys the previous database, so references from Database() do not outlive a Configure.
    Current() = std::move(database);
    TweenPath::SetLoader(&FindPath);
}

}  // namespace

void Resources::Configure(ResourceSettings settings) {
    Install(std::make_unique<ResourceDatabase>(std::move(settings)));
}

ResourceDatabase& Resources::Database() {
    if (!Current()) {
        // A variable set to an empty string counts as unset.
        const char* dir = std::getenv("BRAKKEL_DATA_DIR");
        Install(std::make_unique<ResourceDatabase>(ResourceSettings{dir && *dir ? dir : "data", {}}));
    }
    return *Current();
}

GameObject* Resources::LoadPrefab(std::string_view name) {
    const auto prefab = Database().Load<Prefab>(name);
    // The raw pointer outlives the local shared_ptr because the database keeps prefabs cached.
    return prefab ? prefab->root() : nullptr;
}

}  // namespace engine
