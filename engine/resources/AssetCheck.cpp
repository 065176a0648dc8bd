/*
 * Tries out the sprite collections, prefabs and several other kinds of asset a ResourceDatabase
 * lists, and gathers what goes wrong as lines of text in one report. Run calls the checks in turn;
 * each takes its names from the database's index, raises that kind's counter and carries on after
 * a failure, so one broken asset does not hide the next. Prefabs leave live objects to walk and
 * destroy, which is why Run wants an active scene before it starts.
 */
#include "engine/resources/AssetCheck.h"

#include <functional>

#include "engine/core/FieldInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/SpriteCollection.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/SpriteAtlasBuilder.h"
#include "engine/resources/SpriteSheetDefinition.h"

namespace engine {

std::string AssetCheckReport::Text() const {
    std::string text;
    for (const std::string& e : errors) text += e + "\n";
    return text;
}

namespace {

std::string FileOf(const ResourceDatabase& db, const std::string& name, ResourceKind kind) {
    const auto file = db.Index().Find(name, kind);
    // The path is relative to the index's root; a name the index cannot find is returned as it is.
    return file ? file->lexically_relative(db.Index().Root()).generic_string() : name;
}

// A component showing a sprite by name names its collection in a SpriteCollection field and the
// sprite in a text field whose name mentions "sprite" ("spriteName", "hitSpriteName").
void CheckSpriteNames(const GameObject& object, const std::string& file, const std::string& path,
                      std::vector<std::string>& errors) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (component == nullptr) continue;
        const TypeInfo& type = component->GetType();
        const SpriteCollection* collection = nullptr;
        for (const FieldInfo* field : type.AllFields()) {
            // If several fields hold a collection, the last one that is set is used for all the
            // component's sprite names.
            if (const auto* ref = field->As<ResourceRef<SpriteCollection>>(*component); ref && ref->get()) collection = ref->get();
        }
        if (collection == nullptr) continue;
        for (const FieldInfo* field : type.AllFields()) {
            if (field->kind() != FieldKind::String) continue;
            if (field->name().find("sprite") == std::string::npos && field->name().find("Sprite") == std::string::npos) continue;
            // A field may hold several strings, so each element is looked up. An empty name is
            // passed over, and id 0 is taken as not found.
            for (std::size_t k = 0; k < field->Count(*component); ++k) {
                const std::string* name = field->As<std::string>(*component, k);
                if (name == nullptr || name->empty() || collection->GetSpriteIdByName(*name) != 0) continue;
                errors.push_back(file + ": " + path + " > " + type.name() + "." + field->name() + ": sprite \"" + *name +
                                 "\" is not in collection \"" + collection->name + "\"");
            }
        }
    }
    for (const Transform* child : object.transform().children()) {
        // The path grows with the depth, such as "Ship/Wing/Gun", so the message leads to the
        // object.
        CheckSpriteNames(child->gameObject(), file, path + "/" + child->gameObject().name(), errors);
    }
}

void CheckPrefabs(ResourceDatabase& db, AssetCheckReport& report) {
    for (const std::string& name : db.Index().NamesOf(ResourceKind::Prefab)) {
        ++report.prefabs;
        const std::string file = FileOf(db, name, ResourceKind::Prefab);
        std::vector<std::string> errors, missing;
        // References to absent assets come back in a list of their own, so they can be worded
        // apart from the loader's errors. Both are reported even when the prefab itself loaded.
        const auto asset = db.LoadUncached(name, ResourceKind::Prefab, errors, &missing);
        for (const std::string& e : errors) report.errors.push_back(file + ": " + e);
        for (const std::string& m : missing) report.errors.push_back(file + ": refers to " + m + ", which does not exist");
        if (!asset) continue;
        const auto prefab = std::static_pointer_cast<Prefab>(asset);
        if (GameObject* root = prefab->root()) {
            CheckSpriteNames(*root, file, root->name(), report.errors);
            // The prefab's objects are destroyed once checked, so they do not pile up in the
            // scene. Run has already made sure that Active() is not null.
            Scene::Active()->Destroy(*root);
        }
    }
}

void CheckSpriteCollections(ResourceDatabase& db, AssetCheckReport& report) {
    for (const std::string& name : db.Index().NamesOf(ResourceKind::SpriteCollection)) {
        ++report.spriteCollections;
        const std::string file = FileOf(db, name, ResourceKind::SpriteCollection);
        std::string error;
        // Find is dereferenced untested because the same index has just listed the name.
        const auto text = AssetFile::Read(*db.Index().Find(name, ResourceKind::SpriteCollection), error);
        if (!text) {
            report.errors.push_back(file + ": " + error);
            continue;
        }
        std::vector<std::string> errors;
        const auto def = SpriteSheetDefinition::Parse(*text, errors);
        for (const std::string& e : errors) report.errors.push_back(file + ": " + e);
        if (!def) continue;
        AtlasBuildOptions options{db.Settings().dataRoot, db.AtlasCacheDir()};
        // Building the atlas here gives access to the placeholder flags read below, which tell
        // whose art could not be used.
        const auto atlas = SpriteAtlasBuilder::Build(name, *text, *def, options);
        if (!atlas) {
            report.errors.push_back(file + ": cannot build the atlas");
            continue;
        }
        // Atlas and definition are matched by index: entry i of one must describe entry i of the
        // other.
        for (std::size_t i = 0; i < atlas->sprites.size(); ++i) {
            ++report.sprites;
            if (atlas->sprites[i].placeholder) {
                report.errors.push_back(file + ": sprite \"" + def->sprites[i].name + "\": art " + def->sprites[i].art +
                                        " is missing or unreadable");
            }
        }
    }
}

// COUNTER is the report's own field for this kind; it rises for assets that fail too, so it tells
// how many were tried.
void CheckKind(ResourceDatabase& db, ResourceKind kind, int& counter, AssetCheckReport& report) {
    for (const std::string& name : db.Index().NamesOf(kind)) {
        ++counter;
        std::vector<std::string> errors;
        const auto asset = db.LoadUncached(name, kind, errors);
        const std::string file = FileOf(db, name, kind);
        for (const std::string& e : errors) report.errors.push_back(file + ": " + e);
        // Covers a load that fails without saying why; when errors were given, they already
        // explain the null asset.
        if (!asset && errors.empty()) report.errors.push_back(file + ": cannot be loaded as a " + std::string(ResourceKindName(kind)));
    }
}

}  // namespace

AssetCheckReport AssetCheck::Run(ResourceDatabase& db) {
    AssetCheckReport report;
    // Without a scene the run stops before the first check, so the report holds just this one
    // error.
    if (Scene::Active() == nullptr) {
        report.errors.push_back("the asset check needs an active scene for prefabs");
        return report;
    }
    CheckSpriteCollections(db, report);
    CheckPrefabs(db, report);
    CheckKind(db, ResourceKind::AudioClip, report.clips, report);
    CheckKind(db, ResourceKind::Path, report.paths, report);
    CheckKind(db, ResourceKind::Font, report.fonts, report);
    CheckKind(db, ResourceKind::Material, report.materials, report);
    CheckKind(db, ResourceKind::Texture, report.textures, report);
    return report;
}

}  // namespace engine
