/*
 * Turns a resource name into a filled ResourceRef<T> when the field's type is known only at run
 * time. Set offers the field to TrySet once per asset type, and the one whose type matches loads
 * the asset through the database and writes the handle. An absent resource is reported apart from
 * a field of the wrong type.
 */
#include "engine/resources/ResourceFieldBinder.h"

#include <typeindex>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldInfo.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/PathAsset.h"

namespace engine {

namespace {

template <class T>
bool TrySet(ResourceDatabase& db, const FieldInfo& field, void* element, std::string_view name, bool& missing,
            bool& handled) {
    // The exact type match is what makes the cast from void* below valid.
    if (field.elementType() != std::type_index(typeid(ResourceRef<T>))) return false;
    handled = true;
    auto* ref = static_cast<ResourceRef<T>*>(element);
    if (name.empty()) {
        ref->Reset();
        return true;
    }
    auto asset = db.Load<T>(name);
    if (!asset) {
        missing = true;
        ref->Reset();
        // Still true: the field was dealt with, and only `missing` tells that the asset was not
        // found.
        return true;
    }
    *ref = ResourceRef<T>(std::string(name), std::move(asset));
    return true;
}

}  // namespace

bool ResourceFieldBinder::Set(ResourceDatabase& db, const FieldInfo& field, void* element, std::string_view name,
                              bool& missing, std::string& error) {
    missing = false;
    bool handled = false;
    // The || chain stops at the first matching type; `handled` carries the result out.
    TrySet<AudioClip>(db, field, element, name, missing, handled) ||
        TrySet<TextAsset>(db, field, element, name, missing, handled) ||
        TrySet<Texture>(db, field, element, name, missing, handled) ||
        TrySet<SpriteCollection>(db, field, element, name, missing, handled) ||
        TrySet<Font>(db, field, element, name, missing, handled) ||
        TrySet<Material>(db, field, element, name, missing, handled) ||
        TrySet<PathAsset>(db, field, element, name, missing, handled);
    if (!handled) error = "resource field of kind \"" + std::string(field.resourceKind()) + "\" is not a ResourceRef";
    return handled;
}

}  // namespace engine
