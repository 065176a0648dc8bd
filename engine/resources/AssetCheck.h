#pragma once
// The every-asset check: loads every prefab, sprite collection, clip, path, font, material and
// texture of a data folder and reports each problem, including references from prefabs to
// resources that do not exist and sprites listed without usable art. Run in CI as a test so a
// broken asset fails the build instead of a player's session.

#include <string>
#include <vector>

namespace engine {

class ResourceDatabase;

struct AssetCheckReport {
    /// "file: where: what", one per problem.
    std::vector<std::string> errors;
    int prefabs = 0;
    int spriteCollections = 0;
    int sprites = 0;
    int clips = 0;
    int paths = 0;
    int fonts = 0;
    int materials = 0;
    int textures = 0;

    bool ok() const { return errors.empty(); }
    /// Every error on its own line.
    std::string Text() const;
};

class AssetCheck {
public:
    /// Checks everything DATABASE's folder holds. Prefabs are built in the active scene (a
    /// scene must exist) and destroyed again at its next flush.
    static AssetCheckReport Run(ResourceDatabase& database);
};

}  // namespace engine
