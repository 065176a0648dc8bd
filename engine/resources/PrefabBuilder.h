#pragma once
// Builds a prefab's dormant object tree from its parsed document: objects, tags, layers, active
// flags, transforms, components from the type registry and their fields. Fields the file does
// not name keep the values the component's constructor gave them. Every problem is reported
// with the file and the place inside it; a prefab with any problem is not built at all.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/PrefabDocument.h"

namespace engine {

class FieldInfo;
class GameObject;
class Prefab;
class Scene;

struct PrefabBuildServices {
    /// The prefab named NAME (for {"prefab": ...} references), or null with the reason in ERROR.
    std::function<std::shared_ptr<Prefab>(std::string_view name, std::string& error)> loadPrefab;
    /// Fills a resource field element from resource NAME ("" clears); false with the reason.
    std::function<bool(const FieldInfo& field, void* element, std::string_view name, std::string& error)> setResource;
};

class PrefabBuilder {
public:
    /// The prefab NAME built in SCENE from DOCUMENT, or null with every problem in ERRORS.
    static std::shared_ptr<Prefab> Build(std::string_view name, const PrefabDocument& document, Scene& scene,
                                         const PrefabBuildServices& services, std::vector<PrefabError>& errors);
};

}  // namespace engine
