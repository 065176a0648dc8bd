/*
 * Finds resources by name and kind, loads them and shares the results through a cache. LoadKind
 * tries the cache, then the file index, then LoadUncached, which reads the bytes and picks a
 * loader by kind; the loaders collect errors as text and LoadKind logs them. Prefabs differ from
 * the rest: they belong to the active scene, can pull in further resources from this same database
 * while being built, and are not released by UnloadUnusedAssets. Assets are held as
 * shared_ptr<void>, so the kind in the cache key is what tells the real type.
 */
#include "engine/resources/ResourceDatabase.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/FontDefinition.h"
#include "engine/resources/MaterialDefinition.h"
#include "engine/resources/PathAsset.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabBuilder.h"
#include "engine/resources/PrefabDocument.h"
#include "engine/resources/ResourceFieldBinder.h"
#include "engine/resources/SpriteAtlasBuilder.h"
#include "engine/resources/SpriteCollectionFactory.h"
#include "engine/resources/TextAsset.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Returns shared_ptr<void>, as the other loaders do, so that all kinds fit one cache. The pointer
// still destroys the object as its real type.
std::shared_ptr<void> LoadTexture(const std::string& bytes, std::vector<std::string>& errors) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto image = Image::Decode({data, bytes.size()});
    if (!image) {
        errors.push_back("not a readable PNG or JPEG image");
        return nullptr;
    }
    return Texture::FromImage(*image);
}

std::shared_ptr<void> LoadSprites(const std::string& name, const std::string& bytes, const fs::path& dataRoot,
                                  const fs::path& cacheDir, std::vector<std::string>& errors) {
    const auto def = SpriteSheetDefinition::Parse(bytes, errors);
    // No message is added here, because Parse was given the error list itself.
    if (!def) return nullptr;
    AtlasBuildOptions options;
    options.dataRoot = dataRoot;
    options.cacheDir = cacheDir;
    const auto atlas = SpriteAtlasBuilder::Build(name, bytes, *def, options);
    if (!atlas) {
        errors.push_back("cannot build the atlas");
        return nullptr;
    }
    return SpriteCollectionFactory::Make(name, *atlas);
}

// An absolute path is used as it stands; a relative one is joined to the data root, so
// "fonts/a.ttf" under "data" becomes "data/fonts/a.ttf".
fs::path FontFile(const FontDefinition& def, const fs::path& dataRoot) {
    const fs::path file(def.file);
    return file.is_absolute() ? file : dataRoot / file;
}

std::shared_ptr<void> LoadFont(const std::string& name, const std::string& bytes, const fs::path& dataRoot,
                               std::vector<std::string>& errors) {
    const auto def = FontDefinition::Parse(bytes, errors);
    if (!def) return nullptr;
    const fs::path file = FontFile(*def, dataRoot);
    // The error_code overload does not throw on a file system error; a path that cannot be
    // examined counts as not installed.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        errors.push_back("font file " + file.string() + " is not installed (tools/install-deps.sh installs it)");
        return nullptr;
    }
    auto font = Font::Load(file.string(), def->pointSize, def->faceIndex);
    if (!font) {
        errors.push_back("cannot open font file " + file.string());
        return nullptr;
    }
    font->name = name;
    return font;
}

}  // namespace

// index_ is built from settings_ because the parameter has been moved from by then. This relies on
// settings_ being declared before index_ in the class.
ResourceDatabase::ResourceDatabase(ResourceSettings settings)
    : settings_(std::move(settings)), index_(settings_.dataRoot) {
    // An empty setting selects the default directory, "-" leaves atlasCacheDir_ as it was
    // initialised, and anything else is taken as the directory.
    if (settings_.atlasCacheDir.empty()) atlasCacheDir_ = SpriteAtlasBuilder::DefaultCacheDir();
    else if (settings_.atlasCacheDir != "-") atlasCacheDir_ = settings_.atlasCacheDir;
}

ResourceDatabase::~ResourceDatabase() = default;

std::shared_ptr<void> ResourceDatabase::LoadKind(std::string_view name, ResourceKind kind) {
    // The kind is part of the key, so a texture and a prefab can share a name without replacing
    // each other.
    const auto key = std::make_pair(std::string(name), kind);
    if (const auto it = loaded_.find(key); it != loaded_.end()) {
        // A prefab lives in the scene it was loaded into; a new scene loads it afresh.
        if (kind != ResourceKind::Prefab || std::static_pointer_cast<Prefab>(it->second)->UsableInActiveScene()) {
            return it->second;
        }
        // The stale entry has to go first, because the emplace below does not overwrite an
        // existing key. Other holders of the old prefab keep their share.
        loaded_.erase(it);
    }
    const auto file = index_.Find(name, kind);
    if (!file) return nullptr;  // probing for optional assets is normal: no log
    std::vector<std::string> errors;
    std::shared_ptr<void> asset = LoadUncached(name, kind, errors);
    for (const std::string& e : errors) Log::Error(e, file->generic_string());
    // Failures are not cached, so the next request for the same name tries the file again.
    if (asset) loaded_.emplace(key, asset);
    return asset;
}

// Loads the named asset without looking it up in the cache or storing it there. MISSING may be
// null; otherwise it collects resources a prefab refers to that do not exist, separately from
// ERRORS.
std::shared_ptr<void> ResourceDatabase::LoadUncached(std::string_view name, ResourceKind kind, std::vector<std::string>& errors,
                                                     std::vector<std::string>* missing) {
    const auto file = index_.Find(name, kind);
    if (!file) return nullptr;
    std::string error;
    const auto bytes = AssetFile::Read(*file, error);
    if (!bytes) {
        errors.push_back(error);
        return nullptr;
    }
    const std::string key(name);
    switch (kind) {
        case ResourceKind::TextAsset: return std::make_shared<TextAsset>(key, *bytes);
        case ResourceKind::Texture: return LoadTexture(*bytes, errors);
        case ResourceKind::SpriteCollection: return LoadSprites(key, *bytes, settings_.dataRoot, atlasCacheDir_, errors);
        case ResourceKind::AudioClip: {
            auto clip = AudioClip::LoadFromFile(file->string());
            if (!clip) errors.push_back("not a readable WAV or Ogg Vorbis file");
            return clip;
        }
        case ResourceKind::Font: return LoadFont(key, *bytes, settings_.dataRoot, errors);
        case ResourceKind::Material: {
            // A material lookup can land on a font definition. The material is then made from the
            // font's settings instead of being parsed as a material file.
            if (file->string().ends_with(".font.json")) {
                const auto def = FontDefinition::Parse(*bytes, errors);
                return def ? MaterialDefinition::FromFont(key, *def) : nullptr;
            }
            return MaterialDefinition::Parse(key, *bytes, *this, errors);
        }
        case ResourceKind::Path: {
            auto path = PathAsset::Parse(key, *bytes, errors);
            return path ? std::make_shared<PathAsset>(std::move(*path)) : nullptr;
        }
        case ResourceKind::Prefab: return LoadPrefab(key, *bytes, errors, missing);
    }
    return nullptr;
}

std::shared_ptr<void> ResourceDatabase::LoadPrefab(const std::string& name, const std::string& bytes,
                                                   std::vector<std::string>& errors, std::vector<std::string>* missing) {
    Scene* scene = Scene::Active();
    if (scene == nullptr) {
        errors.push_back("prefabs need an active scene to live in");
        return nullptr;
    }
    // LoadUncached has already found this name and kind, which is what the dereference of Find
    // relies on.
    const std::string fileName = index_.Find(name, ResourceKind::Prefab)->generic_string();
    std::vector<PrefabError> problems;
    const auto doc = PrefabParser::Parse(bytes, fileName, problems);
    std::shared_ptr<Prefab> prefab;
    if (doc) {
        // Names of the prefabs now being built, innermost last. If A refers to B and B back to A,
        // building B finds A in the list and reports it, where loading A again would recurse
        // without end. The pop after Build must match this push, or later references to this
        // prefab would be refused.
        prefabsLoading_.push_back(name);
        PrefabBuildServices services;
        services.loadPrefab = [this, missing](std::string_view other, std::string& why) -> std::shared_ptr<Prefab> {
            if (std::find(prefabsLoading_.begin(), prefabsLoading_.end(), other) != prefabsLoading_.end()) {
                why = "prefab \"" + std::string(other) + "\" refers back to itself";
                return nullptr;
            }
            auto loaded = Load<Prefab>(other);
            if (!loaded) {
                // A file that exists but fails to load gives a reason; one that does not exist is
                // only noted in MISSING, if the caller supplied it.
                if (Exists(other, ResourceKind::Prefab)) why = "prefab \"" + std::string(other) + "\" failed to load";
                else if (missing) missing->push_back("prefab \"" + std::string(other) + "\"");
            }
            return loaded;
        };
        services.setResource = [this, missing](const FieldInfo& field, void* element, std::string_view resource,
                                               std::string& why) {
            // An absent resource does not fail the field: its kind and name are noted and the
            // setter returns true. Only a refusal by the binder counts as an error.
            bool absent = false;
            if (!ResourceFieldBinder::Set(*this, field, element, resource, absent, why)) return false;
            if (absent && missing) missing->push_back(std::string(field.resourceKind()) + " \"" + std::string(resource) + "\"");
            return true;
        };
        prefab = PrefabBuilder::Build(name, *doc, *scene, services, problems);
        prefabsLoading_.pop_back();
    }
    // The file name is dropped from the text because LoadKind passes the file to the log with each
    // message.
    for (const PrefabError& p : problems) errors.push_back(p.location.empty() ? p.message : p.location + ": " + p.message);
    return prefab;
}

// Releases cached assets that nobody else holds and returns how many went. A use count of 1 means
// only the cache's own pointer is left. Prefabs stay whatever their count, since a field refers to
// a prefab's root object, which the count does not show.
int ResourceDatabase::UnloadUnusedAssets() {
    int released = 0;
    // One pass only: an asset held by another cached asset goes in this call only if its holder
    // was erased earlier in the loop; otherwise it waits for the next call. erase already returns
    // the next entry, so the iterator advances only when nothing was erased.
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (it->first.second != ResourceKind::Prefab && it->second.use_count() == 1) {
            it = loaded_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace engine
